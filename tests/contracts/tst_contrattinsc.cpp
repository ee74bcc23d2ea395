/*
 * Drives the real contract editor through its click handlers and checks what a user or the disk
 * would see: messages, component texts, focus, the position label and the bytes of the year's
 * archive. Each test gets fresh services and fresh windows from init, usually prepares files in
 * the test folder, opens a year through the year panel and then runs a command. The archive is a
 * plain run of 5080-byte records, and the position label decides whether a save appends or
 * overwrites. Expected records come from the contract fixture, built without the editor, so that
 * saving and loading are checked against independent bytes.
 */
#include "common/widgets/CommandArt.h"
#include "common/windows/CopyMap.h"
#include "common/widgets/FieldKit.h"
#include "common/storage/IniFile.h"
#include "common/widgets/Picture.h"
#include "common/windows/RecordEditor.h"
#include "common/output/RtfWriter.h"
#include "common/windows/YearPanel.h"
#include "contracts/ContractFixture.h"
#include "contracts/ImpPrenotazioni.h"
#include "bookings/BookingRecord.h"
#include "customers/CustomerRecord.h"
#include "customers/TrovaClienti.h"
#include "fleet/TrovaFlotta.h"
#include "fleet/VehicleRecord.h"
#include "ratecard/RateRecord.h"
#include "ratecard/TrovaTariffa.h"
#include "dialogs/AllegaCartella.h"
#include "shell/Avvio.h"
#include "dialogs/Numerazione.h"
#include "shell/StartupWindows.h"
#include "support/TestMain.h"
#include "support/TestServices.h"
#include "support/Typing.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTest>

namespace tst_contrattinsc {

namespace {

using Values = QMap<QString, QString>;
using nxt::kContract;

// Ends in a blank because the rows of saveRefusals_data append what is missing.
const QString kMissing = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ");
const QString kBadDate = QStringLiteral("Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda "
                                        "è necessario indicare una data valida nel formato gg/mm/anno.");
const QString kInserted = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString kSaved = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
// Completed in dayCount_data with "inizio noleggio." or "fine noleggio.".
const QString kDaysMissing =
    QStringLiteral("Attenzione: per poter effettuare il calcolo dei giorni è necessario indicare la data di ");
const QString kRiepilogo = QStringLiteral("\n\r\n\rPer poter visualizzare il riepilogo è necessario indicare ");

// The order has to match the list of expected texts in tileShowsTheYearPanelWithTheDefaults, which
// is compared index by index.
const char *const kDefaultComponents[] = {"txtDitta", "txtLuogo", "txtSedeRit", "txtSedeRic", "txtForo",
                                          "txtPrivacy"};

} // namespace

// Qt Test calls init and cleanup around each test and around each data row, so no row sees the
// files, messages or card of the one before.
class TestContrattiNSC : public QObject
{
    Q_OBJECT
    std::unique_ptr<nxt::TestServices> t;

    QString shown(const QString &name) { return nxt::shown(frmContrattiNSC, name); }
    // A failing QVERIFY2 returns from this helper only. The test is marked as failed, but its body
    // goes on after the call.
    void put(const Values &values)
    {
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            QWidget *w = frmContrattiNSC->findChild<QWidget *>(it.key());
            QVERIFY2(w, qPrintable(it.key()));
            nx::setComponentValue(w, it.value());
        }
    }
    // Gives an empty string when nothing has the focus.
    QString focusName()
    {
        QWidget *f = QApplication::focusWidget();
        if (!f)
            return {};
        // A focused widget without a name is reported under its parent's name, so an inner edit
        // counts as the component that holds it.
        return f->objectName().isEmpty() ? f->parentWidget()->objectName() : f->objectName();
    }
    // Holds the number of the record on the card, counted from 1, and is empty for a contract not
    // yet in the archive. Tests write a number into it to see whether a command keeps or clears
    // it.
    QLabel *position() { return frmContrattiNSC->findChild<QLabel *>(QStringLiteral("lblPosizione")); }
    // The year is set as text and not typed, so values that the keyboard might not let through
    // still reach the check behind Apri. The window is made active first because the focus checks
    // depend on it.
    void openYear(const QString &year)
    {
        frmContrattiNSC->show();
        QApplication::setActiveWindow(frmContrattiNSC);
        frmContrattiNSC->panAvvio->txtAnno->setText(year);
        frmContrattiNSC->panAvvio->btnApriClick();
    }
    // Writes the two settings that New combines into a contract number. Start and flag go in
    // exactly as given, blanks and letter case included, since both matter to the tests. Call it
    // before cmdNuovoClick, which reads the settings at that moment.
    void numbering(const QString &start, const QString &flag)
    {
        t->writeFile("Noltrix.ini", ("[Numerazione Contratti NSC]\nInizio=" + start + "\nIndicazione Anno Solare="
                                     + flag + "\n")
                                        .toUtf8());
    }

private Q_SLOTS:
    void init()
    {
        // The services go up before the windows and, in cleanup, come down after them, so no
        // window exists without them.
        t = std::make_unique<nxt::TestServices>();
        nx::createStartupWindows();
    }
    void cleanup()
    {
        nx::destroyStartupWindows();
        t.reset();
    }

