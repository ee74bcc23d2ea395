/*
 * Drives the booking editor through its real window and checks what the operator sees, what lands
 * in the yearly archive file and what is printed. A test usually accepts a year, fills the card
 * from a map of component names to texts, calls a command's click method and then compares
 * messages, focus, labels and file bytes. Message boxes, clock, printing and the data folder are
 * replaced by the test services, which are created before the windows and released after them. The
 * filled card and its expected record are two views of the same booking, so a change to one needs
 * the same change in the other.
 */
#include "bookings/BookingRecord.h"
#include "bookings/Prenotazioni.h"
#include "common/output/CardReport.h"
#include "common/windows/CopyMap.h"
#include "common/widgets/FieldKit.h"
#include "common/storage/Record.h"
#include "common/windows/RecordEditor.h"
#include "shell/StartupWindows.h"
#include "common/windows/YearPanel.h"
#include "customers/CustomerRecord.h"
#include "customers/TrovaClienti.h"
#include "fleet/TrovaFlotta.h"
#include "fleet/VehicleRecord.h"
#include "shell/Avvio.h"
#include "support/Fixtures.h"
#include "support/PdfText.h"
#include "support/TestMain.h"
#include "support/TestServices.h"
#include "support/Typing.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace tst_prenotazioni {

namespace {

// The same layout the editor stores by, so loops over it follow a field added there; the record
// size and the expected bytes below are written out by hand and do not.
const nx::LayoutView kLayout = nx::kBookingLayout.view();
// Start of the messages about an absent or too short entry; each expected text adds the name of
// the entry to it.
const QString kMissing = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ");
// End shared by the messages about a wrong month and a date that does not exist. The line breaks
// are newline first, then carriage return, and the comparison is exact, so keep that order.
const QString kValid = QStringLiteral("\n\r\n\rPer poter salvare la scheda è necessario indicare una data valida.");

using Values = QMap<QString, QString>;

// A card that Save takes as it is: 05/03/2026 09:30 to 07/03/2026 18:00.
Values filledCard()
{
    // Keys are component names, not record fields. The year is left out because it comes from the
    // year panel. The customer holds an ampersand and angle brackets, which would go wrong if some
    // step took the text for markup, and the driver holds an accented letter, which shows the
    // encoding in the file.
    return {{"txtGiornoRit", "05"},     {"txtMeseRit", "Marzo"},    {"txtOreRit", "09"},
            {"txtMinutiRit", "30"},     {"txtGiornoRic", "07"},     {"txtMeseRic", "Marzo"},
            {"txtOreRic", "18"},        {"txtMinutiRic", "00"},     {"txtVeicolo", "Autovettura"},
            {"txtMarca", "Fiat"},       {"txtModello", "Panda"},    {"txtColore", "Bianco"},
            {"txtAlimentazione", "Benzina"}, {"txtTarga", "AB123CD"}, {"txtCliente", "Rossi & C. <srl>"},
            {"txtCodFisc", "RSSMRA80A01H501U"}, {"txtRecapito", "06 1234567"}, {"txtTelCel", "333 1234567"},
            {"txtConducente", "Nicolò Bianchi"}};
}

// The record Save writes for filledCard() in 2026, byte by byte.
QByteArray filledRecord()
{
    // A booking record takes 771 bytes. Starting from zeros fixes the bytes that no field below
    // writes, so the comparison with the file covers the padding as well as the texts.
    QByteArray r(771, '\0');
    // These are raw bytes and not QStrings: the accented letter is the single byte F2, its Latin-1
    // code, where UTF-8 would take two. The built dates and times are listed too, because Save
    // stores them beside their parts.
    const QList<QPair<const char *, QByteArray>> fields = {
        {"pickupDay", "05"},          {"pickupMonth", "Marzo"},     {"pickupYear", "2026"},
        {"pickupDate", "05/03/2026"}, {"pickupHour", "09"},         {"pickupMinute", "30"},
        {"pickupTime", "09:30"},      {"returnDay", "07"},          {"returnMonth", "Marzo"},
        {"returnYear", "2026"},       {"returnDate", "07/03/2026"}, {"returnHour", "18"},
        {"returnMinute", "00"},       {"returnTime", "18:00"},      {"vehicleType", "Autovettura"},
        {"make", "Fiat"},             {"model", "Panda"},           {"colour", "Bianco"},
        {"fuel", "Benzina"},          {"plate", "AB123CD"},         {"customerName", "Rossi & C. <srl>"},
        {"taxCode", "RSSMRA80A01H501U"}, {"preferredContact", "06 1234567"}, {"mobilePhone", "333 1234567"},
        {"additionalDriver", "Nicol\xF2 Bianchi"}};
    // The fields are placed without going through nx::Record, so an error in its writing code
    // cannot hide in the expected value.
    for (const auto &[field, bytes] : fields)
        nxt::putField(r, kLayout, field, bytes);
    return r;
}

} // namespace

// Qt Test runs the private slots as tests, and a slot whose name ends in _data supplies the rows
// for its namesake. The helpers above the slots section are plain methods, so they are not run as
// tests.
class TestPrenotazioni : public QObject
{
    Q_OBJECT
    std::unique_ptr<nxt::TestServices> t;

    // Finds a component by object name and type. A wrong name or a wrong type gives null, which
    // most callers dereference at once, so a renamed component shows up as a crash and not as a
    // failed comparison.
    template <typename T = QWidget>
    T *get(const char *name) { return frmPrenotazioni->findChild<T *>(QLatin1String(name)); }
    QComboBox *combo(const char *name) { return get<QComboBox>(name); }
    QString textOf(const QString &name)
    {
        // Going through lineEditOf lets one helper read plain edits and editable combos alike. It
        // does not suit labels; those are read through get<QLabel>.
        return nx::lineEditOf(frmPrenotazioni->findChild<QWidget *>(name))->text();
    }
    QString focusName()
    {
        // The focused widget can be an unnamed inner part of a component, such as the edit inside
        // a combo. In that case the parent's name is the one the tests know. With no focus at all
        // the result is an empty string.
        QWidget *f = QApplication::focusWidget();
        if (!f)
            return {};
        return f->objectName().isEmpty() ? f->parentWidget()->objectName() : f->objectName();
    }

