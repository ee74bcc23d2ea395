/*
 * Runs the windows that export an archive to a spreadsheet through the same cases, each window
 * made afresh from the table in configurations(). FormShow() reads the archive into the grid and
 * cmdEsportaClick() writes the sheet, in that order. The tests look at the messages, the files
 * left in the folder and the column widths, and at last have a spreadsheet reader open the
 * exported sheets. The start-up windows are shared by the whole run, and init() points their file
 * labels at the folder of the present test before an export window asks for its archive.
 */
#include "bookings/ExpPrenotazioni.h"
#include "bookings/Prenotazioni.h"
#include "bookings/RiepPrenotazioni.h"
#include "common/windows/RecordEditor.h"
#include "common/text/Text.h"
#include "common/widgets/TextGrid.h"
#include "contracts/ContrattiNSC.h"
#include "contracts/ExpContratti.h"
#include "customers/ExpClienti.h"
#include "documents/creditnotes/ExpNDC.h"
#include "documents/creditnotes/NDC.h"
#include "documents/deliverynotes/DDT.h"
#include "documents/deliverynotes/ExpDDT.h"
#include "documents/family/DocumentRecord.h"
#include "documents/invoices/ExpFatture.h"
#include "documents/invoices/Fatture.h"
#include "documents/quotes/ExpPreventivi.h"
#include "documents/quotes/Preventivi.h"
#include "fines/ExpMulte.h"
#include "fines/FineRecord.h"
#include "fleet/ExpFlotta.h"
#include "maintenance/ExpScadenzario.h"
#include "maintenance/Scadenzario.h"
#include "maintenance/Scadenze.h"
#include "ratecard/ExpTariffario.h"
#include "shell/StartupWindows.h"
#include "support/ExportTexts.h"
#include "support/Fixtures.h"
#include "support/ReadFault.h"
#include "support/SheetReader.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QCalendarWidget>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTest>
#include <functional>
#include <memory>