    void tileShowsTheYearPanelWithTheDefaults()
    {
        // The settings have to be in place before the tile is clicked, because the defaults are
        // read as the editor opens.
        t->writeFile("Noltrix.ini", u"[Contratti NSC]\nDitta=Rossi Noleggi\nLuogo=Roma\nSede Ritiro=Via Appia 1\n"
                                    u"Sede Riconsegna=Via Aurelia 2\nForo=Tribunale di Roma\nTitolare Privacy=Mario "
                                    u"Rossi\n"_qs.toUtf8());
        frmAvvio->show();
        frmAvvio->imgContrattiClick();
        QApplication::setActiveWindow(frmContrattiNSC);
        QVERIFY(frmContrattiNSC->isVisible());
        QVERIFY(!frmAvvio->isVisible());
        QCOMPARE(frmContrattiNSC->windowTitle(), QStringLiteral(" Noltrix - Contratti di autonoleggio senza conducente"));
        QVERIFY(frmContrattiNSC->panAvvio->isVisible());
        QVERIFY(!frmContrattiNSC->panContainer->isVisible());
        QCOMPARE(frmContrattiNSC->panAvvio->txtAnno->text(), QStringLiteral("2026"));
        QCOMPARE(frmContrattiNSC->panAvvio->lblApri->text(), QStringLiteral("Indicare l'anno solare e premere Apri."));
        QCOMPARE(QApplication::focusWidget(), frmContrattiNSC->panAvvio->txtAnno);
        const QStringList expected = {"Rossi Noleggi", "Roma", "Via Appia 1", "Via Aurelia 2", "Tribunale di Roma",
                                      "Mario Rossi"};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(shown(kDefaultComponents[i]), expected.at(i));
        // An amount without a value reads "0,00" and is not left empty.
        QCOMPARE(shown("txtImporto"), QStringLiteral("0,00"));

        // Apri clears the card without numbering it, and touches no file.
        frmContrattiNSC->panAvvio->btnApriClick();
        QCOMPARE(frmContrattiNSC->windowTitle(),
                 QStringLiteral(" Noltrix - Contratti di autonoleggio senza conducente anno 2026"));
        // The archive's name is the year with the extension nsc, in the test folder.
        QCOMPARE(frmContrattiNSC->lblFile->text(), t->path("2026.nsc"));
        QVERIFY(frmContrattiNSC->panContainer->isVisible());
        // Number and date stay empty here, which sets Apri apart from New: only New proposes them.
        QCOMPARE(shown("txtNumContratto"), QString());
        QCOMPARE(shown("txtData"), QString());
        QCOMPARE(shown("txtDitta"), QStringLiteral("Rossi Noleggi"));
        QCOMPARE(focusName(), QStringLiteral("txtCliente"));
        // The archive is created by the first save and not by opening its year.
        QVERIFY(!QFile::exists(t->path("2026.nsc")));
    }

