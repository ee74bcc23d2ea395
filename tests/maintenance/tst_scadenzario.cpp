/*
 * Tests the maintenance deadline window from the entry of a card to its bytes in the yearly
 * archive, and the alert for imminent deadlines that appears on showing it. Before each test, init
 * creates fresh services with the clock at 10 December 2026 and then the start-up windows; cleanup
 * takes them down in the opposite order. The tests reach the windows through the globals
 * frmScadenzario and frmAvvio, either opening a year and saving cards, or writing 2026.sca first
 * and then showing the window. Results are read from the file, the recorded messages and sounds,
 * and the state of the widgets.
 */
#include "common/output/CardReport.h"
#include "common/widgets/FieldKit.h"
#include "common/storage/Record.h"
#include "common/storage/RecordArchive.h"
#include "common/windows/RecordEditor.h"
#include "common/windows/YearPanel.h"
#include "maintenance/Deadlines.h"
#include "maintenance/MaintenanceRecord.h"
#include "maintenance/Scadenzario.h"
#include "shell/Avvio.h"
#include "shell/StartupWindows.h"
#include "support/Fixtures.h"
#include "support/Layout.h"
#include "support/ReadFault.h"
#include "support/TestMain.h"
#include "support/TestServices.h"
#include "support/Typing.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QFile>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <optional>

namespace tst_scadenzario {

namespace {

const nx::LayoutView kLayout = nx::kMaintenanceLayout.view();
const QString kMissing = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ");
// The breaks are line feed before carriage return, and the comparison is exact, so the order
// matters.
const QString kValid = QStringLiteral("\n\r\n\rPer poter salvare la scheda è necessario indicare una data valida.");

using Values = QMap<QString, QString>;

// The fields Save needs, nothing more.
Values neededCard()
{
    // The keys are component names, not field names of the layout. Day, hour and minute have two
    // digits because Save refuses one; a test spoils or adds single entries in its own copy.
    return {{"txtGiorno", "05"},       {"txtMese", "Marzo"},     {"txtOreApp", "09"},
            {"txtMinutiApp", "30"},    {"txtAvviso", "7"},       {"txtVeicolo", "Autovettura"},
            {"txtMarca", "Fiat"},      {"txtModello", "Panda"},  {"txtTarga", "AB123CD"},
            {"txtManutenzione", "Tagliando"}};
}

// A card of the archive, as bytes: dueDate and noticeDays as given.
QByteArray deadline(const QByteArray &date, const QByteArray &notice, const QByteArray &make = "Fiat")
{
    // A card is 1328 bytes. Starting from zeros leaves every field not set here with length 0,
    // that is, empty. Save is not involved, so these cards can hold dates and notices that it
    // would refuse.
    QByteArray r(1328, '\0');
    nxt::putField(r, kLayout, "dueDate", date);
    nxt::putField(r, kLayout, "noticeDays", notice);
    nxt::putField(r, kLayout, "make", make);
    return r;
}

} // namespace

// The windows are globals shared by all slots, so a test must not keep pointers to them or their
// children: init builds new ones for the next test or data row. t is null between cleanup and the
// next init.
class TestScadenzario : public QObject
{
    Q_OBJECT
    std::unique_ptr<nxt::TestServices> t;

    // Finds a child by object name and type; the result is null when either does not match, and
    // the callers use it without a test.
    template <typename T = QWidget>
    T *get(const char *name) { return frmScadenzario->findChild<T *>(QLatin1String(name)); }
    QString textOf(const char *name) { return nx::lineEditOf(get(name))->text(); }