namespace tst_exportwindow {

namespace {

using Make = std::function<std::unique_ptr<nx::ExportWindow>()>;

// Gives a function that makes the window, not the window itself, so that a table built once can
// serve tests that each need a new window over their own folder.
template <typename W>
Make make()
{
    return [] { return std::make_unique<W>(); };
}

// Every window that writes a spreadsheet from an archive: the eleven
// archive exports and the lists that read an archive when shown.
struct Configuration
{
    // Labels the test rows, and taxCodeWhole() also looks for "rates" by this name.
    const char *name;
    Make make;
};

// The place in this list is the number the tests pass about, and screenAndFileWidths_data() writes
// some of them out: 4 for contracts, 9 for fines, 13 for the deadlines of the day. A new entry
// belongs at the end, or those numbers have to move with it.
const std::vector<Configuration> &configurations()
{
    static const std::vector<Configuration> all = {
        {"customers", make<TfrmExpClienti>()},
        {"fleet", make<TfrmExpFlotta>()},
        {"rates", make<TfrmExpTariffario>()},
        {"bookings", make<TfrmExpPrenotazioni>()},
        {"contracts", make<TfrmExpContratti>()},
        {"invoices", make<TfrmExpFatture>()},
        {"quotes", make<TfrmExpPreventivi>()},
        {"delivery notes", make<TfrmExpDDT>()},
        {"credit notes", make<TfrmExpNDC>()},
        {"fines", make<TfrmExpMulte>()},
        {"maintenance", make<TfrmExpScadenzario>()},
        {"bookings of the year", make<TfrmRiepAnnualePren>()},
        {"imminent deadlines", make<TfrmExpImminenti>()},
        {"deadlines of the day", make<TfrmExpGiornaliere>()},
        {"deadlines of the month", make<TfrmExpMensili>()},
    };
    return all;
}

// Puts the index in the test row, not the function, since an int needs no registering with Qt's
// type system.
void configurationRows()
{
    QTest::addColumn<int>("configuration");
    for (size_t i = 0; i < configurations().size(); ++i)
        QTest::newRow(configurations()[i].name) << int(i);
}

// Finds a column by its exact title and gives -1 when there is none. Callers check for more than
// 0, as column 0 has no entry in setup().columns.
int gridColumn(const nx::ExportWindow &w, const QString &title)
{
    const nx::GridTexts &g = w.grdRecords()->texts();
    for (int c = 0; c < g.columns(); ++c)
        if (g.headerData(c, Qt::Horizontal).toString() == title)
            return c;
    return -1;
}

// Works on its own copy of the record, and fields that are not named keep the bytes they came
// with.
QByteArray put(QByteArray record, const nx::LayoutView &layout, const QList<std::pair<const char *, QByteArray>> &fields)
{
    for (const auto &[field, value] : fields)
        nxt::putField(record, layout, field, value);
    return record;
}

const nx::LayoutView kDocument = nx::kDocumentLayout.view();
const nx::LayoutView kFine = nx::kFineLayout.view();

QByteArray invoice(const QList<std::pair<const char *, QByteArray>> &fields)
{
    // Starts from zero bytes of the layout's full size, so that records joined with + lie one
    // after the other as in an archive.
    return put(QByteArray(kDocument.size, '\0'), kDocument, fields);
}

QByteArray fine(const QList<std::pair<const char *, QByteArray>> &fields)
{
    return put(QByteArray(kFine.size, '\0'), kFine, fields);
}

} // namespace

class TestExportWindow : public QObject
{
    Q_OBJECT
    std::unique_ptr<nxt::TestServices> m_made;
    // The services of the present test. init() and cleanup() run around each data row, so each row
    // begins with new ones, while m_made stays for as long as the start-up windows do.
    std::unique_ptr<nxt::TestServices> t;

private Q_SLOTS:
    // The windows are made once: creating them reads nothing, and each test
    // points them at its own folder.
    void initTestCase()
    {
        // The services come before the windows that are created over them, and cleanupTestCase()
        // takes both down in the opposite order.
        m_made = std::make_unique<nxt::TestServices>();
        nx::createStartupWindows();
    }
    void cleanupTestCase()
    {
        nx::destroyStartupWindows();
        m_made.reset();
    }
    void init()
    {
        // Comes first, because the paths below are asked of the new services.
        t = std::make_unique<nxt::TestServices>();
        // Each year area points at its archive of 2026.
        frmPrenotazioni->lblFile->setText(t->path("2026.car"));
        frmContrattiNSC->lblFile->setText(t->path("2026.nsc"));
        frmFatture->lblFile->setText(t->path("2026.fat"));
        frmPreventivi->lblFile->setText(t->path("2026.pre"));
        frmDDT->lblFile->setText(t->path("2026.ddt"));
        frmNDC->lblFile->setText(t->path("2026.ndc"));
        frmScadenzario->lblFile->setText(t->path("2026.sca"));
        // A calendar starts on today's date; a fixed day within the year of the archives keeps the
        // runs alike.
        frmScadenzario->calAppuntamenti->setSelectedDate(QDate(2026, 12, 12));
    }
    void cleanup() { t.reset(); }

    void unopenedArchive_data() { configurationRows(); }
    // An archive the program cannot open is not an empty one: the window
    // says so as it would open and closes, and its export says so again and
    // writes nothing, rather than an empty sheet "con successo".
    void unopenedArchive()
    {
        QFETCH(int, configuration);
        const std::unique_ptr<nx::ExportWindow> w = configurations()[size_t(configuration)].make();
        const QString archive = w->setup().archivePath();
        // Makes sure the path lies in the test's own folder before anything is created there.
        QVERIFY(archive.startsWith(t->path(QString())));
        // Puts a folder where the archive file should be, so that opening it as a file fails
        // whatever the user's rights. The folder inside it shows at the end that nothing was
        // cleared away to make room.
        QVERIFY(QDir().mkpath(archive + "/dentro"));
        w->FormShow();
        QCOMPARE(t->messages.texts(), QStringList{nx::kArchiveFailure});
        QCOMPARE(t->messages.shown.at(0).kind, nx::MessageKind::Plain);
        QVERIFY(w->wasClosed());
        // The grid still has the rows it was designed with, so nothing was loaded.
        QCOMPARE(w->grdRecords()->texts().rows(), nx::ExportWindow::kDesignRows);
        // Cleared so that the message of the export is counted by itself.
        t->messages.shown.clear();
        w->cmdEsportaClick();
        QCOMPARE(t->messages.texts(), QStringList{nx::kArchiveFailure});
        QCOMPARE(t->messages.shown.at(0).kind, nx::MessageKind::Plain);
        QVERIFY(!QFileInfo::exists(w->exportPath()));
        QVERIFY(t->opener.opened.isEmpty());
        QVERIFY(QFileInfo(archive + "/dentro").isDir());
        // Asked again, the same answer.
        w->cmdEsportaClick();
        QCOMPARE(t->messages.texts(), (QStringList{nx::kArchiveFailure, nx::kArchiveFailure}));
        QVERIFY(!QFileInfo::exists(w->exportPath()));
    }

