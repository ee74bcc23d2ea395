/*
 * Builds maintenance cards as raw records, writes them to a year archive such as 2026.sca, and
 * drives the deadline grids, the search window and the status lists over them. Before each test,
 * init makes new services, a clock fixed at 10/12/2026 09:00 and the startup windows; cleanup
 * takes them down again. The tests steer the windows through the shared frmScadenzario: its
 * calendar picks the day or month for the deadline lists, and its lblFile names the archive for
 * the search and status lists. Both have to be set before FormShow, which fills the window under
 * test. A double click in a list then loads the card into that same frmScadenzario, where the
 * result is checked.
 */
#include "common/windows/CopyMap.h"
#include "common/storage/ListLine.h"
#include "common/widgets/TextGrid.h"
#include "common/windows/YearPanel.h"
#include "fleet/TrovaFlotta.h"
#include "maintenance/Confermati.h"
#include "maintenance/ExpScadenzario.h"
#include "maintenance/MaintenanceRecord.h"
#include "maintenance/Scadenzario.h"
#include "maintenance/Scadenze.h"
#include "maintenance/TrovaScadenzario.h"
#include "shell/StartupWindows.h"
#include "support/ExportTexts.h"
#include "support/Fixtures.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace tst_scadenze {

namespace {

const nx::LayoutView kLayout = nx::kMaintenanceLayout.view();

// Filled by position in the calls of card(), so adding or moving a member shifts the values of the
// existing cards. Values are raw bytes in the archive's code page.
struct Card
{
    QByteArray day, month, date, hour, minute, notice, make;
};

// The due date is stored twice, as day, month and year and as a whole date. The year argument does
// not change c.date, so a card of another year must give it in both, as the 2025 card does.
QByteArray card(const Card &c, const QByteArray &year = "2026")
{
    // Fields not set below stay NUL, thus empty. Cards are joined with + to form an archive, so
    // each one must have the full record length.
    QByteArray r(1328, '\0');
    nxt::putField(r, kLayout, "dueDay", c.day);
    nxt::putField(r, kLayout, "dueMonth", c.month);
    nxt::putField(r, kLayout, "dueYear", year);
    nxt::putField(r, kLayout, "dueDate", c.date);
    nxt::putField(r, kLayout, "appointmentHour", c.hour);
    nxt::putField(r, kLayout, "appointmentMinute", c.minute);
    nxt::putField(r, kLayout, "appointmentTime", c.hour + ":" + c.minute);
    nxt::putField(r, kLayout, "noticeDays", c.notice);
    nxt::putField(r, kLayout, "make", c.make);
    nxt::putField(r, kLayout, "model", "Panda");
    nxt::putField(r, kLayout, "plate", "AB123CD");
    nxt::putField(r, kLayout, "maintenanceType", "Tagliando");
    nxt::putField(r, kLayout, "workCost", "10,00");
    nxt::putField(r, kLayout, "toBeConfirmedFlag", "No");
    // "Sì" in Windows-1252, where ì is the single byte EC. A UTF-8 literal would store two bytes
    // and no longer equal the flag that the lists look for.
    nxt::putField(r, kLayout, "doneFlag", "S\xEC");
    return r;
}

// In archive order: a late card, a card of November, two at the same time,
// an early card. Today is 10/12/2026.
QByteArray fixture()
{
    // Notice days sit on the limit: Late is 5 days away with a notice of 5, SameB 2 days with 2,
    // Early 0 days with 0, and all must count as imminent. November is past, so its notice of 60
    // must not bring it in. The lower-case "dicembre" of SameA has to be read like the others.
    return card({"15", "Dicembre", "15/12/2026", "16", "00", "5", "Late"})
         + card({"10", "Novembre", "10/11/2026", "08", "00", "60", "November"})
         + card({"12", "dicembre", "12/12/2026", "09", "30", "3", "SameA"})
         + card({"12", "Dicembre", "12/12/2026", "09", "30", "2", "SameB"})
         + card({"10", "Dicembre", "10/12/2026", "07", "15", "0", "Early"});
}

QStringList column(const nx::TextGrid *g, int c)
{
    QStringList out;
    for (int r = 0; r < g->texts().rows(); ++r)
        out << g->texts().text(r, c);
    return out;
}

} // namespace

