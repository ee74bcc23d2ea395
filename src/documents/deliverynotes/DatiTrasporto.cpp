/*
 * Edits the seven transport texts of a delivery note in a dialog driven by a table. LabelDialog
 * gets the fields from kTransportTexts, and the constructor then ties them to typed members by
 * position, so the table and the constructor must change together.
 */
#include "documents/deliverynotes/DatiTrasporto.h"

#include "common/widgets/FieldKit.h"
#include "documents/deliverynotes/DeliveryNoteRecord.h"

#include <QComboBox>
#include <QLineEdit>

TfrmDatiTrasporto *frmDatiTrasporto = nullptr;

namespace nx {

// Each row pairs a field of the dialog with the editor label that keeps its text. Only the last
// row lists choices, and it is the one taken as a combo box.
const LabelDialogField kTransportTexts[7] = {
    {"txtVettore", "memVettore", 50, "Vettore:"},
    {"txtDestinazione", "memDestinazione", 50, "Destinazione merce:"},
    {"txtCausale", "memCausale", 50, "Causale del trasporto:"},
    {"txtAspetto", "memAspetto", 50, "Aspetto esteriore dei beni:"},
    {"txtOraPartenza", "memOraPartenza", 50, "Ora e data inizio trasporto:", false, {}, "impOraPartenza"},
    {"txtOraConsegna", "memOraConsegna", 50, "Ora e data consegna:", false, {}, "impOraConsegna"},
    {"txtPorto", "memPorto", 30, "Porto:", false, {QStringLiteral("Franco"), QStringLiteral("Assegnato")}},
};

const std::vector<LabelDialogTarget> &transportDialogTargets()
{
    // Stores the function, not its result, so the editor is looked up when needed and may still be
    // null when the table is built.
    static const std::vector<LabelDialogTarget> table = {{QStringLiteral("ddt"), &deliveryNoteEditorWindow}};
    return table;
}

} // namespace nx

TfrmDatiTrasporto::TfrmDatiTrasporto(QWidget *owner, const std::vector<nx::LabelDialogTarget> &targets)
    : nx::LabelDialog(owner, {"frmDatiTrasporto", QStringLiteral(" Dati trasporto"), nx::kTransportTexts, 7, 2},
                      targets)
{
    // The order must match rows 0 to 5 of kTransportTexts. The casts are not checked at run time,
    // so moving the combo row among these would leave a pointer of the wrong type.
    QLineEdit **edits[] = {&txtVettore, &txtDestinazione, &txtCausale, &txtAspetto, &txtOraPartenza, &txtOraConsegna};
    for (int i = 0; i < 6; ++i)
        *edits[i] = static_cast<QLineEdit *>(field(i));
    txtPorto = static_cast<QComboBox *>(field(6));
}

void TfrmDatiTrasporto::open(QWidget *editor)
{
    nx::openLabelDialog<TfrmDatiTrasporto>(editor, QStringLiteral("ddt"));
}

void TfrmDatiTrasporto::impOraPartenzaClick() { nx::setFieldText(txtOraPartenza, clockText()); }
void TfrmDatiTrasporto::impOraConsegnaClick() { nx::setFieldText(txtOraConsegna, clockText()); }
