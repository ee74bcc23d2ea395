/*
 * Checks a payment-card number and reports its type, using the shared check dialog for the edit
 * and buttons. The button handler trims the text, refuses an empty one and passes the rest to Vc,
 * whose result selects the type. A refusal leaves the dialog open for correction, while a verdict,
 * good or bad, closes it.
 */
#include "dialogs/Carta.h"

#include "common/text/Text.h"
#include "dialogs/Checks.h"

#include <QLineEdit>

TfrmCarta *frmCarta = nullptr;

namespace {

// The type of a card of kind 1 ("3...") by its first two digits; empty for
// "32" and "39", which name no type.
QString typeOfKind1(const QString &number)
{
    // Vc gives kind 1 to a valid number starting with 3, so the second digit settles the type: 36
    // gives Diner's Club, 37 American Express and 35 JCB.
    const QString two = LeftStr(number, 2);
    if (two == u"30" || two == u"36" || two == u"38")
        return QStringLiteral("Diner's Club / Carte Blanche");
    if (two == u"34" || two == u"37")
        return QStringLiteral("American Express");
    if (two == u"31" || two == u"33" || two == u"35")
        return QStringLiteral("JCB");
    return QString();
}

} // namespace

TfrmCarta::TfrmCarta(QWidget *owner)
    : nx::CheckDialog(owner, {.windowName = "frmCarta",
                              .caption = QStringLiteral(" Controllo carta di credito"),
                              .prompt = QStringLiteral("Immettere il numero di carta di credito e premere il pulsante di "
                                                       "controllo."),
                              .editName = "txtNumero",
                              .maxLength = 30,
                              .digitsOnly = true,
                              .tidyAsTyped = true})
    , txtNumero(edit())
{
}

void TfrmCarta::btnControllaClick()
{
    const QString number = nx::trim(txtNumero->text());
    if (number.isEmpty()) {
        refuse(QStringLiteral("Attenzione: immettere il numero di carta di credito prima di premere il pulsante "
                              "di controllo."));
        return;
    }

    QString type;
    // Vc has already compared the check digit and returns the first digit minus 2, so a valid
    // number starting with 5 arrives here as 3.
    switch (Vc(number)) {
    case 1: type = typeOfKind1(number); break;
    case 2: type = QStringLiteral("Visa"); break;
    case 3: type = QStringLiteral("MasterCard"); break;
    case 4: type = QStringLiteral("Discover"); break;
    default:
        conclude(false, QStringLiteral("Attenzione: il numero digitato risulta ERRATO!\r\n\r\n"
                                       "Non è quindi possibile fornire informazioni relative al tipo di carta "
                                       "di credito."));
        return;
    }

    // Shared opening of both good verdicts; type can be empty here for kind 1 alone.
    const QString valid = QStringLiteral("Il numero di carta di credito ") + number
                          + QStringLiteral(" risulta valido.\r\n\r\n");
    // A right number of a type the program does not know is still right.
    if (type.isEmpty())
        conclude(true, valid + QStringLiteral("La carta di credito è di tipo non riconosciuto."));
    else
        conclude(true, valid + QStringLiteral("La carta di credito è del tipo ") + type + QStringLiteral("."));
}
