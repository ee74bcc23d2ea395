/*
 * Checks the export of a contract to an RTF file, both as bytes and through the dialog that starts
 * it. A fake editor holds the field values, and TestServices stands in for message boxes, the file
 * opener, modal display and the data folder. Some tests click the dialog's buttons and then look
 * at folder, messages and opener; others call contractRtf directly and pass the bytes to readRtf,
 * a small reader that rebuilds the text and its bold state. Answers have to be queued before the
 * click, because the click runs the whole exchange.
 */
#include "FakeContractEditor.h"
#include "common/output/RtfWriter.h"
#include "common/text/Text.h"
#include "contracts/StampaContrattoNSC.h"
#include "support/Fixtures.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>

namespace tst_stampacontrattonsc {

namespace {

// The message texts are compared whole with what the dialog shows, so a change of wording or line
// breaks there must be repeated here.
const QString kAsk = QStringLiteral("Questa procedura esporterà il testo del contratto di autonoleggio senza conducente "
                                    "in un documento in formato RTF.\r\n\r\nSi conferma la creazione del file?");
const QString kWritten = QStringLiteral("Il file del contratto N.S.C. è stato creato con successo.\r\n\r\n"
                                        "Si vuole aprire il documento?");
const QString kFailed = QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi "
                                       "che il documento non sia già aperto.");

QByteArray golden()
{
    return nxt::goldenFile("contracts", "Contratto_NSC.rtf");
}

// What a word processor reads from the document: each character with its
// bold state, and whether the groups close as they open.
struct ReadBack
{
    // text and bold run in parallel, one entry for each QChar. A character outside the base plane
    // therefore takes two entries in both.
    QString text;
    QList<bool> bold;
    bool balanced = true;
};

// Walks the bytes once and handles groups, escapes and control words. Words that affect neither
// text nor bold, such as \cf1, are dropped. Groups are not skipped by purpose, so text inside
// header groups also ends up in the result.
ReadBack readRtf(const QByteArray &rtf)
{
    ReadBack out;
    // The first entry is the state outside any group. It is never popped, so a size of 1 at the
    // end means that the opened groups were closed.
    QList<bool> stack{false};
    int skip = 0; // fallback characters still to drop after \uN
    // A dropped fallback character adds to neither list, which keeps text and bold the same
    // length.
    const auto put = [&](QChar c) {
        if (skip > 0) {
            --skip;
            return;
        }
        out.text += c;
        out.bold += stack.back();
    };
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const char c = rtf.at(i);
        if (c == '{') {
            // A new group starts with the bold state around it, and closing it brings that state
            // back.
            stack.push_back(stack.back());
        } else if (c == '}') {
            // A brace that closes nothing is recorded instead of popped, because the stack must
            // keep one entry for the later calls to back().
            if (stack.size() == 1)
                out.balanced = false;
            else
                stack.pop_back();
        } else if (c == '\\') {
            const char n = i + 1 < rtf.size() ? rtf.at(i + 1) : '\0';
            // An escaped backslash or brace is text and must not touch the group stack.
            if (n == '\\' || n == '{' || n == '}') {
                put(QChar::fromLatin1(n));
                ++i;
            } else if (n == '\'') {
                // Two hex digits name a byte of code page 1252, so \'e0 reads as à. The escape is
                // four characters long: three are skipped here and the loop's own step takes the
                // fourth.
                put(nx::fromWin1252(QByteArray::fromHex(rtf.mid(i + 2, 2))).at(0));
                i += 3;
            } else {
                // Splits a control word into letters, an optional signed number and one optional
                // space that belongs to the word. For "\fs20 N." this gives the word fs, the
                // number 20, and reading goes on at N.
                qsizetype j = i + 1;
                while (j < rtf.size() && QChar::fromLatin1(rtf.at(j)).isLetter())
                    ++j;
                const QByteArray word = rtf.mid(i + 1, j - i - 1);
                qsizetype k = j;
                if (k < rtf.size() && rtf.at(k) == '-')
                    ++k;
                while (k < rtf.size() && QChar::fromLatin1(rtf.at(k)).isDigit())
                    ++k;
                const QByteArray number = rtf.mid(j, k - j);
                if (k < rtf.size() && rtf.at(k) == ' ')
                    ++k; // the delimiter
                // The loop adds one, so this lands on the first character after the control word.
                i = k - 1;
                if (word == "b")
                    stack.back() = number != "0";
                else if (word == "par")
                    put(u'\n');
                else if (word == "bullet")
                    put(QChar(0x2022));
                else if (word == "u") {
                    // The number is a signed 16-bit value, so units above 32767 are written as
                    // negatives. The first half of a surrogate pair, 0xD83D, comes as -10179 and
                    // the cast turns it back. Written as 55357 it would not fit, and toShort would
                    // return 0.
                    put(QChar(char16_t(number.toShort())));
                    // Set after put, since put would otherwise drop the character just decoded
                    // instead of its fallback.
                    skip = 1;
                }
            }
        } else {
            put(nx::fromWin1252(QByteArray(1, c)).at(0));
        }
    }
    out.balanced = out.balanced && stack.size() == 1;
    return out;
}