    // Showing comes first and already runs the alert, which creates the current year's archive,
    // 2026.sca, if there is none. The window is made active because keyboard focus, which several
    // tests check or move, is reported only for the active window.
    void openYear(const QString &year)
    {
        frmScadenzario->show();
        QApplication::setActiveWindow(frmScadenzario);
        frmScadenzario->panAvvio->txtAnno->setText(year);
        frmScadenzario->panAvvio->btnApriClick();
    }
    void fill(const Values &values)
    {
        // QMap iterates by key, so components are set in alphabetical order, txtAvviso before
        // txtGiorno, and not in the order in which a test lists them.
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            nx::setComponentValue(frmScadenzario->findChild<QWidget *>(it.key()), it.value());
    }

private Q_SLOTS:
    // Runs before every test and every data row. The clock has to be set before the windows are
    // created, because the calendar takes its date at that moment.
    void init()
    {
        t = std::make_unique<nxt::TestServices>();
        t->clock.current = QDateTime(QDate(2026, 12, 10), QTime(9, 0));
        nx::createStartupWindows();
    }
    // The windows go while the services still exist. Qt calls this after a failed test too, so a
    // failure does not leave windows behind for the next one.
    void cleanup()
    {
        nx::destroyStartupWindows();
        t.reset();
    }

    // Two cards written by Save, read back byte by byte.
    void savedCardsAreTheirBytes()
    {
        // The offsets below are the file format itself: a change that moves a field makes existing
        // archives unreadable, and this test is the one to show it.
        openYear("2024");
        Values v = neededCard();
        v["txtConducente"] = QString(50, u'x');
        v["txtNote"] = QString(250, u'n');
        v["txtCosto"] = "12,50";
        fill(v);
        get<QCheckBox>("chkEffettuata")->setChecked(true);
        frmScadenzario->cmdSalvaClick();
        QCOMPARE(t->messages.texts().last(), QStringLiteral("La scheda corrente è stata salvata in archivio."));
        // Duplicate leaves the card as a new one without day and month; once these are filled in,
        // Save appends it at position 2 and does not overwrite the first.
        frmScadenzario->cmdDuplicaClick();
        fill({{"txtGiorno", "31"}, {"txtMese", "Dicembre"}});
        frmScadenzario->cmdSalvaClick();
        QCOMPARE(frmScadenzario->editor().positionLabel()->text(), QStringLiteral("2"));

        const QByteArray file = t->readFile("2024.sca");
        QCOMPARE(file.size(), 2 * 1328);
        const QByteArray first = file.left(1328);
        // A field is a length byte followed by its text. The literals are split after the escape
        // because "\x0205" would be read as a single hexadecimal number.
        QCOMPARE(first.mid(0, 3), QByteArray("\x02" "05"));
        QCOMPARE(first.mid(14, 5), QByteArray("\x04" "2024"));
        // The due date is put together from three places: day 05, Marzo turned into 03, and the
        // opened year 2024.
        QCOMPARE(first.mid(19, 11), QByteArray("\x0A" "05/03/2024"));
        QCOMPARE(first.mid(36, 6), QByteArray("\x05" "09:30"));
        QCOMPARE(first.mid(42, 2), QByteArray("\x01" "7"));
        // Fifty characters take 51 bytes with their length byte, 0x32.
        QCOMPARE(first.mid(46, 51), QByteArray(1, '\x32') + QByteArray(50, 'x'));
        QCOMPARE(first.mid(420, 8), QByteArray("\x07" "AB123CD"));
        QCOMPARE(first.mid(1004, 6), QByteArray("\x05" "12,50"));
        // A length of 250 does not fit a signed char's positive range, hence the cast; it must be
        // read back as unsigned. The notes end at 1321, and the two flags of three bytes each
        // complete the card: 1322 + 3 + 3 = 1328.
        QCOMPARE(first.mid(1071, 251), QByteArray(1, char(250)) + QByteArray(250, 'n'));
        QCOMPARE(first.mid(1322, 3), QByteArray("\x02" "No"));
        // The ì is one byte, 0xEC as in Latin-1; in UTF-8 it would take two and the length byte
        // would be 3.
        QCOMPARE(first.mid(1325, 3), QByteArray("\x02" "S\xEC"));
        const QByteArray second = file.mid(1328);
        QCOMPARE(second.mid(0, 3), QByteArray("\x02" "31"));
        QCOMPARE(second.mid(19, 11), QByteArray("\x0A" "31/12/2024"));
        // The appointment went back to 00:00 on duplicating, while the done mark below was carried
        // over.
        QCOMPARE(second.mid(36, 6), QByteArray("\x05" "00:00"));
        QCOMPARE(second.mid(1325, 3), QByteArray("\x02" "S\xEC"));
    }

