/*
 * Tests the four dialogs that check an Italian tax code, a VAT number, an IBAN and a card number,
 * through their common base CheckDialog. Most rows name a dialog; makeDialog() builds it and
 * editOf() finds its input field, so one test body serves all four. A test fills the field with
 * setText(), as a caller would, or with key events, as an operator would, and then looks at the
 * text, the focus, the recorded messages and whether the dialog closed. Where a test uses
 * TestServices, it is declared before the dialog and so outlives it.
 */
#include "shell/StartupWindows.h"
#include "dialogs/Carta.h"
#include "dialogs/CodFisc.h"
#include "dialogs/Iban.h"
#include "dialogs/PartitaIva.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <vector>

namespace tst_checkdialogs {

using nx::MessageKind;

namespace {

// The expected messages are spelled out in full and compared exactly, so a changed word, accent or
// line break in a dialog fails the tests.
const QString kCodFiscLength = u"Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici."_qs;
const QString kCodFiscValid = u"Il codice fiscale digitato è VALIDO."_qs;
const QString kCodFiscWrong = u"Attenzione: il codice fiscale digitato è ERRATO."_qs;

const QString kPivaLength = u"Attenzione: la partita IVA deve essere composta da 11 caratteri numerici."_qs;
// Ends in a blank line because a sentence about the office follows: kPivaOffice with the name and
// a full stop, or kPivaNoOffice.
const QString kPivaValid = u"Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"_qs;
// The prefix of the first piece and the suffix of the last apply to the whole joined literal, so
// each piece needs only its own part.
const QString kPivaWrong = u"Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\nNon è quindi possibile "
                           "fornire informazioni relative all'Ufficio IVA che lo ha rilasciato."_qs;
const QString kPivaOffice = u"E' stato rilasciato dall'Ufficio IVA del Comune di "_qs;
const QString kPivaNoOffice = u"L'Ufficio IVA che lo ha rilasciato non è presente nell'elenco del programma."_qs;

const QString kIbanLength = u"Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici."_qs;
const QString kIbanValid = u"L'IBAN digitato è VALIDO."_qs;
const QString kIbanWrong = u"Attenzione: l'IBAN digitato è ERRATO!"_qs;

// Takes the place of a length message in the card rows, which expect it for an empty field and for
// one that holds nothing but blanks.
const QString kCartaEmpty =
    u"Attenzione: immettere il numero di carta di credito prima di premere il pulsante di controllo."_qs;
const QString kCartaWrong = u"Attenzione: il numero digitato risulta ERRATO!\r\n\r\nNon è quindi possibile fornire "
                            "informazioni relative al tipo di carta di credito."_qs;

// The number is expected as it reads after trimming: the row with blanks around the Visa number
// passes it here without them.
QString cardValid(const QString &number, const QString &type)
{
    return u"Il numero di carta di credito "_qs + number + u" risulta valido.\r\n\r\nLa carta di credito è del tipo "_qs
           + type + u"."_qs;
}

// A name that matches none of the first three gives the card dialog, so a misspelt row would
// quietly test that one.
std::unique_ptr<nx::CheckDialog> makeDialog(const QString &name)
{
    if (name == u"CodFisc")
        return std::make_unique<TfrmCodFisc>();
    if (name == u"PartitaIva")
        return std::make_unique<TfrmPartitaIva>();
    if (name == u"Iban")
        return std::make_unique<TfrmIban>();
    return std::make_unique<TfrmCarta>();
}

// The final static_cast is unchecked and relies on makeDialog() building no fifth kind of dialog.
QLineEdit *editOf(nx::CheckDialog *dlg)
{
    if (auto *d = qobject_cast<TfrmCodFisc *>(dlg))
        return d->txtCodFisc;
    if (auto *d = qobject_cast<TfrmPartitaIva *>(dlg))
        return d->txtPartitaIva;
    if (auto *d = qobject_cast<TfrmIban *>(dlg))
        return d->txtIban;
    return static_cast<TfrmCarta *>(dlg)->txtNumero;
}

// sendEvent() returns once the event is handled, so the result can be compared on the next line,
// and the window need not be active. QLineEdit inserts the text of the event and not its key, so a
// key that types needs both arguments.
void press(QWidget *w, int key, const QString &text = QString())
{
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w, &e);
}

// Kept apart from press() so that a test can send one without the other, as
// vatKeyReleaseLeavesText() does.
void release(QWidget *w, int key, const QString &text = QString())
{
    QKeyEvent e(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w, &e);
}

} // namespace

