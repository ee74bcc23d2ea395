/*
 * Exports the appeal letter to Ricorso_contro_Multa.rtf and checks its bytes, the questions asked
 * on the way and what is handed to the opener. The card is filled in the editor frmMulte, and the
 * export dialog, created with that editor as its parent, takes the values from there. The tag in
 * the dialog's lblMemory must say which letter is wanted before btnStampaClick() does anything.
 * Most tests go through the dialog, while one calls nx::appealRtf() directly to look at awkward
 * values.
 */
#include "FineFixture.h"
#include "common/output/RtfWriter.h"
#include "fines/StampaRicorso.h"
#include "shell/StartupWindows.h"
#include "support/Fixtures.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>

namespace tst_stamparicorso {

namespace {

// The messages are compared character by character, line breaks included: the two questions use
// \r\n, the failure text \n\r.
const QString kAsk = QStringLiteral("Questa procedura esporterà il testo del ricorso in un documento in formato RTF."
                                    "\r\n\r\nSi conferma la creazione del file?");
const QString kWritten =
    QStringLiteral("Il file del ricorso è stato creato con successo.\r\n\r\nSi vuole aprire il documento?");
const QString kFailed = QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi "
                                       "che il documento non sia già aperto.");

// Read as raw bytes, since the letter is in a single-byte code page and decoding it would hide
// differences.
QByteArray golden()
{
    return nxt::goldenFile("fines", "Ricorso_contro_Multa.rtf");
}

// The dialog as the editor opens it.
struct Dialog
{
    // The tag has to be set before the command is run. Without an editor the window gets no parent
    // and so no card to read.
    explicit Dialog(const QString &tag = QStringLiteral("multe"), bool overEditor = true)
        : window(overEditor ? frmMulte : nullptr)
    {
        window.lblMemory->setText(tag);
    }
    // Held by value although it may have a parent. It must die before that parent, which a local
    // Dialog does: it ends with the test function, and cleanup() destroys the editor later.
    TfrmStampaRicorso window;
};

} // namespace

class TestStampaRicorso : public QObject
{
    Q_OBJECT
    std::unique_ptr<nxt::TestServices> t;

private Q_SLOTS:
    // The card can be filled only once the windows exist, so that step comes last. Tests then
    // change single fields of a complete card.
    void init()
    {
        t = std::make_unique<nxt::TestServices>();
        nx::createStartupWindows();
        nxt::fillFullFine();
    }
    void cleanup()
    {
        nx::destroyStartupWindows();
        t.reset();
    }

