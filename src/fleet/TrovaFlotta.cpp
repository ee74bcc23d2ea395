/*
 * Sets up the vehicle search: which archive is read, how a found vehicle is shown on one line,
 * which fields can be filtered and where a chosen card is copied. The copy maps link a tag to a
 * target window; the fleet editor's map comes first and those registered by other editors follow.
 * The constructor passes all this to the base class, then binds the filter edits to the public
 * members.
 */
#include "fleet/TrovaFlotta.h"

#include "common/services/Services.h"
#include "fleet/Flotta.h"
#include "fleet/VehicleRecord.h"

#include <QLabel>

TfrmTrovaFlotta *frmTrovaFlotta = nullptr;

namespace {

nx::ListSetup vehicleSearch()
{
    nx::ListSetup s;
    s.layout = nx::kVehicleLayout.view();
    s.archivePath = nx::inProgramFolder(nx::kVehicleFile);
    // The fields before the notes are padded to fixed widths (30, 12, 25 and 15) so that the
    // columns line up. The notes come whole and stand last, where their varying length shifts
    // nothing.
    s.line = {nx::padTrimmed(nx::makeAndModel(), 30),
              nx::literal(u"  Targa: "), nx::pad("plate", 12), nx::literal(u"  "), nx::pad("ownerName", 25),
              nx::literal(u"  Tel. "), nx::pad("ownerContact", 15), nx::literal(u"  "), nx::whole("notes")};
    s.countPrefix = QStringLiteral("Il presente riepilogo contiene ");
    s.printTitle = QStringLiteral("Riepilogo parco automezzi");
    // The maps are collected while the window is being built, so the other editors must have
    // registered theirs by then.
    s.maps = TfrmTrovaFlotta::copyMaps();
    return s;
}

} // namespace

nx::CopyMap TfrmTrovaFlotta::editorMap()
{
    // The function reads frmFlotta when it is called, so the map can be made before the editor and
    // follows a later change of the pointer.
    return nx::editorCopyMap(QStringLiteral("flotta"), [] { return static_cast<QWidget *>(frmFlotta); },
                             nx::kVehicleLayout.view());
}

std::vector<nx::CopyMap> TfrmTrovaFlotta::copyMaps()
{
    return Callers::after({editorMap()});
}

TfrmTrovaFlotta::TfrmTrovaFlotta(QWidget *owner)
    : nx::SearchWindow(owner, QStringLiteral(" Trova automezzi in archivio"), vehicleSearch(),
                       {
                           {"Tipo veicolo:", "txtVeicolo", "vehicleType"},
                           {"Alimentazione:", "txtAlimentazione", "fuel"},
                           {"Marca:", "txtMarca", "make"},
                           {"Modello:", "txtModello", "model"},
                           {"Targa:", "txtTarga", "plate"},
                           {"Telaio:", "txtTelaio", "chassisNumber"},
                           {"Proprietario:", "txtConducente", "ownerName"},
                           {"Codice fiscale:", "txtCodFisc", "ownerTaxCode"},
                           {"Incidenti subiti:", "txtIncidenti", "accidents"},
                           {"Note:", "txtNote", "notes"},
                       })
{
    setObjectName(QStringLiteral("frmTrovaFlotta"));
    // The addresses carry no names, so this list must keep the order of the ten filters above. A
    // filter added in only one of the two places would shift the members after it.
    bindFilterEdits({&txtVeicolo, &txtAlimentazione, &txtMarca, &txtModello, &txtTarga, &txtTelaio, &txtConducente,
                     &txtCodFisc, &txtIncidenti, &txtNote});
}