class TestCheckDialogs : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void layout_data();
    void layout();
    void showKeepsPrefill_data();
    void showKeepsPrefill();
    void verdict_data();
    void verdict();
    void lengthErrorKeepsEditing_data();
    void lengthErrorKeepsEditing();
    void closeButton_data();
    void closeButton();
    void anEditTidiesTheWholeText_data();
    void anEditTidiesTheWholeText();
    void vatKeyReleaseLeavesText();
    void digitFilter_data();
    void digitFilter();
    void returnGoesToCheckButton_data();
    void returnGoesToCheckButton();
    void typingLimit_data();
    void typingLimit();
    void pasteIsCutAtTheLimit_data();
    void pasteIsCutAtTheLimit();
    void startupReferences();
};

void TestCheckDialogs::layout_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("editName");
    QTest::newRow("CodFisc") << "CodFisc" << "frmCodFisc" << " Controllo codice fiscale"
                             << "Immettere il codice fiscale e premere il pulsante di controllo." << "txtCodFisc";
    QTest::newRow("PartitaIva") << "PartitaIva" << "frmPartitaIva" << " Controllo partita IVA"
                                << "Immettere il numero di partita IVA e premere il pulsante di controllo."
                                << "txtPartitaIva";
    QTest::newRow("Iban") << "Iban" << "frmIban" << " Controllo IBAN"
                          << "Immettere l'IBAN e premere il pulsante di controllo." << "txtIban";
    QTest::newRow("Carta") << "Carta" << "frmCarta" << " Controllo carta di credito"
                           << "Immettere il numero di carta di credito e premere il pulsante di controllo."
                           << "txtNumero";
}

void TestCheckDialogs::layout()
{
    QFETCH(QString, dialog);
    QFETCH(QString, windowName);
    QFETCH(QString, caption);
    QFETCH(QString, prompt);
    QFETCH(QString, editName);
    auto dlg = makeDialog(dialog);
    QCOMPARE(dlg->objectName(), windowName);
    QCOMPARE(dlg->windowTitle(), caption);
    // Without these two hints the title bar offers neither its menu nor a close button.
    QVERIFY(!(dlg->windowFlags() & Qt::WindowSystemMenuHint));
    QVERIFY(!(dlg->windowFlags() & Qt::WindowCloseButtonHint));

    QLineEdit *edit = editOf(dlg.get());
    QCOMPARE(edit->objectName(), editName);
    // Finding the same widget by name ties the object name to the member, so two swapped names
    // would fail.
    QCOMPARE(dlg->findChild<QLineEdit *>(editName), edit);
    QVERIFY(edit->font().bold());
    QCOMPARE(edit->font().pointSize(), 20);

    QCOMPARE(dlg->btnControlla->objectName(), u"btnControlla"_qs);
    QCOMPARE(dlg->btnControlla->text(), u"Controlla"_qs);
    QCOMPARE(dlg->btnChiudi->objectName(), u"btnChiudi"_qs);
    QCOMPARE(dlg->btnChiudi->text(), u"Chiudi"_qs);

    // Any label with the right text counts; the prompt is not tied to an object name.
    bool found = false;
    for (const QLabel *l : dlg->findChildren<QLabel *>())
        found = found || l->text() == prompt;
    QVERIFY(found);
}

void TestCheckDialogs::showKeepsPrefill_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("text");
    QTest::newRow("CodFisc") << "CodFisc" << "RSSMRA80A01H501U";
    QTest::newRow("PartitaIva") << "PartitaIva" << "01234560157";
    QTest::newRow("Iban") << "Iban" << "IT24U0306909606100000063526";
    QTest::newRow("Carta") << "Carta" << "4111111111111111";
    QTest::newRow("empty") << "CodFisc" << "";
}

