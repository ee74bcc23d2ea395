/*
 * Drives the booking summary menu through its widgets and checks which entries it refuses, which
 * bookings it lists and what it exports. Qt Test runs init before every test function and data
 * row, so they share no windows or archive left over from another. A typical test writes an
 * archive named after the year, fills the menu with choose, then calls show, which presses the
 * button and copies the opened dialog into a Summary. Messages collect in the test services, so a
 * refusal is proved by one expected text together with a Summary that was never marked shown.
 */
#include "BookingFixture.h"
#include "bookings/MenuRiepilogo.h"
#include "bookings/Riepilogo.h"
#include "common/widgets/FieldKit.h"
#include "common/widgets/TextGrid.h"
#include "shell/StartupWindows.h"
#include "shell/Avvio.h"
#include "support/ExportTexts.h"
#include "support/ReadFault.h"
#include "support/TestMain.h"
#include "support/TestServices.h"
#include "support/Typing.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace tst_riepilogo {

using nxt::booking;

namespace {

// Tail shared by the two messages about a date that does not exist. Texts are compared whole, so
// the order line feed then carriage return matters too.
const QString kValidDate =
    QStringLiteral("\n\r\n\rPer poter visualizzare il riepilogo è necessario indicare una data valida.");
// Expected both when the archive cannot be opened and when reading it fails part way.
const QString kUnreadable = QStringLiteral("Attenzione: il file di archivio non risulta accessibile.");

// What the summary showed: its title and the keys of its rows in order.
struct Summary
{
    // Stays false unless the modal hook runs, which is how a test sees that no summary opened.
    bool shown = false;
    QString interval;
    QStringList keys;
    // Read from column 8 in the same pass as the keys, so equal positions in both lists belong to
    // the same row.
    QStringList plates;
};

} // namespace

// Qt Test calls the private slots by name, and a slot ending in _data supplies the rows for the
// one it is named after. Because a Q_OBJECT class is defined in a .cpp here, the .moc include at
// the end has to stay.
class TestRiepilogo : public QObject
{
    Q_OBJECT
    std::unique_ptr<nxt::TestServices> t;
    // Borrowed from the global frmMenuRiepilogo by init and not deleted here. Use it only between
    // init and cleanup.
    TfrmMenuRiepilogo *m = nullptr;

    // Sets the texts directly, without key presses, so tests about typing use typeInto or sendKey
    // instead. The plate comes last and defaults to empty, which sets no plate condition.
    // setEditText changes the text of a combo box but not its current index.
    void choose(const QString &year, const QString &dayStart, const QString &monthStart, const QString &dayEnd,
                const QString &monthEnd, const QString &plate = {})
    {
        m->txtAnno->setText(year);
        m->txtTipologia->setText(plate);
        m->txtGiornoInizio->setEditText(dayStart);
        m->txtMeseInizio->setEditText(monthStart);
        m->txtGiornoFine->setEditText(dayEnd);
        m->txtMeseFine->setEditText(monthEnd);
    }

    // Presses Visualizza riepilogo as the operator does (the press shows the
    // waiting text) and reads the summary if it opens.
    Summary show()
    {
        Summary s;
        // The hook writes into the local s by reference, so it is meant to run only while this
        // call is on the stack. If no dialog opens, s is returned with its defaults.
        t->modal.onShow = [&s](QDialog *d) {
            auto *w = qobject_cast<TfrmRiepilogo *>(d);
            w->FormShow();
            s.shown = true;
            s.interval = w->lblIntervallo->text();
            for (int r = 0; r < w->grdRecords()->texts().rows(); ++r) {
                s.keys << w->grdRecords()->texts().text(r, 16);
                s.plates << w->grdRecords()->texts().text(r, 8);
            }
            // Leaves through the exit button's handler, because tests check afterwards that
            // closing the summary hid the waiting text.
            w->cmdEsciClick();
            return 0;
        };
        // Without the press the waiting text would not have been shown, and the later checks that
        // it is hidden would prove nothing.
        m->btnVisualizzaMouseDown();
        m->btnVisualizzaClick();
        return s;
    }

private Q_SLOTS:
    void init()
    {
        // The services come before the windows, and cleanup goes the opposite way, so the windows
        // exist only while the services do.
        t = std::make_unique<nxt::TestServices>();
        nx::createStartupWindows();
        m = frmMenuRiepilogo;
        m->show();
        // Qt delivers focus events only within the active window, and fieldEntry depends on a
        // field noticing that it loses the focus.
        QApplication::setActiveWindow(m);
    }
    void cleanup()
    {
        nx::destroyStartupWindows();
        t.reset();
    }

