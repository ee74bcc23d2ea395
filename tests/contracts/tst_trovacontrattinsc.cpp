/*
 * Drives two list windows over a year's contract archive: a search with filters, and a list of the
 * contracts flagged as still to be settled. An archive is a run of records written one after
 * another to 2026.nsc and opened through the start panel of frmContrattiNSC, which has to happen
 * before a list window reads it. A double click on a line closes the list and can load the record
 * into frmContrattiNSC, where shown() reads the result back. Qt Test runs init() and cleanup()
 * around every test function, so each starts with new services and new windows.
 */
#include "common/storage/ListLine.h"
#include "common/windows/YearPanel.h"
#include "contracts/ContractFixture.h"
#include "contracts/DaSaldare.h"
#include "contracts/TrovaContrattiNSC.h"
#include "shell/StartupWindows.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QApplication>
#include <QTest>

namespace tst_trovacontrattinsc {

namespace {

using Changes = QList<QPair<const char *, QByteArray>>;

// Fields not named here keep the values contractRecord() gives them. Text is in Windows-1252
// bytes: \xF2 is ò, and the flag written "S\xEC" is Sì.
QByteArray contract(const QByteArray &number, const QByteArray &flag, const QByteArray &customer = "Bianchi Nicol\xF2")
{
    return nxt::contractRecord({{"contractNumber", number}, {"toBeSettledFlag", flag}, {"customerName", customer}});
}

} // namespace

class TestTrovaContrattiNSC : public QObject
{
    Q_OBJECT
    std::unique_ptr<nxt::TestServices> t;

    // Opens the year as a user would, by its number in the start panel. The file is written first
    // so that the opening finds it; records joined with + become successive cards of one archive.
    void openYear(const QByteArray &archive)
    {
        t->writeFile("2026.nsc", archive);
        frmContrattiNSC->panAvvio->txtAnno->setText("2026");
        frmContrattiNSC->panAvvio->btnApriClick();
    }
    // Edits and labels come back as their text, a check box as "checked" or "unchecked".
    QString shown(const char *name) { return nxt::shown(frmContrattiNSC, QLatin1String(name)); }

private Q_SLOTS:
    void init()
    {
        t = std::make_unique<nxt::TestServices>();
        nx::createStartupWindows();
    }
    void cleanup()
    {
        // The windows were made after the services and go before them, so they do not outlive what
        // they were created on.
        nx::destroyStartupWindows();
        t.reset();
    }

    void line_data()
    {
        QTest::addColumn<Changes>("changes");
        QTest::addColumn<QString>("line");
        // "N. 112/2026 del 05/03/2026" has 26 characters, so the cut to 25 drops the last 6 of the
        // year. Two blanks follow, which puts the name at position 27 counted from 0.
        QTest::newRow("full, number and date cut to 25")
            << Changes{}
            << u"N. 112/2026 del 05/03/202  Bianchi Nicolò                  CF: BNCNCL80A01F205X  DAL: 05/03/2026  "
               u"AL: 07/03/2026  Targa: AB123CD       Tot. € 90,00"_qs;
        // "N. 7 del" has 8 characters and 17 blanks fill it up to 25. Empty fields still take
        // their full width, as does the end date of one blank, so the labels stay in their
        // columns. The total ends the line and is not padded.
        QTest::newRow("short number, empty fields")
            << Changes{{"contractNumber", "7"},
                       {"contractDate", ""},
                       {"customerName", ""},
                       {"taxCode", ""},
                       {"startDate", ""},
                       {"endDate", " "},
                       {"plate", ""},
                       {"totalAmount", ""}}
            << u"N. 7 del"_qs + QString(17, u' ') + "  " + QString(30, u' ') + "  CF: " + QString(16, u' ')
                   + "  DAL: " + QString(10, u' ') + "  AL: " + QString(10, u' ') + "  Targa: " + QString(12, u' ')
                   + u"  Tot. € "_qs;
        // The number's part keeps both blanks around an empty number.
        QTest::newRow("empty number")
            << Changes{{"contractNumber", ""}}
            << u"N.  del 05/03/2026         Bianchi Nicolò                  CF: BNCNCL80A01F205X  DAL: 05/03/2026  "
               u"AL: 07/03/2026  Targa: AB123CD       Tot. € 90,00"_qs;
        // The name stops after 30 characters and the plate after 12, so ABCDEFGHIJKLMNOP ends at
        // L. The total has no width to be cut to.
        QTest::newRow("long name and plate cut, total whole")
            << Changes{{"customerName", "Della Valle Bianchi Giovanni Battista"},
                       {"plate", "ABCDEFGHIJKLMNOP"},
                       {"totalAmount", "12345,6789"}}
            << u"N. 112/2026 del 05/03/202  Della Valle Bianchi Giovanni B  CF: BNCNCL80A01F205X  DAL: 05/03/2026  "
               u"AL: 07/03/2026  Targa: ABCDEFGHIJKL  Tot. € 12345,6789"_qs;
    }
    // Checks each line twice: from the builder alone on the raw record, then as the search window
    // lists it. If only the second comparison fails, look in the window rather than in
    // contractLine().
    void line()
    {
        QFETCH(Changes, changes);
        QFETCH(QString, line);
        const QByteArray record = nxt::contractRecord(changes);
        const nx::ListLine built(nxt::kContract, nx::contractLine());
        QCOMPARE(built.build(record.constData()), line);
        // The search lists it so.
        openYear(record);
        TfrmTrovaContrattiNSC w;
        w.btnCercaClick();
        QCOMPARE(w.lines(), QStringList{line});
    }