// The text is put in before show(), the order a caller would use. Showing must then focus the
// field and leave the text alone, with no check run and no message.
void TestCheckDialogs::showKeepsPrefill()
{
    QFETCH(QString, dialog);
    QFETCH(QString, text);
    nxt::TestServices ts;
    auto dlg = makeDialog(dialog);
    QLineEdit *edit = editOf(dlg.get());
    edit->setText(text);
    dlg->show();
    // The dialog's focusWidget() tells which child has the focus or would get it, so the
    // comparison holds even while the window is not active.
    QCOMPARE(dlg->focusWidget(), edit);
    QCOMPARE(edit->text(), text);
    QVERIFY(ts.messages.shown.isEmpty());
}

// Each text has to get past the length check of its dialog, since a length error would leave the
// dialog open and fail verdict(). Both kinds of verdict, valid and wrong, close it.
void TestCheckDialogs::verdict_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("text");
    QTest::addColumn<MessageKind>("kind");
    QTest::addColumn<QString>("message");

    const auto info = MessageKind::Information;
    const auto warn = MessageKind::Warning;

    QTest::newRow("cf valid") << "CodFisc" << "RSSMRA80A01H501U" << info << kCodFiscValid;
    QTest::newRow("cf valid, woman") << "CodFisc" << "BNCLRA85T45F205L" << info << kCodFiscValid;
    QTest::newRow("cf put in lower case") << "CodFisc" << "rssmra80a01h501u" << info << kCodFiscValid;
    // The colon stands where the valid code has a 5 and counts as zero. The weights of that code
    // add up to 98, and 98 mod 26 is 20, the letter U. Without the 13 of the 5 they come to 85,
    // which leaves 7, the letter H.
    QTest::newRow("cf weightless sign") << "CodFisc" << "RSSMRA80A01H:01H" << info << kCodFiscValid;
    QTest::newRow("cf wrong letter") << "CodFisc" << "RSSMRA80A01H501V" << warn << kCodFiscWrong;
    // If the blank counted as zero like the colon above, H would be the right last letter here
    // too. The expected refusal shows that a blank is treated differently.
    QTest::newRow("cf blank inside") << "CodFisc" << "RSSMRA80A01H 01H" << warn << kCodFiscWrong;
    // The same code with a plain A is valid, so the accented letter is not read as its base
    // letter.
    QTest::newRow("cf accented letter") << "CodFisc" << u"RSSMRÀ80A01H501U"_qs << warn << kCodFiscWrong;

    // Digits 8 to 10, here 015, give the office, and the last digit is the check. The odd places
    // add up to 0+2+4+6+1 = 13. The even ones, doubled and less 9 when above 9, give 2+6+1+0+1 =
    // 10. The sum of 23 needs 7 to reach the next ten.
    QTest::newRow("piva Milano 1") << "PartitaIva" << "01234560157" << info
                                   << kPivaValid + kPivaOffice + u"Milano 1."_qs;
    QTest::newRow("piva Forlì") << "PartitaIva" << "12345670405" << info << kPivaValid + kPivaOffice + u"Forlì."_qs;
    QTest::newRow("piva 121") << "PartitaIva" << "12345671213" << info << kPivaValid + kPivaOffice + u"Napoli 2."_qs;
    // The check digit is right in this row and the next, so the number counts as valid even though
    // its office, 000 or 110, is not found.
    QTest::newRow("piva office 000") << "PartitaIva" << "12345670009" << info << kPivaValid + kPivaNoOffice;
    QTest::newRow("piva office 110") << "PartitaIva" << "12345671106" << info << kPivaValid + kPivaNoOffice;
    QTest::newRow("piva wrong digit") << "PartitaIva" << "01234560158" << warn << kPivaWrong;
    // Eleven characters long, so the letter leads to the verdict and not to the length message.
    QTest::newRow("piva letter put in") << "PartitaIva" << "0123456015A" << warn << kPivaWrong;

    QTest::newRow("iban valid") << "Iban" << "IT24U0306909606100000063526" << info << kIbanValid;
    QTest::newRow("iban valid, second") << "Iban" << "IT60X0542811101000000123456" << info << kIbanValid;
    // Has 31 characters as given: the outer blanks go before the length is taken.
    QTest::newRow("iban blanks around") << "Iban" << "  IT24U0306909606100000063526  " << info << kIbanValid;
    // 27 characters with its blanks: the blanks go before the check.
    QTest::newRow("iban shorter, blanks") << "Iban" << "DE89 3704 0044 0532 0130 00" << info << kIbanValid;
    // As an older file may hold it, put in by the caller untouched.
    QTest::newRow("iban put in lower case") << "Iban" << "it24u0306909606100000063526" << info << kIbanValid;
    QTest::newRow("iban digit changed") << "Iban" << "IT24U0306909606100000063527" << warn << kIbanWrong;
    // Still 27 characters, with a full stop in place of a digit, so it passes the length check and
    // is refused by the verdict.
    QTest::newRow("iban punctuation") << "Iban" << "IT24U0306909606100000063.26" << warn << kIbanWrong;

    // Every second digit is doubled, starting with the first: 8 and seven times 2 make 22. The
    // other eight ones bring the sum to 30, a multiple of ten.
    QTest::newRow("card Visa") << "Carta" << "4111111111111111" << info << cardValid(u"4111111111111111"_qs, u"Visa"_qs);
    QTest::newRow("card MasterCard") << "Carta" << "5555555555554444" << info
                                     << cardValid(u"5555555555554444"_qs, u"MasterCard"_qs);
    QTest::newRow("card Amex") << "Carta" << "378282246310005" << info
                               << cardValid(u"378282246310005"_qs, u"American Express"_qs);
    QTest::newRow("card Discover") << "Carta" << "6011111111111117" << info
                                   << cardValid(u"6011111111111117"_qs, u"Discover"_qs);
    QTest::newRow("card Diners") << "Carta" << "30569309025904" << info
                                 << cardValid(u"30569309025904"_qs, u"Diner's Club / Carte Blanche"_qs);
    QTest::newRow("card JCB") << "Carta" << "3530111333300000" << info
                              << cardValid(u"3530111333300000"_qs, u"JCB"_qs);
    QTest::newRow("card put in with blanks") << "Carta" << "  4111111111111111 " << info
                                             << cardValid(u"4111111111111111"_qs, u"Visa"_qs);
    // The digit sums of this row and the next are right, 6+2+2 = 10 and 6+9+5 = 20. A leading 3 is
    // accepted, but 32 and 39 belong to no type the dialog knows, so the message says valid
    // without naming one.
    QTest::newRow("card 32, no known type")
        << "Carta" << "3200000000000002" << info
        << u"Il numero di carta di credito 3200000000000002 risulta valido.\r\n\r\n"
           "La carta di credito è di tipo non riconosciuto."_qs;
    QTest::newRow("card 39, no known type")
        << "Carta" << "3900000000000005" << info
        << u"Il numero di carta di credito 3900000000000005 risulta valido.\r\n\r\n"
           "La carta di credito è di tipo non riconosciuto."_qs;
    // The changed digit is in a doubled place, so going from 1 to 2 lifts the sum from 30 to 32.
    QTest::newRow("card Visa, digit changed") << "Carta" << "4111111111111121" << warn << kCartaWrong;
    // The digit sum is right, 4+2+4+1+9 = 20, and so are those of the next three rows. What these
    // four rows test is the refusal by leading digit.
    QTest::newRow("card leading 2") << "Carta" << "2221000000000009" << warn << kCartaWrong;
    QTest::newRow("card leading 7") << "Carta" << "7111111111111114" << warn << kCartaWrong;
    QTest::newRow("card leading 0") << "Carta" << "0111111111111119" << warn << kCartaWrong;
    QTest::newRow("card leading 1") << "Carta" << "1111111111111117" << warn << kCartaWrong;
}