// The values the document frames in bold, with the fixed words before each.
const QStringList kFramed = {
    "txtDitta", "txtCliente", "txtComuneNasc", "txtProvNasc", "txtDataNasc", "txtSesso", "txtCodFisc",
    "txtComuneRes", "txtProvRes", "txtCapRes", "txtIndirizzoRes", "txtRecapito", "txtTipoPat", "txtNumPat",
    "txtEnteRil", "txtDataRil", "txtDataSca", "txtVeicolo", "txtMarca", "txtTarga", "txtPosti",
    "txtAlimentazione", "txtColore", "txtConducente", "txtAssicurazioni", "txtImpianti", "txtKmParte",
    "txtTariffa", "txtConteggio", "txtImporto", "txtEccedenza", "txtDataInizio", "txtOraInizio", "txtSedeRit",
    "txtDataFine", "txtOraFine", "txtSedeRic", "txtTotGiorni", "txtTotale", "txtPagamento", "txtCauzione",
    "txtLivello", "txtForo", "txtPrivacy",
};

// The dialog as the editor opens it, over the given editor.
struct Dialog
{
    // The default tag is the one that lets the export run. Tests of other tags pass their own.
    explicit Dialog(QWidget *editor, const QString &tag = QStringLiteral("contrattinsc"))
        : window(editor)
    {
        window.lblMemory->setText(tag);
    }
    TfrmStampaContrattoNSC window;
};

} // namespace

// Each test builds its own TestServices, so queued answers, recorded messages and files do not
// carry over from one to the next.
class TestStampaContrattoNSC : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void goldenFileForAFullContract();
    void fixedTextsCarryNoRawAccent();
    void valuesReadBackIntact_data();
    void valuesReadBackIntact();
    void answersDecide_data();
    void answersDecide();
    void folderAtThePathGivesThePlainMessage();
    void otherTagWritesNothing_data();
    void otherTagWritesNothing();
    void cancelWritesNothing();
    void editorCommandGivesItsTag();
};

// Follows the full path with two Yes answers: the first lets the file be written, the second has
// it opened. The bytes must equal the golden file exactly.
void TestStampaContrattoNSC::goldenFileForAFullContract()
{
    nxt::TestServices t;
    nxt::FakeContractEditor editor;
    editor.fill(nxt::fullContract());
    Dialog d(&editor);
    t.messages.answers = {nx::Answer::Yes, nx::Answer::Yes};
    d.window.btnStampaClick();
    QCOMPARE(t.readFile("Contratto_NSC.rtf"), golden());
    QCOMPARE(t.messages.texts(), (QStringList{kAsk, kWritten}));
    QCOMPARE(t.messages.shown[0].kind, nx::MessageKind::Confirmation);
    QCOMPARE(t.messages.shown[1].kind, nx::MessageKind::Confirmation);
    // The opener receives the path inside double quotes, and the quotes are part of the expected
    // string.
    QCOMPARE(t.opener.opened, QStringList{'"' + t.path("Contratto_NSC.rtf") + '"'});
    QVERIFY(d.window.wasClosed());

    const QByteArray bytes = golden();
    QVERIFY(bytes.startsWith("{\\rtf1\\ansi\\ansicpg1252"));
    QVERIFY(bytes.endsWith("\\par }"));
    // Line breaks in the document come from \par. A raw one would also be counted as text by
    // readRtf.
    QVERIFY(!bytes.contains('\n') && !bytes.contains('\r'));
    QVERIFY(readRtf(bytes).balanced);
}