    void aReadThatBreaksOffExportsNothing_data()
    {
        QTest::addColumn<int>("configuration");
        QTest::addColumn<int>("kind");
        // Two rows for each window, one for each kind of fault: thirty in all.
        for (size_t i = 0; i < configurations().size(); ++i) {
            QTest::addRow("%s, read error", configurations()[i].name) << int(i) << int(nxt::ReadFault::Kind::Error);
            QTest::addRow("%s, file cut", configurations()[i].name) << int(i) << int(nxt::ReadFault::Kind::Cut);
        }
    }
    // The archive's reading breaks off in its third block of five, the next
    // block being read while the last is visited: the window says so, and
    // its export says so again and writes nothing, the old sheet kept byte
    // for byte, rather than a part of the archive "con successo".
    void aReadThatBreaksOffExportsNothing()
    {
        QFETCH(int, configuration);
        QFETCH(int, kind);
        const std::unique_ptr<nx::ExportWindow> w = configurations()[size_t(configuration)].make();
        const QString archive = w->setup().archivePath();
        QVERIFY(archive.startsWith(t->path(QString())));
        const int size = w->setup().layout.size;
        const int perBlock = (2 << 20) / size;
        // Four full blocks and three records more make the five blocks. With records of 1000
        // bytes, for example, a block of 2097152 bytes holds 2097 whole records and the file has 4
        // * 2097 + 3 = 8391.
        t->writeFile(QFileInfo(archive).fileName(), QByteArray(qsizetype(4 * perBlock + 3) * size, ' '));
        const QByteArray old = "<html>il foglio di ieri</html>";
        // Yesterday's sheet is put in place first, so that an export which overwrote or emptied it
        // would show.
        t->writeFile(w->setup().fileName, old);
        {
            // The fault lies 100 bytes into the third block, after two blocks have been read well.
            // The object lives only within these braces, so the export below runs without it and
            // must refuse all the same.
            const nxt::ReadFault fault(nxt::ReadFault::Kind(kind), qint64(2 * perBlock) * size + 100);
            w->FormShow();
            QVERIFY(nxt::ReadFault::faults > 0);
        }
        QCOMPARE(t->messages.texts(), QStringList{nx::kArchiveFailure});
        QCOMPARE(t->messages.shown.at(0).kind, nx::MessageKind::Plain);
        w->cmdEsportaClick();
        QCOMPARE(t->messages.texts(), (QStringList{nx::kArchiveFailure, nx::kArchiveFailure}));
        QCOMPARE(t->readFile(w->setup().fileName), old);
        QVERIFY(t->opener.opened.isEmpty());
        QStringList files{QFileInfo(archive).fileName(), w->setup().fileName};
        // entryList() gives the names in order, so the two expected ones are sorted as well. Any
        // further file, hidden or left over from writing, makes the lists differ.
        files.sort();
        QCOMPARE(QDir(t->path(QString())).entryList(QDir::Files | QDir::Hidden, QDir::Name), files);
    }

