/*
 * Runs the windows that search, list, export and summarise one year's invoices against a small
 * archive built record by record. The helper openYear stores the bytes and puts path and year in
 * the editor's two labels, which is how the windows opened afterwards get their archive. A list is
 * compared as whole text lines built here, and a pick is checked through what it leaves in the
 * editor. The window handlers are mostly called directly on windows that were not shown. Failures
 * and questions are read from the message recorder in the test services.
 */
#include "common/windows/CopyMap.h"
#include "common/windows/RecordEditor.h"
#include "common/services/Services.h"
#include "common/widgets/TextGrid.h"
#include "common/widgets/LineList.h"
#include "documents/family/DocumentRecord.h"
#include "documents/invoices/ExpFatture.h"
#include "documents/invoices/Fatture.h"
#include "documents/invoices/RiepFatture.h"
#include "documents/invoices/Sospese.h"
#include "documents/invoices/TrovaFatture.h"
#include "shell/StartupWindows.h"
#include "support/ExportTexts.h"
#include "support/Fixtures.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace tst_elenchifatture {

namespace {

// One archive record takes kLayout.size bytes, with no separator between records. The tests rely
// on this when they join records with + and cut them out again with left() and mid() at multiples
// of the size.
const nx::LayoutView kLayout = nx::kDocumentLayout.view();

// Bytes and not QString, because the archive holds one byte per character: "S\xEC" is Sì, with
// 0xEC as the ì of Latin-1. The test data is filled by position, so the order of the members is
// part of every brace list below; all seven have the same type, and two swapped values would still
// compile.
struct Invoice
{
    QByteArray number, date, customer, vat, reference, total, flag;
};

// Gives a whole record in which the fields not named here stay zero bytes. Tests that need more,
// such as notes or a taxable total, call putField again on the result.
QByteArray invoice(const Invoice &i)
{
    // The full length comes first, since putField writes at places the layout fixes and the joined
    // records must each fill their slot exactly.
    QByteArray r(kLayout.size, '\0');
    nxt::putField(r, kLayout, "documentNumber", i.number);
    nxt::putField(r, kLayout, "issueDate", i.date);
    nxt::putField(r, kLayout, "customerName", i.customer);
    nxt::putField(r, kLayout, "vatNumber", i.vat);
    nxt::putField(r, kLayout, "reference", i.reference);
    nxt::putField(r, kLayout, "documentTotal", i.total);
    nxt::putField(r, kLayout, "statusFlag", i.flag);
    return r;
}

// In archive order: 2 unpaid, 10 paid, 3 unpaid with a long customer and
// reference, 4 with a flag of two blanks.
QByteArray fixture()
{
    // The stored order 2, 10, 3/2026, 4 differs from the text order 10, 2, 3/2026, 4, so a sorted
    // list and one in archive order cannot be mistaken for each other. The dates mix two-digit and
    // one-digit days and months to show that lines repeat them as stored.
    return invoice({"2", "01/02/2026", "Rossi Mario", "01234567890", "Contratto 5", "122,00", "No"})
         + invoice({"10", "15/03/2026", "Bianchi & C. s.n.c.", "", "", "10,50", "S\xEC"})
         + invoice({"3/2026", "1/4/2026", "Compagnia Generale Noleggi e Trasporti S.p.A.", "IT012345678901",
                    "Riferimento che supera trentacinque caratteri", "1,00", "No"})
         + invoice({"4", "02/04/2026", "Verdi", "", "", "0,00", "  "});
}

// Builds the expected row by itself, without asking the windows, so a change of column widths in
// the program shows up as a difference. The widths are 25, 35, 11 and 35; the total closes the
// line and is not padded. "2 del 01/02/2026" has 16 characters and is followed by 9 blanks of
// padding.
QString line(const QString &numberAndDate, const QString &customer, const QString &vat, const QString &reference,
             const QString &total)
{
    // The last argument of leftJustified makes it cut as well as pad; without it a long customer
    // would push the later columns to the right. The literal in front is nine characters long,
    // which periodTotals counts on when it reads the number back.
    return QStringLiteral("Fatt. n. ") + numberAndDate.leftJustified(25, u' ', true) + QStringLiteral("  ")
         + customer.leftJustified(35, u' ', true) + QStringLiteral("  P.I. ") + vat.leftJustified(11, u' ', true)
         + QStringLiteral("  Rif. ") + reference.leftJustified(35, u' ', true) + QStringLiteral("  Tot. € ")
         + total;
}

const QString kLine2 = line("2 del 01/02/2026", "Rossi Mario", "01234567890", "Contratto 5", "122,00");
const QString kLine10 = line("10 del 15/03/2026", "Bianchi & C. s.n.c.", "", "", "10,50");
// Customer and reference are cut at 35 characters and the 14 of the VAT number at 11, while the
// date stays 1/4/2026 with no zeros added.
const QString kLine3 = line("3/2026 del 1/4/2026", "Compagnia Generale Noleggi e Traspo", "IT012345678",
                            "Riferimento che supera trentacinque", "1,00");
// The empty VAT number and reference still take their 11 and 35 blanks, so the captions after them
// stay in their columns.
const QString kLine4 = line("4 del 02/04/2026", "Verdi", "", "", "0,00");

} // namespace