// An unfilled editor leaves just the fixed texts in the output, so a byte above 0x7F could not
// come from a field value.
void TestStampaContrattoNSC::fixedTextsCarryNoRawAccent()
{
    nxt::TestServices t;
    nxt::FakeContractEditor blank;
    const QByteArray bytes = nx::contractRtf(&blank);
    // The cast matters where char is signed: the byte 0xE0 would be negative there and pass the
    // comparison.
    for (char c : bytes)
        QVERIFY(static_cast<unsigned char>(c) < 0x80);
    // The accents are there, as escapes.
    QVERIFY(bytes.contains("Art. 1 - Limiti e modalit\\'e0 di utilizzo del veicolo."));
    // An empty value still leaves its bold on and bold off pair, with nothing between them.
    QVERIFY(bytes.contains("Titolare del trattamento, ai sensi della Legge, \\'e8 \\b \\b0"));
    // With the number and date empty the second line still reads N. and del.
    QVERIFY(bytes.contains("\\par \\cf0\\f0\\fs20 N.  del \\cf1\\f1\\fs16"));
    const ReadBack text = readRtf(bytes);
    QVERIFY(text.balanced);
    QVERIFY(text.text.contains(QStringLiteral("Art. 3 - Proprietà del bene locato.")));
}

void TestStampaContrattoNSC::valuesReadBackIntact_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("graffe e barra") << QStringLiteral("a}b{c\\d");
    QTest::newRow("fuori dal codice 1252") << QStringLiteral("Łódź");
    QTest::newRow("accenti del 1252") << QStringLiteral("Forlì € «è»");
    QTest::newRow("oltre il piano base") << QStringLiteral("x\U0001F697y");
    // Text that looks like RTF must print as typed. Left unescaped, it would end the bold, break
    // the line and upset the groups.
    QTest::newRow("parola di controllo") << QStringLiteral("\\b0 \\par }{");
}

void TestStampaContrattoNSC::valuesReadBackIntact()
{
    QFETCH(QString, value);
    nxt::TestServices t;
    nxt::FakeContractEditor editor;
    editor.fill(nxt::fullContract());
    // The value in every framed field and in the number line, one at a time
    // read back in its place: the same text, bold, and bold off after it.
    for (const QString &field : kFramed) {
        // A fresh editor for each field keeps the value in one place, so a hit proves that this
        // field was printed.
        nxt::FakeContractEditor one;
        one.fill(nxt::fullContract());
        one.setUncut(field, QStringLiteral("<<") + value + QStringLiteral(">>"));
        const ReadBack back = readRtf(nx::contractRtf(&one));
        QVERIFY2(back.balanced, qPrintable(field));
        const qsizetype at = back.text.indexOf(QStringLiteral("<<") + value + QStringLiteral(">>"));
        QVERIFY2(at >= 0, qPrintable(field));
        // The four extra characters are the two markers: "Łódź" has 4 units and covers 8 in the
        // text.
        const qsizetype end = at + value.size() + 4;
        for (qsizetype i = at; i < end; ++i)
            QVERIFY2(back.bold[i], qPrintable(field));
        // The first visible character after the value is not bold.
        qsizetype next = end;
        // Blanks are passed over because bold does not show on them.
        while (next < back.text.size() && back.text.at(next).isSpace())
            ++next;
        QVERIFY2(next < back.text.size() && !back.bold[next], qPrintable(field));
        // The document still ends where it should.
        QVERIFY(back.text.endsWith(QStringLiteral("FIRMA\n\n")));
    }
    // The contract number is not one of the framed fields, so its text is checked here but not its
    // bold state.
    editor.set("txtNumContratto", value);
    const ReadBack number = readRtf(nx::contractRtf(&editor));
    QVERIFY(number.text.contains(QStringLiteral("N. ") + value + QStringLiteral(" del 05/03/2026")));
}

void TestStampaContrattoNSC::answersDecide_data()
{
    QTest::addColumn<QList<nx::Answer>>("answers");
    QTest::addColumn<bool>("written");
    QTest::addColumn<bool>("opened");
    // A No to the first question ends the exchange, so one answer is enough. In all three rows the
    // number of answers is also the number of messages expected.
    QTest::newRow("No alla prima") << QList<nx::Answer>{nx::Answer::No} << false << false;
    QTest::newRow("Sì, poi No") << QList<nx::Answer>{nx::Answer::Yes, nx::Answer::No} << true << false;
    QTest::newRow("Sì, poi Sì") << QList<nx::Answer>{nx::Answer::Yes, nx::Answer::Yes} << true << true;
}

