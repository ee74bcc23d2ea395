/*
 * Tests the three windows that work on the archive of fines, "Multe.pro": the list of pending
 * appeals, the search with filters, and the export to an .xls file. The two lists build one text
 * line per matching card, and a double click loads the card behind the line into frmMulte together
 * with its position in the file. The export instead puts the archive into a grid, some columns of
 * which can be edited, and writes the grid's texts to the file without changing the archive.
 * Expected lines and golden files rest on the cards from threeCards() and the full fine.
 */
#include "FineFixture.h"
#include "common/widgets/TextGrid.h"
#include "fines/ExpMulte.h"
#include "fines/Sospeso.h"
#include "fines/TrovaMulte.h"
#include "shell/Guida.h"
#include "shell/StartupWindows.h"
#include "support/ExportTexts.h"
#include "support/Layout.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace tst_listemulte {

namespace {

// Three cards: pending, not pending, and a stored flag of another tool.
QByteArray threeCards()
{
    // Each card serves several tests, so a change here moves list lines, filter counts and golden
    // files together. The "&" and "<ZTL>" bring characters that are special in HTML into the
    // exported table cells, and the empty start date and time leave the joined rental column with
    // its fixed words alone.
    return nxt::fineRecord({{"offence", "Sosta vietata"}, {"customerName", "Verdi & Figli"}, {"reportNumber", "12"}})
           + nxt::fineRecord({{"pendingFlag", "No"}, {"offence", "Divieto <ZTL>"}, {"startDate", ""},
                              {"startTime", ""}, {"appealOutcome", "Accolto"}})
           + nxt::fineRecord({{"pendingFlag", ""}, {"offence", "Accesso ZTL"}, {"violatedArticle", "7"}});
}

const QString kSosta = QStringLiteral(
    "Sosta vietata                        Art. 142              Cl. Verdi & Figli              Verb. n. 12 del "
    "10/03/2026          Esito: In attesa");
// The report column is 34 characters wide, followed by two blanks. "Verb. n. V/2026/0042 del
// 10/03/2026" has 35, so the year loses its last digit, while the shorter report number in kSosta
// leaves the date whole.
const QString kEccesso = QStringLiteral(
    "Eccesso di velocità                  Art. 142              Cl. Bianchi Nicolò             Verb. n. V/2026/0042 "
    "del 10/03/202  Esito: In attesa");

} // namespace

class TestListeMulte : public QObject
{
    Q_OBJECT
    std::unique_ptr<nxt::TestServices> t;

private Q_SLOTS:
    // Runs before each test function and data row. The services come first and the windows second,
    // and cleanup() undoes both in reverse order, so each test gets an empty editor.
    void init()
    {
        t = std::make_unique<nxt::TestServices>();
        nx::createStartupWindows();
    }
    void cleanup()
    {
        nx::destroyStartupWindows();
        t.reset();
    }

    void pendingListShowsPendingCardsInTextOrder()
    {
        t->writeFile("Multe.pro", nxt::fineRecord() + threeCards());
        TfrmSospeso w(frmMulte);
        QCOMPARE(w.windowTitle(), QStringLiteral(" Riepilogo ricorsi in sospeso"));
        w.show();
        QApplication::setActiveWindow(&w);
        // Of the four cards, those flagged "No" or with an empty flag stay out; only the two with
        // "Sì" are listed.
        QCOMPARE(w.lines(), (QStringList{kEccesso, kSosta}));
        // Unlike the search window, this list has neither a label for the number found nor a tag,
        // so its pick loads the card without asking for one.
        QVERIFY(!w.lblTrovate);
        QVERIFY(!w.lblMemory);
        QCOMPARE(QApplication::focusWidget(), w.txtTrova);
        QCOMPARE(w.setup().printTitle, QStringLiteral("Riepilogo ricorsi in sospeso"));

        // The pick loads the card, with its position, into the editor.
        w.lstRecords->setCurrentRow(1);
        w.lstRecordsDblClick();
        QVERIFY(w.wasClosed());
        QCOMPARE(nxt::shown(frmMulte, "txtInfrazione"), QStringLiteral("Sosta vietata"));
        // Positions count from 1 in file order: the "Sosta vietata" card is the second record of
        // the archive.
        QCOMPARE(nxt::shown(frmMulte, "lblPosizione"), QStringLiteral("2"));
    }