// The dialog is shown first, so that being invisible at the end is the effect of the check closing
// it.
void TestCheckDialogs::verdict()
{
    QFETCH(QString, dialog);
    QFETCH(QString, text);
    QFETCH(MessageKind, kind);
    QFETCH(QString, message);
    nxt::TestServices ts;
    auto dlg = makeDialog(dialog);
    editOf(dlg.get())->setText(text);
    dlg->show();

    dlg->btnControllaClick();

    // Checked before the element is read, and it also rules out a second message after the
    // verdict.
    QCOMPARE(ts.messages.shown.size(), 1);
    QCOMPARE(ts.messages.shown[0].kind, kind);
    QCOMPARE(ts.messages.shown[0].text, message);
    QVERIFY(dlg->wasClosed());
    QVERIFY(!dlg->isVisible());
}

// Three of the dialogs count characters here, while the card rows stand for a field with nothing
// to check. The text is expected back as it was, blanks included.
void TestCheckDialogs::lengthErrorKeepsEditing_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("cf empty") << "CodFisc" << "" << kCodFiscLength;
    QTest::newRow("cf 15") << "CodFisc" << "RSSMRA80A01H501" << kCodFiscLength;
    // What the caller puts in is not cut to the edit's limit.
    QTest::newRow("cf 17 put in") << "CodFisc" << "RSSMRA80A01H501UX" << kCodFiscLength;
    // The leading blank makes 17 characters. This dialog counts without trimming, unlike the IBAN
    // and card dialogs, whose rows in verdict_data() pass with blanks around the number.
    QTest::newRow("cf blank in front") << "CodFisc" << " RSSMRA80A01H501U" << kCodFiscLength;
    QTest::newRow("piva 10 put in") << "PartitaIva" << "0123456015" << kPivaLength;
    QTest::newRow("piva 12 put in") << "PartitaIva" << "012345601570" << kPivaLength;
    QTest::newRow("piva empty") << "PartitaIva" << "" << kPivaLength;
    QTest::newRow("iban 26") << "Iban" << "IT24U030690960610000006352" << kIbanLength;
    QTest::newRow("iban 28 put in") << "Iban" << "IT24U03069096061000000635260" << kIbanLength;
    // The 27 characters and six blanks between the groups make 33. Inner blanks count towards the
    // length, even though they are dropped for the check that follows.
    QTest::newRow("iban blanks between groups") << "Iban" << "IT24 U030 6909 6061 0000 0063 526" << kIbanLength;
    QTest::newRow("iban IBAN prefix") << "Iban" << "IBAN IT24U0306909606100000063526" << kIbanLength;
    QTest::newRow("card empty") << "Carta" << "" << kCartaEmpty;
    QTest::newRow("card blanks only") << "Carta" << "   " << kCartaEmpty;
}