// Qt Test runs the private slots as tests, and a slot with a _data twin once for each row. Both
// init and cleanup run around every such row, so no row sees windows or messages of another.
// Because the class is defined in a .cpp with Q_OBJECT, the .moc include at the end has to stay.
class TestElenchiFatture : public QObject
{
    Q_OBJECT
    std::unique_ptr<nxt::TestServices> t;

    // Stands in for opening the year from the menu. Call it before a list window does its reading.
    // The year passed names the file and also goes to lblAnno, from which a summary without a year
    // label of its own has to take it.
    void openYear(const QByteArray &archive, const QString &year = QStringLiteral("2026"))
    {
        t->writeFile(year + ".fat", archive);
        frmFatture->lblFile->setText(t->path(year + ".fat"));
        frmFatture->lblAnno->setText(year);
    }
    // Reads a component of the editor by name whatever its kind. The casts give null for another
    // kind, so a combo is tried first, then a label, and what is left is taken as a line edit: the
    // name must belong to one of these three.
    QString shown(const char *name)
    {
        QWidget *w = nx::findComponent(frmFatture, QLatin1String(name));
        if (auto *combo = qobject_cast<QComboBox *>(w))
            return combo->currentText();
        if (auto *label = qobject_cast<QLabel *>(w))
            return label->text();
        return qobject_cast<QLineEdit *>(w)->text();
    }

    // The period selected when the window had just opened, saved by summary before it chooses
    // another. It is not reset between tests and the yearly summary leaves it alone, so read it
    // after a monthly or quarterly summary in the same test.
    int firstItemOnShow = -1;
    // 0: the year, 1: February, 2: January-March, 3: April-June.
    std::unique_ptr<nx::InvoiceSummary> summary(int which)
    {
        std::unique_ptr<nx::InvoiceSummary> w;
        // Values 2 and 3 open the same quarterly window; the quarter is chosen further down.
        if (which == 0)
            w = std::make_unique<TfrmRiepAnnuale>();
        else if (which == 1)
            w = std::make_unique<TfrmRiepMensile>();
        else
            w = std::make_unique<TfrmRiepTrimestrale>();
        // The pointer is null in the summary that has no year label; that one works from the year
        // in the editor. The label has to be filled before FormShow, as the editor's button leaves
        // it when it opens these windows.
        if (w->lblAnno)
            w->lblAnno->setText(QStringLiteral("2026"));
        // The handler is called without showing the window, which is why the tests ask
        // isVisibleTo(window) and not isVisible().
        w->FormShow();
        // Without a period to choose, FormShow has already filled the list. With one, nothing is
        // listed until the choice is made and the button pressed.
        if (w->cboSelezione) {
            firstItemOnShow = w->cboSelezione->currentIndex();
            // Items count from 0: for 1 the month item 1 is February, for 2 the quarter item is 0,
            // January to March, and for 3 it is 1, April to June.
            w->cboSelezione->setCurrentIndex(which == 1 ? 1 : which - 2);
            w->btnVisualizzaClick();
        }
        return w;
    }

private Q_SLOTS:
    // The services come first, so that they exist while the windows are built; cleanup undoes the
    // two steps in the reverse order.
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

    // Takes the same archive through both lists: the search needs its button and sorts, the unpaid
    // list fills on opening and keeps the stored order.
    void searchAndUnpaidLines()
    {
        openYear(fixture());
        TfrmTrovaFatture search;
        QCOMPARE(search.windowTitle(), QStringLiteral(" Trova fatture in archivio"));
        QCOMPARE(search.setup().printTitle, QStringLiteral("Riepilogo fatture emesse"));
        QCOMPARE(search.filterCount(), 10);
        // 32767 is the length QLineEdit has by default, so the filter is not held to the size of
        // the number field it searches.
        QCOMPARE(search.txtNumFatt->maxLength(), 32767);
        search.FormShow();
        search.btnCercaClick();
        // Text order: invoice 10 before 2.
        QCOMPARE(search.lines(), (QStringList{kLine10, kLine2, kLine3, kLine4}));
        QCOMPARE(search.lblTrovate->text(), QStringLiteral("Il presente elenco contiene 4 schede."));
        // True when the panel would show if the window did; plain isVisible() would be false here,
        // as the window itself was not shown.
        QVERIFY(search.panContainer->isVisibleTo(&search));

        TfrmSospese unpaid;
        QCOMPARE(unpaid.windowTitle(), QStringLiteral("Riepilogo fatture non saldate"));
        QCOMPARE(unpaid.setup().printTitle, QStringLiteral("Riepilogo fatture non saldate"));
        // Both pointers are null: this list shows no count line and carries no tag. Its pick works
        // without a tag, as twinLinesLoadTheLaterRecord shows.
        QVERIFY(!unpaid.lblTrovate);
        QVERIFY(!unpaid.lblMemory);
        unpaid.FormShow();
        // Archive order; the flag of two blanks is not "No".
        QCOMPARE(unpaid.lines(), (QStringList{kLine2, kLine3}));
    }

