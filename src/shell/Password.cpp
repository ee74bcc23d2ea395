/*
 * Asks for the login password and lets the operator into the main menu when it matches the stored
 * one. Typing decides whether OK is enabled; OK or Return then reads the password file and
 * compares. The other ways out are changing the password and ending the program. The window is
 * hidden rather than destroyed when it gives way to another, so it can be shown again.
 */
#include "shell/Password.h"

#include "common/widgets/FieldKit.h"
#include "common/services/Services.h"
#include "common/text/Text.h"
#include "shell/Avvio.h"
#include "shell/CambiaPassword.h"
#include "shell/Crypt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmPassword *frmPassword = nullptr;

TfrmPassword::TfrmPassword(QWidget *owner)
    : nx::Window(owner)
{
    setObjectName(QStringLiteral("frmPassword"));
    setWindowTitle(QStringLiteral(" Noltrix - Accesso"));
    setFixedFrame();
    setPlacement(nx::Placement::Screen);

    auto *text = new QVBoxLayout;
    text->setSpacing(2);
    text->addWidget(nx::makeLabel(this, QStringLiteral("E' possibile proteggere l'accesso al programma")));
    text->addWidget(nx::makeLabel(this, QStringLiteral("con una password di propria scelta.")));
    text->addWidget(nx::makeLabel(this, QStringLiteral("Per il primo accesso dopo ogni installazione del software,")));
    text->addWidget(nx::makeLabel(this, QStringLiteral("usare la password \"") + QString::fromUtf16(kDefaultPassword)
                                            + QStringLiteral("\" (senza le virgolette).")));
    text->addSpacing(10);
    text->addWidget(nx::makeLabel(this, QStringLiteral("Immettere la password e premere OK.")));

    txtPassword = nx::make<QLineEdit>(this, "txtPassword");
    txtPassword->setEchoMode(QLineEdit::Password);
    nx::setBold(txtPassword, 12);
    txtPassword->setMinimumWidth(300);

    cmdOK = nx::makeButton(this, "cmdOK", QStringLiteral("OK"));
    // The field starts empty and textChanged fires only on a change, so the initial state has to
    // be set by hand.
    cmdOK->setEnabled(false);
    cmdEsci = nx::makeButton(this, "cmdEsci", QStringLiteral("Esci"));
    btnCambiaPassword = nx::makeButton(this, "btnCambiaPassword", QStringLiteral("Cambia Password"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnCambiaPassword);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdEsci);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(24, 20, 24, 18);
    root->setSpacing(14);
    root->addLayout(text);
    root->addWidget(txtPassword);
    root->addLayout(buttons);
    // The window takes its size from the layout, so it follows the length of the labels and cannot
    // be resized.
    root->setSizeConstraint(QLayout::SetFixedSize);

    effPassword = new nx::HighlightFrame(txtPassword, QStringLiteral("effPassword"));

    nx::onClick(cmdOK, this, &TfrmPassword::cmdOKClick);
    nx::onClick(cmdEsci, this, &TfrmPassword::cmdEsciClick);
    addWayOut(cmdEsci);
    nx::onClick(btnCambiaPassword, this, &TfrmPassword::btnCambiaPasswordClick);
    connect(txtPassword, &QLineEdit::textChanged, this, &TfrmPassword::txtPasswordChange);
    connect(nx::FieldEvents::of(txtPassword), &nx::FieldEvents::keyDown, this, [this](nx::KeyPress &k) {
        // Return calls the handler directly and so bypasses the disabled button; the same test for
        // blank text is repeated here to keep the two ways in alike.
        if (k.key == nx::kKeyReturn && !nx::trim(txtPassword->text()).isEmpty())
            cmdOKClick();
    });
}

void TfrmPassword::FormShow()
{
    txtPassword->setFocus();
}

void TfrmPassword::txtPasswordChange()
{
    cmdOK->setEnabled(!nx::trim(txtPassword->text()).isEmpty());
}

void TfrmPassword::cmdOKClick()
{
    QString stored;
    try {
        // Read again at each attempt, so a password changed in the meantime counts at once. A
        // failed read leaves the typed text in the field and the window open.
        stored = nx::readStoredPassword();
    } catch (const std::exception &) {
        nx::plain(this, QStringLiteral("Attenzione: si è verificato un errore durante la procedura di lettura "
                                       "della password. Si consiglia di reinstallare il software."));
        return;
    }
    // Only the typed side is normalised here, since writeStoredPassword already stored that form:
    // typing " prova " matches a stored "PROVA".
    if (stored == nx::passwordForm(txtPassword->text())) {
        if (frmAvvio)
            frmAvvio->show();
        hide();
        return;
    }
    nx::warning(this, QStringLiteral("Attenzione: password errata."));
    // Clearing also fires textChanged, which disables OK until something is typed again.
    txtPassword->clear();
    txtPassword->setFocus();
}

void TfrmPassword::cmdEsciClick()
{
    hide();
    nx::endProgram();
}

void TfrmPassword::btnCambiaPasswordClick()
{
    if (frmCambiaPassword)
        frmCambiaPassword->show();
    hide();
}