    void goldenLetterOfAFullCard()
    {
        // Blanks around a value are not written.
        frmMulte->findChild<QLineEdit *>("txtCliente")->setText("  Bianchi Nicolò ");
        Dialog d;
        // Answers are used up in order: the first confirms the export, the second the opening of
        // the document.
        t->messages.answers = {nx::Answer::Yes, nx::Answer::Yes};
        d.window.btnStampaClick();
        QCOMPARE(t->readFile("Ricorso_contro_Multa.rtf"), golden());
        QCOMPARE(t->messages.texts(), (QStringList{kAsk, kWritten}));
        QCOMPARE(t->messages.shown[0].kind, nx::MessageKind::Confirmation);
        QCOMPARE(t->messages.shown[1].kind, nx::MessageKind::Confirmation);
        // The path reaches the opener inside double quotes, which keeps a folder name with blanks
        // in one piece.
        QCOMPARE(t->opener.opened, QStringList{'"' + t->path("Ricorso_contro_Multa.rtf") + '"'});
        QVERIFY(d.window.wasClosed());

        // From here the reference file itself is examined, which would show line breaks added to
        // it or a change of its encoding.
        const QByteArray bytes = golden();
        QVERIFY(bytes.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1040"));
        QVERIFY(bytes.endsWith("\\par }"));
        QVERIFY(!bytes.contains('\n') && !bytes.contains('\r'));
        // The town's ì is one byte of the code page, the fixed texts' accents escapes.
        QVERIFY(bytes.contains("A: Polizia Municipale di Forl\xEC\\par"));
        QVERIFY(bytes.contains("propriet\\f1\\'e0 di"));
        QVERIFY(bytes.contains("\\par \\b Roma\\b0\\f1 , l\\'ec\\b\\f0  \\f1 25/03/2026\\b0 .\\b\\f0"));
        // This counts the byte sequence wherever it occurs, so a longer control word beginning
        // with it would count too.
        QCOMPARE(bytes.count("\\par"), 33);
    }

    // Characters with a meaning in RTF, or outside the code page, must not break the document's
    // structure.
    void valuesKeepTheDocumentWhole()
    {
        frmMulte->findChild<QLineEdit *>("txtEnteVerb")->setText("C:\\x{y}");
        frmMulte->findChild<QLineEdit *>("txtCittaVerb")->setText("Forlì");
        frmMulte->findChild<QLineEdit *>("txtImporto")->setText("€ 5");
        // The edits take only the code page; a value from elsewhere may not.
        auto *customer = frmMulte->findChild<QLineEdit *>("txtCliente");
        customer->setValidator(nullptr);
        customer->setText("Łukasz");
        frmMulte->findChild<QLineEdit *>("txtFirma")->setText("Rossi\r\nMario");
        // Called directly, so no question is asked and no file is written.
        const QByteArray bytes = nx::appealRtf(frmMulte);
        // Backslash and braces each get a backslash in front: C:\x{y} becomes C:\\x\{y\}. The ì of
        // the town stays a single byte, 0xEC.
        QVERIFY(bytes.contains("A: C:\\\\x\\{y\\} di Forl\xEC\\par"));
        // The euro sign has a place in code page 1252, byte 0x80, and needs no escape.
        QVERIFY(bytes.contains("euro \\b\\f1 \x80 5\\b0\\f0 ,"));
        QVERIFY(bytes.contains("Sig. \\b \\u321?ukasz\\b0 ,"));
        // Carriage return and line feed each become a blank, hence the two blanks between the
        // names.
        QVERIFY(bytes.contains("\\par \\f1 Rossi  Mario\\par \\f0"));
        QVERIFY(!bytes.contains('\n') && !bytes.contains('\r'));
        QVERIFY(bytes.endsWith("\\par }"));
    }

    // A No to the first question ends the run with the file untouched; a No to the second leaves
    // the new letter written but unopened.
    void answersDecide_data()
    {
        QTest::addColumn<QList<nx::Answer>>("answers");
        QTest::addColumn<bool>("written");
        QTest::addColumn<bool>("opened");
        QTest::newRow("No alla prima") << QList<nx::Answer>{nx::Answer::No} << false << false;
        QTest::newRow("Sì, poi No") << QList<nx::Answer>{nx::Answer::Yes, nx::Answer::No} << true << false;
        QTest::newRow("Sì, poi Sì") << QList<nx::Answer>{nx::Answer::Yes, nx::Answer::Yes} << true << true;
    }
    void answersDecide()
    {
        QFETCH(QList<nx::Answer>, answers);
        QFETCH(bool, written);
        QFETCH(bool, opened);
        // An older letter is already there, so the test tells keeping it from replacing it, and a
        // shorter old text cannot be mistaken for the new one.
        t->writeFile("Ricorso_contro_Multa.rtf", "vecchio ricorso");
        Dialog d;
        t->messages.answers = answers;
        d.window.btnStampaClick();
        QCOMPARE(t->readFile("Ricorso_contro_Multa.rtf"), written ? golden() : QByteArray("vecchio ricorso"));
        QCOMPARE(t->messages.shown.size(), answers.size());
        QCOMPARE(t->opener.opened.size(), opened ? 1 : 0);
        QVERIFY(d.window.wasClosed());
        // The folder must hold that one file at the end, so no temporary file may be left behind
        // by the writing.
        QCOMPARE(QDir(t->folder.folder).entryList(QDir::Files), QStringList{"Ricorso_contro_Multa.rtf"});
    }

    void folderAtThePathGivesThePlainMessage()
    {
        // A folder with the letter's name blocks the write. No answers are queued, yet the first
        // question is passed, as the failure message shows.
        QVERIFY(QDir(t->folder.folder).mkdir("Ricorso_contro_Multa.rtf"));
        Dialog d;
        d.window.btnStampaClick();
        QCOMPARE(t->messages.texts(), (QStringList{kAsk, kFailed}));
        QCOMPARE(t->messages.shown[1].kind, nx::MessageKind::Plain);
        QVERIFY(t->opener.opened.isEmpty());
        QVERIFY(d.window.wasClosed());
    }

    // The tag is compared with its case but without the blanks around it: "Multe" does nothing, "
    // multe  " exports.
    void otherTagsWriteNothing_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("overEditor");
        QTest::addColumn<bool>("runs");
        QTest::newRow("vuota") << QString() << true << false;
        QTest::newRow("maiuscola") << QStringLiteral("Multe") << true << false;
        QTest::newRow("contratti") << QStringLiteral("contrattinsc") << true << false;
        QTest::newRow("con spazi") << QStringLiteral(" multe  ") << true << true;
        // The tag is right but no editor owns the dialog: there is nothing to read.
        QTest::newRow("senza editor") << QStringLiteral("multe") << false << false;
    }
    void otherTagsWriteNothing()
    {
        QFETCH(QString, tag);
        QFETCH(bool, overEditor);
        QFETCH(bool, runs);
        Dialog d(tag, overEditor);
        // Enough for a complete run: write the letter, then decline to open it. Where nothing
        // runs, no question may be asked and the answers stay unused.
        t->messages.answers = {nx::Answer::Yes, nx::Answer::No};
        d.window.btnStampaClick();
        QCOMPARE(QFile::exists(t->path("Ricorso_contro_Multa.rtf")), runs);
        QCOMPARE(t->messages.shown.size(), runs ? 2 : 0);
        // The dialog closes in every row, whether or not a letter was written.
        QVERIFY(d.window.wasClosed());
    }

    void cancelWritesNothing()
    {
        Dialog d;
        d.window.btnAnnullaClick();
        QVERIFY(d.window.wasClosed());
        QVERIFY(t->messages.shown.isEmpty());
        QVERIFY(!QFile::exists(t->path("Ricorso_contro_Multa.rtf")));
    }

    void printCommandOpensTheDialog()
    {
        QString tag;
        QString caption;
        QSize size;
        // The values are copied out while the dialog is being shown, since the test has no hold on
        // it after the command returns.
        t->modal.onShow = [&](QDialog *d) {
            tag = d->findChild<QLabel *>("lblMemory")->text();
            caption = d->windowTitle();
            size = d->size();
            return 0;
        };
        frmMulte->cmdStampaClick();
        QCOMPARE(t->modal.shown, QStringList{"TfrmStampaRicorso"});
        QCOMPARE(tag, QStringLiteral("multe"));
        QCOMPARE(caption, QStringLiteral("Esporta e stampa ricorso contro multa"));
        QCOMPARE(size, QSize(388, 292));
    }
};

NX_TEST_MAIN(TestStampaRicorso)

} // namespace tst_stamparicorso

#include "tst_stamparicorso.moc"
