/*
 * Drives the login and password-change windows over a password file in a test folder, then checks
 * the messages, the visible window, the focus and the bytes on disk. The windows are reached
 * through global pointers such as frmPassword, which the tests use only between
 * createStartupWindows in init and destroyStartupWindows in cleanup. Most tests fill the edits and
 * call the click handlers directly; a few send key events to check what Return and Escape do.
 * Messages are collected in t->messages rather than answered, so a test compares the whole list to
 * prove that nothing else was said.
 */
#include "common/widgets/FieldKit.h"
#include "shell/StartupWindows.h"
#include "shell/Avvio.h"
#include "shell/CambiaPassword.h"
#include "shell/Crypt.h"
#include "shell/Password.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QApplication>
#include <QDir>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace tst_password {

namespace {
// Also what the operator sees when the file or its section is missing, not only after a mistyped
// password.
const QString kWrong = QStringLiteral("Attenzione: password errata.");
// Shown by the login when something is at the file's path but cannot be opened or decoded.
const QString kReadFailure = QStringLiteral(
    "Attenzione: si è verificato un errore durante la procedura di lettura della password. "
    "Si consiglia di reinstallare il software.");
const QString kChangeFailure = QStringLiteral(
    "Attenzione: si è verificato un errore durante la procedura di modifica della password. "
    "Si consiglia di reinstallare il software.");

// The text is encrypted exactly as given, with no upper-casing, which lets a row store a
// lower-case form. Comparing a saved file with this result relies on Encripta giving the same
// output for the same text.
QByteArray passwordFile(const QString &plain)
{
    return "[Accesso]\nValore=" + TCrypt::Encripta(plain).toLatin1() + "\n";
}

// Sends the key straight to w and returns once it is handled, so the window need not be active and
// w need not have the focus.
void pressKey(QWidget *w, int key, const QString &text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    // The release goes to w as well, even when the press has just moved the focus to another
    // field.
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}

} // namespace

class TestPassword : public QObject
{
    Q_OBJECT
    std::unique_ptr<nxt::TestServices> t;

private Q_SLOTS:
    // Qt Test runs this before each test function and again before each data row, so no row sees a
    // file or window changed by an earlier one.
    void init()
    {
        t = std::make_unique<nxt::TestServices>();
        t->writeFile("unins000.dll", passwordFile("CHIAVEINIZIALE"));
        nx::createStartupWindows();
        frmPassword->show();
    }
    void cleanup()
    {
        // The reverse of init: the windows go first, so they never outlive the services they were
        // created under.
        nx::destroyStartupWindows();
        t.reset();
    }