void TestCheckDialogs::lengthErrorKeepsEditing()
{
    QFETCH(QString, dialog);
    QFETCH(QString, text);
    QFETCH(QString, message);
    nxt::TestServices ts;
    auto dlg = makeDialog(dialog);
    QLineEdit *edit = editOf(dlg.get());
    edit->setText(text);
    dlg->show();
    // Takes the focus away from the field, as pressing the button would, so that finding it there
    // again shows that the dialog put it back.
    dlg->btnControlla->setFocus();

    dlg->btnControllaClick();

    QCOMPARE(ts.messages.shown.size(), 1);
    QCOMPARE(ts.messages.shown[0].kind, MessageKind::Warning);
    QCOMPARE(ts.messages.shown[0].text, message);
    QVERIFY(!dlg->wasClosed());
    QVERIFY(dlg->isVisible());
    QCOMPARE(dlg->focusWidget(), edit);
    QCOMPARE(edit->text(), text);
}

void TestCheckDialogs::closeButton_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::newRow("CodFisc") << "CodFisc";
    QTest::newRow("PartitaIva") << "PartitaIva";
    QTest::newRow("Iban") << "Iban";
    QTest::newRow("Carta") << "Carta";
}

// Goes through click() and so covers the button's connection, where other tests call
// btnControllaClick() directly. The text 123 is too short for three of the dialogs, so the absence
// of a message shows that closing runs no check.
void TestCheckDialogs::closeButton()
{
    QFETCH(QString, dialog);
    nxt::TestServices ts;
    auto dlg = makeDialog(dialog);
    editOf(dlg.get())->setText(u"123"_qs);
    dlg->show();
    dlg->btnChiudi->click();
    QVERIFY(dlg->wasClosed());
    QVERIFY(ts.messages.shown.isEmpty());
}

