/*
 * Lets the operator replace the stored password. FormShow empties the fields, each edit makes
 * fieldsChange decide whether OK is available, and cmdOKClick checks the old password, the
 * confirmation and the characters before it writes. A failed check explains itself, empties the
 * fields concerned and leaves the window open. Success and the close button both end in
 * closeWindow, and FormClose brings back the password window.
 */
#include "shell/CambiaPassword.h"

#include "common/widgets/FieldKit.h"
#include "common/services/Services.h"
#include "common/text/Text.h"
#include "shell/Crypt.h"
#include "shell/Password.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmCambiaPassword *frmCambiaPassword = nullptr;

namespace {
const QString kChangeFailed = QStringLiteral(
    "Attenzione: si è verificato un errore durante la procedura di modifica della password. "
    "Si consiglia di reinstallare il software.");

// What the scrambler can store faithfully: at most 255 characters, each
// within one byte. Anything else would lock the operator out.
bool storable(const QString &password)
{
    // The size counts UTF-16 units: 255 passes, 256 does not. An empty text passes too;
    // fieldsChange is what keeps blank fields from reaching OK.
    if (password.size() > 255)
        return false;
    // For example, é is 233 and passes, while € is 8364 and fails. A symbol made of two UTF-16
    // units fails as well, because both halves lie far above 255.
    for (QChar c : password)
        if (c.unicode() > 255)
            return false;
    return true;
}
} // namespace

TfrmCambiaPassword::TfrmCambiaPassword(QWidget *owner)
    : nx::Window(owner)
{
    setObjectName(QStringLiteral("frmCambiaPassword"));
    setWindowTitle(QStringLiteral(" Modifica Password"));
    setFixedFrame();
    setPlacement(nx::Placement::Screen);

    const auto passwordEdit = [this](const char *name) {
        auto *e = nx::make<QLineEdit>(this, name);
        e->setEchoMode(QLineEdit::Password);
        nx::setBold(e, 12);
        e->setMinimumWidth(240);
        return e;
    };
    txtPasswordOld = passwordEdit("txtPasswordOld");
    txtPasswordNew = passwordEdit("txtPasswordNew");
    txtConferma = passwordEdit("txtConferma");

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(12);
    grid->addWidget(nx::makeLabel(this, QStringLiteral("Vecchia PW:")), 0, 0);
    grid->addWidget(txtPasswordOld, 0, 1);
    grid->addWidget(nx::makeLabel(this, QStringLiteral("Nuova PW:")), 1, 0);
    grid->addWidget(txtPasswordNew, 1, 1);
    grid->addWidget(nx::makeLabel(this, QStringLiteral("Conferma nuova PW:")), 2, 0);
    grid->addWidget(txtConferma, 2, 1);

    cmdOK = nx::makeButton(this, "cmdOK", QStringLiteral("OK"));
    cmdOK->setEnabled(false);
    cmdEsci = nx::makeButton(this, "cmdEsci", QStringLiteral("Chiudi"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdEsci);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(24, 20, 24, 18);
    root->setSpacing(14);
    auto *intro = new QVBoxLayout;
    intro->setSpacing(2);
    intro->addWidget(nx::makeLabel(this, QStringLiteral("Per cambiare la password, compilare i campi")));
    intro->addWidget(nx::makeLabel(this, QStringLiteral("sottostanti e premere il pulsante OK.")));
    root->addLayout(intro);
    root->addLayout(grid);
    root->addLayout(buttons);
    // Ties the window to the size its layout asks for, so it cannot be resized by hand.
    root->setSizeConstraint(QLayout::SetFixedSize);

    effPasswordOld = new nx::HighlightFrame(txtPasswordOld, QStringLiteral("effPasswordOld"));
    effPasswordNew = new nx::HighlightFrame(txtPasswordNew, QStringLiteral("effPasswordNew"));
    effConferma = new nx::HighlightFrame(txtConferma, QStringLiteral("effConferma"));

    // Return goes round the three fields and never presses OK.
    nx::returnChain({txtPasswordOld, txtPasswordNew, txtConferma}, txtPasswordOld);
    // The signal also fires when clear() empties a field that had text, so a failed check disables
    // OK again with no extra code.
    for (QLineEdit *e : {txtPasswordOld, txtPasswordNew, txtConferma})
        connect(e, &QLineEdit::textChanged, this, &TfrmCambiaPassword::fieldsChange);
    nx::onClick(cmdOK, this, &TfrmCambiaPassword::cmdOKClick);
    nx::onClick(cmdEsci, this, &TfrmCambiaPassword::cmdEsciClick);
    addWayOut(cmdEsci);
}

// Removes what an earlier use of the same window left typed in.
void TfrmCambiaPassword::FormShow()
{
    txtPasswordOld->clear();
    txtPasswordNew->clear();
    txtConferma->clear();
    txtPasswordOld->setFocus();
}

// The trimmed texts are tested, so a field holding only spaces counts as blank.
void TfrmCambiaPassword::fieldsChange()
{
    cmdOK->setEnabled(!nx::trim(txtPasswordOld->text()).isEmpty()
                      && !nx::trim(txtPasswordNew->text()).isEmpty()
                      && !nx::trim(txtConferma->text()).isEmpty());
}

void TfrmCambiaPassword::cmdOKClick()
{
    try {
        // The stored value is compared with the passwordForm of the typed text, not with the raw
        // text. On a mismatch only the old password is emptied; the new one and its confirmation
        // stay.
        if (nx::readStoredPassword() != nx::passwordForm(txtPasswordOld->text())) {
            nx::plain(this, QStringLiteral("Attenzione: vecchia password errata."));
            txtPasswordOld->clear();
            txtPasswordOld->setFocus();
            return;
        }
        // Blanks at either end do not count as a difference between the two entries.
        if (nx::trim(txtPasswordNew->text()) != nx::trim(txtConferma->text())) {
            nx::plain(this, QStringLiteral("Attenzione: la nuova password non è stata confermata correttamente. "
                                           "E' necessario reinserire entrambi i valori."));
            txtPasswordNew->clear();
            txtConferma->clear();
            txtPasswordNew->setFocus();
            return;
        }
        // Has to come before the write, since a password that cannot be stored faithfully would
        // not match when it is typed again.
        if (!storable(nx::passwordForm(txtPasswordNew->text()))) {
            nx::plain(this, QStringLiteral("Attenzione: la nuova password può contenere al massimo 255 caratteri, "
                                           "senza simboli come € e senza lettere di altri alfabeti. "
                                           "E' necessario reinserire entrambi i valori."));
            txtPasswordNew->clear();
            txtConferma->clear();
            txtPasswordNew->setFocus();
            return;
        }
        nx::writeStoredPassword(txtPasswordNew->text());
    } catch (const std::exception &) {
        // Reading and writing the stored password both lie inside the try, so a standard exception
        // from either ends here. The window stays open with its fields as typed.
        nx::plain(this, kChangeFailed);
        return;
    }
    nx::plain(this, QStringLiteral("Modifica della password completata con successo."));
    closeWindow();
}

void TfrmCambiaPassword::cmdEsciClick()
{
    closeWindow();
}

// Does nothing when there is no password window to go back to. Otherwise that window returns with
// an empty, focused field, so the password has to be typed afresh whether or not it was changed.
void TfrmCambiaPassword::FormClose()
{
    if (!frmPassword)
        return;
    frmPassword->txtPassword->clear();
    frmPassword->show();
    frmPassword->txtPassword->setFocus();
}