    // Each row breaks the rule of four digits in its own way: "203" and the empty text are too
    // short, while "20a4" and " 202" have four characters but not four digits.
    void yearRefusals_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("three digits") << "203";
        QTest::newRow("empty") << "";
        QTest::newRow("pasted letter") << "20a4";
        QTest::newRow("blank in front") << " 202";
    }
    void yearRefusals()
    {
        QFETCH(QString, typed);
        openYear(typed);
        // Comparing the whole list also proves that there was one message and no second one.
        QCOMPARE(t->messages.texts(), QStringList{nx::kYearWarning});
        QCOMPARE(t->messages.shown.first().kind, nx::MessageKind::Warning);
        QVERIFY(frmContrattiNSC->panAvvio->isVisible());
        QVERIFY(!frmContrattiNSC->panContainer->isVisible());
        QCOMPARE(QApplication::focusWidget(), frmContrattiNSC->panAvvio->txtAnno);
    }

    // With no archive on disk, the save has to create it and number the contract 1. The file is
    // compared whole, so a header, a trailer or a single stray byte between fields would fail the
    // test.
    void saveWritesTheHandBuiltRecord()
    {
        openYear("2026");
        nxt::fillFullContract(frmContrattiNSC);
        frmContrattiNSC->cmdSalvaClick();
        QCOMPARE(t->messages.texts(), QStringList{kInserted});
        QCOMPARE(t->messages.shown.first().kind, nx::MessageKind::Information);
        QCOMPARE(t->readFile("2026.nsc"), nxt::contractRecord());
        QCOMPARE(position()->text(), QStringLiteral("1"));
    }

    void loadSetsEveryComponent()
    {
        // A zeroed record goes in front, so Last has to find the second one at offset 5080.
        // Reading from the start of the file would show an empty card.
        t->writeFile("2026.nsc", QByteArray(5080, '\0') + nxt::contractRecord());
        openYear("2026");
        frmContrattiNSC->cmdUltimoClick();
        QVERIFY(t->messages.shown.isEmpty());
        const nx::Record r(kContract, nxt::contractRecord());
        for (int i = 0; i < kContract.count; ++i) {
            // The flag is shown as a check box, so its stored text cannot be compared directly.
            // The fixture stores "Sì", hence "checked".
            const QString expected = kContract.at(i).kind == nx::FieldKind::Flag ? "checked" : r.text(i);
            QCOMPARE(shown(nxt::componentName(i)), expected);
        }
        // The loop takes its expected texts from Record. These two literals check the Windows-1252
        // decoding on their own: byte F2 is ò and byte 80 is €.
        QCOMPARE(shown("txtCliente"), u"Bianchi Nicolò"_qs);
        QCOMPARE(shown("txtAssicurazioni"), u"RCA con franchigia di 500 €"_qs);
        QCOMPARE(position()->text(), QStringLiteral("2"));
    }

    // Showing a contract sets the list fields' texts and marks each value's
    // entry where the list holds it, whatever was marked before, so that a
    // step of the keys or the wheel goes to its neighbour; New clears them.
    void loadingMarksTheLoadedEntries()
    {
        t->writeFile("2026.nsc", nxt::contractRecord());
        openYear("2026");
        const nx::Record r(kContract, nxt::contractRecord());
        const char *const lists[] = {"txtProvRes", "txtProvNasc", "txtVeicolo", "txtAlimentazione", "txtTariffa",
                                     "txtLivello"};
        // Counts the values that are found in their lists, for the check after the loop.
        int inList = 0;
        for (const char *name : lists) {
            auto *combo = frmContrattiNSC->findChild<QComboBox *>(QLatin1String(name));
            QVERIFY2(combo && combo->count() > 0, name);
            // Marks the last entry everywhere before loading, so that an index the load fails to
            // update shows up as a wrong one.
            combo->setCurrentIndex(combo->count() - 1);
        }
        frmContrattiNSC->cmdPrimoClick();
        for (const char *name : lists) {
            auto *combo = frmContrattiNSC->findChild<QComboBox *>(QLatin1String(name));
            const QString value = r.text(kContract.indexOfComponent(name));
            QCOMPARE(combo->currentText(), value);
            // findText gives -1 for a value that is not in the list, so the same line covers both
            // cases: the entry is marked, or no entry is.
            QCOMPARE(combo->currentIndex(), combo->findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive));
            inList += combo->currentIndex() >= 0;
        }
        // If all six values were missing from their lists, the loop would pass by comparing -1
        // with -1 and prove nothing about marking.
        QVERIFY2(inList > 0, "no value of the fixture is in its list");
        frmContrattiNSC->cmdNuovoClick();
        for (const char *name : lists)
            QCOMPARE(frmContrattiNSC->findChild<QComboBox *>(QLatin1String(name))->currentIndex(), -1);
    }

    // The extended contract is a text document to finish, the logo a picture.
    void commandPictures_data()
    {
        QTest::addColumn<QString>("command");
        // The addresses travel as void * because a data column needs a type that Qt's meta-type
        // system knows.
        QTest::addColumn<void *>("art");
        QTest::newRow("Esteso") << "cmdWord" << reinterpret_cast<void *>(&nx::art::cmdDocumento);
        QTest::newRow("Logo") << "btnLogo" << reinterpret_cast<void *>(&nx::art::cmdImmagine);
        QTest::newRow("Stampa") << "cmdStampa" << reinterpret_cast<void *>(&nx::art::cmdStampa);
    }
    void commandPictures()
    {
        QFETCH(QString, command);
        QFETCH(void *, art);
        auto *picture = frmContrattiNSC->findChild<nx::Picture *>(command);
        QVERIFY(picture);
        // Compares addresses, so the picture has to use that very drawing and not merely one that
        // looks the same.
        QCOMPARE(reinterpret_cast<void *>(picture->art()), art);
    }

    // Only the exact texts "Sì" and "No" change the box. The other rows store something else and
    // expect the state from before the load, so each needs a starting state that a wrong reading
    // would alter.
    void flagLoadsOnlyFromSiOrNo_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("after");
        QTest::newRow("Sì") << QByteArray("S\xEC") << false << true;
        QTest::newRow("No") << QByteArray("No") << true << false;
        QTest::newRow("si kept ticked") << QByteArray("si") << true << true;
        QTest::newRow("Si kept unticked") << QByteArray("Si") << false << false;
        QTest::newRow("empty kept ticked") << QByteArray() << true << true;
    }
    void flagLoadsOnlyFromSiOrNo()
    {
        QFETCH(QByteArray, stored);
        QFETCH(bool, before);
        QFETCH(bool, after);
        t->writeFile("2026.nsc", nxt::contractRecord({{"toBeSettledFlag", stored}}));
        openYear("2026");
        auto *box = frmContrattiNSC->findChild<QCheckBox *>(QStringLiteral("chkDaSaldare"));
        // Set after Apri, which clears the card, and before First, so that the load meets the
        // state the row asks for.
        box->setChecked(before);
        frmContrattiNSC->cmdPrimoClick();
        QCOMPARE(box->isChecked(), after);
    }

    // The number is the start, or 1 when it is blank, plus the records in the archive: 100 and 12
    // records give 112, " 7 " and 3 records give 10. The year is appended only when the flag is
    // exactly "Sì". It is the clock's year and not the archive's, so the 2024 archive still gives
    // "112/2026".
    void newProposesTheNumber_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<int>("records");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("number");
        QTest::newRow("nothing set, empty archive") << "" << "" << 0 << "2026" << "1";
        QTest::newRow("100, year, 12 records") << "100" << u"Sì"_qs << 12 << "2026" << "112/2026";
        QTest::newRow("another year's archive") << "100" << u"Sì"_qs << 12 << "2024" << "112/2026";
        QTest::newRow("flag in lower case") << "100" << "si" << 12 << "2026" << "112";
        QTest::newRow("flag without accent") << "100" << "Si" << 12 << "2026" << "112";
        QTest::newRow("start with blanks") << " 7 " << "No" << 3 << "2026" << "10";
        QTest::newRow("empty archive, year") << "50" << u"Sì"_qs << 0 << "2026" << "50/2026";
    }
    void newProposesTheNumber()
    {
        QFETCH(QString, start);
        QFETCH(QString, flag);
        QFETCH(int, records);
        QFETCH(QString, year);
        QFETCH(QString, number);
        numbering(start, flag);
        // The records are filled with x, since only their number counts: the size divided by 5080.
        t->writeFile(year + ".nsc", QByteArray(records * 5080, 'x'));
        // A one-digit day, month, hour and minute show that each is padded to two digits, as in
        // 05/03/2026 and 09:07.
        t->clock.current = QDateTime(QDate(2026, 3, 5), QTime(9, 7));
        openYear(year);
        nxt::fillFullContract(frmContrattiNSC);
        // Pretends that record 4 is on the card, so the later check can see New clear the
        // position. Otherwise the next save would overwrite that record.
        position()->setText("4");
        frmContrattiNSC->cmdNuovoClick();
        QVERIFY(t->messages.shown.isEmpty());
        QCOMPARE(shown("txtNumContratto"), number);
        QCOMPARE(shown("txtData"), QStringLiteral("05/03/2026"));
        QCOMPARE(shown("txtDataInizio"), QStringLiteral("05/03/2026"));
        QCOMPARE(shown("txtOraInizio"), QStringLiteral("09:07"));
        // The start is shown trimmed, with "1" for a blank one, while the flag is shown as it was
        // stored.
        QCOMPARE(frmContrattiNSC->lblInizio->text(), start.trimmed().isEmpty() ? QStringLiteral("1") : start.trimmed());
        QCOMPARE(frmContrattiNSC->lblSolare->text(), flag);
        // The rest of the card is blank, the six defaults and the amounts apart.
        const nx::Record full(kContract, nxt::contractRecord());
        // These keep what stood on the card. The settings written here hold no defaults, so the
        // fixture's texts can only have survived from the filled card.
        const QStringList kept = {"txtDitta", "txtLuogo", "txtSedeRit", "txtSedeRic", "txtForo", "txtPrivacy"};
        const QStringList proposed = {"txtNumContratto", "txtData", "txtDataInizio", "txtOraInizio"};
        for (int i = 0; i < kContract.count; ++i) {
            const QString name = nxt::componentName(i);
            // Already checked above with their exact values.
            if (proposed.contains(name))
                continue;
            QString expected;
            if (kept.contains(name))
                expected = full.text(i);
            else if (name == "txtImporto" || name == "txtTotale" || name == "txtCauzione")
                expected = "0,00";
            else if (kContract.at(i).kind == nx::FieldKind::Flag)
                expected = "unchecked";
            QCOMPARE(shown(name), expected);
            // An empty text alone would not do: a list entry left marked would make the next key
            // step start from the previous contract's value.
            if (auto *c = frmContrattiNSC->findChild<QComboBox *>(name))
                QCOMPARE(c->currentIndex(), -1);
        }
        QCOMPARE(position()->text(), QString());
        QCOMPARE(focusName(), QStringLiteral("txtCliente"));
        // Counting created nothing and changed nothing.
        QCOMPARE(t->readFile(year + ".nsc").size(), records * 5080);
    }

    // Three ways a start fails to be a whole number: letters, a value beyond the 32-bit limit of
    // 2147483647, and a decimal comma.
    void newWithAStartThatIsNoNumber_data()
    {
        QTest::addColumn<QString>("start");
        QTest::newRow("letters") << "abc";
        QTest::newRow("overflow") << "99999999999";
        QTest::newRow("decimal") << "1,5";
    }
    // Shows the order inside New: the card is cleared before the start is turned into a number, so
    // this failure leaves a blank card with its defaults. A failure to open the archive or to read
    // the settings comes earlier and leaves the card alone, as the next two tests show.
    void newWithAStartThatIsNoNumber()
    {
        QFETCH(QString, start);
        numbering(start, u"Sì"_qs);
        openYear("2026");
        nxt::fillFullContract(frmContrattiNSC);
        position()->setText("3");
        frmContrattiNSC->cmdNuovoClick();
        QCOMPARE(t->messages.texts(), QStringList{nx::kArchiveFailure});
        QCOMPARE(t->messages.shown.first().kind, nx::MessageKind::Error);
        // The card was already blank; no number.
        QCOMPARE(shown("txtCliente"), QString());
        QCOMPARE(shown("txtNumContratto"), QString());
        QCOMPARE(shown("txtDitta"), QStringLiteral("Autonoleggio Rossi & C. s.r.l."));
        QCOMPARE(position()->text(), QString());
    }

    void newWhenTheArchiveCannotBeOpened()
    {
        // A folder under the archive's name makes opening it as a file fail, without any need to
        // change permissions.
        QDir(t->folder.folder).mkdir("2026.nsc");
        openYear("2026");
        nxt::fillFullContract(frmContrattiNSC);
        position()->setText("3");
        frmContrattiNSC->cmdNuovoClick();
        QCOMPARE(t->messages.texts(), QStringList{nx::kArchiveFailure});
        QCOMPARE(t->messages.shown.first().kind, nx::MessageKind::Error);
        QCOMPARE(shown("txtCliente"), u"Bianchi Nicolò"_qs);
        QCOMPARE(shown("txtNumContratto"), QStringLiteral("112/2026"));
        // Card and position survive together, so the contract on screen still belongs to record 3.
        QCOMPARE(position()->text(), QStringLiteral("3"));
    }

    // The numbering cannot be read (a folder in the settings file's place):
    // the archive message, as for the archive, and the card as it was.
    void newWhenTheSettingsCannotBeRead()
    {
        openYear("2026");
        nxt::fillFullContract(frmContrattiNSC);
        position()->setText("3");
        // Made only after the year is open and the card is filled, so the failure comes from New.
        // The result is verified because a settings file already there would stop mkdir, and the
        // test would then check nothing.
        QVERIFY(QDir(t->folder.folder).mkdir("Noltrix.ini"));
        frmContrattiNSC->cmdNuovoClick();
        QCOMPARE(t->messages.texts(), QStringList{nx::kArchiveFailure});
        QCOMPARE(t->messages.shown.first().kind, nx::MessageKind::Error);
        QCOMPARE(shown("txtCliente"), u"Bianchi Nicolò"_qs);
        QCOMPARE(position()->text(), QStringLiteral("3"));
    }

    // The checks run in the order firm, number, date, place, customer. Most rows also spoil a
    // later field, so the text tells which check came first. Blanks alone count as missing, and a
    // contract date needs three parts, a four-digit year and a day that exists.
    void saveRefusals_data()
    {
        QTest::addColumn<Values>("changes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("focus");
        QTest::newRow("no firm before all") << Values{{"txtDitta", " "}, {"txtNumContratto", ""}, {"txtCliente", ""}}
                                            << kMissing + "la denominazione della propria Ditta di autonoleggio."
                                            << "txtDitta";
        QTest::newRow("no number") << Values{{"txtNumContratto", ""}, {"txtData", ""}}
                                   << kMissing + "il numero del contratto." << "txtNumContratto";
        QTest::newRow("no date before the place") << Values{{"txtData", "  "}, {"txtLuogo", ""}}
                                                  << kMissing + "la data di stipula del contratto." << "txtData";
        QTest::newRow("31/02/2026 before the place") << Values{{"txtData", "31/02/2026"}, {"txtLuogo", ""}}
                                                     << kBadDate << "txtData";
        QTest::newRow("date of two parts") << Values{{"txtData", "05/2026"}} << kBadDate << "txtData";
        QTest::newRow("year of two digits") << Values{{"txtData", "05/03/26"}} << kBadDate << "txtData";
        QTest::newRow("no place before the customer") << Values{{"txtLuogo", ""}, {"txtCliente", ""}}
                                                      << kMissing + "il luogo di stipula del contratto." << "txtLuogo";
        QTest::newRow("no customer") << Values{{"txtCliente", " "}} << kMissing + "il nome del Cliente."
                                     << "txtCliente";
    }
    void saveRefusals()
    {
        QFETCH(Values, changes);
        QFETCH(QString, text);
        QFETCH(QString, focus);
        // One record of x that no save would produce. Finding it unchanged proves that a refusal
        // writes nothing.
        const QByteArray before(5080, 'x');
        t->writeFile("2026.nsc", before);
        openYear("2026");
        nxt::fillFullContract(frmContrattiNSC);
        // The changes go over a complete contract, so nothing but the spoiled fields can cause the
        // refusal.
        put(changes);
        frmContrattiNSC->cmdSalvaClick();
        QCOMPARE(t->messages.texts(), QStringList{text});
        QCOMPARE(t->messages.shown.first().kind, nx::MessageKind::Warning);
        QCOMPARE(focusName(), focus);
        QCOMPARE(t->readFile("2026.nsc"), before);
        // A refused save gives no position, so the corrected contract is still appended and not
        // written over a record.
        QCOMPARE(position()->text(), QString());
    }

    void saveTakesImpossibleRentalDates()
    {
        openYear("2026");
        nxt::fillFullContract(frmContrattiNSC);
        // Only the contract date is checked on saving. The rental dates go in as typed, even
        // "ieri", and "5/3/2026" passes without being padded to 05/03/2026.
        put({{"txtDataInizio", "31/02/2026"}, {"txtDataFine", "ieri"}, {"txtData", "5/3/2026"}});
        frmContrattiNSC->cmdSalvaClick();
        QCOMPARE(t->messages.texts(), QStringList{kInserted});
        const nx::Record saved(kContract, t->readFile("2026.nsc"));
        QCOMPARE(saved.text("startDate"), QStringLiteral("31/02/2026"));
        QCOMPARE(saved.text("contractDate"), QStringLiteral("5/3/2026"));
    }

    void appendThenOverwrite()
    {
        // A different customer makes these records distinct from the one on the card, so a write
        // to the wrong place would be seen.
        const QByteArray other = nxt::contractRecord({{"customerName", "Altro"}});
        t->writeFile("2026.nsc", other + other);
        openYear("2026");
        nxt::fillFullContract(frmContrattiNSC);
        // The position is empty here, so the contract is appended after the two others and becomes
        // number 3.
        frmContrattiNSC->cmdSalvaClick();
        QCOMPARE(position()->text(), QStringLiteral("3"));
        QCOMPARE(t->readFile("2026.nsc").mid(2 * 5080), nxt::contractRecord());
        put({{"txtNote", "Rientrato in anticipo"}});
        // The position now says 3, so this save replaces the record at offset 2 * 5080 and reports
        // a change instead of an insertion.
        frmContrattiNSC->cmdSalvaClick();
        QCOMPARE(t->messages.texts(), (QStringList{kInserted, kSaved}));
        QCOMPARE(t->messages.shown.last().kind, nx::MessageKind::Information);
        const QByteArray file = t->readFile("2026.nsc");
        QCOMPARE(file.size(), 3 * 5080);
        // The records before the replaced one must stay byte for byte the same.
        QCOMPARE(file.left(2 * 5080), other + other);
        QCOMPARE(nx::Record(kContract, file.mid(2 * 5080)).text("notes"), QStringLiteral("Rientrato in anticipo"));
        QCOMPARE(position()->text(), QStringLiteral("3"));
    }

    // The text is the same for each command but the kind is not: Save and First warn, while the
    // others report an error.
    void archiveFailureBoxPerCommand_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("kind");
        const int warning = int(nx::MessageKind::Warning), error = int(nx::MessageKind::Error);
        QTest::newRow("New") << "New" << error;
        QTest::newRow("Save") << "Save" << warning;
        QTest::newRow("First") << "First" << warning;
        QTest::newRow("Previous") << "Previous" << error;
        QTest::newRow("Next") << "Next" << error;
        QTest::newRow("Last") << "Last" << error;
    }
    void archiveFailureBoxPerCommand()
    {
        QFETCH(QString, command);
        QFETCH(int, kind);
        QDir(t->folder.folder).mkdir("2026.nsc");
        openYear("2026");
        nxt::fillFullContract(frmContrattiNSC);
        // Gives Previous and Next a record to move from, and Save one to overwrite, so that each
        // command gets as far as opening the archive.
        position()->setText("2");
        // The keys must match the strings in the data rows, as value() gives a null member pointer
        // for an unknown one.
        const QMap<QString, void (TfrmContrattiNSC::*)()> commands = {
            {"New", &TfrmContrattiNSC::cmdNuovoClick},       {"Save", &TfrmContrattiNSC::cmdSalvaClick},
            {"First", &TfrmContrattiNSC::cmdPrimoClick},     {"Previous", &TfrmContrattiNSC::cmdIndietroClick},
            {"Next", &TfrmContrattiNSC::cmdAvantiClick},     {"Last", &TfrmContrattiNSC::cmdUltimoClick}};
        (frmContrattiNSC->*commands.value(command))();
        QCOMPARE(t->messages.texts(), QStringList{nx::kArchiveFailure});
        QCOMPARE(int(t->messages.shown.first().kind), kind);
        QCOMPARE(shown("txtCliente"), u"Bianchi Nicolò"_qs);
        QCOMPARE(position()->text(), QStringLiteral("2"));
    }

    // No file exists for the year, and a missing archive is reported as an empty one, for
    // information and not as a failure.
    void emptyArchive()
    {
        openYear("2026");
        frmContrattiNSC->cmdPrimoClick();
        frmContrattiNSC->cmdUltimoClick();
        QCOMPARE(t->messages.texts(), (QStringList{nx::kEmptyArchive, nx::kEmptyArchive}));
        QCOMPARE(t->messages.shown.first().kind, nx::MessageKind::Information);
    }

    void dayCount_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        // The test puts "7" into the field beforehand, so "7" in a row means that the count was
        // refused and the field left alone.
        QTest::addColumn<QString>("days");    // what txtTotGiorni then holds
        QTest::addColumn<QString>("message"); // none when empty
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("focus");
        const int warning = int(nx::MessageKind::Warning), plain = int(nx::MessageKind::Plain);
        // The count is the difference between the dates, with 1 as the least: the same day gives
        // 1, and 01/03 to 03/03 gives 2. In 2024, 28/02 to 01/03 also gives 2 because of the 29th.
        QTest::newRow("same day") << "05/03/2024" << "05/03/2024" << "1" << "" << 0 << "";
        QTest::newRow("over 29 February") << "28/02/2024" << "01/03/2024" << "2" << "" << 0 << "";
        QTest::newRow("first to third") << "01/03/2024" << "03/03/2024" << "2" << "" << 0 << "";
        // Blanks around a date and single digits for day and month are accepted.
        QTest::newRow("one digit day and month") << " 1/3/2024" << "1/4/2024 " << "31" << "" << 0 << "";
        QTest::newRow("a year") << "01/01/2024" << "01/01/2025" << "366" << "" << 0 << "";
        QTest::newRow("no start") << " " << "05/03/2024" << "7" << kDaysMissing + "inizio noleggio." << warning
                                  << "txtDataInizio";
        QTest::newRow("no end") << "05/03/2024" << "" << "7" << kDaysMissing + "fine noleggio." << warning
                                << "txtDataFine";
        QTest::newRow("31/02/2024 named")
            << "31/02/2024" << "01/03/2024" << "7"
            << "Attenzione: la data 31/02/2024 non esiste." + kRiepilogo + "una data valida." << plain
            << "txtDataInizio";
        QTest::newRow("end not a date") << "01/03/2024" << "domani" << "7"
                                        << "Attenzione: la data domani non esiste." + kRiepilogo + "una data valida."
                                        << plain << "txtDataFine";
        // Each date is valid by itself here, so neither field is to blame and the focus stays in
        // txtNote, where the test put it.
        QTest::newRow("end before start names both")
            << "10/03/2024" << "09/03/2024" << "7"
            << "Attenzione: la data di fine noleggio (09/03/2024) non può essere anteriore a quella di inizio "
               "noleggio (10/03/2024)."
                   + kRiepilogo + "un intervallo di tempo valido."
            << plain << "txtNote";
        // The 2000 years between these dates are 730485 days, far above the limit of 99999.
        QTest::newRow("over 99999 days refused")
            << "01/01/0024" << "01/01/2024" << "7"
            << "Attenzione: il periodo di noleggio supera i 99999 giorni.\n\r\n\rControllare le date di inizio e di "
               "fine noleggio."
            << plain << "txtNote";
    }
    void dayCount()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, days);
        QFETCH(QString, message);
        QFETCH(int, kind);
        QFETCH(QString, focus);
        openYear("2026");
        // From 23:00 to 01:00 would change the result if the hours counted. The same expected days
        // in each row show that only the dates do.
        put({{"txtDataInizio", start}, {"txtDataFine", end}, {"txtTotGiorni", "7"}, {"txtOraInizio", "23:00"},
             {"txtOraFine", "01:00"}});
        // A known place for the focus, away from both dates, tells a focus that was moved from one
        // that was left alone.
        frmContrattiNSC->findChild<QWidget *>(QStringLiteral("txtNote"))->setFocus();
        frmContrattiNSC->cmdCalcolaClick();
        QCOMPARE(shown("txtTotGiorni"), days);
        // Rows without a message have only placeholders for kind and focus, so the test stops here
        // for them.
        if (message.isEmpty()) {
            QVERIFY(t->messages.shown.isEmpty());
            return;
        }
        QCOMPARE(t->messages.texts(), QStringList{message});
        QCOMPARE(int(t->messages.shown.first().kind), kind);
        QCOMPARE(focusName(), focus);
    }

    void settingsWrittenOnLeaving()
    {
        // The foreign section has to survive the rewrite, while the old firm has to be replaced.
        t->writeFile("Noltrix.ini", u"[Altro]\nChiave=valore\n[Contratti NSC]\nDitta=Vecchia\n"_qs.toUtf8());
        frmContrattiNSC->show();
        frmContrattiNSC->panAvvio->btnApriClick();
        // A loaded contract's values are what is written.
        t->writeFile("2026.nsc", nxt::contractRecord());
        frmContrattiNSC->cmdPrimoClick();
        // Blanks at the ends are dropped when the settings are written, as the check on "Foro"
        // below shows.
        put({{"txtForo", "  Foro di Milano  "}});
        frmContrattiNSC->cmdEsciClick();
        QVERIFY(!frmContrattiNSC->isVisible());
        // Opened after the editor has been left, so it reads what reached the disk.
        const nx::IniFile ini(t->path("Noltrix.ini"));
        QCOMPARE(ini.readString("Altro", "Chiave"), QStringLiteral("valore"));
        QCOMPARE(ini.readString("Contratti NSC", "Ditta"), QStringLiteral("Autonoleggio Rossi & C. s.r.l."));
        QCOMPARE(ini.readString("Contratti NSC", "Luogo"), QStringLiteral("Roma"));
        QCOMPARE(ini.readString("Contratti NSC", "Sede Ritiro"), QStringLiteral("Roma Termini"));
        QCOMPARE(ini.readString("Contratti NSC", "Sede Riconsegna"), QStringLiteral("Roma Fiumicino"));
        QCOMPARE(ini.readString("Contratti NSC", "Foro"), QStringLiteral("Foro di Milano"));
        QCOMPARE(ini.readString("Contratti NSC", "Titolare Privacy"), QStringLiteral("Autonoleggio Rossi & C. s.r.l."));
    }

    // Leaving before Apri must not lose the defaults: they were put on the card as the editor
    // opened and go back from there. A key that was absent reads as empty afterwards.
    void leavingFromTheYearPanelWritesWhatWasRead()
    {
        t->writeFile("Noltrix.ini", u"[Contratti NSC]\nDitta=Rossi Noleggi\nForo=Roma\n"_qs.toUtf8());
        frmAvvio->show();
        frmAvvio->imgContrattiClick();
        // Emits the picture's signal instead of calling a handler, so the connection from the year
        // panel to the editor is tested too.
        Q_EMIT frmContrattiNSC->panAvvio->imgEsci->clicked();
        QVERIFY(frmAvvio->isVisible());
        QVERIFY(!frmContrattiNSC->isVisible());
        const nx::IniFile ini(t->path("Noltrix.ini"));
        QCOMPARE(ini.readString("Contratti NSC", "Ditta"), QStringLiteral("Rossi Noleggi"));
        QCOMPARE(ini.readString("Contratti NSC", "Foro"), QStringLiteral("Roma"));
        QCOMPARE(ini.readString("Contratti NSC", "Luogo"), QString());
    }

    void settingsThatCannotBeWrittenStillLeave()
    {
        // A folder in the file's place makes both the reading on opening and the writing on
        // leaving fail.
        QDir(t->folder.folder).mkdir("Noltrix.ini");
        frmAvvio->show();
        frmAvvio->imgContrattiClick();
        frmContrattiNSC->cmdEsciClick();
        QVERIFY(!frmContrattiNSC->isVisible());
        QVERIFY(frmAvvio->isVisible());
        // Unreadable as the editor opened: the archive message, once.
        QCOMPARE(t->messages.texts(), QStringList{nx::kArchiveFailure});
        QCOMPARE(t->messages.shown.last().kind, nx::MessageKind::Warning);
    }

    void entryRules()
    {
        openYear("2026");
        QWidget *plate = frmContrattiNSC->findChild<QWidget *>(QStringLiteral("txtTarga"));
        // Blanks are dropped and letters raised as they are typed.
        QCOMPARE(nxt::typeInto(plate, " ab 12"), QStringLiteral("AB12"));
        QWidget *sex = frmContrattiNSC->findChild<QWidget *>(QStringLiteral("txtSesso"));
        QCOMPARE(nxt::typeInto(sex, "f"), QStringLiteral("F"));
        QWidget *province = frmContrattiNSC->findChild<QWidget *>(QStringLiteral("txtProvRes"));
        QCOMPARE(nxt::typeInto(province, "mi"), QStringLiteral("MI"));
        QWidget *days = frmContrattiNSC->findChild<QWidget *>(QStringLiteral("txtTotGiorni"));
        // Only digits get into the day count, so the comma is dropped as well as the letter. An
        // amount, further down, keeps its comma.
        QCOMPARE(nxt::typeInto(days, "1a2,3"), QStringLiteral("123"));
        QWidget *amount = frmContrattiNSC->findChild<QWidget *>(QStringLiteral("txtTotale"));
        // Emptied first because the field already holds an amount, and the typed text would be
        // mixed with it.
        nx::setFieldText(amount, QString());
        QCOMPARE(nxt::typeInto(amount, "12a,5"), QStringLiteral("12,5"));
        // Return leaves the field, and leaving completes the amount to two decimals: "12,5"
        // becomes "12,50".
        nxt::sendKey(amount, Qt::Key_Return, "\r");
        QCOMPARE(focusName(), QStringLiteral("txtDataInizio"));
        QCOMPARE(shown("txtTotale"), QStringLiteral("12,50"));
        // The ring: from the notes back to the firm.
        QWidget *notes = frmContrattiNSC->findChild<QWidget *>(QStringLiteral("txtNote"));
        notes->setFocus();
        nxt::sendKey(notes, Qt::Key_Return, "\r");
        QCOMPARE(focusName(), QStringLiteral("txtDitta"));
        // Lengths follow the record.
        for (int i = 0; i < kContract.count; ++i) {
            // Components without a line edit, such as the check box, give null and are skipped.
            // For the others the limit on typing has to equal the field's capacity, so that text
            // accepted on screen also fits the record.
            if (auto *e = nx::lineEditOf(frmContrattiNSC->findChild<QWidget *>(nxt::componentName(i))))
                QCOMPARE(e->maxLength(), kContract.at(i).capacity);
        }
        // Fixed lengths for the lists, so an entry lost or added by accident is noticed.
        QCOMPARE(frmContrattiNSC->findChild<QComboBox *>(QStringLiteral("txtProvNasc"))->count(), 112);
        QCOMPARE(frmContrattiNSC->findChild<QComboBox *>(QStringLiteral("txtVeicolo"))->count(), 19);
        QCOMPARE(frmContrattiNSC->findChild<QComboBox *>(QStringLiteral("txtAlimentazione"))->count(), 6);
        QCOMPARE(frmContrattiNSC->findChild<QComboBox *>(QStringLiteral("txtTariffa"))->count(), 6);
        auto *level = frmContrattiNSC->findChild<QComboBox *>(QStringLiteral("txtLivello"));
        QCOMPARE(level->count(), 5);
        QCOMPARE(level->itemText(0), QStringLiteral("Riserva"));
        QCOMPARE(level->itemText(4), QStringLiteral("Pieno"));
    }

    void pickerMapsWriteExactlyTheirComponents_data()
    {
        // An index that picks both the layout and the maps in the test, so the two choices there
        // have to keep the same order.
        QTest::addColumn<int>("source");
        QTest::addColumn<QStringList>("components");
        QTest::newRow("customer") << 0
                                  << QStringList{"txtCliente",    "txtSesso",      "txtIndirizzoRes", "txtComuneRes",
                                                 "txtProvRes",    "txtCapRes",     "txtCodFisc",      "txtRecapito",
                                                 "txtDataNasc",   "txtComuneNasc", "txtProvNasc",     "txtTipoPat",
                                                 "txtNumPat",     "txtEnteRil",    "txtDataRil",      "txtDataSca",
                                                 "txtConducente", "txtPagamento"};
        QTest::newRow("vehicle") << 1
                                 << QStringList{"txtVeicolo", "txtMarca",  "txtColore", "txtAlimentazione",
                                                "txtImpianti", "txtTarga", "txtPosti"};
        QTest::newRow("rate") << 2
                              << QStringList{"txtTariffa", "txtConteggio", "txtEccedenza", "txtImporto",
                                             "txtCauzione", "txtAssicurazioni"};
        QTest::newRow("booking import")
            << 3
            << QStringList{"txtDataInizio", "txtOraInizio", "txtDataFine", "txtOraFine", "txtVeicolo",
                           "txtMarca",      "txtColore",    "txtAlimentazione", "txtTarga", "txtCliente",
                           "txtCodFisc",    "txtRecapito",  "txtConducente"};
    }
    void pickerMapsWriteExactlyTheirComponents()
    {
        QFETCH(int, source);
        QFETCH(QStringList, components);
        // The order follows the source index: customer, vehicle, rate, booking.
        const nx::LayoutView layouts[] = {nx::kCustomerLayout.view(), nx::kVehicleLayout.view(),
                                          nx::kRateLayout.view(), nx::kBookingLayout.view()};
        std::vector<nx::CopyMap> maps = source == 0   ? TfrmTrovaClienti::copyMaps()
                                        : source == 1 ? TfrmTrovaFlotta::copyMaps()
                                        : source == 2 ? TfrmTrovaTariffa::copyMaps(nx::RateRowTargets::all())
                                                      : TfrmImpPrenotazioni::copyMaps();
        const nx::LayoutView layout = layouts[source];
        // Binding to the layout comes before the maps are looked up and applied.
        nx::bindCopyMaps(maps, layout);
        // Asked for with blanks around the tag, which must not prevent the match.
        const nx::CopyMap *map = nx::mapForTag(maps, QStringLiteral(" contrattinsc "));
        QVERIFY(map);
        // In mixed case the tag must find nothing for the customer, vehicle and rate maps. The
        // booking import is exempt from this check.
        QVERIFY(!nx::mapForTag(maps, QStringLiteral("ContrattiNSC")) || source == 3);
        QStringList written;
        for (const nx::CopyValue &v : map->values)
            written << v.component;
        // Compares order as well as content, so the components above are listed in the order in
        // which the map writes them.
        QCOMPARE(written, components);
        QCOMPARE(map->window(), static_cast<QWidget *>(frmContrattiNSC));
        QCOMPARE(nx::copyMapProblems(*map, frmContrattiNSC), QStringList{});

        // Onto a loaded contract: only those components change.
        t->writeFile("2026.nsc", nxt::contractRecord());
        openYear("2026");
        frmContrattiNSC->cmdPrimoClick();
        nx::Record r(layout);
        for (int i = 0; i < layout.count; ++i)
            r.setText(i, QStringLiteral("v%1").arg(i));
        // Each source field holds "v" and its index, so a copied value starts with a small v even
        // when it was cut or joined. No text of the fixture starts that way, so an old value
        // cannot pass for a copied one.
        nx::applyCopyMap(*map, frmContrattiNSC, r.bytes().constData(), layout, 9);
        const nx::Record full(kContract, nxt::contractRecord());
        for (int i = 0; i < kContract.count; ++i) {
            const QString name = nxt::componentName(i);
            const QString now = shown(name);
            if (components.contains(name))
                QVERIFY2(now.startsWith(u'v'), qPrintable(name + ": " + now));
            else
                QCOMPARE(now, kContract.at(i).kind == nx::FieldKind::Flag ? QStringLiteral("checked") : full.text(i));
        }
        // A pick changes the card but not its place in the archive, so a save afterwards would
        // still overwrite record 1.
        QCOMPARE(position()->text(), QStringLiteral("1"));
    }

    void vehicleAndImportJoinMakeAndModel()
    {
        std::vector<nx::CopyMap> fleet = TfrmTrovaFlotta::copyMaps();
        nx::bindCopyMaps(fleet, nx::kVehicleLayout.view());
        nx::Record vehicle(nx::kVehicleLayout.view());
        // The blanks around the make must go before it is joined to the model with a single blank,
        // giving "Alfa Romeo Giulia".
        vehicle.setText("make", "  Alfa Romeo ");
        vehicle.setText("model", "Giulia");
        nx::applyCopyMap(*nx::mapForTag(fleet, "contrattinsc"), frmContrattiNSC, vehicle.bytes().constData(),
                         nx::kVehicleLayout.view(), 1);
        QCOMPARE(shown("txtMarca"), QStringLiteral("Alfa Romeo Giulia"));
    }

    void dialogsOpenOverTheEditor()
    {
        t->writeFile("2026.nsc", nxt::contractRecord());
        openYear("2026");
        frmContrattiNSC->cmdPrimoClick();
        QStringList seen;
        // Runs for each dialog as it is shown and acts in the user's place. It holds seen by
        // reference, so it must not be called after this test has ended.
        t->modal.onShow = [&seen](QDialog *d) {
            if (auto *a = qobject_cast<TfrmAllegaCartella *>(d)) {
                seen << a->lblMemory->text() << a->txtFile02->text() << a->txtDesc03->text();
                // The blanks are there to show that applying trims the description before it
                // reaches the editor's label.
                a->txtDesc01->setText(" Patente nuova ");
                a->btnApplicaClick();
            } else if (auto *n = qobject_cast<TfrmNumerazione *>(d)) {
                seen << n->lblMemory->text() << n->windowTitle();
            } else if (auto *r = qobject_cast<nx::RtfExportDialog *>(d)) {
                seen << r->lblMemory->text();
            }
            return 0;
        };
        // The dialog is filled from the editor's attachment labels, and Applica writes them back.
        // The path that was not touched has to come back unchanged.
        frmContrattiNSC->cmdFileClick();
        QCOMPARE(shown("lblDesc01"), QStringLiteral("Patente nuova"));
        QCOMPARE(shown("lblFile01"), QStringLiteral("/home/ufficio/patente.pdf"));
        frmContrattiNSC->cmdNumerazioneClick();
        frmContrattiNSC->cmdStampaClick();
        frmContrattiNSC->cmdWordClick();
        // The attachments give the first three texts, the numbering the next two and the extended
        // contract the last. The print window matches no branch of the callback, so it adds
        // nothing here and appears only in the list below.
        QCOMPARE(seen, (QStringList{"contrattinsc", "/home/ufficio/foto 1.jpg", "Foto retro", "contrattinsc",
                                    "Impostazione inizio numerazione contratti", "contrattinsc"}));
        QCOMPARE(t->modal.shown, (QStringList{"TfrmAllegaCartella", "TfrmNumerazione", "TfrmStampaLav",
                                              "TfrmStampaContrattoNSC"}));
    }
};

// The test class has Q_OBJECT in a .cpp file, so the .moc include after the namespace has to stay,
// or its meta-object code would not be compiled in.
NX_TEST_MAIN(TestContrattiNSC)

} // namespace tst_contrattinsc

#include "tst_contrattinsc.moc"
