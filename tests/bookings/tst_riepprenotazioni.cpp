/*
 * Drives the booking search, the annual, monthly and daily lists and the export windows against
 * small archives built in memory. A test writes the bytes as 2026.car, opens that year through the
 * editor's start panel, then creates the window under test on the open editor and calls its
 * handlers directly, as clicks would. It checks what the operator would see: list lines, grid
 * texts, message boxes and exported bytes. The global editor and the test services are built anew
 * around each test, and the year has to be opened before a list window is made.
 */
#include "BookingFixture.h"
#include "bookings/BookingRecord.h"
#include "bookings/ExpPrenotazioni.h"
#include "bookings/Prenotazioni.h"
#include "bookings/RiepPrenotazioni.h"
#include "bookings/TrovaPrenotazioni.h"
#include "common/storage/Record.h"
#include "common/widgets/TextGrid.h"
#include "common/windows/YearPanel.h"
#include "support/ExportTexts.h"
#include "support/Fixtures.h"
#include "support/ReadFault.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace tst_riepprenotazioni {

namespace {

// Supplies the record size from which the broken-read test works out its block boundaries.
const nx::LayoutView kLayout = nx::kBookingLayout.view();
const QString kPrefix = QStringLiteral("Il presente riepilogo contiene ");

using nxt::booking;

// Reads one column of the grid's text store from top to bottom, so a grid without rows gives an
// empty list. In the booking lists column 16 holds the sort key and column 0 the record's position
// in the archive.
QStringList column(const nx::TextGrid *grid, int c)
{
    QStringList out;
    for (int r = 0; r < grid->texts().rows(); ++r)
        out << grid->texts().text(r, c);
    return out;
}

} // namespace

// The tests go through the global frmPrenotazioni because the windows are constructed on it and
// act on it: a pick in the search, for instance, loads the card there.
class TestRiepPrenotazioni : public QObject
{
    Q_OBJECT
    std::unique_ptr<nxt::TestServices> t;

    // The file has to be there before the click opens the year. Records are simply concatenated,
    // so their order in the bytes is their position in the archive, counted from 1.
    void openYear(const QByteArray &archive)
    {
        t->writeFile("2026.car", archive);
        frmPrenotazioni->panAvvio->txtAnno->setText("2026");
        frmPrenotazioni->panAvvio->btnApriClick();
    }

    // The editor's month or day list, as its command shows it.
    static std::unique_ptr<nx::BookingListWindow> shownList(bool daily)
    {
        std::unique_ptr<nx::BookingListWindow> w;
        if (daily)
            w = std::make_unique<TfrmRiepGiornalieroPren>(frmPrenotazioni);
        else
            w = std::make_unique<TfrmRiepMensilePren>(frmPrenotazioni);
        w->FormShow();
        return w;
    }

private Q_SLOTS:
    // Qt Test runs this before each test function and again for each data row, so none sees
    // another's archive, messages or editor state. The services come first because the editor is
    // built on top of them.
    void init()
    {
        t = std::make_unique<nxt::TestServices>();
        frmPrenotazioni = new TfrmPrenotazioni();
    }
    // Takes things down in reverse: the editor goes while the services still exist. Resetting the
    // global keeps it from dangling until the next init.
    void cleanup()
    {
        delete frmPrenotazioni;
        frmPrenotazioni = nullptr;
        t.reset();
    }