    // An empty number leaves both blanks around it: the line comes first in
    // the search, and last in the unpaid list, which keeps archive order.
    void emptyNumberKeepsItsBlanks()
    {
        // The invoice without a number is stored fifth, so first place in the search can come only
        // from sorting.
        openYear(fixture() + invoice({"", "01/01/2026", "Neri", "", "", "5,00", "No"}));
        const QString noNumber = line(" del 01/01/2026", "Neri", "", "", "5,00");
        // Checks the helper's own text first. One blank belongs to "Fatt. n. " and one to " del ",
        // and the two after the date are the start of the padding. A blank sorts before any digit,
        // which puts this line ahead of invoice 10.
        QVERIFY(noNumber.startsWith(QStringLiteral("Fatt. n.  del 01/01/2026  ")));
        TfrmTrovaFatture search;
        // No FormShow here: the button alone reads the archive and fills the list.
        search.btnCercaClick();
        QCOMPARE(search.lines(), (QStringList{noNumber, kLine10, kLine2, kLine3, kLine4}));
        TfrmSospese unpaid;
        unpaid.FormShow();
        QCOMPARE(unpaid.lines(), (QStringList{kLine2, kLine3, noNumber}));
    }

    // Every row fills a single filter with a text that would give another result in a different
    // field, so a filter wired to a neighbouring field is noticed.
    void filtersMatchTheirFields_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        // All four dates end in /2026 but just one number does; a filter that looked at the date
        // would list four lines.
        QTest::newRow("number") << "txtNumFatt" << "/2026" << QStringList{kLine3};
        // Matches 02/04/2026 and not 1/4/2026, although both are in April: the filter compares the
        // text as stored and does not read it as a date.
        QTest::newRow("date") << "txtData" << "/04/" << QStringList{kLine4};
        QTest::newRow("customer, any case") << "txtCliente" << "ROSSI" << QStringList{kLine2};
        QTest::newRow("VAT number") << "txtIvaCliente" << "IT0123" << QStringList{kLine3};
        QTest::newRow("reference") << "txtRiferimenti" << "contratto" << QStringList{kLine2};
        // None of the four records has notes, so a filter that is filled must reject records whose
        // field is empty.
        QTest::newRow("nothing") << "txtNote" << "x" << QStringList{};
    }
    void filtersMatchTheirFields()
    {
        QFETCH(QString, edit);
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        openYear(fixture());
        TfrmTrovaFatture search;
        // The filters are found by object name, so the names in the data rows must match those of
        // the window's edits exactly.
        search.findChild<QLineEdit *>(edit)->setText(text);
        search.btnCercaClick();
        QCOMPARE(search.lines(), lines);
    }

    // Loads a document whose figures do not agree with each other: 2 at 1,00 would make 2,00, yet
    // the line amount says 5,00 and the total 999,00. If loading calculated anything, those two
    // values would change.
    void pickLoadsTheStoredDocument()
    {
        QByteArray stored = invoice({"4", "02/04/2026", "Verdi", "", "", "999,00", "  "});
        nxt::putField(stored, kLayout, "lineQuantity01", "2");
        nxt::putField(stored, kLayout, "lineUnitPrice01", "1,00");
        nxt::putField(stored, kLayout, "lineAmount01", "5,00");
        nxt::putField(stored, kLayout, "lineVatExemptFlag01", "S\xEC");
        nxt::putField(stored, kLayout, "plate", "AB123CD");
        nxt::putField(stored, kLayout, "residenceProvince", "MI");
        // Keeps the first three records of the fixture and puts the richer one in the place of the
        // fourth.
        openYear(fixture().left(3 * kLayout.size) + stored);
        // Ticked beforehand, because an unticked box could not show whether the blank flag left it
        // alone or cleared it.
        frmFatture->box("chkSaldata")->setChecked(true);
        TfrmTrovaFatture search;
        // The blanks around the tag must not matter, while a change of case does, as
        // anotherTagLoadsNothing checks.
        search.lblMemory->setText(QStringLiteral(" fatture "));
        search.txtCliente->setText("verdi");
        search.btnCercaClick();
        // The double-click handler works on the current row, so the row has to be set before it is
        // called.
        search.lstRecords->setCurrentRow(0);
        search.lstRecordsDblClick();
        QVERIFY(search.wasClosed());
        QCOMPARE(shown("txtNumFatt"), QStringLiteral("4"));
        QCOMPARE(shown("txtCliente"), QStringLiteral("Verdi"));
        QCOMPARE(shown("txtProvCliente"), QStringLiteral("MI"));
        QCOMPARE(shown("memTarga"), QStringLiteral("AB123CD"));
        QCOMPARE(shown("txtQuant01"), QStringLiteral("2"));
        // As stored: nothing recalculated.
        QCOMPARE(shown("txtImporto01"), QStringLiteral("5,00"));
        QCOMPARE(shown("txtTotFattura"), QStringLiteral("999,00"));
        QVERIFY(frmFatture->box("chkEs01")->isChecked());
        // A flag of two blanks leaves the box as it was.
        QVERIFY(frmFatture->box("chkSaldata")->isChecked());
        // The position counts records from 1. It equals the document number here by chance; in the
        // next test number 2 is loaded from position 3.
        QCOMPARE(frmFatture->editor().positionLabel()->text(), QStringLiteral("4"));
    }

    void twinLinesLoadTheLaterRecord_data()
    {
        QTest::addColumn<bool>("fromUnpaidList");
        QTest::newRow("search") << false;
        QTest::newRow("unpaid list") << true;
    }
    // Two records give exactly the same line and differ in notes and flag, which the line does not
    // show. The pick goes by the line, and of several matching records the last one read stays in
    // the editor.
    void twinLinesLoadTheLaterRecord()
    {
        QFETCH(bool, fromUnpaidList);
        QByteArray first = invoice({"2", "01/02/2026", "Rossi Mario", "01234567890", "Contratto 5", "122,00", "No"});
        QByteArray second = first;
        nxt::putField(first, kLayout, "notes", "prima");
        nxt::putField(second, kLayout, "notes", "seconda");
        nxt::putField(second, kLayout, "statusFlag", "S\xEC");
        // Invoice 10, cut out of the fixture, stands between the twins, so the later one is record
        // 3 and not simply the next.
        openYear(first + fixture().mid(kLayout.size, kLayout.size) + second);
        // The common base lets both windows share the checks below. The search keeps its own type
        // until its filter is filled and is then moved into the base pointer.
        std::unique_ptr<nx::ListWindow> w;
        if (fromUnpaidList) {
            w = std::make_unique<TfrmSospese>();
            w->FormShow();
        } else {
            auto search = std::make_unique<TfrmTrovaFatture>();
            search->lblMemory->setText(QStringLiteral("fatture"));
            search->txtCliente->setText("rossi");
            search->btnCercaClick();
            w = std::move(search);
        }
        // The unpaid list shows the first only, yet the pick rescans every record.
        QCOMPARE(w->lines(), fromUnpaidList ? QStringList{kLine2} : (QStringList{kLine2, kLine2}));
        // Row 0 belongs to the first twin in either list, yet "seconda" and position 3 are loaded.
        // In the unpaid list that record is not even shown, since its flag is Sì.
        w->lstRecords->setCurrentRow(0);
        w->lstRecordsDblClick();
        QCOMPARE(shown("txtNote"), QStringLiteral("seconda"));
        QVERIFY(frmFatture->box("chkSaldata")->isChecked());
        QCOMPARE(frmFatture->editor().positionLabel()->text(), QStringLiteral("3"));
    }

    void anotherTagLoadsNothing_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::newRow("capital") << "Fatture";
        QTest::newRow("empty") << "";
        QTest::newRow("quotes") << "preventivi";
    }
    // The tag names the window a pick writes to, and the comparison is exact apart from blanks.
    // With another tag the double click still closes the search, but the editor stays empty and
    // without a position.
    void anotherTagLoadsNothing()
    {
        QFETCH(QString, tag);
        openYear(fixture());
        TfrmTrovaFatture search;
        search.lblMemory->setText(tag);
        search.btnCercaClick();
        search.lstRecords->setCurrentRow(0);
        search.lstRecordsDblClick();
        QVERIFY(search.wasClosed());
        QCOMPARE(shown("txtNumFatt"), QString());
        QCOMPARE(frmFatture->editor().positionLabel()->text(), QString());
    }

    void folderAtTheArchivePathGivesThePlainBox()
    {
        // A folder with the archive's name makes opening fail without depending on file
        // permissions. The editor's label is set directly, because openYear would write a file
        // there.
        QVERIFY(QDir(t->folder.folder).mkdir("2026.fat"));
        frmFatture->lblFile->setText(t->path("2026.fat"));
        TfrmTrovaFatture search;
        search.FormShow();
        search.btnCercaClick();
        // One message after both calls: opening the window reports nothing and the search reports
        // once.
        QCOMPARE(t->messages.shown.size(), 1);
        QCOMPARE(t->messages.shown[0].kind, nx::MessageKind::Plain);
        QCOMPARE(t->messages.shown[0].text, nx::kArchiveFailure);
        QVERIFY(search.panAvvio->isVisibleTo(&search));
        QVERIFY(!search.panContainer->isVisibleTo(&search));
        // The failed read must not have replaced the folder with a new archive.
        QVERIFY(QFileInfo(t->path("2026.fat")).isDir());
        // The unpaid list stays empty, and says so.
        TfrmSospese unpaid;
        unpaid.FormShow();
        QCOMPARE(unpaid.lines(), QStringList{});
        // The recorder keeps the earlier message from the search, so the unpaid list's own is the
        // second.
        QCOMPARE(t->messages.shown.size(), 2);
        QCOMPARE(t->messages.shown[1].kind, nx::MessageKind::Plain);
        QCOMPARE(t->messages.shown[1].text, nx::kArchiveFailure);
    }

    void editorCommandsOpenTheWindows_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("window");
        QTest::newRow("find") << "cmdTrova" << "TfrmTrovaFatture";
        QTest::newRow("unpaid") << "cmdSospese" << "TfrmSospese";
        QTest::newRow("export") << "cmdEsporta" << "TfrmExpFatture";
        QTest::newRow("yearly") << "cmdRiepAnnuale" << "TfrmRiepAnnuale";
        QTest::newRow("monthly") << "cmdRiepMensile" << "TfrmRiepMensile";
        QTest::newRow("quarterly") << "cmdRiepTrimestrale" << "TfrmRiepTrimestrale";
    }
    // Presses each command of the editor and looks at the window it would show: its class, its
    // parent and the tag or year handed over before it appears.
    void editorCommandsOpenTheWindows()
    {
        QFETCH(QString, command);
        QFETCH(QString, window);
        openYear(fixture());
        // Blanks around the year, so that "year:2026" below also proves it is trimmed on the way
        // to the window.
        frmFatture->lblAnno->setText(QStringLiteral(" 2026 "));
        QString seen;
        QWidget *owner = nullptr;
        // Runs when a dialog would be shown, after the editor has filled its labels. A window with
        // neither label leaves the text empty, which is what the unpaid list, the export and the
        // yearly summary must give.
        t->modal.onShow = [&seen, &owner](QDialog *d) {
            owner = d->parentWidget();
            if (auto *l = d->findChild<QLabel *>("lblMemory"))
                seen += QStringLiteral("tag:") + l->text();
            if (auto *l = d->findChild<QLabel *>("lblAnno"))
                seen += QStringLiteral("year:") + l->text();
            return 0;
        };
        auto *button = nx::findComponent(frmFatture, command);
        QVERIFY(button);
        // Emits the signal by name, because findComponent returns a widget and the command's exact
        // class does not matter here.
        QMetaObject::invokeMethod(button, "clicked");
        QCOMPARE(t->modal.shown, QStringList{window});
        QCOMPARE(owner, static_cast<QWidget *>(frmFatture));
        const QString expected = window == "TfrmTrovaFatture"  ? QStringLiteral("tag:fatture")
                               : window == "TfrmRiepMensile" || window == "TfrmRiepTrimestrale"
                                   ? QStringLiteral("year:2026")
                                   : QString();
        QCOMPARE(seen, expected);
    }

    void exportMatchesItsGoldenFiles_data()
    {
        QTest::addColumn<bool>("empty");
        QTest::addColumn<QString>("golden");
        QTest::newRow("two invoices") << false << "Fatture.xls";
        QTest::newRow("empty year") << true << "Fatture_vuoto.xls";
    }
    // Exports one full and one sparse invoice, or none, and compares the file byte for byte. After
    // an intended change of the format the golden files have to be renewed with it.
    void exportMatchesItsGoldenFiles()
    {
        QFETCH(bool, empty);
        QFETCH(QString, golden);
        QByteArray first = invoice({"2", "01/02/2026", "Rossi Mario", "01234567890", "Contratto 5", "122,00", "No"});
        nxt::putField(first, kLayout, "issuerName", "Noleggi Srl");
        nxt::putField(first, kLayout, "issuerTown", "Milano");
        nxt::putField(first, kLayout, "residencePostcode", "20100");
        nxt::putField(first, kLayout, "taxableTotal", "100,00");
        nxt::putField(first, kLayout, "vatRate", "22");
        nxt::putField(first, kLayout, "taxTotal", "22,00");
        nxt::putField(first, kLayout, "totalWithVat", "122,00");
        nxt::putField(first, kLayout, "exemptTotal", "0,00");
        // The characters &, < and > are there so that the golden file fixes how the export writes
        // them.
        nxt::putField(first, kLayout, "notes", "Consegna & ritiro <in sede>");
        QByteArray second = invoice({"3", "1/4/2026", "Bianchi", "", "", "10,5", "S\xEC"});
        openYear(empty ? QByteArray() : first + second);
        TfrmExpFatture w;
        w.FormShow();
        QCOMPARE(w.windowTitle(), QStringLiteral(" Esporta archivio fatture in Microsoft Excel"));
        QCOMPARE(w.grdRecords()->texts().columns(), 26);
        // A year without invoices still shows ten rows in the grid; otherwise there is one row for
        // each invoice.
        QCOMPARE(w.grdRecords()->texts().rows(), empty ? 10 : 2);
        nx::GridTexts &g = w.grdRecords()->texts();
        for (int c = 0; c <= 25; ++c)
            QVERIFY(!(g.flags(g.index(0, c)) & Qt::ItemIsEditable));
        QCOMPARE(g.headerData(7, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("Cognome e nome o ragione sociale Cliente"));
        if (!empty) {
            // Row 1 is the second invoice, as its Sì shows. That invoice has document number 3, so
            // the 2 in column 0 is its place in the list and not its number.
            QCOMPARE(g.text(1, 0), QStringLiteral("2"));
            QCOMPARE(g.text(1, 25), QStringLiteral("Sì"));
        }
        w.cmdEsportaClick();
        QCOMPARE(t->messages.texts(), (QStringList{nxt::kExportAsk, nxt::kExportDone}));
        // The path is handed over within quotes, and the name is Fatture.xls for the empty year
        // too; only the golden file has another name.
        QCOMPARE(t->opener.opened, QStringList{u'"' + t->path("Fatture.xls") + u'"'});
        QCOMPARE(t->readFile("Fatture.xls"), nxt::goldenFile("documents/invoices", qPrintable(golden)));
    }

    // The four flags stand in the order of the values summary() takes, so the loop below can use
    // one index for everything.
    void summariesByDateAndPeriod_data()
    {
        QTest::addColumn<QByteArray>("date");
        QTest::addColumn<QList<bool>>("listed"); // year, February, first quarter, second quarter
        QTest::newRow("dd/mm/yyyy") << QByteArray("01/02/2026") << QList<bool>{true, true, true, false};
        QTest::newRow("one-digit day and month") << QByteArray("1/2/2026") << QList<bool>{true, true, true, false};
        QTest::newRow("blanks around") << QByteArray(" 28/2/2026 ") << QList<bool>{true, true, true, false};
        QTest::newRow("April") << QByteArray("30/04/2026") << QList<bool>{true, false, false, true};
        QTest::newRow("another year") << QByteArray("01/02/2025") << QList<bool>{false, false, false, false};
        QTest::newRow("empty") << QByteArray("") << QList<bool>{false, false, false, false};
        // Year-first text is not read as a date, and neither is month 13; both leave the invoice
        // out of every period, without a message being asked for here.
        QTest::newRow("not a date") << QByteArray("2026-02-01") << QList<bool>{false, false, false, false};
        QTest::newRow("month 13") << QByteArray("01/13/2026") << QList<bool>{false, false, false, false};
    }
    // Puts one invoice with the given date through all four summaries. Its total is stored as 12,5
    // and must come out as 12,50, or 0,00 when it is not listed.
    void summariesByDateAndPeriod()
    {
        QFETCH(QByteArray, date);
        QFETCH(QList<bool>, listed);
        openYear(invoice({"1", date, "Rossi", "", "", "12,5", "No"}));
        const QStringList subjects = {"Fatture emesse nell'anno 2026", "Fatture emesse nel mese di febbraio 2026",
                                      "Fatture emesse nel trimestre di gennaio, febbraio, marzo 2026",
                                      "Fatture emesse nel trimestre di aprile, maggio, giugno 2026"};
        // The texts the heading has before anything sets it. They remain when the date is empty; a
        // date of another year, or one that cannot be read, is enough to replace them.
        const QStringList designs = {"Fatture emesse nell'anno solare.", "Fatture emesse nel mese.",
                                     "Fatture emesse nel trimestre.", "Fatture emesse nel trimestre."};
        for (int which = 0; which < 4; ++which) {
            const std::unique_ptr<nx::InvoiceSummary> w = summary(which);
            QCOMPARE(w->lines().size(), listed[which] ? 1 : 0);
            QCOMPARE(w->lblTotale->text(), listed[which] ? QStringLiteral("€ 12,50") : QStringLiteral("€ 0,00"));
            QCOMPARE(w->panInfo->text(), QStringLiteral("Il presente riepilogo contiene %1 fatture.")
                                             .arg(listed[which] ? 1 : 0));
            // The subject is set by any dated invoice, listed or not.
            QCOMPARE(w->titTipologia->text(), date.trimmed().isEmpty() ? designs[which] : subjects[which]);
            QVERIFY(w->panContainer->isVisibleTo(w.get()));
            if (w->panSelezione)
                QVERIFY(!w->panSelezione->isVisibleTo(w.get()));
        }
    }

    // Adds up readable, empty and unreadable figures. Each of the four sums reads its own field:
    // the invoice with the total "abc" still brings its taxable 1,00, so 0,1 and 1,00 make 1,10.
    void summaryTotals()
    {
        QByteArray bad = invoice({"2", "02/02/2026", "Bad", "", "", "abc", "No"});
        nxt::putField(bad, kLayout, "taxableTotal", "1,00");
        QByteArray a = invoice({"1", "01/02/2026", "A", "", "", "0,10", "No"});
        nxt::putField(a, kLayout, "taxableTotal", "0,1");
        nxt::putField(a, kLayout, "taxTotal", "0,022");
        nxt::putField(a, kLayout, "exemptTotal", "");
        openYear(a + bad + invoice({"3", "03/02/2026", "C", "", "", "0,10", "No"})
                 + invoice({"4", "04/02/2026", "D", "", "", "0,10", "No"}));
        // This label is the yearly summary's source for the year, and the leading blank must not
        // keep the invoices out.
        frmFatture->lblAnno->setText(QStringLiteral(" 2026"));
        const std::unique_ptr<nx::InvoiceSummary> w = summary(0);
        // The unreadable total counts nothing, and the invoices after it are listed.
        QCOMPARE(w->lines().size(), 4);
        QVERIFY(w->lines()[3].contains("Fatt. n. 4 del"));
        // Three times 0,10. Added up in binary floating point this gives slightly more than 0,3;
        // the label must still show 0,30.
        QCOMPARE(w->lblTotale->text(), QStringLiteral("€ 0,30"));
        QCOMPARE(w->lblTotImponibile->text(), QStringLiteral("€ 1,10"));
        // Sums show at least two decimals and more where the stored figures have them: 0,022 stays
        // as it is, and an empty field counts as 0,00.
        QCOMPARE(w->lblTotImposta->text(), QStringLiteral("€ 0,022"));
        QCOMPARE(w->lblTotEsente->text(), QStringLiteral("€ 0,00"));
        QCOMPARE(w->panInfo->text(), QStringLiteral("Il presente riepilogo contiene 4 fatture."));
        QCOMPARE(w->printTitle(), QStringLiteral("Tipologia riepilogo: Fatture emesse nell'anno 2026"));
        const QStringList printed = w->printLines();
        QCOMPARE(printed.mid(0, 4), w->lines());
        QCOMPARE(printed.mid(4), (QStringList{"--------------------------", "Imponibile:   € 1,10",
                                              "Imposta:      € 0,022", "Esente:       € 0,00",
                                              "TOTALE:       € 0,30"}));
        // A double click picks nothing.
        w->lstRecords->setCurrentRow(0);
        // A real event on the list, with a row selected, so there would be something to pick if a
        // summary reacted as the search does.
        QTest::mouseDClick(w->lstRecords->viewport(), Qt::LeftButton);
        QVERIFY(!w->wasClosed());
        QCOMPARE(frmFatture->edit(QStringLiteral("txtNumFatt"))->text(), QString());
    }

    // Each month and quarter sums the four stored totals of its own invoices;
    // a sum keeps four decimals, a negative one rounded as its positive mirror.
    void periodTotals_data()
    {
        QTest::addColumn<int>("window"); // 1: month, 2: quarter
        QTest::addColumn<int>("item");
        QTest::addColumn<QStringList>("totals"); // taxable, VAT, exempt, total
        QTest::addColumn<QStringList>("numbers"); // listed, in archive order
        const auto none = QStringList(4, QStringLiteral("€ 0,00"));
        QTest::newRow("gennaio") << 1 << 0 << QStringList{"€ 150,00", "€ 33,00", "€ 10,00", "€ 193,00"}
                                 << QStringList{"1", "2"};
        QTest::newRow("febbraio") << 1 << 1 << QStringList{"€ 200,00", "€ 44,00", "€ 0,00", "€ 244,00"}
                                  << QStringList{"3"};
        QTest::newRow("marzo") << 1 << 2 << QStringList{"€ 0,00", "€ 0,00", "€ 30,50", "€ 30,50"}
                               << QStringList{"4"};
        // One invoice of -5,00, so that a negative sum is shown with its sign between the € and
        // the figure.
        QTest::newRow("aprile") << 1 << 3 << QStringList{"€ -5,00", "€ 0,00", "€ 0,00", "€ -5,00"}
                                << QStringList{"5"};
        QTest::newRow("maggio") << 1 << 4 << none << QStringList{};
        QTest::newRow("giugno") << 1 << 5 << QStringList{"€ 1000,10", "€ 220,02", "€ 0,00", "€ 1220,12"}
                                << QStringList{"6"};
        QTest::newRow("luglio, only another year's") << 1 << 6 << none << QStringList{};
        QTest::newRow("novembre") << 1 << 10 << QStringList{"€ 0,00", "€ 0,00", "€ 0,00", "€ -1,2346"}
                                  << QStringList{"8"};
        QTest::newRow("dicembre") << 1 << 11 << QStringList{"€ 0,10", "€ 0,022", "€ 0,005", "€ 0,127"}
                                  << QStringList{"9"};
        QTest::newRow("first quarter") << 2 << 0 << QStringList{"€ 350,00", "€ 77,00", "€ 40,50", "€ 467,50"}
                                       << QStringList{"1", "2", "3", "4"};
        // 1000,10 less 5,00 is 995,10, and 1220,12 less 5,00 is 1215,12. Number 6 is listed before
        // 5 because it is stored earlier, although its date is later.
        QTest::newRow("second quarter") << 2 << 1 << QStringList{"€ 995,10", "€ 220,02", "€ 0,00", "€ 1215,12"}
                                        << QStringList{"6", "5"};
        QTest::newRow("third quarter") << 2 << 2 << none << QStringList{};
        // 0,127 - 1,23455 is -1,10755: -1,1076.
        QTest::newRow("fourth quarter") << 2 << 3 << QStringList{"€ 0,10", "€ 0,022", "€ 0,005", "€ -1,1076"}
                                        << QStringList{"8", "9"};
    }
    void periodTotals()
    {
        QFETCH(int, window);
        QFETCH(int, item);
        QFETCH(QStringList, totals);
        QFETCH(QStringList, numbers);
        // Adds the three partial totals to a plain invoice. They are stored as given, with no
        // check that they agree with the document total.
        const auto billed = [](const QByteArray &number, const QByteArray &date, const QByteArray &taxable,
                               const QByteArray &vat, const QByteArray &exempt, const QByteArray &total) {
            QByteArray r = invoice({number, date, "Cliente " + number, "", "", total, "No"});
            nxt::putField(r, kLayout, "taxableTotal", taxable);
            nxt::putField(r, kLayout, "taxTotal", vat);
            nxt::putField(r, kLayout, "exemptTotal", exempt);
            return r;
        };
        // Invoice 6 of June is stored second, to separate archive order from date order. Number 7
        // belongs to 2025 and must not count anywhere, and number 8 leaves its partial totals
        // empty.
        openYear(billed("1", "15/01/2026", "100,00", "22,00", "0,00", "122,00")
                 + billed("6", "30/06/2026", "1000,10", "220,02", "0,00", "1220,12")
                 + billed("2", "31/01/2026", "50,00", "11,00", "10,00", "71,00")
                 + billed("3", "01/02/2026", "200,00", "44,00", "0,00", "244,00")
                 + billed("4", "28/03/2026", "0,00", "0,00", "30,50", "30,50")
                 + billed("5", "02/04/2026", "-5,00", "0,00", "0,00", "-5,00")
                 + billed("7", "01/07/2025", "999,00", "0,00", "0,00", "999,00")
                 + billed("8", "20/11/2026", "", "", "", "-1,23455")
                 + billed("9", "10/12/2026", "0,1", "0,022", "0,005", "0,127"));
        std::unique_ptr<nx::InvoiceSummary> w;
        if (window == 1)
            w = std::make_unique<TfrmRiepMensile>();
        else
            w = std::make_unique<TfrmRiepTrimestrale>();
        w->lblAnno->setText(QStringLiteral("2026"));
        w->FormShow();
        w->cboSelezione->setCurrentIndex(item);
        w->btnVisualizzaClick();
        QStringList shown;
        // The labels are read in the order of the "totals" column: taxable, VAT, exempt, total.
        for (QLabel *l : {w->lblTotImponibile, w->lblTotImposta, w->lblTotEsente, w->lblTotale})
            shown << l->text();
        QCOMPARE(shown, totals);
        QStringList listed;
        // Skips the nine characters of "Fatt. n. " and takes the text up to the next blank, which
        // is the invoice number.
        for (const QString &l : w->lines())
            listed << l.mid(9).section(u' ', 0, 0);
        QCOMPARE(listed, numbers);
        QCOMPARE(w->panInfo->text(), QStringLiteral("Il presente riepilogo contiene %1 fatture.").arg(numbers.size()));
        const QStringList printed = w->printLines();
        // Counted from the end, so the check holds for a list of any length. The captions are
        // padded to 14 characters, which lines up the four amounts.
        QCOMPARE(printed.mid(printed.size() - 4),
                 (QStringList{"Imponibile:   " + totals[0], "Imposta:      " + totals[1],
                              "Esente:       " + totals[2], "TOTALE:       " + totals[3]}));
    }

    void emptyYearSummary()
    {
        openYear(QByteArray());
        const std::unique_ptr<nx::InvoiceSummary> w = summary(1);
        QCOMPARE(w->windowTitle(), QStringLiteral(" Noltrix - Riepilogo mensile fatture emesse"));
        QVERIFY(w->windowState() & Qt::WindowMaximized);
        // Read before summary() moved on to February: the window opens on the first month.
        QCOMPARE(firstItemOnShow, 0);
        QCOMPARE(w->cboSelezione->count(), 12);
        QCOMPARE(w->cboSelezione->itemText(11), QStringLiteral("DICEMBRE"));
        for (QLabel *l : {w->lblTotImponibile, w->lblTotImposta, w->lblTotEsente, w->lblTotale})
            QCOMPARE(l->text(), QStringLiteral("€ 0,00"));
        QCOMPARE(w->panInfo->text(), QStringLiteral("Il presente riepilogo contiene 0 fatture."));
        // Searching an empty list must answer with an information box. The count of one also shows
        // that reading the empty archive gave no message.
        w->btnTrovaClick();
        QCOMPARE(t->messages.shown.size(), 1);
        QCOMPARE(t->messages.shown[0].kind, nx::MessageKind::Information);
        QCOMPARE(t->messages.shown[0].text, QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
    }

    // When the archive cannot be read, the window must stay on the choice of period and not move
    // to an empty list; the count line is still set to 0.
    void unreadableArchiveKeepsTheChoice()
    {
        QVERIFY(QDir(t->folder.folder).mkdir("2026.fat"));
        frmFatture->lblFile->setText(t->path("2026.fat"));
        const std::unique_ptr<nx::InvoiceSummary> w = summary(2);
        QVERIFY(w->panSelezione->isVisibleTo(w.get()));
        QVERIFY(!w->panContainer->isVisibleTo(w.get()));
        QCOMPARE(w->panInfo->text(), QStringLiteral("Il presente riepilogo contiene 0 fatture."));
        QCOMPARE(t->messages.texts(), QStringList{nx::kArchiveFailure});
        QCOMPARE(t->messages.shown[0].kind, nx::MessageKind::Plain);
    }
};

NX_TEST_MAIN(TestElenchiFatture)

} // namespace tst_elenchifatture

#include "tst_elenchifatture.moc"