    void tileAndExit()
    {
        frmAvvio->show();
        frmAvvio->imgDisponibilitaClick();
        QVERIFY(m->isVisible());
        QVERIFY(!frmAvvio->isVisible());
        // The title starts with a space, and the comparison is exact.
        QCOMPARE(m->windowTitle(), u" Noltrix - Riepilogo disponibilità veicoli"_qs);
        m->btnEsciClick();
        QVERIFY(!m->isVisible());
        QVERIFY(frmAvvio->isVisible());
    }

    // Fills every field with something other than its starting value, then hides and shows the
    // menu again. The year 2025 is chosen so that a return to 2026 can be seen.
    void showingStartsAfresh()
    {
        choose("2025", "05", "Marzo", "06", "Marzo", "AB");
        // choose leaves the index alone, so one is selected here. Otherwise the check for -1, Qt's
        // value for no selection, would not show that the index is reset.
        m->txtMeseInizio->setCurrentIndex(2);
        m->hide();
        m->show();
        for (QComboBox *c : {m->txtGiornoInizio, m->txtMeseInizio, m->txtGiornoFine, m->txtMeseFine}) {
            QVERIFY2(c->currentText().isEmpty(), qPrintable(c->objectName()));
            QCOMPARE(c->currentIndex(), -1);
        }
        QVERIFY(m->txtTipologia->text().isEmpty());
        // The test clock's year.
        QCOMPARE(m->txtAnno->text(), QStringLiteral("2026"));
        QCOMPARE(m->lblAnnoInizio->text(), QStringLiteral("2026"));
        QCOMPARE(m->lblAnnoFine->text(), QStringLiteral("2026"));
        QCOMPARE(m->focusWidget(), m->txtTipologia);
        QVERIFY(m->lblAttendere->isHidden());
    }