    // Fixes the line's layout, where values are cut or padded to a set width: make and model share
    // 26 characters, the plate has 12, the customer 25 and the telephone 15. So the first model
    // ends at "Sprin" and the 13-character plate loses its J. The telephone shown is the preferred
    // contact; the mobile number 333 999 does not appear.
    void searchLines()
    {
        openYear(booking("05", "Marzo", "09", "30",
                         {{"make", "Alfa Romeo"}, {"model", "Giulietta Sprint Veloce"}, {"plate", "AB123CDEFGHIJ"},
                          {"customerName", "Rossi & C. <srl> di Mario Rossi"}, {"preferredContact", "06 12345678901234"},
                          {"mobilePhone", "333 999"}})
                 + booking("", "", "", "", {{"make", ""}, {"model", "Ducato"}, {"plate", ""}, {"customerName", ""},
                                              {"pickupDate", ""}, {"pickupTime", ""}, {"returnDate", "1/1/2026"},
                                              {"returnTime", ""}}));
        TfrmTrovaPrenotazioni w(frmPrenotazioni);
        w.lblMemory->setText("prenotazioni");
        w.btnCercaClick();
        QCOMPARE(w.lblTrovate->text(), kPrefix + "2 schede.");
        // Without a make the model keeps the blank before it, and the blank
        // puts the line first.
        QCOMPARE(w.lines(),
                 (QStringList{
                     " Ducato                     Targa:               "
                     "                           Tel.                  Da:             Ore:        A: 1/1/2026  Ore:      ",
                     "Alfa Romeo Giulietta Sprin  Targa: AB123CDEFGHI  Rossi & C. <srl> di Mario  Tel. 06 123456789012"
                     "  Da: 05/03/2026  Ore: 09:30  A: 28/12/2026  Ore: 18:00"}));
    }