    // Each row spoils one component of a card that is otherwise complete and names the message and
    // the component that must get the focus. Empty and one-digit entries have different messages:
    // day "" asks for the day, day "5" asks for it in two digits.
    void saveRefuses_data()
    {
        QTest::addColumn<QString>("component");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        const QString two = QStringLiteral(" usando due cifre.");
        QTest::newRow("1 day") << "txtGiorno" << "" << "2026" << kMissing + "il giorno della scadenza." << "txtGiorno";
        QTest::newRow("2 day of one") << "txtGiorno" << "5" << "2026" << kMissing + "il giorno della scadenza" + two
                                      << "txtGiorno";
        QTest::newRow("3 month") << "txtMese" << "" << "2026" << kMissing + "il mese della scadenza." << "txtMese";
        QTest::newRow("4 hour") << "txtOreApp" << "" << "2026" << kMissing + "l'ora dell'appuntamento." << "txtOreApp";
        QTest::newRow("5 minute") << "txtMinutiApp" << "" << "2026"
                                  << kMissing + "i minuti dell'ora dell'appuntamento." << "txtMinutiApp";
        QTest::newRow("6 hour of one") << "txtOreApp" << "9" << "2026" << kMissing + "l'ora dell'appuntamento" + two
                                       << "txtOreApp";
        QTest::newRow("7 minute of one") << "txtMinutiApp" << "3" << "2026"
                                         << kMissing + "i minuti dell'ora dell'appuntamento" + two << "txtMinutiApp";
        QTest::newRow("8 notice") << "txtAvviso" << "" << "2026" << kMissing + "i giorni di preavviso." << "txtAvviso";
        // A single blank counts as empty.
        QTest::newRow("9 type") << "txtVeicolo" << " " << "2026" << kMissing + "il tipo di veicolo." << "txtVeicolo";
        QTest::newRow("10 make") << "txtMarca" << "" << "2026" << kMissing + "la marca del veicolo." << "txtMarca";
        QTest::newRow("11 model") << "txtModello" << "" << "2026" << kMissing + "il modello del veicolo."
                                  << "txtModello";
        QTest::newRow("12 plate") << "txtTarga" << "" << "2026" << kMissing + "il numero di targa del veicolo."
                                  << "txtTarga";
        QTest::newRow("13 maintenance") << "txtManutenzione" << "" << "2026"
                                        << kMissing + "il tipo di manutenzione da effettuare." << "txtManutenzione";
        QTest::newRow("month not listed") << "txtMese" << "Marzolino" << "2026"
                                          << "Attenzione: selezionare il mese dal menu a cascata." + kValid
                                          << "txtMese";
        // The date is judged as a whole, after its parts: the month is a valid one, but the focus
        // goes to the day.
        QTest::newRow("31 Aprile") << "txtMese" << "Aprile" << "2026"
                                   << "Attenzione: la data 31/04/2026 non esiste." + kValid << "txtGiorno";
        QTest::newRow("29 Febbraio 2023") << "txtMese" << "Febbraio" << "2023"
                                          << "Attenzione: la data 29/02/2023 non esiste." + kValid << "txtGiorno";
    }
    void saveRefuses()
    {
        QFETCH(QString, component);
        QFETCH(QString, value);
        QFETCH(QString, year);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        openYear(year);
        Values v = neededCard();
        // A row carries only one component, and an impossible date needs two. The day is therefore
        // taken from the expected message, 31 for April and 29 for February, and the row's own
        // value supplies the month.
        if (message.contains(QLatin1String("non esiste")))
            v["txtGiorno"] = message.contains(QLatin1String("31/04")) ? "31" : "29";
        v[component] = value;
        fill(v);
        frmScadenzario->cmdSalvaClick();
        // The whole list is compared: one refusal gives exactly one message, even though Save has
        // many checks.
        QCOMPARE(t->messages.texts(), QStringList{message});
        QCOMPARE(t->messages.shown.last().kind,
                 message.contains(QLatin1String("non esiste")) ? nx::MessageKind::Plain : nx::MessageKind::Warning);
        QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), focus);
        // Both states mean that nothing was saved. For 2026 the file exists but is empty, since
        // showing the window created it; for 2023 there is no file, as opening a year does not
        // create one.
        QVERIFY(!QFile::exists(t->path(year + ".sca")) || t->readFile(year + ".sca").isEmpty());
    }

    // The counterpart of the refused 29 Febbraio 2023: 2024 is a leap year, so the date is
    // accepted. A blank cost is stored as "0,00" and an unchecked box as "No", not as empty
    // fields.
    void leapDayAndBlankCostAreSaved()
    {
        openYear("2024");
        Values v = neededCard();
        v["txtGiorno"] = "29";
        v["txtMese"] = "Febbraio";
        v["txtCosto"] = " ";
        fill(v);
        frmScadenzario->cmdSalvaClick();
        QCOMPARE(t->messages.texts(), QStringList{"La scheda corrente è stata salvata in archivio."});
        const nx::Record r(kLayout, t->readFile("2024.sca"));
        QCOMPARE(r.text("dueDate"), QStringLiteral("29/02/2024"));
        QCOMPARE(r.text("workCost"), QStringLiteral("0,00"));
        QCOMPARE(r.text("toBeConfirmedFlag"), QStringLiteral("No"));
        QCOMPARE(r.text("doneFlag"), QStringLiteral("No"));
        // Saved again: overwritten in place.
        frmScadenzario->cmdSalvaClick();
        // The second save knows the card as already stored: the message is a different one and the
        // file stays at one card of 1328 bytes.
        QCOMPARE(t->messages.texts().last(),
                 QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
        QCOMPARE(t->readFile("2024.sca").size(), 1328);
    }

    // New empties the card and its position, Duplicate keeps most of the card and drops what
    // belongs to one appointment; neither leaves the opened year.
    void newAndDuplicateKeepTheYear()
    {
        openYear("2024");
        QCOMPARE(frmScadenzario->lblAnno->text(), QStringLiteral("2024"));
        QCOMPARE(textOf("txtOreApp"), QStringLiteral("00"));
        QCOMPARE(textOf("txtCosto"), QStringLiteral("0,00"));
        fill(neededCard());
        frmScadenzario->cmdSalvaClick();
        frmScadenzario->cmdNuovoClick();
        QCOMPARE(frmScadenzario->lblAnno->text(), QStringLiteral("2024"));
        // The date label still shows the date of the card just saved, although the entries have
        // been emptied.
        QCOMPARE(frmScadenzario->lblData->text(), QStringLiteral("05/03/2024"));
        QCOMPARE(textOf("txtMarca"), QString());
        QCOMPARE(frmScadenzario->editor().positionLabel()->text(), QString());
        frmScadenzario->cmdPrimoClick();
        // Checked on screen only and not saved, so its survival below shows that Duplicate works
        // from the window's contents and not from the stored card.
        get<QCheckBox>("chkDaConfermare")->setChecked(true);
        frmScadenzario->cmdDuplicaClick();
        QCOMPARE(t->messages.texts().last(),
                 QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                                "Al termine premere Salva per inserire la scheda in archivio."));
        QCOMPARE(frmScadenzario->lblAnno->text(), QStringLiteral("2024"));
        QCOMPARE(textOf("txtGiorno"), QString());
        QCOMPARE(textOf("txtMese"), QString());
        QCOMPARE(textOf("txtOreApp"), QStringLiteral("00"));
        QCOMPARE(textOf("txtMinutiApp"), QStringLiteral("00"));
        QCOMPARE(textOf("txtMarca"), QStringLiteral("Fiat"));
        QVERIFY(get<QCheckBox>("chkDaConfermare")->isChecked());
        fill({{"txtGiorno", "06"}, {"txtMese", "Aprile"}});
        frmScadenzario->cmdSalvaClick();
        QCOMPARE(t->messages.texts().last(), QStringLiteral("La scheda corrente è stata salvata in archivio."));
        // A second card was appended, so the duplicate had lost its link to the first; it begins
        // at byte 1328.
        QCOMPARE(t->readFile("2024.sca").size(), 2 * 1328);
        QCOMPARE(nx::Record(kLayout, t->readFile("2024.sca").mid(1328)).text("dueDate"),
                 QStringLiteral("06/04/2024"));
    }

    void openWithThreeDigitsWarns()
    {
        frmScadenzario->show();
        // Three digits are refused: the year panel stays and the cards remain hidden.
        frmScadenzario->panAvvio->txtAnno->setText("123");
        frmScadenzario->panAvvio->btnApriClick();
        QCOMPARE(t->messages.texts(), QStringList{"Attenzione: indicare l'anno solare utilizzando quattro cifre."});
        QVERIFY(frmScadenzario->panAvvio->isVisible());
        QVERIFY(!frmScadenzario->panContainer->isVisible());
        // Open touches no file.
        openYear("2031");
        QVERIFY(!QFile::exists(t->path("2031.sca")));
        QCOMPARE(frmScadenzario->windowTitle(), QStringLiteral(" Noltrix - Scadenzario Manutenzioni anno 2031"));
        QCOMPARE(frmScadenzario->lblFile->text(), t->path("2031.sca"));
        // The year entry stands in the box its white caption names.
        const QLabel *caption = frmScadenzario->findChild<QLabel *>("lblInfo05");
        QCOMPARE(caption->text(), QStringLiteral("Accedi all'archivio annuale per inserire o modificare le scadenze."));
        // The year entry is reached through panAvvio but does not have it as parent: edit and
        // button sit in the same box as the caption. Code that looks for them among the panel's
        // own children would miss them.
        QVERIFY(caption->parentWidget() != frmScadenzario->panAvvio);
        QCOMPARE(frmScadenzario->panAvvio->txtAnno->parentWidget(), caption->parentWidget());
        QCOMPARE(frmScadenzario->panAvvio->lblApri->parentWidget(), caption->parentWidget());
    }

    // The notice days read as one sentence on the edit's own line.
    void noticeDaysReadAsASentence()
    {
        openYear("2026");
        QLabel *before = nxt::shownLabel(frmScadenzario, "Avvisa n.");
        QLabel *after = nxt::shownLabel(frmScadenzario, "giorni prima della scadenza.");
        QVERIFY(before && after);
        QVERIFY(nxt::leftOnTheLine(before, get("txtAvviso")));
        QVERIFY(nxt::leftOnTheLine(get("txtAvviso"), after));
        // The sentence must not stand a second time as one caption.
        QVERIFY(!nxt::shownLabel(frmScadenzario, "Avvisa n. giorni prima della scadenza:"));
    }

    // The hour can only hold a listed value. Typing "a7" changes nothing; deleting still works and
    // can leave a remnant, which is dropped when the focus moves on.
    void combosTakeNoTypingAndDropStrangers()
    {
        openYear("2026");
        auto *hour = get<QComboBox>("txtOreApp");
        QCOMPARE(nxt::typeInto(hour, "a7"), QStringLiteral("00"));
        nx::setFieldText(hour, "09");
        hour->setFocus();
        // Puts the cursor behind the last digit with no selection, so Backspace takes away the 9
        // alone and leaves "0".
        hour->lineEdit()->end(false);
        nxt::sendKey(hour, Qt::Key_Backspace, QString());
        QCOMPARE(hour->currentText(), QStringLiteral("0"));
        get("txtAvviso")->setFocus();
        QCOMPARE(hour->currentText(), QString());
        Values v = neededCard();
        // Taken out so that fill does not put the hour back. Save then has to report it as
        // missing, not as having one digit, because the remnant "0" is gone.
        v.remove("txtOreApp");
        fill(v);
        frmScadenzario->cmdSalvaClick();
        QCOMPARE(t->messages.texts(), QStringList{kMissing + "l'ora dell'appuntamento."});
    }

    // Prints the untouched card of a year just opened, which shows the defaults: time 00:00 and
    // both flags "No".
    void cardOfANewCard()
    {
        openYear("2024");
        const nx::Report r = frmScadenzario->card().prepared();
        QCOMPARE(r.text("txtTitolo"), QStringLiteral("SCHEDA SCADENZA MANUTENZIONE"));
        QCOMPARE(r.text("titCampo01"), QStringLiteral("Data scadenza:"));
        // Day and month are still empty, so only two blanks stand before the year.
        QCOMPARE(r.text("txtCampo01"), QStringLiteral("  2024"));
        QCOMPARE(r.text("txtCampo02"), QStringLiteral("00:00"));
        QCOMPARE(r.text("titCampo19"), QStringLiteral("Appuntamento da confermare:"));
        QCOMPARE(r.text("txtCampo19"), QStringLiteral("No"));
        QCOMPARE(r.text("txtCampo20"), QStringLiteral("No"));
        // Places 21 to 24 have no field here; title and value are a single blank each, not empty.
        for (int i = 21; i <= 24; ++i) {
            QCOMPARE(r.text(QStringLiteral("titCampo%1").arg(i)), QStringLiteral(" "));
            QCOMPARE(r.text(QStringLiteral("txtCampo%1").arg(i)), QStringLiteral(" "));
        }
    }

    // Today is 10/12/2026.
    void imminence_data()
    {
        QTest::addColumn<QByteArray>("date");
        QTest::addColumn<QByteArray>("notice");
        QTest::addColumn<int>("imminent"); // 1, 0, -1: a bad card
        // A deadline is imminent from its date minus the notice days up to and including the date
        // itself. With notice 0 that leaves the day alone, and from the next day on it no longer
        // counts, whatever the notice.
        QTest::newRow("due today, notice 0") << QByteArray("10/12/2026") << QByteArray("0") << 1;
        QTest::newRow("due yesterday") << QByteArray("09/12/2026") << QByteArray("5") << 0;
        // 15 minus 5 is the 10th, today, so it counts; with notice 4 the span begins on the 11th
        // and it does not yet.
        QTest::newRow("due on the 15th, notice 5") << QByteArray("15/12/2026") << QByteArray("5") << 1;
        QTest::newRow("due on the 15th, notice 4") << QByteArray("15/12/2026") << QByteArray("4") << 0;
        // 26 days ahead and in another year: the days are counted across the year's end.
        QTest::newRow("next January") << QByteArray("05/01/2027") << QByteArray("999") << 1;
        QTest::newRow("not a date") << QByteArray("31/04/2026") << QByteArray("3") << -1;
        // Due today, yet a notice that is no number makes the card bad; it is not taken as 0.
        QTest::newRow("empty notice") << QByteArray("10/12/2026") << QByteArray("") << -1;
        // The answer is "past" and not "bad card": a day of one digit is still read as a date.
        QTest::newRow("short date form, past") << QByteArray("9/12/2026") << QByteArray("1") << 0;
    }
    void imminence()
    {
        QFETCH(QByteArray, date);
        QFETCH(QByteArray, notice);
        QFETCH(int, imminent);
        // An empty optional marks a card that cannot be judged, which differs from false, a valid
        // card that is not due; the next line turns it into -1.
        const std::optional<bool> got = nx::isImminent(deadline(date, notice).constData(), QDate(2026, 12, 10));
        QCOMPARE(got.has_value() ? int(*got) : -1, imminent);
    }

    void alertOnShowing_data()
    {
        QTest::addColumn<QByteArrayList>("cards");
        QTest::addColumn<bool>("present");
        QTest::newRow("one imminent") << QByteArrayList{deadline("15/12/2026", "5")} << true;
        QTest::newRow("none imminent") << QByteArrayList{deadline("15/12/2026", "4"), deadline("09/12/2026", "9")}
                                       << false;
        // A card that cannot be read as a deadline is passed over, and the next one still raises
        // the alert.
        QTest::newRow("bad card first") << QByteArrayList{deadline("", "3"), deadline("10/12/2026", "0")} << true;
        QTest::newRow("empty archive") << QByteArrayList{} << false;
    }
    void alertOnShowing()
    {
        QFETCH(QByteArrayList, cards);
        QFETCH(bool, present);
        // A card marked done counts as well.
        for (QByteArray &c : cards)
            nxt::putField(c, kLayout, "doneFlag", "S\xEC");
        // The archive must be in place before the window is shown. Its name follows the year of
        // the test clock, 2026.
        t->writeFile("2026.sca", cards.join());
        frmAvvio->show();
        frmAvvio->imgScadenzarioClick();
        QVERIFY(frmScadenzario->isVisible());
        QVERIFY(frmScadenzario->panAvvio->isVisible());
        QCOMPARE(frmScadenzario->panAvvio->txtAnno->text(), QStringLiteral("2026"));
        // isVisibleTo asks whether the banner would show along with its window, so the check does
        // not depend on the window itself being on screen. Exactly one of the two banners is up.
        QCOMPARE(frmScadenzario->imgPresenti->isVisibleTo(frmScadenzario), present);
        QCOMPARE(frmScadenzario->imgAssenti->isVisibleTo(frmScadenzario), !present);
        QCOMPARE(frmScadenzario->btnOK->isEnabled(), present);
        // The sound service only records the path here; no Avviso.mp3 is written for this test.
        const QStringList sound = present ? QStringList{t->path("Avviso.mp3")} : QStringList{};
        QCOMPARE(t->sound.played, sound);
        frmScadenzario->cmdEsciClick();
        QVERIFY(frmAvvio->isVisible());
        // Leaving the window stops the sound and brings back the start window.
        QCOMPARE(t->sound.calls.last(), QStringLiteral("stop"));
        // Each showing plays again.
        frmAvvio->imgScadenzarioClick();
        QCOMPARE(t->sound.played.size(), present ? 2 : 0);
        // No message in any row, the one with the bad card included.
        QVERIFY(t->messages.shown.isEmpty());
    }

    void alertOverAReadThatFails_data()
    {
        nxt::ReadFault::addKindRows();
        QTest::newRow("read whole") << -1; // no fault
    }
    // 40 cards due within their notice, the reading breaking off at card
    // 21: the alert says the archive could not be read and shows neither
    // banner, never "none".
    void alertOverAReadThatFails()
    {
        QFETCH(int, kind);
        t->writeFile("2026.sca", deadline("15/12/2026", "5").repeated(40));
        std::optional<nxt::ReadFault> fault;
        // Reading breaks off after 20 whole cards and 10 bytes, within card 21. Imminent cards
        // have been read by then, so the test also shows that a partial result is discarded. The
        // fault is set after the file is written and thus meets only the reading.
        if (kind >= 0)
            fault.emplace(nxt::ReadFault::Kind(kind), qint64(20) * kLayout.size + 10);
        frmAvvio->show();
        frmAvvio->imgScadenzarioClick();
        // Makes sure the fault was really met; otherwise the checks below would say nothing about
        // a failed read.
        if (fault)
            QVERIFY(nxt::ReadFault::faults > 0);
        fault.reset();
        QVERIFY(frmScadenzario->panAvvio->isVisible());
        const bool whole = kind < 0;
        QCOMPARE(frmScadenzario->imgPresenti->isVisibleTo(frmScadenzario), whole);
        QVERIFY(!frmScadenzario->imgAssenti->isVisibleTo(frmScadenzario));
        // OK stays enabled after a failed read too, unlike with an archive that has no imminent
        // deadline.
        QVERIFY(frmScadenzario->btnOK->isEnabled());
        QCOMPARE(t->sound.played.size(), whole ? 1 : 0);
        QCOMPARE(t->messages.texts(), whole ? QStringList() : QStringList{nx::kArchiveFailure});
        if (!whole)
            QCOMPARE(t->messages.shown.first().kind, nx::MessageKind::Plain);
    }

    // The column holds the content of the sound file. A null array stands for no file and an empty
    // one for a file of 0 bytes, two cases that the player may meet separately.
    void alertWithTheRealPlayer_data()
    {
        QTest::addColumn<QByteArray>("sound"); // null: no file
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("not audio") << QByteArray("Questo non è un suono.\n").repeated(40);
        QTest::newRow("empty") << QByteArray("");
        // The shipped sound is taken from the source tree, so NOLTRIX_SOURCE_DIR has to be set; if
        // the file cannot be opened, the check stops the test here.
        QFile shipped(qEnvironmentVariable("NOLTRIX_SOURCE_DIR") + QStringLiteral("/install/Avviso.mp3"));
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        const QByteArray mp3 = shipped.readAll();
        QTest::newRow("cut short") << mp3.left(300);
        // With no sound card, as on a server or in a remote session.
        QTest::newRow("the shipped sound") << mp3;
    }
    // The sound the program ships over the system's player: a file that is
    // missing or cannot be played gives no sound and no message, and the
    // banner and OK still announce the deadlines.
    void alertWithTheRealPlayer()
    {
        QFETCH(QByteArray, sound);
        // The test is isNull and not isEmpty, because QByteArray("") must still produce a file.
        if (!sound.isNull())
            t->writeFile("Avviso.mp3", sound);
        t->writeFile("2026.sca", deadline("15/12/2026", "5"));
        // Replaces the recording service, so t->sound cannot tell what was played; the test relies
        // on banner, button and messages.
        nx::services().sound = nx::mediaSound();
        frmAvvio->show();
        // Shown twice, so that a player that failed the first time has to leave the second showing
        // intact.
        for (int showing = 0; showing < 2; ++showing) {
            frmAvvio->imgScadenzarioClick();
            // The player loads and fails from the event loop.
            QTest::qWait(300);
            QVERIFY(frmScadenzario->imgPresenti->isVisibleTo(frmScadenzario));
            QVERIFY(!frmScadenzario->imgAssenti->isVisibleTo(frmScadenzario));
            QVERIFY(frmScadenzario->btnOK->isEnabled());
            frmScadenzario->cmdEsciClick();
            QVERIFY(frmAvvio->isVisible());
        }
        QVERIFY(t->messages.shown.isEmpty());
    }

    void missingArchiveIsCreatedEmpty()
    {
        // Creating the windows read no file.
        QVERIFY(!QFile::exists(t->path("2026.sca")));
        // The show alone creates the archive, with 0 bytes. An archive that was missing counts as
        // one without deadlines: the "none" banner, OK disabled and no sound.
        frmScadenzario->show();
        QVERIFY(QFile::exists(t->path("2026.sca")));
        QCOMPARE(t->readFile("2026.sca").size(), 0);
        QVERIFY(frmScadenzario->imgAssenti->isVisibleTo(frmScadenzario));
        QVERIFY(!frmScadenzario->btnOK->isEnabled());
        QVERIFY(t->sound.played.isEmpty());
    }

    // The date comes from the clock when init creates the windows. A later show keeps what the
    // user selected, here 1 March 2025, even though the clock has passed midnight since.
    void calendarIsSetOnceFromTheClock()
    {
        QCOMPARE(frmScadenzario->calAppuntamenti->selectedDate(), QDate(2026, 12, 10));
        frmScadenzario->calAppuntamenti->setSelectedDate(QDate(2025, 3, 1));
        t->clock.current = QDateTime(QDate(2026, 12, 11), QTime(0, 5));
        frmScadenzario->show();
        QCOMPARE(frmScadenzario->calAppuntamenti->selectedDate(), QDate(2025, 3, 1));
    }
};

NX_TEST_MAIN(TestScadenzario)

} // namespace tst_scadenzario

#include "tst_scadenzario.moc"