    void yearWithoutArchive_data() { configurationRows(); }
    // A year (or registry) with no archive yet has nothing to hide: the
    // archive is created empty and the sheet holds the ten empty rows.
    void yearWithoutArchive()
    {
        QFETCH(int, configuration);
        const std::unique_ptr<nx::ExportWindow> w = configurations()[size_t(configuration)].make();
        const QString archive = w->setup().archivePath();
        QVERIFY(!QFileInfo::exists(archive));
        w->FormShow();
        w->cmdEsportaClick();
        // The question and then the message of success: here an archive that was not there counts
        // as no failure.
        QCOMPARE(t->messages.texts(), (QStringList{nxt::kExportAsk, nxt::kExportDone}));
        QCOMPARE(QFileInfo(archive).size(), 0);
        QFile file(w->exportPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // One row of titles and the ten empty ones: eleven.
        QCOMPARE(file.readAll().count("<tr>"), 1 + nx::ExportWindow::kDesignRows);
    }

    void taxCodeWhole_data() { configurationRows(); }
    // A tax code of sixteen characters shows whole in every grid that has
    // one, whatever width the spreadsheet gives its column.
    void taxCodeWhole()
    {
        QFETCH(int, configuration);
        const std::unique_ptr<nx::ExportWindow> w = configurations()[size_t(configuration)].make();
        const nx::GridTexts &g = w->grdRecords()->texts();
        const QFontMetrics fm(w->grdRecords()->font());
        // An item view keeps the focus frame's margin and one pixel more on either side of a text,
        // hence twice. Without it a column could pass the check and still cut the code short.
        const int margins = 2 * (w->grdRecords()->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr,
                                                                       w->grdRecords()) + 1);
        int found = 0;
        for (int c = 1; c < g.columns(); ++c) {
            const QString title = g.headerData(c, Qt::Horizontal).toString();
            if (!title.startsWith(QStringLiteral("Codice fiscale")))
                continue;
            ++found;
            // Several codes, since in a proportional font sixteen characters are not always
            // equally wide.
            for (const QString &code : {u"RSSMRA80A01H501U"_qs, u"BNCMRA70C12F205X"_qs, u"MRNLCU85M41D969Q"_qs})
                QVERIFY2(w->grdRecords()->horizontalHeader()->sectionSize(c) >= fm.horizontalAdvance(code) + margins,
                         qPrintable(title + ": " + code));
        }
        const QString name = QString::fromLatin1(configurations()[size_t(configuration)].name);
        const bool withTaxCode = !QStringList{"rates"}.contains(name);
        // Works both ways: a grid that lost its tax code column fails, and so does a rates grid
        // that gained one.
        QCOMPARE(found > 0, withTaxCode);
    }

