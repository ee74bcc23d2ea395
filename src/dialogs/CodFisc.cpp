/*
 * Checks a typed tax code in a dialog whose window and entry field come from the base class, set
 * up by the values passed here. A press of the button ends in a refusal, a pass or a fail.
 */
#include "dialogs/CodFisc.h"

#include "common/text/Text.h"
#include "dialogs/Checks.h"

#include <QLineEdit>

TfrmCodFisc *frmCodFisc = nullptr;

TfrmCodFisc::TfrmCodFisc(QWidget *owner)
    : nx::CheckDialog(owner, {.windowName = "frmCodFisc",
                              .caption = QStringLiteral(" Controllo codice fiscale"),
                              .prompt = QStringLiteral("Immettere il codice fiscale e premere il pulsante di controllo."),
                              .editName = "txtCodFisc",
                              .maxLength = 16,
                              .tidyAsTyped = true})
    , txtCodFisc(edit())
{
}

void TfrmCodFisc::btnControllaClick()
{
    const QString code = nx::upperAZ(txtCodFisc->text());
    // A code of 15 characters is refused here, so CheckCF is only handed 16. This figure must
    // agree with maxLength above.
    if (code.size() != 16) {
        refuse(QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici."));
        return;
    }
    if (CheckCF(code))
        conclude(true, QStringLiteral("Il codice fiscale digitato è VALIDO."));
    else
        conclude(false, QStringLiteral("Attenzione: il codice fiscale digitato è ERRATO."));
}