    // The twins give the same line, since neither the flag nor the birth town appears in it. The
    // list is filtered by the flag, but the lookup behind the pick goes through the whole archive,
    // so it can load a card that is not pending.
    void pendingPickTakesTheLaterTwin()
    {
        // Only the first twin is pending; the pick loads the later one.
        t->writeFile("Multe.pro", nxt::fineRecord({{"birthTown", "Roma"}})
                                      + nxt::fineRecord({{"pendingFlag", "No"}, {"birthTown", "Napoli"}}));
        TfrmSospeso w(frmMulte);
        w.show();
        QCOMPARE(w.lines().size(), 1);
        w.lstRecords->setCurrentRow(0);
        w.lstRecordsDblClick();
        QCOMPARE(nxt::shown(frmMulte, "txtComuneNasc"), QStringLiteral("Napoli"));
        QCOMPARE(nxt::shown(frmMulte, "chkSospeso"), QStringLiteral("unchecked"));
        QCOMPARE(nxt::shown(frmMulte, "lblPosizione"), QStringLiteral("2"));
    }

    // An empty report number leaves both blanks around it, which puts the
    // line before its twin with a number.
    void emptyReportNumberKeepsItsBlanks()
    {
        t->writeFile("Multe.pro", nxt::fineRecord() + nxt::fineRecord({{"reportNumber", ""}}));
        TfrmSospeso w(frmMulte);
        w.show();
        // The 9 is the length of "Verb. n. ", so the expected line keeps everything up to the
        // place of the number. The remaining 25 characters fill the column of 34, and the blank
        // found there sorts before the "V" of the other line.
        const qsizetype part = kEccesso.indexOf(QStringLiteral("Verb. n. ")) + 9;
        const QString noNumber = kEccesso.left(part) + QStringLiteral(" del 10/03/2026").leftJustified(25)
                               + QStringLiteral("  Esito: In attesa");
        QCOMPARE(w.lines(), (QStringList{noNumber, kEccesso}));
    }