    // The area shown and the year accepted.
    void openYear(const QString &year)
    {
        // Showing and activating the window comes first because the tests ask for the focused
        // widget, and Qt gives focus only within the active window.
        frmPrenotazioni->show();
        QApplication::setActiveWindow(frmPrenotazioni);
        // setText puts the text in as a paste would, past the handling of single keys, so
        // yearEntry can offer letters and blanks that typing would drop.
        frmPrenotazioni->panAvvio->txtAnno->setText(year);
        frmPrenotazioni->panAvvio->btnApriClick();
    }
    void fill(const Values &values)
    {
        // Components not named in the map keep their text, so a second call with a few entries
        // works as a change on top of filledCard(). The map is walked in key order, not in the
        // order it was written.
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            QWidget *w = frmPrenotazioni->findChild<QWidget *>(it.key());
            // On failure this macro returns from fill() only: the test is marked as failed, but
            // its remaining lines still run.
            QVERIFY2(w, qPrintable(it.key()));
            nx::setComponentValue(w, it.value());
        }
    }

private Q_SLOTS:
    // Runs before each test function, and again before each data row, so no card, archive file or
    // message is carried from one to the next.
    void init()
    {
        // The services have to be in place before the first window is built, so that windows find
        // the replacements and not the real thing from the start.
        t = std::make_unique<nxt::TestServices>();
        nx::createStartupWindows();
    }
    void cleanup()
    {
        // Reverse order of init: the windows go while the services they were built with still
        // exist.
        nx::destroyStartupWindows();
        t.reset();
    }

    // Covers the way in and the way out: the tile swaps the start window for this one, and Exit
    // swaps them back.
    void tileShowsTheYearPanel()
    {
        frmAvvio->show();
        frmAvvio->imgPrenotazioniClick();
        QVERIFY(frmPrenotazioni->isVisible());
        QVERIFY(!frmAvvio->isVisible());
        QCOMPARE(frmPrenotazioni->windowTitle(), QStringLiteral(" Noltrix - Prenotazione Veicoli"));
        QVERIFY(frmPrenotazioni->panAvvio->isVisible());
        QVERIFY(!frmPrenotazioni->panContainer->isVisible());
        // The proposed year comes from the test clock, not from the computer's date, so this keeps
        // passing in later years.
        QCOMPARE(frmPrenotazioni->panAvvio->txtAnno->text(), QStringLiteral("2026"));
        QCOMPARE(frmPrenotazioni->panAvvio->lblApri->text(), QStringLiteral("Indicare l'anno solare e premere Apri."));
        QVERIFY(!frmPrenotazioni->lblFile->isVisible());
        frmPrenotazioni->cmdEsciClick();
        QVERIFY(!frmPrenotazioni->isVisible());
        QVERIFY(frmAvvio->isVisible());
    }

    // The accepted form is exactly four digits. Each refused text but the empty one and "203" is
    // four characters long, so it gets past the field's length limit of 4 and is refused for its
    // content; " 202" also shows that blanks are not trimmed away first.
    void yearEntry_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("this year") << "2026" << true;
        // Accepted at this point, because only the form is looked at. Save refuses it later, when
        // it builds a date; see the row of the same name in saveRefusals_data.
        QTest::newRow("year 0000") << "0000" << true;
        QTest::newRow("three digits") << "203" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("pasted letter") << "20a4" << false;
        QTest::newRow("pasted path") << "../x" << false;
        QTest::newRow("blanks") << " 202" << false;
    }
    void yearEntry()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        openYear(typed);
        if (!accepted) {
            // The whole list is compared, so a second message would fail the test as well as a
            // missing one.
            QCOMPARE(t->messages.texts(), QStringList{nx::kYearWarning});
            QCOMPARE(t->messages.shown.first().kind, nx::MessageKind::Warning);
            QVERIFY(frmPrenotazioni->panAvvio->isVisible());
            QVERIFY(!frmPrenotazioni->panContainer->isVisible());
            QCOMPARE(QApplication::focusWidget(), frmPrenotazioni->panAvvio->txtAnno);
            // No path may be built from a refused text, so a new window still shows its initial
            // label here.
            QCOMPARE(frmPrenotazioni->lblFile->text(), QStringLiteral("FilePath"));
            return;
        }
        QVERIFY(t->messages.shown.isEmpty());
        // The archive is named after the year: "2026" gives 2026.car in the test folder.
        QCOMPARE(frmPrenotazioni->lblFile->text(), t->path(typed + ".car"));
        QCOMPARE(frmPrenotazioni->windowTitle(), " Noltrix - Prenotazione Veicoli anno " + typed);
        QCOMPARE(frmPrenotazioni->lblAnnoRit->text(), typed);
        QCOMPARE(frmPrenotazioni->lblAnnoRic->text(), typed);
        QVERIFY(!frmPrenotazioni->panAvvio->isVisible());
        QVERIFY(frmPrenotazioni->panContainer->isVisible());
        QCOMPARE(focusName(), QStringLiteral("txtGiornoRit"));
        // The archive is opened only by the commands that use it.
        QVERIFY(!QFile::exists(t->path(typed + ".car")));
    }

    void yearKeys()
    {
        // openYear is not used here, since it would replace the text and press the button, and
        // both are under test.
        frmPrenotazioni->show();
        QApplication::setActiveWindow(frmPrenotazioni);
        QLineEdit *year = frmPrenotazioni->panAvvio->txtAnno;
        year->clear();
        // Sent key by key: the letter, the blank and the comma are dropped, and 2, 0, 2, 5 remain.
        QCOMPARE(nxt::typeInto(year, "2a0 2,5"), QStringLiteral("2025"));
        nxt::sendKey(year, Qt::Key_Backspace, "\b");
        QCOMPARE(year->text(), QStringLiteral("202"));
        // Enter moves to "Apri" without pressing it; there Enter presses it.
        nxt::sendKey(year, Qt::Key_Return, "\r");
        QCOMPARE(QApplication::focusWidget(), frmPrenotazioni->panAvvio->btnApri);
        QVERIFY(t->messages.shown.isEmpty());
        // After the Backspace the field holds "202", so pressing the button ends in the year
        // warning; that is how the test can tell that the button was pressed.
        nxt::sendKey(frmPrenotazioni->panAvvio->btnApri, Qt::Key_Return, "\r");
        QCOMPARE(t->messages.texts(), QStringList{nx::kYearWarning});
    }

    // Showing the window resets the year panel and the title but leaves the card alone. Only
    // accepting a year clears the card and moves its year labels.
    void showingAgainKeepsTheCardUntilAYearIsAccepted()
    {
        openYear("2026");
        fill(filledCard());
        frmPrenotazioni->hide();
        // The clock moves to another year while the window is hidden, so the proposed year (2027)
        // and the card's own year (2026) can be told apart.
        t->clock.current = QDateTime(QDate(2027, 1, 2), QTime(8, 0));
        frmPrenotazioni->show();
        QCOMPARE(frmPrenotazioni->windowTitle(), QStringLiteral(" Noltrix - Prenotazione Veicoli"));
        QVERIFY(frmPrenotazioni->panAvvio->isVisible());
        QVERIFY(!frmPrenotazioni->panContainer->isVisible());
        QCOMPARE(frmPrenotazioni->panAvvio->txtAnno->text(), QStringLiteral("2027"));
        QCOMPARE(textOf("txtMarca"), QStringLiteral("Fiat"));
        // The card still belongs to the year it was filled in for, although the panel already
        // proposes the next one.
        QCOMPARE(frmPrenotazioni->lblAnnoRit->text(), QStringLiteral("2026"));
        frmPrenotazioni->panAvvio->btnApriClick();
        QCOMPARE(textOf("txtMarca"), QString());
        QCOMPARE(frmPrenotazioni->lblAnnoRit->text(), QStringLiteral("2027"));
    }

    void newKeepsTheYearAndTheBuiltTexts()
    {
        openYear("2026");
        fill(filledCard());
        // Marks a list row, so that the -1 expected below proves the mark was taken away and not
        // merely absent from the start.
        combo("txtOreRic")->setCurrentIndex(5);
        for (const char *built : {"lblDataRit", "lblOraRit", "lblDataRic", "lblOraRic"})
            get<QLabel>(built)->setText("x");
        // A position means the card is stored in the archive. New has to empty it, or the next
        // Save would overwrite record 4 instead of adding one.
        get<QLabel>("lblPosizione")->setText("4");
        frmPrenotazioni->cmdNuovoClick();
        for (const char *name : {"txtGiornoRit", "txtMeseRit", "txtGiornoRic", "txtMeseRic"})
            QCOMPARE(textOf(name), QString());
        for (const char *name : {"txtOreRit", "txtMinutiRit", "txtOreRic", "txtMinutiRic"}) {
            QCOMPARE(textOf(name), QStringLiteral("00"));
            // The text is "00" but no row is marked: New writes the text without choosing it from
            // the list.
            QCOMPARE(combo(name)->currentIndex(), -1);
        }
        for (int i = 0; i < kLayout.count; ++i)
            if (kLayout.at(i).kind == nx::FieldKind::Edit)
                QCOMPARE(textOf(QLatin1String(kLayout.at(i).component.data())), QString());
        // The "x" put in above is a marker. New leaves these hidden labels as they are, since Save
        // builds them afresh from the card.
        for (const char *built : {"lblDataRit", "lblOraRit", "lblDataRic", "lblOraRic"})
            QCOMPARE(get<QLabel>(built)->text(), QStringLiteral("x"));
        QCOMPARE(frmPrenotazioni->lblAnnoRit->text(), QStringLiteral("2026"));
        QCOMPARE(frmPrenotazioni->lblAnnoRic->text(), QStringLiteral("2026"));
        QCOMPARE(get<QLabel>("lblPosizione")->text(), QString());
        QCOMPARE(focusName(), QStringLiteral("txtGiornoRit"));
    }

    void saveWritesTheRecordByteForByte()
    {
        openYear("2026");
        fill(filledCard());
        // Row 2, counted from 0, is Marzo, the month already filled in, so only the mark changes
        // and not the text. The mark is what Save must drop below.
        combo("txtMeseRit")->setCurrentIndex(2);
        frmPrenotazioni->cmdSalvaClick();
        QCOMPARE(t->messages.texts(), QStringList{u"La scheda corrente è stata salvata in archivio."_qs});
        QCOMPARE(t->messages.shown.first().kind, nx::MessageKind::Information);
        // Compares the whole file, so it checks the length, the padding and the encoding at once.
        QCOMPARE(t->readFile("2026.car"), filledRecord());
        // Positions count from 1, and a record added to an empty archive becomes number 1.
        QCOMPARE(get<QLabel>("lblPosizione")->text(), QStringLiteral("1"));
        QCOMPARE(get<QLabel>("lblDataRit")->text(), QStringLiteral("05/03/2026"));
        QCOMPARE(get<QLabel>("lblOraRic")->text(), QStringLiteral("18:00"));
        // Save drops the list selections and keeps the texts.
        QCOMPARE(combo("txtMeseRit")->currentIndex(), -1);
        QCOMPARE(textOf("txtMeseRit"), QStringLiteral("Marzo"));
    }

    void loadSetsEveryComponent()
    {
        // An all-zero record goes first, so that reaching the last one is different from reaching
        // the first: the position shown must be 2.
        t->writeFile("2026.car", QByteArray(771, '\0') + filledRecord());
        openYear("2026");
        // Marks a day other than the stored "05", which loading has to replace.
        combo("txtGiornoRit")->setCurrentIndex(9);
        frmPrenotazioni->cmdUltimoClick();
        QVERIFY(t->messages.shown.isEmpty());
        const nx::Record r(kLayout, filledRecord());
        for (int i = 0; i < kLayout.count; ++i) {
            const QString name = QLatin1String(kLayout.at(i).component.data());
            QWidget *w = frmPrenotazioni->findChild<QWidget *>(name);
            // Fields of the layout are shown either in labels, such as the built dates, or in
            // edits and combos, and the two are read differently.
            const QString shown = qobject_cast<QLabel *>(w) ? static_cast<QLabel *>(w)->text() : textOf(name);
            QCOMPARE(shown, r.text(i));
            // The list marks the loaded value, whatever was marked before.
            if (auto *c = qobject_cast<QComboBox *>(w))
                QVERIFY2(c->currentIndex() == c->findText(r.text(i), Qt::MatchExactly | Qt::MatchCaseSensitive),
                         qPrintable(name));
        }
        QCOMPARE(textOf("txtConducente"), u"Nicolò Bianchi"_qs);
        QCOMPARE(get<QLabel>("lblPosizione")->text(), QStringLiteral("2"));
    }

    // The rows fix the order of the checks in Save: first the parts of dates and times, then the
    // required fields, then the month names, and last whether each date exists. Several rows hold
    // two faults at once, and the expected text names the one that must be reported first.
    void saveRefusals_data()
    {
        QTest::addColumn<Values>("changes");
        QTest::addColumn<QString>("year");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("focus");
        // The kinds are carried as int, so the test converts the recorded kind in the same way
        // before comparing. Missing or malformed entries give a Warning, dates that do not exist a
        // Plain box.
        const int warn = int(nx::MessageKind::Warning), plain = int(nx::MessageKind::Plain);
        const QString month = QStringLiteral("Attenzione: selezionare il mese dal menu a cascata.") + kValid;
        // An empty map stands for a freshly cleared card.
        QTest::newRow("fresh card") << Values{} << "2026" << warn
                                    << kMissing + "il giorno del ritiro del veicolo." << "txtGiornoRit";
        // A single digit is refused and not padded to "05", since the record and the built date
        // take the text as it stands.
        QTest::newRow("pickup day of one digit")
            << Values{{"txtGiornoRit", "5"}} << "2026" << warn
            << kMissing + "il giorno del ritiro del veicolo usando due cifre." << "txtGiornoRit";
        // A lone blank counts as missing, so the text is trimmed before this check.
        QTest::newRow("no pickup month") << Values{{"txtMeseRit", " "}} << "2026" << warn
                                         << kMissing + "il mese del ritiro del veicolo." << "txtMeseRit";
        // The hour is empty and the minutes are too short; the missing hour is reported first.
        QTest::newRow("no pickup hour") << Values{{"txtOreRit", ""}, {"txtMinutiRit", "3"}} << "2026" << warn
                                        << kMissing + "l'ora del ritiro del veicolo." << "txtOreRit";
        // The hour "9" is too short here, yet the missing minutes are reported: Save looks for
        // both parts being present before it looks at the length of either.
        QTest::newRow("no pickup minutes") << Values{{"txtOreRit", "9"}, {"txtMinutiRit", ""}} << "2026" << warn
                                           << kMissing + "i minuti dell'ora del ritiro del veicolo." << "txtMinutiRit";
        // With both parts present but short, the hour comes before the minutes.
        QTest::newRow("short pickup hour before short minutes")
            << Values{{"txtOreRit", "9"}, {"txtMinutiRit", "3"}} << "2026" << warn
            << kMissing + "l'ora del ritiro del veicolo usando due cifre." << "txtOreRit";
        QTest::newRow("short pickup minutes") << Values{{"txtMinutiRit", "3"}} << "2026" << warn
                                              << kMissing + "i minuti dell'ora del ritiro del veicolo usando due cifre."
                                              << "txtMinutiRit";
        QTest::newRow("no return day") << Values{{"txtGiornoRic", ""}} << "2026" << warn
                                       << kMissing + "il giorno della riconsegna del veicolo." << "txtGiornoRic";
        QTest::newRow("short return day") << Values{{"txtGiornoRic", "7"}} << "2026" << warn
                                          << kMissing + "il giorno della riconsegna del veicolo usando due cifre."
                                          << "txtGiornoRic";
        QTest::newRow("no return month") << Values{{"txtMeseRic", ""}} << "2026" << warn
                                         << kMissing + "il mese della riconsegna del veicolo." << "txtMeseRic";
        QTest::newRow("short return minutes")
            << Values{{"txtMinutiRic", "0"}} << "2026" << warn
            << kMissing + "i minuti dell'ora della riconsegna del veicolo usando due cifre." << "txtMinutiRic";
        // The dates and times come before the required fields.
        QTest::newRow("dates before required fields")
            << Values{{"txtGiornoRic", ""}, {"txtVeicolo", ""}, {"txtCliente", ""}} << "2026" << warn
            << kMissing + "il giorno della riconsegna del veicolo." << "txtGiornoRic";
        // Only blanks in the vehicle type count as missing, and the type is reported before the
        // customer, which is empty too.
        QTest::newRow("no vehicle type") << Values{{"txtVeicolo", "  "}, {"txtCliente", ""}} << "2026" << warn
                                         << kMissing + "il tipo di veicolo." << "txtVeicolo";
        QTest::newRow("no plate") << Values{{"txtTarga", ""}, {"txtCliente", ""}} << "2026" << warn
                                  << kMissing + "il numero di targa del veicolo." << "txtTarga";
        QTest::newRow("no customer") << Values{{"txtCliente", ""}} << "2026" << warn
                                     << kMissing + "il nome del Cliente." << "txtCliente";
        // Required fields before the month and date checks.
        QTest::newRow("required before month") << Values{{"txtMeseRit", "Marzx"}, {"txtModello", ""}} << "2026"
                                               << warn << kMissing + "il modello del veicolo." << "txtModello";
        // Five characters, like the real name, but not a month: the entry gets past the presence
        // check and is stopped by the month check.
        QTest::newRow("misspelt pickup month") << Values{{"txtMeseRit", "Marzx"}} << "2026" << warn << month
                                               << "txtMeseRit";
        QTest::newRow("misspelt return month") << Values{{"txtMeseRic", "Mar"}} << "2026" << warn << month
                                               << "txtMeseRic";
        // Day and month are both well formed, so only building the date shows the fault. Focus
        // goes to the day, not to the month.
        QTest::newRow("31 April") << Values{{"txtGiornoRit", "31"}, {"txtMeseRit", "Aprile"}} << "2026" << plain
                                  << "Attenzione: la data 31/04/2026 non esiste." + kValid << "txtGiornoRit";
        // 2025 is not a leap year. The same day in 2024 is saved by savesWithoutFurtherTests.
        QTest::newRow("29 February 2025") << Values{{"txtGiornoRit", "29"}, {"txtMeseRit", "Febbraio"}} << "2025"
                                          << plain << "Attenzione: la data 29/02/2025 non esiste." + kValid
                                          << "txtGiornoRit";
        QTest::newRow("return 31 June") << Values{{"txtGiornoRic", "31"}, {"txtMeseRic", "Giugno"}} << "2026" << plain
                                        << "Attenzione: la data 31/06/2026 non esiste." + kValid << "txtGiornoRic";
        // The map is empty because the card needs no change; saveRefusals fills it for this year
        // all the same, so the date check is reached.
        QTest::newRow("year 0000") << Values{} << "0000" << plain
                                   << "Attenzione: la data 05/03/0000 non esiste." + kValid << "txtGiornoRit";
        // Two characters satisfy the length check, so letters are noticed only when the date is
        // built, and they appear in the message as typed.
        QTest::newRow("day not a number") << Values{{"txtGiornoRit", "ab"}} << "2026" << plain
                                          << "Attenzione: la data ab/03/2026 non esiste." + kValid << "txtGiornoRit";
    }
    void saveRefusals()
    {
        QFETCH(Values, changes);
        QFETCH(QString, year);
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(QString, focus);
        // As long as one record but made of no valid fields, so that a write of any kind to the
        // archive would show.
        const QByteArray before = QByteArray(771, 'x');
        t->writeFile(year + ".car", before);
        openYear(year);
        // An empty map normally means a card just cleared by openYear. Year 0000 is the exception:
        // its row has no changes but needs a filled card.
        if (!changes.isEmpty() || year == "0000") {
            fill(filledCard());
            fill(changes);
        }
        frmPrenotazioni->cmdSalvaClick();
        QCOMPARE(t->messages.texts(), QStringList{text});
        QCOMPARE(int(t->messages.shown.first().kind), kind);
        // After a refusal the cursor must stand in the component the message is about.
        QCOMPARE(focusName(), focus);
        QCOMPARE(t->readFile(year + ".car"), before);
        // An empty position shows that the card is still not tied to a record, so a corrected card
        // would be added as a new one.
        QCOMPARE(get<QLabel>("lblPosizione")->text(), QString());
    }

    // Save writes the built times and dates into their labels as it goes, and a refusal does not
    // undo them. Here the pickup passes and the return, 31 April, fails at the last check.
    void builtTimesStayWhenALaterStepRefuses()
    {
        openYear("2026");
        fill(filledCard());
        fill({{"txtGiornoRic", "31"}, {"txtMeseRic", "Aprile"}});
        frmPrenotazioni->cmdSalvaClick();
        QCOMPARE(get<QLabel>("lblOraRit")->text(), QStringLiteral("09:30"));
        QCOMPARE(get<QLabel>("lblOraRic")->text(), QStringLiteral("18:00"));
        QCOMPARE(get<QLabel>("lblDataRit")->text(), QStringLiteral("05/03/2026"));
        // Even the date that was refused stays in its label, because the label is written before
        // the date is tested.
        QCOMPARE(get<QLabel>("lblDataRic")->text(), QStringLiteral("31/04/2026"));
    }

    // Cards that Save accepts, marking where its checks end.
    void savesWithoutFurtherTests_data()
    {
        QTest::addColumn<Values>("changes");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QByteArray>("pickupMonth");
        // 2024 is a leap year, so 29 February exists.
        QTest::newRow("29 February 2024") << Values{{"txtGiornoRit", "29"}, {"txtMeseRit", "Febbraio"}} << "2024"
                                          << QByteArray("Febbraio");
        // Save takes the month in any case it meets here and stores it as typed. Leaving the combo
        // is stricter: comboLeaveRules expects "marzo" to be cleared there. The row gets past that
        // because fill() sets the text directly.
        QTest::newRow("month in lower case") << Values{{"txtMeseRit", "marzo"}} << "2026" << QByteArray("marzo");
        // Pickup on 20/03/2026 and return on 07/01/2026: each date exists, and Save does not
        // compare the two.
        QTest::newRow("return before pickup") << Values{{"txtGiornoRit", "20"}, {"txtMeseRic", "Gennaio"}} << "2026"
                                              << QByteArray("Marzo");
    }
    void savesWithoutFurtherTests()
    {
        QFETCH(Values, changes);
        QFETCH(QString, year);
        QFETCH(QByteArray, pickupMonth);
        openYear(year);
        fill(filledCard());
        fill(changes);
        frmPrenotazioni->cmdSalvaClick();
        QCOMPARE(t->messages.texts(), QStringList{u"La scheda corrente è stata salvata in archivio."_qs});
        const QByteArray file = t->readFile(year + ".car");
        // Exactly one record, so the card was added once to a file that did not exist before.
        QCOMPARE(file.size(), 771);
        QCOMPARE(nx::Record(kLayout, file).text("pickupMonth"), QString::fromLatin1(pickupMonth));
    }

    // Whether Save adds or overwrites depends on the position label: empty means add at the end, a
    // number means replace that record.
    void appendThenOverwrite()
    {
        nx::Record other(kLayout);
        other.setText("make", "Lancia");
        // Two other records come first, so the new card must land at byte 2 * 771 = 1542 and an
        // overwrite at the wrong place would damage them.
        t->writeFile("2026.car", other.bytes() + other.bytes());
        openYear("2026");
        fill(filledCard());
        frmPrenotazioni->cmdSalvaClick();
        QCOMPARE(get<QLabel>("lblPosizione")->text(), QStringLiteral("3"));
        QCOMPARE(t->readFile("2026.car").mid(2 * 771), filledRecord());
        // Changes one component and leaves the position at 3, which makes the next Save an
        // overwrite with its own message.
        fill({{"txtMarca", "Alfa Romeo"}});
        frmPrenotazioni->cmdSalvaClick();
        QCOMPARE(t->messages.texts().last(),
                 QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
        const QByteArray file = t->readFile("2026.car");
        // Still three records, 2313 bytes: the second Save added nothing.
        QCOMPARE(file.size(), 3 * 771);
        QCOMPARE(file.left(2 * 771), other.bytes() + other.bytes());
        QCOMPARE(nx::Record(kLayout, file.mid(2 * 771)).text("make"), QStringLiteral("Alfa Romeo"));
        QCOMPARE(get<QLabel>("lblPosizione")->text(), QStringLiteral("3"));
    }

    void archiveFailureIsAnErrorBox()
    {
        // A folder that bears the archive's name makes opening the file fail on any platform, with
        // no need to change permissions.
        QDir(t->folder.folder).mkdir("2026.car");
        openYear("2026");
        fill(filledCard());
        frmPrenotazioni->cmdSalvaClick();
        QCOMPARE(t->messages.texts(), QStringList{nx::kArchiveFailure});
        QCOMPARE(t->messages.shown.first().kind, nx::MessageKind::Error);
        // After a failed write the card keeps its contents and gets no position, so the operator
        // can try Save again.
        QCOMPARE(get<QLabel>("lblPosizione")->text(), QString());
        QCOMPARE(textOf("txtMarca"), QStringLiteral("Fiat"));
        // Reading meets the same obstacle as writing and must report it with the same kind of box.
        frmPrenotazioni->cmdPrimoClick();
        QCOMPARE(t->messages.shown.last().kind, nx::MessageKind::Error);
    }

    // On leaving a combo, a text that is not one of its entries is cleared. The day needs two
    // digits from 01 to 31, hours run from 00 to 23 and minutes to 59.
    void comboLeaveRules_data()
    {
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");
        QTest::newRow("day 1") << "txtGiornoRit" << "1" << "";
        QTest::newRow("day 01") << "txtGiornoRit" << "01" << "01";
        QTest::newRow("day 31") << "txtGiornoRic" << "31" << "31";
        QTest::newRow("day 32") << "txtGiornoRit" << "32" << "";
        QTest::newRow("day 00") << "txtGiornoRic" << "00" << "";
        // Blanks around the month are ignored for the comparison but stay in the text. The next
        // rows show that upper and lower case do count.
        QTest::newRow("month with blanks") << "txtMeseRic" << " Marzo " << " Marzo ";
        QTest::newRow("month Marzo") << "txtMeseRit" << "Marzo" << "Marzo";
        QTest::newRow("month marzo") << "txtMeseRit" << "marzo" << "";
        QTest::newRow("month MARZO") << "txtMeseRic" << "MARZO" << "";
        QTest::newRow("hour 00") << "txtOreRit" << "00" << "00";
        QTest::newRow("hour 23") << "txtOreRic" << "23" << "23";
        QTest::newRow("hour 24") << "txtOreRit" << "24" << "";
        QTest::newRow("minutes 59") << "txtMinutiRit" << "59" << "59";
        QTest::newRow("minutes 60") << "txtMinutiRic" << "60" << "";
    }
    void comboLeaveRules()
    {
        QFETCH(QString, combo);
        QFETCH(QString, text);
        QFETCH(QString, kept);
        openYear("2026");
        QComboBox *c = frmPrenotazioni->findChild<QComboBox *>(combo);
        // The rule runs when focus leaves, so the combo must have it first; the check after the
        // next line makes sure that it does.
        c->setFocus();
        nx::setComponentValue(c, text);
        QCOMPARE(QApplication::focusWidget() == c || QApplication::focusWidget()->parentWidget() == c, true);
        get("txtMarca")->setFocus();
        QCOMPARE(c->currentText(), kept);
        // The frame is named after its combo with the first three letters replaced: txtGiornoRit
        // has effGiornoRit. It must be hidden once focus has moved on.
        QVERIFY(!get("eff" + QByteArray(combo.mid(3).toLatin1()))->isVisible());
    }

    void combosSwallowTypedCharacters()
    {
        openYear("2026");
        for (const char *name : {"txtGiornoRit", "txtMeseRit", "txtOreRic", "txtMinutiRic"}) {
            QComboBox *c = combo(name);
            // The text is set directly, because typing cannot put it there. For the month "12" is
            // no entry, which does no harm as focus never leaves the combo through the rule under
            // test.
            nx::setComponentValue(c, "12");
            QCOMPARE(nxt::typeInto(c, "3a "), QStringLiteral("12"));
            // Puts the cursor behind the last character, so that Backspace removes the "2" and
            // leaves "1".
            c->lineEdit()->end(false);
            nxt::sendKey(c, Qt::Key_Backspace, "\b");
            QCOMPARE(c->currentText(), QStringLiteral("1"));
            // Down is swallowed too: the list stays where it was.
            const int marked = c->currentIndex();
            nxt::sendKey(c, Qt::Key_Down, "");
            QCOMPARE(c->currentIndex(), marked);
            QCOMPARE(c->currentText(), QStringLiteral("1"));
            // The number of entries follows from the name: 12 months, 31 days, 24 hours, 60
            // minutes.
            QCOMPARE(c->count(), QString(name).contains("Mese") ? 12 : QString(name).contains("Giorno") ? 31
                                 : QString(name).contains("Ore")                                 ? 24
                                                                                                 : 60);
        }
        // Enter goes on along the ring.
        nxt::sendKey(combo("txtMinutiRic"), Qt::Key_Return, "\r");
        // From the last return entry the ring closes on the first pickup entry.
        QCOMPARE(focusName(), QStringLiteral("txtGiornoRit"));
        nxt::sendKey(combo("txtMinutiRit"), Qt::Key_Return, "\r");
        // The pickup time leads to the vehicle and customer fields, and the return comes after the
        // additional driver, so the ring does not go from pickup straight to return.
        QCOMPARE(focusName(), QStringLiteral("txtVeicolo"));
        nxt::sendKey(get("txtConducente"), Qt::Key_Return, "\r");
        QCOMPARE(focusName(), QStringLiteral("txtGiornoRic"));
    }

    // Both fields turn letters into capitals while typing. For the plate, the leading blank
    // vanishes at once, "ab" becomes "AB", the blank after it is trimmed before the "1" arrives,
    // and the result is "AB12".
    void plateAndTaxCodeInUpperCase()
    {
        openYear("2026");
        // Trimmed after every key: a blank typed at the end goes at once.
        QCOMPARE(nxt::typeInto(get("txtTarga"), " ab 12"), QStringLiteral("AB12"));
        QCOMPARE(nxt::typeInto(get("txtCodFisc"), "rss"), QStringLiteral("RSS"));
    }

    void currentDateAndTimeInAnotherYear()
    {
        // A leap day on the clock with an archive of 2025: the button copies day, month, hour and
        // minutes but not the year, so the card ends up with a date that does not exist.
        t->clock.current = QDateTime(QDate(2024, 2, 29), QTime(7, 5));
        openYear("2025");
        fill(filledCard());
        frmPrenotazioni->impRitiroClick();
        QCOMPARE(textOf("txtGiornoRit"), QStringLiteral("29"));
        QCOMPARE(textOf("txtMeseRit"), QStringLiteral("Febbraio"));
        QCOMPARE(textOf("txtOreRit"), QStringLiteral("07"));
        QCOMPARE(textOf("txtMinutiRit"), QStringLiteral("05"));
        // The text is written without marking the list entry, as New does with the hours.
        QCOMPARE(combo("txtMeseRit")->currentIndex(), -1);
        QCOMPARE(frmPrenotazioni->lblAnnoRit->text(), QStringLiteral("2025"));
        // The pickup button leaves the return side as filledCard() set it.
        QCOMPARE(textOf("txtGiornoRic"), QStringLiteral("07"));
        frmPrenotazioni->cmdSalvaClick();
        QCOMPARE(t->messages.texts(), QStringList{"Attenzione: la data 29/02/2025 non esiste." + kValid});
        // The refusal comes before the archive is opened, so not even an empty file is left
        // behind.
        QVERIFY(!QFile::exists(t->path("2025.car")));

        t->clock.current = QDateTime(QDate(2025, 12, 1), QTime(23, 59));
        frmPrenotazioni->impRiconsegnaClick();
        QCOMPARE(textOf("txtMeseRic"), QStringLiteral("Dicembre"));
        QCOMPARE(textOf("txtOreRic"), QStringLiteral("23"));
    }

    // The component lists are in the order of the map's values, since the test compares them as
    // ordered lists.
    void pickerMapsWriteTheirComponents_data()
    {
        QTest::addColumn<bool>("customer");
        QTest::addColumn<QStringList>("components");
        QTest::newRow("customer") << true
                                  << QStringList{"txtCliente", "txtCodFisc", "txtRecapito", "txtTelCel",
                                                 "txtConducente"};
        QTest::newRow("vehicle") << false
                                 << QStringList{"txtVeicolo", "txtMarca", "txtModello", "txtColore",
                                                "txtAlimentazione", "txtTarga"};
    }
    void pickerMapsWriteTheirComponents()
    {
        QFETCH(bool, customer);
        QFETCH(QStringList, components);
        std::vector<nx::CopyMap> maps = customer ? TfrmTrovaClienti::copyMaps() : TfrmTrovaFlotta::copyMaps();
        const nx::LayoutView source = customer ? nx::kCustomerLayout.view() : nx::kVehicleLayout.view();
        // Ties the maps to the layout of the picked record; it comes before the maps are looked up
        // and applied.
        nx::bindCopyMaps(maps, source);
        // Blanks around the tag are ignored, while the capital letter in the next lookup must find
        // nothing.
        const nx::CopyMap *map = nx::mapForTag(maps, QStringLiteral(" prenotazioni "));
        QVERIFY(map);
        QVERIFY(!nx::mapForTag(maps, QStringLiteral("Prenotazioni")));
        QStringList written;
        for (const nx::CopyValue &v : map->values) {
            written << v.component;
            QCOMPARE(v.kind, nx::FieldKind::Edit);
        }
        QCOMPARE(written, components);
        QCOMPARE(nx::copyMapProblems(*map, map->window()), QStringList{});

        // A stored booking changed by a pick: the next Save overwrites it.
        t->writeFile("2026.car", filledRecord());
        openYear("2026");
        frmPrenotazioni->cmdPrimoClick();
        nx::Record r(source);
        // Each source field gets a text of its own, v0, v1 and so on, so a copied value can be
        // recognised as coming from the pick.
        for (int i = 0; i < source.count; ++i)
            r.setText(i, QStringLiteral("v%1").arg(i));
        nx::applyCopyMap(*map, map->window(), r.bytes().constData(), source, 7);
        // Picking changes the card but not which booking it is: position 1 stays, and the Save
        // below replaces that record.
        QCOMPARE(get<QLabel>("lblPosizione")->text(), QStringLiteral("1"));
        for (int i = 0; i < kLayout.count; ++i) {
            const QString name = QLatin1String(kLayout.at(i).component.data());
            // Skips the components the pick should have changed; the remaining edits must still
            // show the stored booking.
            if (components.contains(name) || kLayout.at(i).kind != nx::FieldKind::Edit)
                continue;
            QCOMPARE(textOf(name), nx::Record(kLayout, filledRecord()).text(i));
        }
        frmPrenotazioni->cmdSalvaClick();
        const QByteArray file = t->readFile("2026.car");
        QCOMPARE(file.size(), 771);
        const QString first = components.first();
        QCOMPARE(nx::Record(kLayout, file).text(kLayout.indexOfComponent(first.toStdString())), textOf(first));
        // Without this the previous comparison would also hold if the pick had changed nothing,
        // since file and screen would then agree on the old text.
        QVERIFY(textOf(first).startsWith(u'v'));
    }

    void cardPrintsTheBooking()
    {
        openYear("2026");
        fill(filledCard());
        // The report is taken from the screen without saving first, so an unsaved card can be
        // printed.
        const nx::Report report = frmPrenotazioni->card().prepared();
        QCOMPARE(report.text("txtTitolo"), QStringLiteral("SCHEDA PRENOTAZIONE VEICOLO"));
        QCOMPARE(report.text("txtCampo01"), QStringLiteral("05 Marzo 2026"));
        QCOMPARE(report.text("txtCampo02"), QStringLiteral("09:30"));
        QCOMPARE(report.text("txtCampo14"), QStringLiteral("07 Marzo 2026"));
        QCOMPARE(report.text("txtCampo15"), QStringLiteral("18:00"));
        QVERIFY(!report.contains("txtCampo19"));
        const QString path = t->path("scheda.pdf");
        report.exportPdf(path);
        QCOMPARE(nxt::pdfPageCount(path), 1);
        // Runs of blanks and line breaks become single blanks, so an expected sentence matches
        // even where the page wraps it.
        const QString text = nxt::pdfText(path).simplified();
        const QStringList expected = {
            "SCHEDA PRENOTAZIONE VEICOLO", "Data ritiro veicolo: 05 Marzo 2026", "Ora ritiro veicolo: 09:30",
            "Tipo veicolo: Autovettura", "Marca: Fiat", "Modello: Panda", "Colore: Bianco",
            "Alimentazione: Benzina", "Targa: AB123CD", "Cognome e nome Cliente: Rossi & C. <srl>",
            "Codice fiscale: RSSMRA80A01H501U", "Recapito preferenziale: 06 1234567",
            "Tel. cellulare: 333 1234567", u"Conducente supplementare: Nicolò Bianchi"_qs,
            "Data riconsegna veicolo: 07 Marzo 2026", "Ora riconsegna veicolo: 18:00",
            "La presente scheda di prenotazione veicolo ha carattere soltanto informativo e non sostituisce in alcun "
            "modo il Contratto di noleggio di autoveicolo senza conducente sottoscritto a parte dal Cliente.",
            "TRATTAMENTO DEI DATI PERSONALI", "D. Lgs. 30 giugno 2003, n. 196",
            "Firma del Cliente per accettazione.", "Stampa eseguita in data 12/12/2026 alle ore 10:30:00"};
        // The failure text carries the whole extracted page, as a bare "not found" would not show
        // what was printed instead.
        for (const QString &e : expected)
            QVERIFY2(text.contains(e), qPrintable(e + "\n---\n" + text));
        // The privacy paragraph ends on the page, whole.
        QVERIFY(text.contains("commesse durante il noleggio."));
    }

    void emptyCardPrintsEmptyValues()
    {
        openYear("2026");
        const nx::Report report = frmPrenotazioni->card().prepared();
        // Day, month and year are joined with blanks: two empty parts leave two blanks before
        // 2026. The hours differ, since a cleared card holds "00" in them.
        QCOMPARE(report.text("txtCampo01"), QStringLiteral("  2026"));
        QCOMPARE(report.text("txtCampo02"), QStringLiteral("00:00"));
        QCOMPARE(report.text("txtCampo09"), QString());
        // Makes the print service decline, so the command must cope with a print that is not
        // carried out. It is still counted as one call.
        t->print.accept = false;
        frmPrenotazioni->cmdStampaClick();
        QCOMPARE(t->print.calls, 1);
        frmPrenotazioni->cmdAnteprimaClick();
        // Counts over the whole test, so Print opened no modal window and the preview opened
        // exactly one.
        QCOMPARE(t->modal.shown.size(), 1);
    }

    void hints_data()
    {
        QTest::addColumn<QString>("component");
        QTest::addColumn<QString>("hint");
        QTest::newRow("yearly") << "cmdRiepAnnuale" << "Visualizza il riepilogo annuale delle prenotazioni veicoli.";
        QTest::newRow("monthly") << "cmdRiepMensile" << "Visualizza il riepilogo mensile delle prenotazioni veicoli.";
        QTest::newRow("daily") << "cmdRiepGiornaliero"
                               << "Visualizza il riepilogo giornaliero delle prenotazioni veicoli.";
        QTest::newRow("export") << "cmdEsporta" << "Esporta le schede in archivio in un file di Microsoft Excel.";
        QTest::newRow("pickup now") << "impRitiro" << "Inserisci la data e l'ora corrente.";
        QTest::newRow("return now") << "impRiconsegna" << "Inserisci la data e l'ora corrente.";
        QTest::newRow("customer") << "impCliente" << "Importa i dati dall'archivio anagrafico dei Clienti.";
        QTest::newRow("vehicle") << "impVeicolo" << "Importa i dati dalla Flotta Automezzi.";
        QTest::newRow("tax code") << "btnCodFisc" << "Controlla il codice fiscale.";
    }
    void hints()
    {
        QFETCH(QString, component);
        QFETCH(QString, hint);
        QWidget *w = frmPrenotazioni->findChild<QWidget *>(component);
        QVERIFY(w);
        // The event is sent straight to the component, so the test depends neither on the mouse
        // nor on the window being shown.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(w, &enter);
        QCOMPARE(get<QLabel>("panInfo")->text(), hint);
    }

    void componentsAndLengths()
    {
        for (int i = 0; i < kLayout.count; ++i) {
            const nx::FieldDef &f = kLayout.at(i);
            const QString name = QLatin1String(f.component.data());
            QWidget *w = frmPrenotazioni->findChild<QWidget *>(name);
            QVERIFY2(w, qPrintable(name));
            if (f.kind == nx::FieldKind::Edit || f.kind == nx::FieldKind::Combo) {
                // The edit's limit equals the field's capacity in the record, so typing cannot
                // produce a text too long to store.
                QCOMPARE(nx::lineEditOf(w)->maxLength(), f.capacity);
                QVERIFY2(frmPrenotazioni->findChild<QFrame *>("eff" + name.mid(3)), qPrintable(name));
            }
        }
        QCOMPARE(frmPrenotazioni->panAvvio->txtAnno->maxLength(), 4);
        QVERIFY(frmPrenotazioni->panAvvio->txtAnno->font().bold());
        QCOMPARE(frmPrenotazioni->panAvvio->btnApri->text(), QStringLiteral("Apri"));
        // isHidden() asks whether the label itself was hidden. isVisible() would be false for each
        // component here, as this test does not show the window.
        for (const char *hidden : {"lblDataRit", "lblOraRit", "lblDataRic", "lblOraRic"})
            QVERIFY(get<QLabel>(hidden)->isHidden());
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the generated moc
// code has to be included below, after the class.
NX_TEST_MAIN(TestPrenotazioni)

} // namespace tst_prenotazioni

#include "tst_prenotazioni.moc"
