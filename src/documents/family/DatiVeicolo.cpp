/*
 * Configures the shared label dialog for six vehicle texts: one table pairs each edit with the
 * editor label it mirrors, a second gives their order on screen. The constructor passes both to
 * the base class and then picks up the edits made there; open runs the dialog for one editor and
 * tag.
 */
#include "documents/family/DatiVeicolo.h"

#include <QLineEdit>

TfrmDatiVeicolo *frmDatiVeicolo = nullptr;

namespace nx {

const VehicleText kVehicleTexts[6] = {
    {"txtVeicolo", "memVeicolo", 50, "Tipo veicolo:"},
    {"txtMarca", "memMarca", 50, "Marca e modello:"},
    {"txtColore", "memColore", 50, "Colore:"},
    {"txtImmatricolazione", "memImmatricolazione", 30, "Data immatricolazione:"},
    {"txtAlimentazione", "memAlimentazione", 50, "Alimentazione:"},
    {"txtTarga", "memTarga", 30, "Targa:", true},
};

namespace {
// On screen: type, make and model, fuel, registration, colour, plate.
const int kVehicleShown[6] = {0, 1, 4, 3, 2, 5};
} // namespace

const std::vector<VehicleDialogTarget> &vehicleDialogTargets()
{
    return VehicleDialogTargets::all();
}

} // namespace nx

TfrmDatiVeicolo::TfrmDatiVeicolo(QWidget *owner, const std::vector<nx::VehicleDialogTarget> &targets)
    : nx::LabelDialog(owner, {.objectName = "frmDatiVeicolo",
                                      .caption = QStringLiteral(" Dati veicolo"),
                                      .fields = nx::kVehicleTexts,
                                      .count = 6,
                                      .shownOrder = nx::kVehicleShown}, targets)
{
    // field(i) counts along kVehicleTexts, not along the screen order, so this list must keep the
    // table's order: field(2) is txtColore although it is shown fifth.
    QLineEdit **edits[] = {&txtVeicolo, &txtMarca, &txtColore, &txtImmatricolazione, &txtAlimentazione, &txtTarga};
    for (int i = 0; i < 6; ++i)
        *edits[i] = static_cast<QLineEdit *>(field(i));
}

void TfrmDatiVeicolo::open(QWidget *editor, const QString &tag)
{
    nx::openLabelDialog<TfrmDatiVeicolo>(editor, tag);
}