    // The archive holds 2, 10 and 1/2026 in that order, so neither the archive order nor a numeric
    // sort gives the expected list.
    void searchSortsAsText()
    {
        openYear(contract("2", "No") + contract("10", "No") + contract("1/2026", "No", "Altri"));
        TfrmTrovaContrattiNSC w;
        QCOMPARE(w.windowTitle(), QStringLiteral(" Trova contratti N.S.C. in archivio"));
        w.show();
        // QApplication::focusWidget() is null while no window is active.
        QApplication::setActiveWindow(&w);
        QCOMPARE(QApplication::focusWidget(), w.txtNumContratto);
        w.btnCercaClick();
        QStringList numbers;
        // The number is the second part between blanks: "N. 10 del" gives "10".
        for (const QString &l : w.lines())
            numbers << l.section(u' ', 1, 1);
        // As text: "1/" before "10", "10" before "2".
        QCOMPARE(numbers, (QStringList{"1/2026", "10", "2"}));
        QCOMPARE(w.lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 3 schede."));
        QCOMPARE(w.setup().printTitle, QStringLiteral("Riepilogo Contratti N.S.C."));
    }

    // Both filters have to match the same record. "ROMEO" finds "Alfa Romeo Giulia", so a filter
    // matches inside the field and ignores case.
    void searchFilters()
    {
        openYear(contract("1", "No") + nxt::contractRecord({{"contractNumber", "2"},
                                                            {"notes", "Nessuna nota"},
                                                            {"makeAndModel", "Alfa Romeo Giulia"}}));
        TfrmTrovaContrattiNSC w;
        w.txtMarca->setText("ROMEO");
        w.txtNote->setText("nota");
        w.btnCercaClick();
        // The counter shows 2 with one line listed, so it does not count the hits.
        QCOMPARE(w.lblConta->text(), QStringLiteral("2"));
        QCOMPARE(w.lines().size(), 1);
        QVERIFY(w.lines().first().startsWith("N. 2 del"));
    }

    // A directory named like the archive cannot be opened as a file. Exactly one message may come
    // out of opening, showing and searching together.
    void searchArchiveFailure()
    {
        QDir(t->folder.folder).mkdir("2026.nsc");
        frmContrattiNSC->panAvvio->txtAnno->setText("2026");
        frmContrattiNSC->panAvvio->btnApriClick();
        TfrmTrovaContrattiNSC w;
        w.show();
        w.btnCercaClick();
        QCOMPARE(t->messages.texts(), QStringList{nx::kArchiveFailure});
        QCOMPARE(t->messages.shown.first().kind, nx::MessageKind::Plain);
        QVERIFY(w.panAvvio->isVisible());
    }

    // Two records that give the same line cannot be told apart in the list, so the rule is that
    // the later one is loaded, whichever of the two rows is chosen.
    void searchLoadsTheLaterOfEqualLines()
    {
        // The same line; the notes differ.
        openYear(contract("5", "No") + nxt::contractRecord({{"contractNumber", "5"},
                                                            {"toBeSettledFlag", "No"},
                                                            {"notes", "Il secondo"}}));
        TfrmTrovaContrattiNSC w;
        // The tag names the editor to load into; searchWithAnotherTagLoadsNothing shows that its
        // case matters.
        w.lblMemory->setText("contrattinsc");
        w.btnCercaClick();
        QCOMPARE(w.lines().size(), 2);
        QCOMPARE(w.lines().at(0), w.lines().at(1));
        w.lstRecords->setCurrentRow(0);
        w.lstRecordsDblClick();
        QVERIFY(w.wasClosed());
        QCOMPARE(shown("txtNote"), QStringLiteral("Il secondo"));
        // The position is counted from 1 in the archive: row 0 was chosen, card 2 is loaded.
        QCOMPARE(shown("lblPosizione"), QStringLiteral("2"));
        QCOMPARE(shown("chkDaSaldare"), QStringLiteral("unchecked"));
        QCOMPARE(shown("lblDesc03"), QStringLiteral("Foto retro"));
    }

    // One capital letter makes the tag a different one. The window still closes, but the editor
    // keeps its empty card.
    void searchWithAnotherTagLoadsNothing()
    {
        openYear(contract("5", "No"));
        TfrmTrovaContrattiNSC w;
        w.lblMemory->setText("Contrattinsc");
        w.btnCercaClick();
        w.lstRecords->setCurrentRow(0);
        w.lstRecordsDblClick();
        QVERIFY(w.wasClosed());
        QCOMPARE(shown("txtCliente"), QString());
    }

    // Only the exact text Sì counts as unpaid: "si", "SI" and "No" are left out. The numbers 2,
    // 10, 1 would come out as 1, 10, 2 if this list sorted like the search.
    void unpaidListKeepsArchiveOrderAndOnlySi()
    {
        openYear(contract("2", "S\xEC", "Primo") + contract("3", "No") + contract("10", "S\xEC", "Terzo")
                 + contract("4", "si") + contract("5", "SI") + contract("1", "S\xEC", "Sesto"));
        TfrmDaSaldare w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Riepilogo contratti N.S.C. da saldare"));
        // This window has neither the count label nor the tag, so both pointers must be tested
        // before shared code uses them.
        QVERIFY(!w.lblTrovate);
        QVERIFY(!w.lblMemory);
        w.show();
        QApplication::setActiveWindow(&w);
        QStringList customers;
        // 25 characters for number and date plus two blanks put the name at 27, padded to 30.
        for (const QString &l : w.lines())
            customers << l.mid(27, 30).trimmed();
        QCOMPARE(customers, (QStringList{"Primo", "Terzo", "Sesto"}));
        QCOMPARE(QApplication::focusWidget(), w.txtTrova);
        QCOMPARE(w.setup().printTitle, QStringLiteral("Riepilogo contratti N.S.C. da saldare"));
        // A second showing lists afresh, not twice.
        w.FormShow();
        QCOMPARE(w.lines().size(), 3);
    }

    void unpaidListLoadsWithoutTagAndForgetsAPaidContract()
    {
        openYear(contract("2", "No", "Pagato") + contract("3", "S\xEC", "Da pagare"));
        {
            TfrmDaSaldare w;
            w.FormShow();
            QCOMPARE(w.lines().size(), 1);
            w.lstRecords->setCurrentRow(0);
            w.lstRecordsDblClick();
            QVERIFY(w.wasClosed());
        }
        QCOMPARE(shown("txtCliente"), QStringLiteral("Da pagare"));
        // The list has a single line, yet the position is 2: it is the place in the archive, not
        // in the list.
        QCOMPARE(shown("lblPosizione"), QStringLiteral("2"));
        QCOMPARE(shown("chkDaSaldare"), QStringLiteral("checked"));
        // Unticked and saved: the contract is no longer listed.
        frmContrattiNSC->findChild<QCheckBox *>("chkDaSaldare")->setChecked(false);
        // The next list is built from the archive, so the cleared mark has to be saved before the
        // new window is shown.
        frmContrattiNSC->cmdSalvaClick();
        QCOMPARE(t->messages.texts().last(),
                 QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
        TfrmDaSaldare again;
        again.FormShow();
        QCOMPARE(again.lines(), QStringList{});
    }

    // A year without a file is an empty archive, not an error: no message appears, and by the end
    // 2031.nsc exists.
    void unpaidListOfAMissingArchiveIsEmpty()
    {
        frmContrattiNSC->panAvvio->txtAnno->setText("2031");
        frmContrattiNSC->panAvvio->btnApriClick();
        TfrmDaSaldare w;
        w.FormShow();
        QCOMPARE(w.lines(), QStringList{});
        QVERIFY(t->messages.shown.isEmpty());
        QVERIFY(QFile::exists(t->path("2031.nsc")));
    }
};

NX_TEST_MAIN(TestTrovaContrattiNSC)

} // namespace tst_trovacontrattinsc

#include "tst_trovacontrattinsc.moc"
