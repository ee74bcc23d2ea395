/*
 * Checks a typed IBAN the way the tax code dialog does: the base class supplies the window and
 * field, and the button handler refuses, passes or fails the entry.
 */
#include "dialogs/Iban.h"

#include "common/text/Text.h"
#include "dialogs/Checks.h"

#include <QLineEdit>

TfrmIban *frmIban = nullptr;

TfrmIban::TfrmIban(QWidget *owner)
    : nx::CheckDialog(owner, {.windowName = "frmIban",
                              .caption = QStringLiteral(" Controllo IBAN"),
                              .prompt = QStringLiteral("Immettere l'IBAN e premere il pulsante di controllo."),
                              .editName = "txtIban",
                              .maxLength = 27,
                              .tidyAsTyped = true})
    , txtIban(edit())
{
}

void TfrmIban::btnControllaClick()
{
    const QString code = nx::trim(txtIban->text());
    // The length is tested after trimming, so outer blanks do not count. The 27 must agree with
    // maxLength above: a lower limit there would have every entry refused.
    if (code.size() != 27) {
        refuse(QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici."));
        return;
    }
    if (CheckIBAN(code))
        conclude(true, QStringLiteral("L'IBAN digitato è VALIDO."));
    else
        conclude(false, QStringLiteral("Attenzione: l'IBAN digitato è ERRATO!"));
}