    // The shown column is the text right after typing, the kept column the text once the focus has
    // left. A day such as 32 may stand while it is typed and is emptied only on leaving, while
    // letters in a day never appear at all.
    void fieldEntry_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("kept");
        QTest::newRow("year, letters swallowed") << "txtAnno" << "2a02b7" << "2027" << "2027";
        QTest::newRow("plate in capitals") << "txtTipologia" << "ab 1" << "AB1" << "AB1";
        QTest::newRow("day 05") << "txtGiornoInizio" << "05" << "05" << "05";
        // A single digit is not kept although 05 is: the day needs both digits.
        QTest::newRow("day 1") << "txtGiornoFine" << "1" << "1" << "";
        QTest::newRow("day 32") << "txtGiornoInizio" << "32" << "32" << "";
        QTest::newRow("day 00") << "txtGiornoFine" << "00" << "00" << "";
        QTest::newRow("day, letters swallowed") << "txtGiornoInizio" << "marzo" << "" << "";
        QTest::newRow("month in lower case") << "txtMeseInizio" << "marzo" << "marzo" << "marzo";
        QTest::newRow("misspelt month") << "txtMeseFine" << "marzzo" << "marzzo" << "";
    }
    void fieldEntry()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, kept);
        QWidget *w = m->findChild<QWidget *>(field);
        // Showing the menu fills in the year, so without clearing, the typed digits would be added
        // to 2026. lineEditOf lets the same code serve plain fields and combo boxes.
        nx::lineEditOf(w)->clear();
        QCOMPARE(nxt::typeInto(w, typed), shown);
        // Moves the focus away so that the field's check on leaving runs before the text is read
        // again.
        m->btnVisualizza->setFocus();
        QCOMPARE(nx::lineEditOf(w)->text(), kept);
    }

    void yearMirrorsAndReturnMoves()
    {
        m->txtAnno->setFocus();
        // With the cursor behind the fourth digit, Backspace turns 2026 into 202, and both year
        // labels must follow at once.
        m->txtAnno->setCursorPosition(4);
        nxt::sendKey(m->txtAnno, Qt::Key_Backspace, QString());
        QCOMPARE(m->lblAnnoInizio->text(), QStringLiteral("202"));
        QCOMPARE(m->lblAnnoFine->text(), QStringLiteral("202"));
        // Pairs of a field and the one Return must lead to. The year still reads 202 and the other
        // fields are empty, so moving on does not depend on valid content.
        const QList<QPair<QWidget *, QWidget *>> chain = {
            {m->txtAnno, m->txtTipologia},         {m->txtTipologia, m->txtGiornoInizio},
            {m->txtGiornoInizio, m->txtMeseInizio}, {m->txtMeseInizio, m->txtGiornoFine},
            {m->txtGiornoFine, m->txtMeseFine},     {m->txtMeseFine, m->btnVisualizza}};
        for (const auto &[from, to] : chain) {
            from->setFocus();
            nxt::sendKey(from, Qt::Key_Return, QStringLiteral("\r"));
            QCOMPARE(m->focusWidget(), to);
        }
    }

    // The rows also fix the order of the checks, since several have more than one thing wrong and
    // expect a single message. The year comes first, then start day, start month, end day and end
    // month, then whether each date exists, and last their order.
    void refusals_data()
    {
        QTest::addColumn<QStringList>("fields"); // year, start day and month, end day and month
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("focus"); // empty: not moved
        const auto warning = int(nx::MessageKind::Warning);
        const auto plain = int(nx::MessageKind::Plain);
        const QString pick = QStringLiteral(" intervallo selezionandolo dall'elenco a cascata.");
        QTest::newRow("three-digit year first") << QStringList{"202", "", "", "31", "Aprile"} << warning
                                                << "Attenzione: indicare l'anno solare utilizzando quattro cifre."
                                                << "txtAnno";
        QTest::newRow("no start day") << QStringList{"2026", "", "", "", ""} << warning
                                      << "Attenzione: indicare il giorno di inizio" + pick << "txtGiornoInizio";
        QTest::newRow("no start month") << QStringList{"2026", "01", "", "", ""} << warning
                                        << "Attenzione: indicare il mese di inizio" + pick << "txtMeseInizio";
        QTest::newRow("no end day") << QStringList{"2026", "01", "Marzo", "", ""} << warning
                                    << "Attenzione: indicare il giorno di fine" + pick << "txtGiornoFine";
        QTest::newRow("no end month") << QStringList{"2026", "01", "Marzo", "31", ""} << warning
                                      << "Attenzione: indicare il mese di fine" + pick << "txtMeseFine";
        // 2026 is not a leap year, so 29 February does not exist. 31 April does not either, yet
        // only the start is reported.
        QTest::newRow("start does not exist")
            << QStringList{"2026", "29", "Febbraio", "31", "Aprile"} << plain
            << "Attenzione: la data 29/02/2026 di inizio intervallo non esiste." + kValidDate << "txtGiornoInizio";
        QTest::newRow("31 April as end") << QStringList{"2026", "01", "Aprile", "31", "Aprile"} << plain
                                         << "Attenzione: la data 31/04/2026 di fine intervallo non esiste." + kValidDate
                                         << "txtGiornoFine";
        // Both dates exist, so no single field is at fault and the focus stays where it was.
        QTest::newRow("start after end")
            << QStringList{"2026", "10", "Marzo", "05", "Marzo"} << plain
            << u"Attenzione: la data di fine intervallo (05/03/2026) non può essere anteriore a quella di inizio "
               u"intervallo (10/03/2026).\n\r\n\rPer poter visualizzare il riepilogo è necessario indicare un "
               u"intervallo di tempo valido."_qs
            << "";
    }
    void refusals()
    {
        QFETCH(QStringList, fields);
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(QString, focus);
        // Gives the year an archive with a booking, so the refusal can come only from the fields.
        t->writeFile("2026.car", booking("10", "Marzo", "09", "30"));
        choose(fields[0], fields[1], fields[2], fields[3], fields[4]);
        // Puts the focus in a known place that no refusal moves it to, so that an unmoved focus
        // can be told from a moved one.
        m->txtTipologia->setFocus();
        const Summary s = show();
        QCOMPARE(t->messages.texts(), QStringList{text});
        // first() needs a message to be there. The comparison above returns from the test when the
        // list differs, so one exists here.
        QCOMPARE(int(t->messages.shown.first().kind), kind);
        QCOMPARE(m->focusWidget()->objectName(), focus.isEmpty() ? QStringLiteral("txtTipologia") : focus);
        QVERIFY(!s.shown);
        QVERIFY(m->lblAttendere->isHidden());
        // The fields stay as they were.
        QCOMPARE(m->txtMeseFine->currentText(), fields[4]);
    }

    // A key is month, day, hour and minute in two digits each, so 31 March at 23:30 gives
    // 03312330. The expected keys are in time order, not in the order of the file.
    void interval_data()
    {
        QTest::addColumn<QStringList>("fields"); // start day and month, end day and month, plate
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("March, both ends included")
            << QStringList{"01", "Marzo", "31", "Marzo", ""} << QStringList{"03010800", "03151200", "03312330"};
        QTest::newRow("one day") << QStringList{"15", "marzo", "15", "MARZO", ""} << QStringList{"03151200"};
        QTest::newRow("from 28 February") << QStringList{"28", "Febbraio", "05", "Marzo", ""}
                                          << QStringList{"02280900", "03010800"};
        // The pickup date alone decides: the booking of 28 February runs until 5 March but is not
        // listed for 1 to 5 March.
        QTest::newRow("from 1 March, not the one out since 28 February")
            << QStringList{"01", "Marzo", "05", "Marzo", ""} << QStringList{"03010800"};
        // AB finds AB123CD, XXAB99 and the small-lettered zzab, but neither BA123CD nor the plate
        // with a space, A B.
        QTest::newRow("plate part in any position")
            << QStringList{"01", "Gennaio", "31", "Dicembre", "AB"} << QStringList{"02280900", "03151200", "04010700"};
        // An interval without bookings is not refused: the summary still opens, with no rows.
        QTest::newRow("no booking") << QStringList{"01", "Maggio", "31", "Dicembre", ""} << QStringList{};
    }
    void interval()
    {
        QFETCH(QStringList, fields);
        QFETCH(QStringList, keys);
        // Stored out of order; the one of 28 February is returned on 5 March.
        t->writeFile("2026.car",
                     booking("31", "Marzo", "23", "30", {{"plate", "BA123CD"}})
                         + booking("28", "Febbraio", "09", "00",
                                   {{"plate", "AB123CD"}, {"returnDate", "05/03/2026"}})
                         + booking("01", "Aprile", "07", "00", {{"plate", "zzab"}})
                         + booking("15", "Marzo", "12", "00", {{"plate", "XXAB99"}})
                         + booking("01", "Marzo", "08", "00", {{"plate", "A B"}}));
        choose("2026", fields[0], fields[1], fields[2], fields[3], fields[4]);
        const Summary s = show();
        QVERIFY(t->messages.shown.isEmpty());
        QVERIFY(s.shown);
        QCOMPARE(s.keys, keys);
        QCOMPARE(s.interval, "Riepilogo prenotazioni dal " + fields[0] + "/" + nx::monthNumber(fields[1])
                                 + "/2026 al " + fields[2] + "/" + nx::monthNumber(fields[3]) + "/2026");
        // The summary's close hid the waiting text.
        QVERIFY(m->lblAttendere->isHidden());
    }

    // Types the plate instead of setting it, so the conversion to capitals and the search are
    // checked together: ab becomes AB and finds XYAB12 but not ZZ999.
    void plateTypedInSmallLetters()
    {
        t->writeFile("2026.car", booking("10", "Marzo", "09", "30", {{"plate", "XYAB12"}})
                                     + booking("11", "Marzo", "09", "30", {{"plate", "ZZ999"}}));
        choose("2026", "01", "Marzo", "31", "Marzo");
        QCOMPARE(nxt::typeInto(m->txtTipologia, "ab"), QStringLiteral("AB"));
        QCOMPARE(show().plates, QStringList{"XYAB12"});
    }

    void undatedBookingLeftOut()
    {
        // The undated booking stands second, so the two after it show that reading goes on past
        // it. No message is given for it.
        t->writeFile("2026.car", booking("12", "Marzo", "09", "30")
                                     + booking("05", "Marzo", "09", "30", {{"pickupDate", "xx"}})
                                     + booking("03", "Marzo", "10", "00") + booking("20", "Marzo", "08", "15"));
        choose("2026", "01", "Marzo", "31", "Marzo");
        const Summary s = show();
        QVERIFY(t->messages.shown.isEmpty());
        QCOMPARE(s.keys, (QStringList{"03031000", "03120930", "03200815"}));
    }

    void archiveThatCannotBeOpened()
    {
        // A directory with the archive's name exists but cannot be opened as a file. The last
        // check makes sure it was not replaced.
        QVERIFY(QDir().mkpath(t->path("2026.car")));
        choose("2026", "01", "Marzo", "31", "Marzo");
        const Summary s = show();
        QVERIFY(!s.shown);
        QCOMPARE(t->messages.texts(), QStringList{kUnreadable});
        QCOMPARE(t->messages.shown.first().kind, nx::MessageKind::Plain);
        QVERIFY(m->lblAttendere->isHidden());
        QVERIFY(QFileInfo(t->path("2026.car")).isDir());
    }

    void readThatBreaksOff_data()
    {
        nxt::ReadFault::addKindRows();
    }
    // The archive's reading breaks off in the third of five blocks: the
    // bookings read before it would show the rest of the fleet as free, so
    // no summary opens and the failure is said.
    void readThatBreaksOff()
    {
        QFETCH(int, kind);
        // Whole bookings that fit in a block of 2 MiB (2 << 20 bytes). The division drops any
        // remainder.
        const int perBlock = (2 << 20) / nx::kBookingLayout.size();
        // Four full blocks and three more bookings make the five blocks.
        t->writeFile("2026.car", booking("10", "Marzo", "09", "30").repeated(4 * perBlock + 3));
        choose("2026", "01", "Marzo", "31", "Marzo");
        Summary s;
        {
            // The fault lies 100 bytes past two full blocks, inside the third. The braces end its
            // life right after the summary is asked for, so the checks below run without it.
            const nxt::ReadFault fault(nxt::ReadFault::Kind(kind),
                                       qint64(2 * perBlock) * nx::kBookingLayout.size() + 100);
            s = show();
            // Proves that reading got as far as the fault. Otherwise the test could pass without
            // meeting it.
            QVERIFY(nxt::ReadFault::faults > 0);
        }
        QVERIFY(!s.shown);
        QCOMPARE(t->messages.texts(), QStringList{kUnreadable});
        QCOMPARE(t->messages.shown.first().kind, nx::MessageKind::Plain);
        QVERIFY(m->lblAttendere->isHidden());
    }

    // No archive is written for 2027. The summary opens all the same, with ten rows whose key is
    // empty, and no booking data is written to the year's file.
    void missingArchiveShowsTheDesignRows()
    {
        choose("2027", "01", "Marzo", "31", "Marzo");
        const Summary s = show();
        QVERIFY(s.shown);
        QCOMPARE(s.keys, QStringList(10, QString()));
        // QFileInfo reports size 0 for a missing file as well as for an empty one, so this holds
        // in both cases.
        QCOMPARE(QFileInfo(t->path("2027.car")).size(), 0);
    }

    void summaryWindowAndExport()
    {
        t->writeFile("2026.car", booking("10", "Marzo", "09", "30") + booking("05", "Marzo", "18", "00"));
        choose("2026", "01", "Marzo", "31", "Marzo");
        QStringList texts;
        // Uses its own hook instead of show, because the export has to be started while the
        // summary is open.
        t->modal.onShow = [&](QDialog *d) {
            auto *w = qobject_cast<TfrmRiepilogo *>(d);
            texts << w->windowTitle();
            // Two answers for the two messages expected below: Yes to the export question, No to
            // the one that says it is done.
            t->messages.answers = {nx::Answer::Yes, nx::Answer::No};
            w->cmdEsportaClick();
            return 0;
        };
        m->btnVisualizzaClick();
        QCOMPARE(texts, QStringList{" Riepilogo prenotazioni veicoli"});
        QCOMPARE(t->messages.texts(), (QStringList{nxt::kExportAsk, nxt::kExportDone}));
        const QByteArray file = t->readFile("Prenotazioni_Veicoli.xls");
        QVERIFY(file.contains("Codice Univoco"));
        // The archive holds 10 March before 5 March, so this order shows that the export is sorted
        // by time.
        QVERIFY(file.indexOf("03051800") < file.indexOf("03100930"));
        // indexOf gives -1 for a missing text, which would satisfy the comparison above, so the
        // earlier key must also be found.
        QVERIFY(file.indexOf("03051800") > 0);
    }
};

NX_TEST_MAIN(TestRiepilogo)

} // namespace tst_riepilogo

#include "tst_riepilogo.moc"