// Rows: a text the caller put in, then a key that changes nothing, then an
// edit at its end. The caller's text stays as given until the operator
// edits it; the edit tidies it whole, one step of Ctrl+Z.
void TestCheckDialogs::anEditTidiesTheWholeText_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("tidied");
    // A blank typed at the end is trimmed away with the rest, so the edit itself leaves no trace
    // in the result. The card row deletes instead: Backspace takes one of its two trailing blanks
    // and the tidying takes the others.
    const int blank = Qt::Key_Space, backspace = Qt::Key_Backspace;
    // Holds 19 characters, over the typing limit of 16, and the typed blank still sets the tidying
    // off.
    QTest::newRow("cf") << "CodFisc" << "  rssmra80a01h501u " << blank << "RSSMRA80A01H501U";
    // The trailing tab goes like a blank. The accented letter keeps its case while b and c are
    // raised.
    QTest::newRow("cf accents stay") << "CodFisc" << u"àbc\t"_qs << blank << u"àBC"_qs;
    QTest::newRow("iban") << "Iban" << " it24u0306909606100000063526" << blank << "IT24U0306909606100000063526";
    QTest::newRow("iban inner blanks stay") << "Iban" << "it24 u030 " << blank << "IT24 U030";
    QTest::newRow("card") << "Carta" << " 4111111111111111  " << backspace << "4111111111111111";
}

void TestCheckDialogs::anEditTidiesTheWholeText()
{
    QFETCH(QString, dialog);
    QFETCH(QString, text);
    QFETCH(int, key);
    QFETCH(QString, tidied);
    nxt::TestServices ts;
    auto dlg = makeDialog(dialog);
    QLineEdit *edit = editOf(dlg.get());
    edit->setText(text);
    // End moves the cursor without editing, so neither its press nor its release may tidy the
    // text. It also puts the cursor where the next key acts.
    press(edit, Qt::Key_End);
    release(edit, Qt::Key_End);
    QCOMPARE(edit->text(), text);
    press(edit, key, key == Qt::Key_Space ? u" "_qs : u"\b"_qs);
    release(edit, key);
    QCOMPARE(edit->text(), tidied);
    // setText() would reset the modified flag and drop the undo history, so this check and the
    // undo below require the tidying to be done as an edit.
    QVERIFY(edit->isModified());
    // As the context menu undoes: the digit dialogs take no Ctrl+Z.
    edit->undo();
    QCOMPARE(edit->text(), text);
}

// The release comes without a press, so nothing has been edited and the outer blanks must stay.
void TestCheckDialogs::vatKeyReleaseLeavesText()
{
    nxt::TestServices ts;
    TfrmPartitaIva dlg;
    dlg.txtPartitaIva->setText(u" 0123456015 "_qs);
    release(dlg.txtPartitaIva, Qt::Key_5, u"5"_qs);
    QCOMPARE(dlg.txtPartitaIva->text(), u" 0123456015 "_qs);
}

void TestCheckDialogs::digitFilter_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after");
    QTest::newRow("piva digit") << "PartitaIva" << int(Qt::Key_7) << "7" << "1237";
    QTest::newRow("piva letter") << "PartitaIva" << int(Qt::Key_A) << "a" << "123";
    QTest::newRow("piva capital") << "PartitaIva" << int(Qt::Key_A) << "A" << "123";
    QTest::newRow("piva blank") << "PartitaIva" << int(Qt::Key_Space) << " " << "123";
    QTest::newRow("piva minus") << "PartitaIva" << int(Qt::Key_Minus) << "-" << "123";
    // The event carries the control character \b as its text, which is not a digit, so the filter
    // has to let it through for the deletion to work.
    QTest::newRow("piva backspace") << "PartitaIva" << int(Qt::Key_Backspace) << "\b" << "12";
    QTest::newRow("card digit") << "Carta" << int(Qt::Key_0) << "0" << "1230";
    QTest::newRow("card letter") << "Carta" << int(Qt::Key_X) << "x" << "123";
    QTest::newRow("card accent") << "Carta" << int(Qt::Key_Egrave) << u"è"_qs << "123";
    QTest::newRow("card backspace") << "Carta" << int(Qt::Key_Backspace) << "\b" << "12";
    // The other two take any character, a letter as its capital.
    QTest::newRow("cf letter") << "CodFisc" << int(Qt::Key_A) << "a" << "123A";
    QTest::newRow("iban letter") << "Iban" << int(Qt::Key_A) << "a" << "123A";
}