    void searchFilters_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("customers");
        // The filter matches inside the full date: /03/ finds 05/03/2026 and 31/03/2026, while
        // Neri's 03/04/2026 has 03 as its day and stays out.
        QTest::newRow("March pickups") << "txtDataRit" << "/03/" << QStringList{"Bianchi", "Verdi"};
        // Neri has 333 in the preferred contact, so finding him here would mean the filter looked
        // at the wrong field.
        QTest::newRow("mobile, not contact") << "txtTelCel" << "333" << QStringList{"Verdi"};
        QTest::newRow("none") << "txtTarga" << "" << QStringList{"Bianchi", "Neri", "Verdi"};
    }
    void searchFilters()
    {
        QFETCH(QString, edit);
        QFETCH(QString, text);
        QFETCH(QStringList, customers);
        openYear(booking("05", "Marzo", "09", "30", {{"customerName", "Verdi"}, {"mobilePhone", "333 1"}})
                 + booking("03", "Aprile", "09", "30", {{"customerName", "Neri"}, {"preferredContact", "333 2"}})
                 + booking("31", "Marzo", "09", "30", {{"customerName", "Bianchi"}}));
        TfrmTrovaPrenotazioni w(frmPrenotazioni);
        w.lblMemory->setText("prenotazioni");
        w.findChild<QLineEdit *>(edit)->setText(text);
        w.btnCercaClick();
        QStringList found;
        // The customer starts at 49: 26 for make and model, 2 blanks, 7 for "Targa: ", 12 for the
        // plate and 2 blanks. The column is 25 wide and padded, hence the trim.
        for (const QString &l : w.lines())
            found << l.mid(49, 25).trimmed();
        // Sorted so that the comparison does not depend on the order of the list.
        found.sort();
        QCOMPARE(found, customers);
    }

    // The two records differ only in colour, which the line does not show, so the list holds two
    // equal texts. Picking the first row must still lead to one definite record: the second, Blu.
    void equalLinesLoadTheLaterRecord()
    {
        openYear(booking("05", "Marzo", "09", "30", {{"colour", "Rosso"}})
                 + booking("05", "Marzo", "09", "30", {{"colour", "Blu"}}));
        TfrmTrovaPrenotazioni w(frmPrenotazioni);
        w.lblMemory->setText("prenotazioni");
        w.btnCercaClick();
        w.lstRecords->setCurrentRow(0);
        w.lstRecordsDblClick();
        QVERIFY(w.wasClosed());
        QCOMPARE(frmPrenotazioni->findChild<QLineEdit *>("txtColore")->text(), QStringLiteral("Blu"));
        QCOMPARE(frmPrenotazioni->findChild<QLabel *>("lblPosizione")->text(), QStringLiteral("2"));
        QCOMPARE(frmPrenotazioni->findChild<QComboBox *>("txtMeseRit")->currentText(), QStringLiteral("Marzo"));
        // The pick marks the month in the list, as loading a card does.
        auto *month = frmPrenotazioni->findChild<QComboBox *>("txtMeseRit");
        QCOMPARE(month->currentIndex(), month->findText(QStringLiteral("Marzo")));
        // findText gives -1 for a missing text and an empty choice is -1 too, so the equality
        // above could hold with nothing selected.
        QVERIFY(month->currentIndex() >= 0);
    }

    void emptyArchiveListsNothing()
    {
        openYear({});
        TfrmTrovaPrenotazioni w(frmPrenotazioni);
        w.btnCercaClick();
        QCOMPARE(w.lblTrovate->text(), kPrefix + "0 schede.");
    }

    // The key in the last of the 17 columns is month, day, hour and minute with two digits each:
    // 05 Gennaio 18:00 becomes 01051800. The month's name counts in either case, as marzo also
    // gives 03.
    void annualListInPickupOrder()
    {
        openYear(booking("10", "Marzo", "09", "30") + booking("05", "Gennaio", "18", "00")
                 + booking("10", "Marzo", "08", "15") + booking("10", "marzo", "09", "30", {{"plate", "ZZ"}}));
        TfrmRiepAnnualePren w(frmPrenotazioni);
        w.FormShow();
        QCOMPARE(w.grdRecords()->texts().columns(), 17);
        QCOMPARE(column(w.grdRecords(), 16), (QStringList{"01051800", "03100815", "03100930", "03100930"}));
        // Column 0 keeps the archive position through the sort: January was stored second and the
        // 08:15 booking third. The last two rows tie and are checked apart.
        QCOMPARE(column(w.grdRecords(), 0).mid(0, 2), (QStringList{"2", "3"}));
        // Equal keys in either order, each row whole.
        const QStringList last = {column(w.grdRecords(), 0).at(2) + column(w.grdRecords(), 8).at(2),
                                  column(w.grdRecords(), 0).at(3) + column(w.grdRecords(), 8).at(3)};
        // Position and plate are joined to catch a sort that mixes the cells of two rows: 1
        // belongs with AB123CD, 4 with ZZ.
        QVERIFY2(last == (QStringList{"1AB123CD", "4ZZ"}) || last == (QStringList{"4ZZ", "1AB123CD"}),
                 qPrintable(last.join(',')));
    }

    // Month and day are combo indexes counted from 0, so 2 and 4 mean 5 March. 31 February is a
    // date no booking falls on and must give an empty list, not an error.
    void monthlyAndDailyLists_data()
    {
        QTest::addColumn<bool>("daily");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("March") << false << 2 << 0 << QStringList{"03050930", "03100800"};
        QTest::newRow("5 March") << true << 2 << 4 << QStringList{"03050930"};
        QTest::newRow("May, nothing") << false << 4 << 0 << QStringList{};
        QTest::newRow("31 February") << true << 1 << 30 << QStringList{};
    }
    void monthlyAndDailyLists()
    {
        QFETCH(bool, daily);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(QStringList, keys);
        openYear(booking("10", "marzo", "08", "00") + booking("05", "Gennaio", "18", "00")
                 + booking("05", "Marzo", "09", "30"));
        const std::unique_ptr<nx::BookingListWindow> w = shownList(daily);
        QCOMPARE(w->cboSelezione->currentIndex(), 0);
        // Ten rows stand in the grid before anything is listed; after the button there are as many
        // as there are matches, down to none.
        QCOMPARE(w->grdRecords()->texts().rows(), 10);
        w->cboSelezione->setCurrentIndex(month);
        if (daily)
            w->cboGiorno->setCurrentIndex(day);
        w->btnVisualizzaClick();
        QCOMPARE(column(w->grdRecords(), 16), keys);
        // The choice panel goes even when nothing matched. An empty archive is what keeps it, as
        // the next test shows.
        QVERIFY(w->panAnno->isHidden());
    }

    void emptyArchiveKeepsThePanel()
    {
        openYear({});
        TfrmRiepMensilePren w(frmPrenotazioni);
        w.FormShow();
        w.btnVisualizzaClick();
        QVERIFY(!w.panAnno->isHidden());
        QCOMPARE(w.grdRecords()->texts().rows(), 10);
        TfrmRiepAnnualePren annual(frmPrenotazioni);
        annual.FormShow();
        QCOMPARE(annual.grdRecords()->texts().rows(), 10);
    }

    // Two windows times two kinds of failure; addRow formats its name like printf, which gives the
    // four rows distinct names.
    void readBreakingOffKeepsThePanel_data()
    {
        QTest::addColumn<bool>("daily");
        QTest::addColumn<int>("kind");
        for (const bool daily : {false, true}) {
            QTest::addRow("%s, read error", daily ? "day" : "month") << daily << int(nxt::ReadFault::Kind::Error);
            QTest::addRow("%s, file cut", daily ? "day" : "month") << daily << int(nxt::ReadFault::Kind::Cut);
        }
    }
    // The archive's reading breaks off in the third of five blocks when the
    // month or day is shown: the window says so and keeps its choice in
    // front, and its export writes nothing over the old sheet.
    void readBreakingOffKeepsThePanel()
    {
        QFETCH(bool, daily);
        QFETCH(int, kind);
        // A block is 2 MiB cut down to whole records, hence the integer division. Four full blocks
        // and 3 more records make the five.
        const int perBlock = (2 << 20) / kLayout.size;
        // Each booking falls on 5 March, so rows read before the break would match both the month
        // and the day chosen below.
        openYear(booking("05", "Marzo", "09", "30").repeated(4 * perBlock + 3));
        const std::unique_ptr<nx::BookingListWindow> w = shownList(daily);
        w->cboSelezione->setCurrentIndex(2);
        if (daily)
            w->cboGiorno->setCurrentIndex(4);
        const QByteArray old = "<html>il foglio di ieri</html>";
        t->writeFile(w->setup().fileName, old);
        // Drops whatever was shown so far, so that the comparisons below count only the messages
        // of the two clicks.
        t->messages.shown.clear();
        {
            // Two whole blocks plus 100 bytes puts the break inside the third block. The braces
            // end the fault before the export, which has to refuse because of the failed showing,
            // not because of a new read error.
            const nxt::ReadFault fault(nxt::ReadFault::Kind(kind), qint64(2 * perBlock) * kLayout.size + 100);
            w->btnVisualizzaClick();
            // Proves that the reading got as far as the fault; otherwise the checks below would
            // say nothing about it.
            QVERIFY(nxt::ReadFault::faults > 0);
        }
        QCOMPARE(t->messages.texts(), QStringList{nx::kArchiveFailure});
        QVERIFY(!w->panAnno->isHidden());
        w->cmdEsportaClick();
        QCOMPARE(t->messages.texts(), (QStringList{nx::kArchiveFailure, nx::kArchiveFailure}));
        QCOMPARE(t->readFile(w->setup().fileName), old);
    }

    void exports_data()
    {
        QTest::addColumn<bool>("list");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<QString>("golden");
        QTest::newRow("archive") << false << false << "prenotazioni_due.xls";
        QTest::newRow("archive, empty") << false << true << "prenotazioni_vuoto.xls";
        QTest::newRow("annual list") << true << false << "riepilogo_due.xls";
        QTest::newRow("annual list, empty") << true << true << "riepilogo_vuoto.xls";
    }
    // Compares whole files byte for byte. Both windows write to the same file name, so it is the
    // golden file that tells the list from the archive.
    void exports()
    {
        QFETCH(bool, list);
        QFETCH(bool, empty);
        QFETCH(QString, golden);
        // The markup characters and the accent have to come through escaping and encoding, and
        // January stored after March makes the annual list reorder its rows.
        openYear(empty ? QByteArray()
                       : booking("10", "Marzo", "09", "30", {{"customerName", "Rossi & C. <srl>"}})
                             + booking("05", "Gennaio", "18", "00", {{"additionalDriver", u"Nicolò"_qs}}));
        std::unique_ptr<nx::ExportWindow> w;
        if (list)
            w = std::make_unique<TfrmRiepAnnualePren>(frmPrenotazioni);
        else
            w = std::make_unique<TfrmExpPrenotazioni>(frmPrenotazioni);
        w->FormShow();
        // Answers are used in order: Yes to the question before writing, No to the one after it.
        t->messages.answers = {nx::Answer::Yes, nx::Answer::No};
        w->cmdEsportaClick();
        QCOMPARE(t->messages.texts(), (QStringList{nxt::kExportAsk, nxt::kExportDone}));
        const QByteArray written = t->readFile("Prenotazioni_Veicoli.xls");
        QCOMPARE(written, nxt::goldenFile("bookings", golden.toLatin1().constData()));
    }
};

NX_TEST_MAIN(TestRiepPrenotazioni)

} // namespace tst_riepprenotazioni

#include "tst_riepprenotazioni.moc"