    void searchWithTwoFilters()
    {
        t->writeFile("Multe.pro", nxt::fineRecord() + threeCards());
        TfrmTrovaMulte w;
        w.lblMemory->setText("multe");
        w.show();
        QApplication::setActiveWindow(&w);
        QCOMPARE(w.windowTitle(), QStringLiteral(" Trova ricorsi contro multe in archivio"));
        QCOMPARE(QApplication::focusWidget(), w.txtNumVerb);
        // Both filters must match, each on a part of the text and without regard to case. "14" is
        // found in "142" and drops the card with article "7"; "ATTESA" is found in "In attesa" and
        // drops the card marked "Accolto". That leaves two of four. The officer filter holds
        // blanks alone and does not count.
        w.txtArticolo->setText("14");
        w.txtEsito->setText("ATTESA");
        w.txtAgente->setText("   ");
        w.btnCercaClick();
        QCOMPARE(w.lblConta->text(), QStringLiteral("2"));
        QCOMPARE(w.lines(), (QStringList{kEccesso, kSosta}));
        QCOMPARE(w.lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 2 schede."));
        QCOMPARE(w.setup().printTitle, QStringLiteral("Riepilogo Ricorsi contro Multe"));

        w.lstRecords->setCurrentRow(0);
        w.lstRecordsDblClick();
        QMap<QString, QString> expected = nxt::fullFineCard();
        // fullFineCard() leaves out the position, so it is added here: the first line belongs to
        // the first record.
        expected["lblPosizione"] = "1";
        QCOMPARE(nxt::fineCard(), expected);
    }

    // The ten filters stand in two columns, two to a row in filter order;
    // Return still goes through them in that order.
    void searchFiltersInTwoColumns()
    {
        TfrmTrovaMulte w;
        w.show();
        const QList<QLineEdit *> edits = {w.txtNumVerb, w.txtDataVerb, w.txtEnteVerb, w.txtAgente,     w.txtCliente,
                                          w.txtCodFisc, w.txtTarga,    w.txtInfrazione, w.txtArticolo, w.txtEsito};
        const QStringList captions = {"Verbale n.",          "Data verbale:",   "Ente emittente:",
                                      "Agente accertatore:", "Cliente responsabile:", "Codice fiscale Cliente:",
                                      "Targa veicolo:",      "Infrazione:",     "Articolo violato:",
                                      "Esito ricorso:"};
        for (int i = 0; i < edits.size(); ++i) {
            QLabel *caption = nxt::shownLabel(&w, captions[i]);
            QVERIFY2(caption && nxt::leftOnTheLine(caption, edits[i]), qPrintable(captions[i]));
            // An odd index stands to the right of the filter before it, an even one below the
            // filter two places back. For example, txtAgente (3) is right of txtEnteVerb (2), and
            // txtCliente (4) is below txtEnteVerb.
            if (i % 2)
                QVERIFY2(nxt::leftOnTheLine(edits[i - 1], caption), qPrintable(captions[i]));
            else if (i > 0)
                QVERIFY2(nxt::above(edits[i - 2], edits[i]), qPrintable(captions[i]));
        }
        QApplication::setActiveWindow(&w);
        // txtAgente ends the second row, so Return has to move to the left column of the next row
        // rather than down its own column.
        w.txtAgente->setFocus();
        QTest::keyClick(w.txtAgente, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w.txtCliente);
    }

    void searchOfAnotherTagWritesNothing()
    {
        t->writeFile("Multe.pro", nxt::fineRecord());
        TfrmTrovaMulte w;
        // The tag is compared with its case: "Multe" is not "multe". The pick still closes the
        // window but leaves the editor empty.
        w.lblMemory->setText("Multe");
        w.btnCercaClick();
        w.lstRecords->setCurrentRow(0);
        w.lstRecordsDblClick();
        QVERIFY(w.wasClosed());
        QCOMPARE(nxt::shown(frmMulte, "txtInfrazione"), QString());
    }

    void emptyArchiveIsCreated()
    {
        TfrmTrovaMulte w;
        w.btnCercaClick();
        QCOMPARE(w.lines(), QStringList{});
        QCOMPARE(QFileInfo(t->path("Multe.pro")).size(), 0);
        // Needed beside the size check, since QFileInfo gives size 0 for a missing file too.
        QVERIFY(QFileInfo::exists(t->path("Multe.pro")));
    }

    void gridOfTheArchive()
    {
        t->writeFile("Multe.pro", threeCards());
        TfrmExpMulte w(frmMulte);
        QCOMPARE(w.windowTitle(), QStringLiteral(" Esporta archivio Ricorsi Multe in Microsoft Excel"));
        // Called directly, without showing the window, because this is the step that fills the
        // grid.
        w.FormShow();
        const nx::GridTexts &g = w.grdRecords()->texts();
        QCOMPARE(g.columns(), 26);
        QCOMPARE(g.rows(), 3);
        QCOMPARE(g.headerData(4, Qt::Horizontal).toString(), QStringLiteral("Città"));
        QCOMPARE(g.text(0, 14), QStringLiteral("Data: 05/03/2026 - Ora: 09:30"));
        QCOMPARE(g.text(0, 15), QStringLiteral("Data: 07/03/2026 - Ora: 18:00"));
        QCOMPARE(g.text(1, 14), QStringLiteral("Data:  - Ora: "));
        // The grid keeps the order of the file, not the text order of the lists: "Accesso ZTL"
        // would sort first but stays in the last row.
        QCOMPARE(g.text(2, 20), QStringLiteral("Accesso ZTL"));
        for (int c = 0; c <= 25; ++c) {
            // The columns that accept typing. Column 14, the start of the rental, is open while
            // column 15, its end, is not; typedAmountReachesTheFile() relies on 7 being open and
            // 15 closed.
            const bool open = c == 7 || c == 14 || (c >= 16 && c <= 19) || c == 21 || c == 24 || c == 25;
            QCOMPARE(bool(g.flags(g.index(0, c)) & Qt::ItemIsEditable), open);
        }
    }

    void exports_data()
    {
        QTest::addColumn<bool>("empty");
        QTest::addColumn<QString>("golden");
        QTest::newRow("tre schede") << false << "multe_tre.xls";
        QTest::newRow("archivio vuoto, dieci righe vuote") << true << "multe_vuoto.xls";
    }
    void exports()
    {
        QFETCH(bool, empty);
        QFETCH(QString, golden);
        t->writeFile("Multe.pro", empty ? QByteArray() : threeCards());
        // One answer for each of the two messages: Yes starts the export, and No to the closing
        // one means the file must not be opened, which the check on the opener confirms.
        t->messages.answers = {nx::Answer::Yes, nx::Answer::No};
        const QByteArray written = nxt::exportedFile<TfrmExpMulte>();
        QCOMPARE(t->messages.texts(), (QStringList{nxt::kExportAsk, nxt::kExportDone}));
        QVERIFY(t->opener.opened.isEmpty());
        QCOMPARE(written, nxt::goldenFile("fines", golden.toLatin1().constData()));
        // Empty start of the rental: the file holds the fixed words, trimmed.
        QCOMPARE(written.contains(">Data:  - Ora:</td>"), !empty);
    }

    void typedAmountReachesTheFile()
    {
        t->writeFile("Multe.pro", nxt::fineRecord());
        TfrmExpMulte w;
        w.FormShow();
        nx::GridTexts &g = w.grdRecords()->texts();
        // The amount column takes free text, with no check that it is a number. The refused edit
        // below must return false, as column 15 is read-only.
        QVERIFY(g.setData(g.index(0, 7), QStringLiteral("99,50 pagati")));
        QVERIFY(!g.setData(g.index(0, 15), QStringLiteral("Data: ieri")));
        w.cmdEsportaClick();
        const QByteArray file = t->readFile("Multe.xls");
        QVERIFY(file.contains(">99,50 pagati</td>"));
        QVERIFY(!file.contains(">168,00</td>"));
        // Editing the grid changes the exported file alone; the archive must keep its bytes.
        QCOMPARE(t->readFile("Multe.pro"), nxt::fineRecord());
    }

    void exportHelp()
    {
        TfrmExpMulte w;
        const auto [title, text] = nxt::helpShown(*t, [&] { w.cmdGuidaClick(); });
        QCOMPARE(title, QStringLiteral("Esportazione archivio Ricorsi Multe in Microsoft Excel."));
        QCOMPARE(text.split(QStringLiteral("\n\n")).size(), 3);
    }

    void editorCommandsOpenTheirWindows()
    {
        QStringList owners;
        // The hook notes the owner while each window is being shown. Each of the three must belong
        // to frmMulte, the editor that its pick or export starts from.
        t->modal.onShow = [&](QDialog *d) {
            owners << d->parentWidget()->objectName();
            return 0;
        };
        frmMulte->cmdTrovaClick();
        frmMulte->cmdSospesoClick();
        frmMulte->cmdEsportaClick();
        QCOMPARE(t->modal.shown, (QStringList{"TfrmTrovaMulte", "TfrmSospeso", "TfrmExpMulte"}));
        QCOMPARE(owners, (QStringList{"frmMulte", "frmMulte", "frmMulte"}));
    }
};

NX_TEST_MAIN(TestListeMulte)

} // namespace tst_listemulte

#include "tst_listemulte.moc"