class TestScadenze : public QObject
{
    Q_OBJECT
    std::unique_ptr<nxt::TestServices> t;

private Q_SLOTS:
    void init()
    {
        t = std::make_unique<nxt::TestServices>();
        // Set before the startup windows are created, so that whatever they read from the clock is
        // already the fixed date.
        t->clock.current = QDateTime(QDate(2026, 12, 10), QTime(9, 0));
        nx::createStartupWindows();
    }
    void cleanup()
    {
        // The reverse of init: the windows go while the services they were created under still
        // exist.
        nx::destroyStartupWindows();
        t.reset();
    }

    // kind is 0 for the imminent list, 1 for the day and 2 for the month. Numbers count the listed
    // cards in archive order, before sorting: Late 1, SameA 2, SameB 3, Early 4, with November
    // passed over. Sorted by time, the first row is therefore number 4. The "?" leaves open which
    // of the two cards of the same time comes first.
    void deadlineLists_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QDate>("calendar");
        QTest::addColumn<QStringList>("makes");
        QTest::addColumn<QStringList>("numbers");
        // The calendar stands in 2025 on purpose: this list goes by the clock, so it must still
        // show the cards of 2026.
        QTest::newRow("imminent") << 0 << QDate(2025, 1, 1) << QStringList{"Early", "Same?", "Same?", "Late"}
                                  << QStringList{"4", "?", "?", "1"};
        QTest::newRow("day") << 1 << QDate(2026, 12, 12) << QStringList{"Same?", "Same?"} << QStringList{"?", "?"};
        QTest::newRow("month") << 2 << QDate(2026, 12, 1) << QStringList{"Early", "Same?", "Same?", "Late"}
                               << QStringList{"4", "?", "?", "1"};
        // Any day selects its whole month: 30/11 finds the card of 10/11. It is number 1 because
        // it is the only one listed, though it is second in the archive.
        QTest::newRow("other month") << 2 << QDate(2026, 11, 30) << QStringList{"November"} << QStringList{"1"};
    }
    void deadlineLists()
    {
        QFETCH(int, kind);
        QFETCH(QDate, calendar);
        QFETCH(QStringList, makes);
        QFETCH(QStringList, numbers);
        t->writeFile("2026.sca", fixture());
        frmScadenzario->calAppuntamenti->setSelectedDate(calendar);
        std::unique_ptr<nx::DeadlineList> w;
        if (kind == 0)
            w = std::make_unique<TfrmExpImminenti>();
        else if (kind == 1)
            w = std::make_unique<TfrmExpGiornaliere>();
        else
            w = std::make_unique<TfrmExpMensili>();
        w->FormShow();
        QCOMPARE(w->grdRecords()->texts().columns(), 21);
        const QStringList gotMakes = column(w->grdRecords(), 7);
        // Checked first because the loop indexes gotMakes by the expected rows; a failed QCOMPARE
        // leaves the test before an index can go out of range.
        QCOMPARE(gotMakes.size(), makes.size());
        for (int i = 0; i < makes.size(); ++i) {
            // The wildcard pattern is anchored, so "Same?" matches SameA or SameB and nothing
            // longer.
            QVERIFY2(QRegularExpression(QRegularExpression::wildcardToRegularExpression(makes[i]))
                         .match(gotMakes[i]).hasMatch(), qPrintable(gotMakes.join(',')));
            if (numbers[i] != "?")
                QCOMPARE(w->grdRecords()->texts().text(i, 0), numbers[i]);
        }
        // Column 20 is the sort key, built from date and time: 12/12 at 09:30 gives 12120930. The
        // rows must already stand in the text order of this key, whichever list is shown.
        const QStringList keys = column(w->grdRecords(), 20);
        QStringList sorted = keys;
        sorted.sort();
        QCOMPARE(keys, sorted);
        if (kind == 1)
            QCOMPARE(keys, (QStringList{"12120930", "12120930"}));
    }

    void calendarOfAnotherYearReadsThatYear()
    {
        // The clock stays in 2026, so finding this card proves that the archive is chosen by the
        // year of the calendar.
        t->writeFile("2025.sca", card({"03", "Marzo", "03/03/2025", "10", "00", "1", "Old"}, "2025"));
        frmScadenzario->calAppuntamenti->setSelectedDate(QDate(2025, 3, 3));
        TfrmExpGiornaliere day;
        day.FormShow();
        QCOMPARE(column(day.grdRecords(), 7), QStringList{"Old"});
        // No archive exists for 2024. Showing the list creates the file, and the grid keeps 10
        // blank rows rather than dropping to none.
        frmScadenzario->calAppuntamenti->setSelectedDate(QDate(2024, 3, 3));
        TfrmExpMensili month;
        month.FormShow();
        QVERIFY(QFile::exists(t->path("2024.sca")));
        QCOMPARE(month.grdRecords()->texts().rows(), 10);
    }

    void noneSelectedExportsTheHeaderAlone()
    {
        t->writeFile("2026.sca", fixture());
        // A day without cards. The export must still write its file, with the single header row as
        // its only <tr>.
        frmScadenzario->calAppuntamenti->setSelectedDate(QDate(2026, 12, 25));
        const QByteArray file = nxt::exportedFile<TfrmExpGiornaliere>();
        QVERIFY(file.contains("<x:Name>Scadenze del giorno</x:Name>"));
        QCOMPARE(file.count("<tr>"), 1);
        // One less than the 21 columns of the grid, so one column has no cell in the exported
        // file.
        QCOMPARE(file.count("<td"), 20);
        QVERIFY(file.contains("width=150>Codice univoco</td>"));
        QVERIFY(file.contains("width=200>Codice fiscale</td>"));
        QVERIFY(file.contains("width=250>Manutenzione effettuata</td>"));
        QVERIFY(QFile::exists(t->path("Scadenze_Giornaliere.xls")));
    }

    void exportsMatchTheirGoldenFiles()
    {
        t->writeFile("2026.sca", fixture());
        // lblFile names the archive here; the deadline lists in the other tests do without it. The
        // calendar day, 2 November, makes the monthly export cover November alone.
        frmScadenzario->lblFile->setText(t->path("2026.sca"));
        frmScadenzario->calAppuntamenti->setSelectedDate(QDate(2026, 11, 2));
        QCOMPARE(nxt::exportedFile<TfrmExpMensili>(), nxt::goldenFile("maintenance", "Scadenze_Mensili.xls"));
        QCOMPARE(nxt::exportedFile<TfrmExpScadenzario>(),
                 nxt::goldenFile("maintenance", "Scadenzario_Manutenzioni.xls"));
    }

    void typedCellsReachTheExport()
    {
        t->writeFile("2026.sca", fixture());
        TfrmExpImminenti w;
        w.FormShow();
        nx::GridTexts &g = w.grdRecords()->texts();
        for (int c = 0; c <= 20; ++c) {
            // Columns 14 to 18 and 20 accept typing; the number, the make and the remaining
            // columns are locked.
            const bool open = (c >= 14 && c <= 18) || c == 20;
            QCOMPARE(bool(g.flags(g.index(0, c)) & Qt::ItemIsEditable), open);
        }
        // setData must follow the same rule as the flags: it takes a text in column 15 and refuses
        // one in column 7.
        QVERIFY(g.setData(g.index(0, 15), QStringLiteral("99,00")));
        QVERIFY(!g.setData(g.index(0, 7), QStringLiteral("Ford")));
        w.cmdEsportaClick();
        QVERIFY(t->readFile("Scadenze_Imminenti.xls").contains("99,00"));
        // Typed text goes from the grid to the export only. The archive must stay byte for byte as
        // it was written.
        QVERIFY(t->readFile("2026.sca") == fixture());
    }

    void searchLines_data()
    {
        QTest::addColumn<QByteArray>("make");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QString>("first");
        // The part of the line after the first 28 characters, equal in all rows but for the type.
        // The runs of 28 and 14 blanks are fixed-width places for fields that card() leaves empty.
        const auto rest = [](const QString &type) {
            return QStringLiteral("  Targa: AB123CD       Data: 15/12/2026  Ora: 16:00  ") + QString(28, u' ')
                 + QStringLiteral("  Tel. ") + QString(14, u' ') + QStringLiteral("  ") + type;
        };
        QTest::newRow("short") << QByteArray("Fiat") << QByteArray("Tagliando")
                               << QStringLiteral("Fiat Panda                  ") + rest("Tagliando");
        // Without a make the model keeps the blank before it.
        QTest::newRow("no make") << QByteArray() << QByteArray("Tagliando")
                                 << QStringLiteral(" Panda                      ") + rest("Tagliando");
        // Make, blank and model share 28 characters. This make takes 26 and the blank one more, so
        // only the "P" of Panda fits. The type closes the line and is not cut, even at 50
        // characters.
        QTest::newRow("long make, long type") << QByteArray("Mercedes-Benz Classe G AMG") << QByteArray(50, 'T')
                                              << QStringLiteral("Mercedes-Benz Classe G AMG P") + rest(QString(50, u'T'));
    }
    void searchLines()
    {
        QFETCH(QByteArray, make);
        QFETCH(QByteArray, type);
        QFETCH(QString, first);
        QByteArray r = card({"15", "Dicembre", "15/12/2026", "16", "00", "5", make});
        // Replaces the "Tagliando" that card() has put in the record.
        nxt::putField(r, kLayout, "maintenanceType", type);
        const nx::ListLine l(kLayout, nx::maintenanceLine());
        QCOMPARE(l.build(r.constData()), first);
    }

    // The tag in lblMemory is compared with its case: "Scadenzario" lets the double click fill the
    // editor, "scadenzario" leaves it empty. The fleet picker has its own map under the lower-case
    // tag, so the two spellings must not be merged.
    void searchPicksOnlyWithItsOwnTag_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("copies");
        QTest::newRow("Scadenzario") << "Scadenzario" << true;
        QTest::newRow("scadenzario") << "scadenzario" << false;
    }
    void searchPicksOnlyWithItsOwnTag()
    {
        QFETCH(QString, tag);
        QFETCH(bool, copies);
        t->writeFile("2026.sca", fixture());
        frmScadenzario->lblFile->setText(t->path("2026.sca"));
        TfrmTrovaScadenzario w;
        w.lblMemory->setText(tag);
        w.FormShow();
        // Typed in lower case to show that the search ignores case: it must find "Early".
        w.txtMarca->setText("early");
        w.btnCercaClick();
        QCOMPARE(w.lblTrovate->text(), QStringLiteral("Il presente elenco contiene 1 schede."));
        w.lstRecords->setCurrentRow(0);
        w.lstRecordsDblClick();
        const QString shown = frmScadenzario->findChild<QLineEdit *>("txtMarca")->text();
        QCOMPARE(shown, copies ? QStringLiteral("Early") : QString());
        QCOMPARE(frmScadenzario->lblData->text(), copies ? QStringLiteral("10/12/2026") : QString());
        // The position is the card's place in the archive, not its row in the results: Early is
        // the only row found, yet the fifth card.
        QCOMPARE(frmScadenzario->editor().positionLabel()->text(), copies ? QStringLiteral("5") : QString());
    }

    void fleetPickerMapFitsTheEditor()
    {
        // Kept in a local because map is looked up in this vector and used in the checks that
        // follow.
        const std::vector<nx::CopyMap> maps = TfrmTrovaFlotta::copyMaps();
        const nx::CopyMap *map = nx::mapForTag(maps, QStringLiteral("scadenzario"));
        QVERIFY(map);
        QCOMPARE(map->values.size(), size_t(9));
        // An empty list means that the copy map has no problem with the window it is meant to
        // fill. Renaming a field in the editor has to keep both this check and the next one
        // passing.
        QCOMPARE(nx::copyMapProblems(*map, map->window()), QStringList{});
        QCOMPARE(nx::copyMapProblems(TfrmTrovaScadenzario::copyMaps().front(), frmScadenzario), QStringList{});
    }

    // Flags count only when they are exactly "Sì" or "No": an empty flag or a plain "si" puts the
    // card in none of the lists. The two flags are independent, so a card can be done and to
    // confirm at once.
    void statusLists_data()
    {
        QTest::addColumn<QByteArray>("done");
        QTest::addColumn<QByteArray>("toConfirm");
        QTest::addColumn<QList<bool>>("listed"); // to do, done, to confirm
        QTest::newRow("done, to confirm") << QByteArray("S\xEC") << QByteArray("S\xEC") << QList<bool>{false, true, true};
        QTest::newRow("to do") << QByteArray("No") << QByteArray("No") << QList<bool>{true, false, false};
        QTest::newRow("empty flags") << QByteArray("") << QByteArray("") << QList<bool>{false, false, false};
        QTest::newRow("si") << QByteArray("si") << QByteArray("si") << QList<bool>{false, false, false};
    }
    void statusLists()
    {
        QFETCH(QByteArray, done);
        QFETCH(QByteArray, toConfirm);
        QFETCH(QList<bool>, listed);
        QByteArray r = card({"15", "Dicembre", "15/12/2026", "16", "00", "5", "Fiat"});
        nxt::putField(r, kLayout, "doneFlag", done);
        nxt::putField(r, kLayout, "toBeConfirmedFlag", toConfirm);
        t->writeFile("2026.sca", r);
        frmScadenzario->lblFile->setText(t->path("2026.sca"));
        // What each class lists: TfrmConfermati the cards with doneFlag "No", TfrmNonConfermati
        // those with doneFlag "Sì", TfrmDaConfermare those with toBeConfirmedFlag "Sì".
        TfrmConfermati toDo;
        TfrmNonConfermati doneList;
        TfrmDaConfermare toConfirmList;
        // Same order as the values in listed; the loop pairs them by index.
        const QList<nx::ListWindow *> lists{&toDo, &doneList, &toConfirmList};
        for (int i = 0; i < 3; ++i) {
            lists[i]->FormShow();
            QCOMPARE(lists[i]->lines().size(), listed[i] ? 1 : 0);
            // Unlike the search window, these lists have no count label and no tag label, so both
            // pointers are null.
            QVERIFY(!lists[i]->lblTrovate);
            QVERIFY(!lists[i]->lblMemory);
        }
        QCOMPARE(toDo.windowTitle(), QStringLiteral(" Riepilogo manutenzioni da effettuare"));
        QCOMPARE(doneList.setup().printTitle, QStringLiteral("Riepilogo manutenzioni effettuate"));
        // Only then is there a row 0 to double-click.
        if (listed[0]) {
            toDo.lstRecords->setCurrentRow(0);
            toDo.lstRecordsDblClick();
            QCOMPARE(frmScadenzario->findChild<QLineEdit *>("txtAvviso")->text(), QStringLiteral("5"));
            QCOMPARE(frmScadenzario->editor().positionLabel()->text(), QStringLiteral("1"));
        }
    }

    void twinLinesLoadTheLaterCard_data()
    {
        QTest::addColumn<int>("list"); // to do, done, to confirm
        QTest::addColumn<QByteArray>("laterFlag");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("listed");
        // The flag set on both twins: doneFlag "No", doneFlag "Sì", toBeConfirmedFlag "Sì".
        for (const auto &[list, name] : {std::pair{0, "to do"}, std::pair{1, "done"}, std::pair{2, "to confirm"}}) {
            // flag puts a card in the chosen list and other keeps it out. With list 0 that is "No"
            // against "Sì", with the other two the reverse.
            const QByteArray flag = list == 0 ? QByteArray("No") : QByteArray("S\xEC");
            const QByteArray other = list == 0 ? QByteArray("S\xEC") : QByteArray("No");
            QTest::addRow("%s, first twin", name) << list << flag << 0 << 2;
            QTest::addRow("%s, second twin", name) << list << flag << 1 << 2;
            // The later card is not in this list, and still the one loaded.
            QTest::addRow("%s, later card not listed", name) << list << other << 0 << 1;
        }
    }
    // Two cards that read the same line: a double click on either loads the
    // later of them in the archive, with its own position.
    void twinLinesLoadTheLaterCard()
    {
        QFETCH(int, list);
        QFETCH(QByteArray, laterFlag);
        QFETCH(int, row);
        QFETCH(int, listed);
        // The to do and done lists both read doneFlag, with opposite values; the third list reads
        // its own field.
        const char *field = list == 2 ? "toBeConfirmedFlag" : "doneFlag";
        const QByteArray flag = list == 0 ? QByteArray("No") : QByteArray("S\xEC");
        QByteArray earlier = card({"15", "Dicembre", "15/12/2026", "16", "00", "5", "Fiat"});
        // The twins differ in notes and notice days, which the line does not show. Their lines are
        // therefore equal, while the editor can still tell which card was loaded.
        QByteArray later = earlier;
        nxt::putField(earlier, kLayout, field, flag);
        nxt::putField(earlier, kLayout, "notes", "prima");
        nxt::putField(earlier, kLayout, "noticeDays", "5");
        nxt::putField(later, kLayout, field, laterFlag);
        nxt::putField(later, kLayout, "notes", "seconda");
        nxt::putField(later, kLayout, "noticeDays", "9");
        QByteArray between = card({"20", "Dicembre", "20/12/2026", "10", "00", "1", "Zeta"});
        nxt::putField(between, kLayout, field, flag);
        t->writeFile("2026.sca", earlier + between + later);
        frmScadenzario->lblFile->setText(t->path("2026.sca"));
        std::unique_ptr<nx::ListWindow> w;
        if (list == 0)
            w = std::make_unique<TfrmConfermati>();
        else if (list == 1)
            w = std::make_unique<TfrmNonConfermati>();
        else
            w = std::make_unique<TfrmDaConfermare>();
        w->FormShow();
        const QStringList lines = w->lines();
        // The listed twins plus the Zeta card: 3 lines when both are listed, 2 when the later one
        // is not.
        QCOMPARE(lines.size(), listed + 1);
        QCOMPARE(lines.count(lines.first()), listed);
        // Row 1 is the second twin only because the list is ordered by its text: Zeta lies between
        // the twins in the archive but comes after them here.
        w->lstRecords->setCurrentRow(row);
        w->lstRecordsDblClick();
        QCOMPARE(frmScadenzario->findChild<QLineEdit *>("txtNote")->text(), QStringLiteral("seconda"));
        QCOMPARE(frmScadenzario->findChild<QLineEdit *>("txtAvviso")->text(), QStringLiteral("9"));
        // The later twin is third in earlier + between + later, also when the clicked line came
        // from the first card or the third is not listed.
        QCOMPARE(frmScadenzario->editor().positionLabel()->text(), QStringLiteral("3"));
        QCOMPARE(frmScadenzario->lblFile->text(), t->path("2026.sca"));
    }
};

NX_TEST_MAIN(TestScadenze)

} // namespace tst_scadenze

#include "tst_scadenze.moc"