// setText() leaves the cursor at the end, so an accepted character is appended to 123 and
// Backspace takes the 3. Only the press is sent, so the filtering must be complete by then.
void TestCheckDialogs::digitFilter()
{
    QFETCH(QString, dialog);
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(QString, after);
    nxt::TestServices ts;
    auto dlg = makeDialog(dialog);
    QLineEdit *edit = editOf(dlg.get());
    edit->setText(u"123"_qs);
    press(edit, key, text);
    QCOMPARE(edit->text(), after);
}

void TestCheckDialogs::returnGoesToCheckButton_data()
{
    // Columns and rows go to the test function being prepared, whichever function adds them, so
    // the four dialog rows can be shared.
    closeButton_data();
}

void TestCheckDialogs::returnGoesToCheckButton()
{
    QFETCH(QString, dialog);
    nxt::TestServices ts;
    auto dlg = makeDialog(dialog);
    QLineEdit *edit = editOf(dlg.get());
    edit->setText(u"123"_qs);
    dlg->show();
    QCOMPARE(dlg->focusWidget(), edit);

    press(edit, Qt::Key_Return, u"\r"_qs);

    QCOMPARE(dlg->focusWidget(), dlg->btnControlla);
    // The \r carried by the key must not land in the field.
    QCOMPARE(edit->text(), u"123"_qs);
    // Only moved there: nothing checked yet.
    QVERIFY(ts.messages.shown.isEmpty());
    QVERIFY(!dlg->wasClosed());
}

// For three of the dialogs the limit is the length their check asks for. The card numbers accepted
// in verdict_data() have 14 to 16 digits, well below the limit of 30.
void TestCheckDialogs::typingLimit_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("limit");
    QTest::newRow("CodFisc") << "CodFisc" << 16;
    QTest::newRow("PartitaIva") << "PartitaIva" << 11;
    QTest::newRow("Iban") << "Iban" << 27;
    QTest::newRow("Carta") << "Carta" << 30;
}

void TestCheckDialogs::typingLimit()
{
    QFETCH(QString, dialog);
    QFETCH(int, limit);
    nxt::TestServices ts;
    auto dlg = makeDialog(dialog);
    QLineEdit *edit = editOf(dlg.get());
    // Shown, as the operator has it: the application's checks are on the
    // edit by then, around the limit.
    dlg->show();
    QCOMPARE(dlg->focusWidget(), edit);

    // With a limit of 11 the field starts with ten ones: the 2 fits as the eleventh character and
    // the 3 is refused.
    edit->setText(QString(limit - 1, u'1'));
    press(edit, Qt::Key_2, u"2"_qs);
    QCOMPARE(edit->text().size(), limit);
    press(edit, Qt::Key_3, u"3"_qs);
    QCOMPARE(edit->text(), QString(limit - 1, u'1') + u"2"_qs);

    // A longer text put in by the caller stays whole; shortened back to the
    // limit, it cannot grow again.
    const QString longer = QString(limit + 1, u'1');
    // A fixed maxLength would cut this text inside setText(), so the limit has to act on the
    // operator's edits. With a limit of 11, twelve ones stay, Backspace leaves eleven, and the 4
    // is refused.
    edit->setText(longer);
    QCOMPARE(edit->text(), longer);
    press(edit, Qt::Key_Backspace, u"\b"_qs);
    QCOMPARE(edit->text(), QString(limit, u'1'));
    press(edit, Qt::Key_4, u"4"_qs);
    QCOMPARE(edit->text(), QString(limit, u'1'));
}