    // The typed text is trimmed at both ends and upper-cased before the comparison: "
    // chiaveIniziale\t" becomes "CHIAVEINIZIALE".
    void loginAccepts_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("as stored") << "CHIAVEINIZIALE";
        QTest::newRow("lower case") << "chiaveiniziale";
        QTest::newRow("blanks around") << "  chiaveIniziale\t";
    }
    void loginAccepts()
    {
        QFETCH(QString, typed);
        frmPassword->txtPassword->setText(typed);
        frmPassword->cmdOKClick();
        QVERIFY(t->messages.shown.isEmpty());
        QVERIFY(frmAvvio->isVisible());
        QVERIFY(!frmPassword->isVisible());
    }

    void loginRefuses_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("typed");
        QTest::newRow("wrong") << passwordFile("CHIAVEINIZIALE") << "chiave";
        // Only the outer blanks are cut. "CHIAVE INIZIALE" keeps its 15 characters and so differs
        // from the stored 14.
        QTest::newRow("inner blank counts") << passwordFile("CHIAVEINIZIALE") << "chiave iniziale";
        // Only what is typed is upper-cased: a stored lower-case form never matches.
        QTest::newRow("stored lower case") << passwordFile("segreto") << "segreto";
        // The typed text is "città", as the replace lowers the accented letter. Upper-casing
        // leaves that letter alone and gives "CITTà", which is not the stored "CITTÀ".
        QTest::newRow("accent keeps case") << passwordFile(u"CITTÀ"_qs) << u"cittÀ"_qs.replace(u'À', u'à');
        // A Valore key under another section is not picked up, and the missing section counts as a
        // wrong password, not as a read failure.
        QTest::newRow("no section") << QByteArray("[Altro]\nValore=4A\n") << "A";
    }
    void loginRefuses()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, typed);
        // Replaces the file after init has already shown the window, so these rows also prove that
        // the password is read at the click and not kept from startup.
        t->writeFile("unins000.dll", file);
        frmPassword->txtPassword->setText(typed);
        frmPassword->cmdOKClick();
        QCOMPARE(t->messages.texts(), QStringList{kWrong});
        QCOMPARE(t->messages.shown.first().kind, nx::MessageKind::Warning);
        QVERIFY(frmPassword->txtPassword->text().isEmpty());
        // focusWidget gives the field that holds the focus within its window, so this holds even
        // if the window is not active.
        QCOMPARE(frmPassword->focusWidget(), frmPassword->txtPassword);
        QVERIFY(!frmAvvio->isVisible());
    }

    // Even the password init had stored is refused. A missing file leads to the wrong-password
    // warning; only one that is there and cannot be read gives kReadFailure.
    void missingFileRefusesEverything()
    {
        QVERIFY(QFile::remove(t->path("unins000.dll")));
        frmPassword->txtPassword->setText("chiaveiniziale");
        frmPassword->cmdOKClick();
        QCOMPARE(t->messages.texts(), QStringList{kWrong});
    }

    void readFailureKeepsTyping_data()
    {
        QTest::addColumn<bool>("folderAtPath");
        QTest::newRow("not hexadecimal") << false;
        QTest::newRow("unreadable file") << true;
    }
    void readFailureKeepsTyping()
    {
        QFETCH(bool, folderAtPath);
        // The file has to go first: mkpath cannot make a folder where a file of that name exists.
        QVERIFY(QFile::remove(t->path("unins000.dll")));
        if (folderAtPath)
            QVERIFY(QDir().mkpath(t->path("unins000.dll")));
        else
            t->writeFile("unins000.dll", "[Accesso]\nValore=ZZ\n");
        frmPassword->txtPassword->setText("chiaveiniziale");
        frmPassword->cmdOKClick();
        QCOMPARE(t->messages.texts(), QStringList{kReadFailure});
        // A read failure is a Plain message while a wrong password is a Warning, and the typed
        // text stays instead of being emptied.
        QCOMPARE(t->messages.shown.first().kind, nx::MessageKind::Plain);
        QCOMPARE(frmPassword->txtPassword->text(), QStringLiteral("chiaveiniziale"));
        QVERIFY(frmPassword->isVisible());
    }

    void loginWritesNothing()
    {
        const QByteArray before = t->readFile("unins000.dll");
        frmPassword->txtPassword->setText("chiaveiniziale");
        frmPassword->cmdOKClick();
        QCOMPARE(t->readFile("unins000.dll"), before);
        // Hidden files are listed too, so a temporary or lock file left beside the password file
        // would fail the test.
        QCOMPARE(QDir(t->folder.folder).entryList(QDir::Files | QDir::Hidden), QStringList{"unins000.dll"});
    }

    // OK is enabled by the trimmed text: three blanks count as empty, " x " does not.
    void okFollowsTheText()
    {
        QLineEdit *e = frmPassword->txtPassword;
        QVERIFY(!frmPassword->cmdOK->isEnabled());
        e->setText("   ");
        QVERIFY(!frmPassword->cmdOK->isEnabled());
        // Return on blanks does nothing at all.
        pressKey(e, Qt::Key_Return, "\r");
        QVERIFY(t->messages.shown.isEmpty());
        e->setText(" x ");
        QVERIFY(frmPassword->cmdOK->isEnabled());
        pressKey(e, Qt::Key_Return, "\r");
        // The wrong-password message is the proof that Return ran the login this time.
        QCOMPARE(t->messages.texts(), QStringList{kWrong});
    }

    void highlightFollowsFocus()
    {
        // A window of its own, so the frame can be checked before the first show; init has already
        // shown frmPassword.
        TfrmPassword fresh;
        QWidget *frame = fresh.findChild<QWidget *>("effPassword");
        QVERIFY(frame);
        // isHidden reports the frame's own state. isVisible would be false here in any case,
        // because the window is not shown yet.
        QVERIFY(frame->isHidden());
        fresh.show();
        // Qt gives a field real focus only in the active window, so the focus steps below need
        // this wait.
        QVERIFY(QTest::qWaitForWindowActive(&fresh));
        // The frame follows where the window's focus really is.
        fresh.txtPassword->clearFocus();
        QVERIFY(frame->isHidden());
        fresh.txtPassword->setFocus(Qt::MouseFocusReason);
        QVERIFY(!frame->isHidden());
        // Another window taking the focus does not leave the field.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QVERIFY(!frame->isHidden());
        fresh.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fresh));
        QVERIFY(!frame->isHidden());
        fresh.txtPassword->clearFocus();
        QVERIFY(frame->isHidden());
        // The frame stands 4 pixels out on every side: a field at (10, 20) of 100 by 20 gets a
        // frame at (6, 16) of 108 by 28.
        QCOMPARE(frame->geometry(), fresh.txtPassword->geometry().adjusted(-4, -4, 4, 4));
    }

    // Text typed before the change window opened is gone on the return to the login.
    void changeOpensAndReturns()
    {
        frmPassword->txtPassword->setText("abc");
        frmPassword->btnCambiaPasswordClick();
        QVERIFY(frmCambiaPassword->isVisible());
        QVERIFY(!frmPassword->isVisible());
        frmCambiaPassword->cmdEsciClick();
        QVERIFY(!frmCambiaPassword->isVisible());
        QVERIFY(frmPassword->isVisible());
        QVERIFY(frmPassword->txtPassword->text().isEmpty());
        QVERIFY(t->messages.shown.isEmpty());
    }

    void changeStoresUpperCase()
    {
        frmPassword->btnCambiaPasswordClick();
        TfrmCambiaPassword *c = frmCambiaPassword;
        c->txtPasswordOld->setText(" chiaveiniziale ");
        c->txtPasswordNew->setText("nuova chiave");
        // The leading blank is trimmed before the two new values are compared, so they match; the
        // blank between the words is kept and stored.
        c->txtConferma->setText(" nuova chiave");
        QVERIFY(c->cmdOK->isEnabled());
        c->cmdOKClick();
        QCOMPARE(t->messages.texts(), QStringList{u"Modifica della password completata con successo."_qs});
        QCOMPARE(t->messages.shown.first().kind, nx::MessageKind::Plain);
        QCOMPARE(t->readFile("unins000.dll"), passwordFile("NUOVA CHIAVE"));
        QVERIFY(!c->isVisible());
        QVERIFY(frmPassword->isVisible());
        QVERIFY(frmPassword->txtPassword->text().isEmpty());

        // The new password is needed at once.
        t->messages.shown.clear();
        frmPassword->txtPassword->setText("chiaveiniziale");
        frmPassword->cmdOKClick();
        QCOMPARE(t->messages.texts(), QStringList{kWrong});
        frmPassword->txtPassword->setText("Nuova Chiave");
        frmPassword->cmdOKClick();
        QVERIFY(frmAvvio->isVisible());
    }

    void changeRefuses_data()
    {
        QTest::addColumn<QString>("oldPw");
        QTest::addColumn<QString>("newPw");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("emptied"); // which edits are emptied, by initial
        QTest::newRow("old wrong") << "sbagliata" << "a" << "a"
                                   << "Attenzione: vecchia password errata." << "o";
        // The two new values are compared as typed, before upper-casing. Both would be stored as
        // "NUOVA", yet the change is refused.
        QTest::newRow("confirm differs in case")
            << "chiaveiniziale" << "nuova" << "NUOVA"
            << u"Attenzione: la nuova password non è stata confermata correttamente. "
               "E' necessario reinserire entrambi i valori."_qs
            << "nc";
        // One character over the limit; twoFiftyFiveStillWorks covers the last length that is
        // accepted.
        QTest::newRow("longer than 255")
            << "chiaveiniziale" << QString(256, 'x') << QString(256, 'x')
            << u"Attenzione: la nuova password può contenere al massimo 255 caratteri, senza simboli "
               "come € e senza lettere di altri alfabeti. E' necessario reinserire entrambi i valori."_qs
            << "nc";
        // The euro sign is U+20AC, above the 255 that one byte can hold. Length and character
        // range share one message.
        QTest::newRow("character over one byte")
            << "chiaveiniziale" << u"prezzo€"_qs << u"prezzo€"_qs
            << u"Attenzione: la nuova password può contenere al massimo 255 caratteri, senza simboli "
               "come € e senza lettere di altri alfabeti. E' necessario reinserire entrambi i valori."_qs
            << "nc";
    }
    void changeRefuses()
    {
        QFETCH(QString, oldPw);
        QFETCH(QString, newPw);
        QFETCH(QString, confirm);
        QFETCH(QString, message);
        QFETCH(QString, emptied);
        // Taken before the attempt, to show that a refused change leaves the file byte for byte as
        // it was.
        const QByteArray before = t->readFile("unins000.dll");
        frmPassword->btnCambiaPasswordClick();
        TfrmCambiaPassword *c = frmCambiaPassword;
        c->txtPasswordOld->setText(oldPw);
        c->txtPasswordNew->setText(newPw);
        c->txtConferma->setText(confirm);
        c->cmdOKClick();
        QCOMPARE(t->messages.texts(), QStringList{message});
        QCOMPARE(t->messages.shown.first().kind, nx::MessageKind::Plain);
        QCOMPARE(t->readFile("unins000.dll"), before);
        QVERIFY(c->isVisible());
        QCOMPARE(c->txtPasswordOld->text().isEmpty(), emptied.contains('o'));
        QCOMPARE(c->txtPasswordNew->text().isEmpty(), emptied.contains('n'));
        QCOMPARE(c->txtConferma->text().isEmpty(), emptied.contains('c'));
        // The focus goes to the first emptied edit: the old password for "o", the new one for
        // "nc".
        QCOMPARE(c->focusWidget(), emptied.contains('o') ? c->txtPasswordOld : c->txtPasswordNew);
    }

    void twoFiftyFiveStillWorks()
    {
        frmPassword->btnCambiaPasswordClick();
        TfrmCambiaPassword *c = frmCambiaPassword;
        const QString longPw(255, u'k');
        c->txtPasswordOld->setText("chiaveiniziale");
        c->txtPasswordNew->setText(longPw);
        c->txtConferma->setText(longPw);
        c->cmdOKClick();
        // Reads back through the program's own reader, so the full length survives both saving and
        // loading, upper-cased from k to K.
        QCOMPARE(nx::readStoredPassword(), QString(255, u'K'));
    }

    void changeReadFailure()
    {
        QVERIFY(QFile::remove(t->path("unins000.dll")));
        QVERIFY(QDir().mkpath(t->path("unins000.dll")));
        frmPassword->btnCambiaPasswordClick();
        TfrmCambiaPassword *c = frmCambiaPassword;
        // The old password's value does not matter: the file cannot be read, so there is nothing
        // to compare it with.
        c->txtPasswordOld->setText("a");
        c->txtPasswordNew->setText("b");
        c->txtConferma->setText("b");
        c->cmdOKClick();
        QCOMPARE(t->messages.texts(), QStringList{kChangeFailure});
        QVERIFY(c->isVisible());
        QCOMPARE(c->txtPasswordNew->text(), QStringLiteral("b"));
    }

    void changeWindowKeys()
    {
        frmPassword->btnCambiaPasswordClick();
        TfrmCambiaPassword *c = frmCambiaPassword;
        // All three values would pass, so if Return pressed OK the change would succeed and its
        // message would show up in the check below.
        c->txtPasswordOld->setText("chiaveiniziale");
        c->txtPasswordNew->setText("x");
        c->txtConferma->setText("x");
        // Return goes round the fields and never presses OK.
        pressKey(c->txtPasswordOld, Qt::Key_Return, "\r");
        QCOMPARE(c->focusWidget(), c->txtPasswordNew);
        pressKey(c->txtPasswordNew, Qt::Key_Return, "\r");
        QCOMPARE(c->focusWidget(), c->txtConferma);
        pressKey(c->txtConferma, Qt::Key_Return, "\r");
        QCOMPARE(c->focusWidget(), c->txtPasswordOld);
        QVERIFY(t->messages.shown.isEmpty());
        // Return on a focused button presses it.
        c->cmdEsci->setFocus();
        pressKey(c->cmdEsci, Qt::Key_Return, "\r");
        QVERIFY(!c->isVisible());
        QVERIFY(frmPassword->isVisible());
        // Escape in a field is its Chiudi: back to the login, nothing changed.
        frmPassword->btnCambiaPasswordClick();
        QApplication::setActiveWindow(c);
        QTest::keyClick(c->txtPasswordOld, Qt::Key_Escape);
        QVERIFY(!c->isVisible());
        QVERIFY(frmPassword->isVisible());
        QVERIFY(t->messages.shown.isEmpty());
    }

    // Closing with text in a field and opening again must give empty edits, which in turn leaves
    // OK disabled, and the focus back on the old password.
    void showEmptiesTheFields()
    {
        frmPassword->btnCambiaPasswordClick();
        frmCambiaPassword->txtPasswordOld->setText("a");
        frmCambiaPassword->cmdEsciClick();
        frmPassword->btnCambiaPasswordClick();
        QVERIFY(frmCambiaPassword->txtPasswordOld->text().isEmpty());
        QVERIFY(!frmCambiaPassword->cmdOK->isEnabled());
        QCOMPARE(frmCambiaPassword->focusWidget(), frmCambiaPassword->txtPasswordOld);
    }
};

NX_TEST_MAIN(TestPassword)

} // namespace tst_password

#include "tst_password.moc"
