/*
 * Checks a typed Italian VAT number and reports whether it is valid and which VAT office issued
 * it. The constructor only describes the dialog to CheckDialog, which builds the edit;
 * btnControllaClick then tests length, validity and office in that order, and the first failure
 * ends the click.
 */
#include "dialogs/PartitaIva.h"

#include "common/text/Text.h"
#include "dialogs/Checks.h"

#include <QLineEdit>

TfrmPartitaIva *frmPartitaIva = nullptr;

TfrmPartitaIva::TfrmPartitaIva(QWidget *owner)
    : nx::CheckDialog(owner, {.windowName = "frmPartitaIva",
                              .caption = QStringLiteral(" Controllo partita IVA"),
                              .prompt = QStringLiteral("Immettere il numero di partita IVA e premere il pulsante di controllo."),
                              .editName = "txtPartitaIva",
                              .maxLength = 11,
                              .digitsOnly = true})
    , txtPartitaIva(edit())
{
}

void TfrmPartitaIva::btnControllaClick()
{
    const QString number = nx::upperAZ(txtPartitaIva->text());
    // CheckPIVA and the office lookup below both receive exactly 11 characters.
    if (number.size() != 11) {
        refuse(QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici."));
        return;
    }
    if (!CheckPIVA(number)) {
        conclude(false, QStringLiteral("Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
                                       "Non è quindi possibile fornire informazioni relative all'Ufficio IVA "
                                       "che lo ha rilasciato."));
        return;
    }
    // Characters 8 to 10 hold the office code: 12345678901 gives "890".
    const QString office = VatOfficeTable(MidStr(number, 8, 3));
    const QString valid = QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n");
    // An office missing from the table does not make the number wrong, so the outcome is still
    // positive.
    if (office.isEmpty())
        conclude(true, valid + QStringLiteral("L'Ufficio IVA che lo ha rilasciato non è presente "
                                              "nell'elenco del programma."));
    else
        conclude(true, valid + QStringLiteral("E' stato rilasciato dall'Ufficio IVA del Comune di ") + office
                           + QStringLiteral("."));
}