// Rows: each dialog, a paste longer than its limit over what it holds. It
// is cut at the limit, as an editor's field cuts it, upper-cased where the
// dialog upper-cases, and is one step of the undo.
void TestCheckDialogs::pasteIsCutAtTheLimit_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("lands");
    QTest::newRow("CodFisc") << "CodFisc" << "rssmra80a01h501uXYZ" << "RSSMRA80A01H501U";
    QTest::newRow("PartitaIva") << "PartitaIva" << "012345601579999" << "01234560157";
    // The cut after 27 characters falls just before the line break, so neither the break nor the
    // zeros after it land in the field.
    QTest::newRow("Iban") << "Iban" << "it24u0306909606100000063526\r\n00" << "IT24U0306909606100000063526";
    // The 34 characters are cut to 30, which leaves a blank at the end. That blank is trimmed as
    // well, so 29 land; the blanks inside stay.
    QTest::newRow("Carta") << "Carta" << "4111 1111 1111 1111 1111 1111 1111" << "4111 1111 1111 1111 1111 1111";
}

void TestCheckDialogs::pasteIsCutAtTheLimit()
{
    QFETCH(QString, dialog);
    QFETCH(QString, pasted);
    QFETCH(QString, lands);
    nxt::TestServices ts;
    auto dlg = makeDialog(dialog);
    QLineEdit *edit = editOf(dlg.get());
    dlg->show();
    QCOMPARE(dlg->focusWidget(), edit);
    const QString held = QStringLiteral("123");
    edit->setText(held);
    QApplication::clipboard()->setText(pasted);
    // Makes sure that the clipboard took the text, so a failure further down points to the field
    // and not to the system.
    QCOMPARE(QApplication::clipboard()->text(), pasted);
    // As the context menu pastes: the digit dialogs take no Ctrl+V.
    edit->selectAll();
    // The whole of 123 is selected, so the paste replaces it and the full limit is free for the
    // new text.
    edit->paste();
    QCOMPARE(edit->text(), lands);
    // The cursor belongs at the end of what landed, which in each row is shorter than what was
    // pasted.
    QCOMPARE(edit->cursorPosition(), lands.size());
    edit->undo();
    QCOMPARE(edit->text(), held);
    edit->redo();
    QCOMPARE(edit->text(), lands);
}

// Creates the four dialogs from the start-up list and checks their global pointers twice: set
// after create(), null after forget(). The dialogs are built without being shown, and no message
// may appear on the way.
void TestCheckDialogs::startupReferences()
{
    nxt::TestServices ts;
    std::vector<std::unique_ptr<QWidget>> windows;
    // Holds addresses of entries in the list, so the list has to outlive the loop for the second
    // pass to use them.
    std::vector<const nx::WindowEntry *> entries;
    for (const nx::WindowEntry &e : nx::startupWindows()) {
        const QString name = QString::fromLatin1(e.className);
        if (name != u"TfrmCodFisc" && name != u"TfrmPartitaIva" && name != u"TfrmIban" && name != u"TfrmCarta")
            continue;
        QVERIFY(e.create && e.forget);
        // The vector takes ownership of the new window, which lives until the test returns.
        windows.emplace_back(e.create());
        entries.push_back(&e);
        // metaObject() names the class really built, so an entry whose name and create() disagree
        // fails here.
        QCOMPARE(QString::fromLatin1(windows.back()->metaObject()->className()), name);
        QVERIFY(!windows.back()->isVisible());
    }
    // Catches a dialog missing from the list, which the loop alone would pass over without
    // failing.
    QCOMPARE(windows.size(), size_t(4));
    QVERIFY(frmCodFisc && frmPartitaIva && frmIban && frmCarta);
    QVERIFY(ts.messages.shown.isEmpty());

    // Runs while the windows still exist. It clears the globals, and the vector deletes the
    // dialogs afterwards.
    for (const nx::WindowEntry *e : entries)
        e->forget();
    QVERIFY(!frmCodFisc && !frmPartitaIva && !frmIban && !frmCarta);
}

NX_TEST_MAIN(TestCheckDialogs)

} // namespace tst_checkdialogs

#include "tst_checkdialogs.moc"