    void screenAndFileWidths_data()
    {
        QTest::addColumn<int>("configuration");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("onScreen");
        QTest::addColumn<int>("inFile");
        // The index picks the window and the name only labels the row, so the two must be kept in
        // step with configurations() by hand.
        const auto row = [](const char *config, int index, const char *title, int screen, int file) {
            QTest::addRow("%s, %s", config, title) << index << QString::fromUtf8(title) << screen << file;
        };
        row("contracts", 4, "Telefono", 150, 200);
        row("contracts", 4, "Targa", 120, 150);
        row("invoices", 5, "CAP", 100, 70);
        row("credit notes", 8, "Codice fiscale", 150, 150);
        row("fines", 9, "Verbale n.", 150, 200);
        row("fines", 9, "Codice fiscale", 150, 200);
        row("maintenance", 10, "Codice fiscale", 180, 200);
        row("maintenance", 10, "Costo intervento", 180, 200);
        row("deadlines of the day", 13, "Codice fiscale", 180, 200);
    }
    // The grid takes the widths given for the screen; the file keeps its own.
    void screenAndFileWidths()
    {
        QFETCH(int, configuration);
        QFETCH(QString, title);
        QFETCH(int, onScreen);
        QFETCH(int, inFile);
        const std::unique_ptr<nx::ExportWindow> w = configurations()[size_t(configuration)].make();
        const int c = gridColumn(*w, title);
        QVERIFY(c > 0);
        QCOMPARE(w->grdRecords()->horizontalHeader()->sectionSize(c), onScreen);
        // The columns of the setup leave out the grid's first one, so grid column 1 is entry 0,
        // and c must be above 0 here.
        QCOMPARE(w->setup().columns.at(size_t(c - 1)).width, inFile);
        w->FormShow();
        w->cmdEsportaClick();
        QFile file(w->exportPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The title is turned into Windows-1252, the encoding of the file, and the closing tag
        // makes it match whole titles only.
        QVERIFY(file.readAll().contains("width=" + QByteArray::number(inFile) + ">" + nx::toWin1252(title) + "</td>"));
    }

    // A real reader, set to English and to Italian, finds every amount of an
    // invoice export and of a fines export as the same number, shown with
    // its stored decimals, and the codes beside them as texts.
    void readerSeesAmounts_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QChar>("point");
        QTest::newRow("English") << "en-US" << QChar(u'.');
        QTest::newRow("Italian") << "it-IT" << QChar(u',');
    }
    void readerSeesAmounts()
    {
        QFETCH(QString, locale);
        QFETCH(QChar, point);
        // The first invoice has ordinary amounts beside codes that look like numbers: read as
        // numbers, "3E5" would turn into 300000 and "00743110157" would lose its zeros. The second
        // has the odd amounts: blanks around a negative one, three decimals and a point for the
        // thousands.
        t->writeFile("2026.fat",
                     invoice({{"documentNumber", "1/2026"}, {"issuerVatNumber", "00743110157"},
                              {"vatNumber", "3E5"}, {"taxableTotal", "1234,50"}, {"vatRate", "22"},
                              {"taxTotal", "271,59"}, {"totalWithVat", "1506,09"}, {"exemptTotal", "0,00"},
                              {"documentTotal", "1506,09"}, {"statusFlag", "No"}})
                         + invoice({{"documentNumber", "2/2026"}, {"taxableTotal", " -12,00 "},
                                    {"exemptTotal", "12,500"}, {"documentTotal", "1.250,00"}}));
        t->writeFile("Multe.pro", fine({{"reportNumber", "3E5"}, {"fineAmount", "80,00"}})
                                      + fine({{"reportNumber", "00743110157"}, {"fineAmount", "1234,5"}})
                                      + fine({{"fineAmount", "n.d."}}));
        // The exports come after both archives are written, as they read them from the test's
        // folder.
        nxt::exportedFile<TfrmExpFatture>();
        nxt::exportedFile<TfrmExpMulte>();

        QList<nxt::SheetRows> sheets;
        QString error;
        QVERIFY2(nxt::readSheets({t->path("Fatture.xls"), t->path("Multe.xls")}, locale, sheets, error),
                 qPrintable(error));
        // Rows count from 0, the row of titles, and columns from 1, as a reader of the sheet would
        // count them. value() gives an empty cell for a place the sheet lacks, so a missing cell
        // fails the checks below instead of ending the run.
        const auto cell = [&](int sheet, int row, int column) { return sheets.at(sheet).value(row).value(column - 1); };
        // Checks the type, then the value, then the text shown. QVERIFY2 returns from this lambda
        // only, so after a failure the test goes on to the next cells, and the place in the
        // message tells which one failed.
        const auto number = [&](int sheet, int row, int column, const QString &value, const QString &shown) {
            const nxt::SheetCell c = cell(sheet, row, column);
            const QString where = QStringLiteral("sheet %1, row %2, column %3").arg(sheet).arg(row).arg(column);
            QVERIFY2(c.type == u"float", qPrintable(where + ": " + c.type + " " + c.text));
            QVERIFY2(c.value == value, qPrintable(where + ": " + c.value));
            QVERIFY2(c.text == shown, qPrintable(where + ": " + c.text));
        };
        const auto text = [&](int sheet, int row, int column, const QString &shown) {
            const nxt::SheetCell c = cell(sheet, row, column);
            const QString where = QStringLiteral("sheet %1, row %2, column %3").arg(sheet).arg(row).arg(column);
            QVERIFY2(c.type == u"string", qPrintable(where + ": " + c.type + " " + c.value));
            QVERIFY2(c.text == shown, qPrintable(where + ": " + c.text));
        };
        // The titles and two invoices.
        QCOMPARE(sheets.at(0).size(), 3);
        text(0, 0, 18, QStringLiteral("Totale imponibile"));
        // The value has a point in either locale, while the text shown keeps the comma and both
        // decimals as stored.
        number(0, 1, 18, "1234.5", "1234,50");
        number(0, 1, 19, "22", "22");
        number(0, 1, 20, "271.59", "271,59");
        number(0, 1, 21, "1506.09", "1506,09");
        number(0, 1, 22, "0", "0,00");
        number(0, 1, 23, "1506.09", "1506,09");
        text(0, 1, 5, "00743110157");
        text(0, 1, 12, "3E5");
        // The blanks stored around the amount do not stop it from being a number.
        number(0, 2, 18, "-12", "-12,00");
        // Three decimals: the value, shown in the reader's general format.
        number(0, 2, 22, "12.5", QStringLiteral("12") + point + u'5');
        // Not an amount this program writes: as stored.
        text(0, 2, 23, "1.250,00");

        // The titles and three fines.
        QCOMPARE(sheets.at(1).size(), 4);
        number(1, 1, 7, "80", "80,00");
        text(1, 1, 1, "3E5");
        // One stored decimal, like three, is shown in the reader's general format, so the decimal
        // mark follows the locale.
        number(1, 2, 7, "1234.5", QStringLiteral("1234") + point + u'5');
        text(1, 2, 1, "00743110157");
        // No number at all: the note stays a text in a column of amounts.
        text(1, 3, 7, "n.d.");
    }
};

NX_TEST_MAIN(TestExportWindow)

} // namespace tst_exportwindow

#include "tst_exportwindow.moc"