void TestStampaContrattoNSC::answersDecide()
{
    QFETCH(QList<nx::Answer>, answers);
    QFETCH(bool, written);
    QFETCH(bool, opened);
    nxt::TestServices t;
    // An older file is put in place first, so a refusal must leave it untouched and a Yes must
    // replace it whole.
    t.writeFile("Contratto_NSC.rtf", "vecchio contratto");
    nxt::FakeContractEditor editor;
    editor.fill(nxt::fullContract());
    Dialog d(&editor);
    t.messages.answers = answers;
    d.window.btnStampaClick();
    QCOMPARE(t.readFile("Contratto_NSC.rtf"), written ? golden() : QByteArray("vecchio contratto"));
    QCOMPARE(t.messages.shown.size(), answers.size());
    QCOMPARE(t.opener.opened.size(), opened ? 1 : 0);
    QVERIFY(d.window.wasClosed());
    // Nothing is left aside in the folder.
    QCOMPARE(QDir(t.folder.folder).entryList(QDir::Files), QStringList{"Contratto_NSC.rtf"});
}

void TestStampaContrattoNSC::folderAtThePathGivesThePlainMessage()
{
    nxt::TestServices t;
    // A folder with the document's name makes the write fail, which leads to the failure message.
    // No answers are queued here, and the first question is still expected to let the export go
    // on.
    QVERIFY(QDir(t.folder.folder).mkdir("Contratto_NSC.rtf"));
    nxt::FakeContractEditor editor;
    editor.fill(nxt::fullContract());
    Dialog d(&editor);
    d.window.btnStampaClick();
    QCOMPARE(t.messages.texts(), (QStringList{kAsk, kFailed}));
    // The failure is a plain notice, not a question, because there is no document to open.
    QCOMPARE(t.messages.shown[1].kind, nx::MessageKind::Plain);
    QVERIFY(t.opener.opened.isEmpty());
    QVERIFY(QFileInfo(t.path("Contratto_NSC.rtf")).isDir());
    QVERIFY(d.window.wasClosed());
}

void TestStampaContrattoNSC::otherTagWritesNothing_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("overEditor");
    QTest::addColumn<bool>("runs");
    QTest::newRow("vuota") << QString() << true << false;
    QTest::newRow("multe") << QStringLiteral("multe") << true << false;
    // The tag is matched with its case, while the next row shows that blanks around it are
    // ignored.
    QTest::newRow("maiuscole") << QStringLiteral("ContrattiNSC") << true << false;
    QTest::newRow("con spazi") << QStringLiteral("  contrattinsc ") << true << true;
    // The tag is right but no editor owns the dialog: there is nothing to read.
    QTest::newRow("senza editor") << QStringLiteral("contrattinsc") << false << false;
}

void TestStampaContrattoNSC::otherTagWritesNothing()
{
    QFETCH(QString, tag);
    QFETCH(bool, overEditor);
    QFETCH(bool, runs);
    nxt::TestServices t;
    nxt::FakeContractEditor editor;
    Dialog d(overEditor ? &editor : nullptr, tag);
    // Yes then No writes the file without opening it. In the rows that must not run, the answers
    // stay unused.
    t.messages.answers = {nx::Answer::Yes, nx::Answer::No};
    d.window.btnStampaClick();
    QCOMPARE(QFile::exists(t.path("Contratto_NSC.rtf")), runs);
    // With a wrong tag or no editor not even the first question appears, so the check comes before
    // any message. The dialog closes in both cases.
    QCOMPARE(t.messages.shown.size(), runs ? 2 : 0);
    QVERIFY(d.window.wasClosed());
}

void TestStampaContrattoNSC::cancelWritesNothing()
{
    nxt::TestServices t;
    nxt::FakeContractEditor editor;
    Dialog d(&editor);
    d.window.btnAnnullaClick();
    QVERIFY(d.window.wasClosed());
    QVERIFY(t.messages.shown.isEmpty());
    QVERIFY(!QFile::exists(t.path("Contratto_NSC.rtf")));
}

void TestStampaContrattoNSC::editorCommandGivesItsTag()
{
    nxt::TestServices t;
    nxt::FakeContractEditor editor;
    QString tag;
    QWidget *owner = nullptr;
    QString caption;
    // The hook copies what it needs while the dialog pointer is valid, so the checks below do not
    // depend on the dialog's lifetime.
    t.modal.onShow = [&](QDialog *d) {
        tag = d->findChild<QLabel *>("lblMemory")->text();
        owner = d->parentWidget();
        caption = d->windowTitle();
        return 0;
    };
    openContractRtf(&editor);
    QCOMPARE(t.modal.shown, QStringList{"TfrmStampaContrattoNSC"});
    QCOMPARE(tag, QStringLiteral("contrattinsc"));
    QCOMPARE(owner, &editor);
    QCOMPARE(caption, QStringLiteral("Esporta e stampa Contratto N.S.C."));
}

NX_TEST_MAIN(TestStampaContrattoNSC)

} // namespace tst_stampacontrattonsc

#include "tst_stampacontrattonsc.moc"
