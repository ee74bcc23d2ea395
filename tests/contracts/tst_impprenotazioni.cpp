/*
 * Checks the window that copies one booking from a yearly archive into the contract open in the
 * editor. The path runs from the year panel to the filter panel, then to a list of formatted
 * lines, and a double click on a line fills the contract's fields and closes the window. Accepting
 * a year only shows the file path; the archive is touched when the search runs, so tests write the
 * .car file before searching. Results are read from the widgets of the window itself and of the
 * shared contract editor.
 */
#include "bookings/BookingFixture.h"
#include "bookings/Prenotazioni.h"
#include "bookings/TrovaPrenotazioni.h"
#include "common/windows/YearPanel.h"
#include "contracts/ContractFixture.h"
#include "contracts/ImpPrenotazioni.h"
#include "shell/StartupWindows.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace tst_impprenotazioni {

namespace {

// A booking of 2023 with its own customer and contact.
QByteArray booking2023(const QString &colour, const QString &customer = QStringLiteral("Verdi Anna"))
{
    // Fields not listed keep the fixture's values, such as the return time 18:00 seen in
    // kLine2023. The pickup day is given both in parts and as a whole date, so change the two
    // together. Contact and mobile number differ on purpose, letting a test tell which of them a
    // filter reads.
    return nxt::booking("10", "Marzo", "09", "30",
                        {{"pickupYear", "2023"},
                         {"pickupDate", "10/03/2023"},
                         {"returnYear", "2023"},
                         {"returnDate", "12/03/2023"},
                         {"vehicleType", "Furgone"},
                         {"make", "Iveco"},
                         {"model", "Daily"},
                         {"colour", colour},
                         {"fuel", "Diesel"},
                         {"plate", "ZZ999YY"},
                         {"customerName", customer},
                         {"taxCode", "VRDNNA70A41H501Z"},
                         {"preferredContact", "06 7654321"},
                         {"mobilePhone", "347 0000000"},
                         {"additionalDriver", "Neri Luca"}});
}

// The padding between the columns is part of the comparison. Colour does not appear in the line,
// so two bookings that differ only in colour give the same text.
const QString kLine2023 = QStringLiteral(
    "Iveco Daily                 Targa: ZZ999YY       Verdi Anna                 Tel. 06 7654321       "
    "Da: 10/03/2023  Ore: 09:30  A: 12/03/2023  Ore: 18:00");

} // namespace

class TestImpPrenotazioni : public QObject
{
    Q_OBJECT
    std::unique_ptr<nxt::TestServices> t;

    // Reads a field of the contract editor by its component name, not of the import window.
    QString shown(const char *name) { return nxt::shown(frmContrattiNSC, QLatin1String(name)); }
    // The window with the year accepted and searched with no filter.
    void search(TfrmImpPrenotazioni &w, const QString &year)
    {
        // The year has to be accepted before the search, as that step sets which archive is read.
        // The search handler is called directly, with the filters left as the window set them.
        w.show();
        w.txtAnno->setText(year);
        w.btnApri->click();
        w.btnCercaClick();
    }

private Q_SLOTS:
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

    void yearPanelComesFirst()
    {
        TfrmImpPrenotazioni w;
        w.show();
        // Qt reports a focus widget only for the active window, so without this call the focus
        // checks below would see null.
        QApplication::setActiveWindow(&w);
        QCOMPARE(w.windowTitle(), QStringLiteral(" Importa dati da archivio annuale prenotazioni"));
        QVERIFY(w.panAnno->isVisible());
        QVERIFY(!w.panAvvio->isVisible());
        QVERIFY(!w.panContainer->isVisible());
        QCOMPARE(w.txtAnno->text(), QStringLiteral("2026"));
        QCOMPARE(QApplication::focusWidget(), w.txtAnno);
        QCOMPARE(w.findChild<QLabel *>("lblTitolo")->text(),
                 QStringLiteral("Importa dati da archivio annuale prenotazioni."));
        QCOMPARE(w.findChild<QLabel *>("lblInfo02")->text(),
                 u"N.B. Ciascun documento può importare i dati da una sola prenotazione."_qs);
        QCOMPARE(w.findChild<QLabel *>("lblInfoAnno")->text(), QStringLiteral("Indicare l'anno solare e premere Apri."));
        QVERIFY(!w.btnNoCerca->isEnabled());
        QCOMPARE(w.btnClose->text(), QStringLiteral("Chiudi"));
        QVERIFY(!w.lblFile->isVisible());

        w.txtAnno->setText("2023");
        w.btnApri->click();
        QVERIFY(t->messages.shown.isEmpty());
        QCOMPARE(w.lblFile->text(), t->path("2023.car"));
        QVERIFY(!w.panAnno->isVisible());
        QVERIFY(w.panAvvio->isVisible());
        QCOMPARE(QApplication::focusWidget(), w.txtDataRit);
        // The caption stays; nothing is opened yet.
        QCOMPARE(w.windowTitle(), QStringLiteral(" Importa dati da archivio annuale prenotazioni"));
        QVERIFY(!QFile::exists(t->path("2023.car")));

        w.btnClose->click();
        QVERIFY(w.wasClosed());
    }

    void yearRefusals_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("three digits") << "203";
        QTest::newRow("empty") << "";
        // Four characters long, so a check of the length alone would accept it. Setting the text
        // from code puts the letter in without any key press.
        QTest::newRow("pasted letter") << "20a4";
    }
    void yearRefusals()
    {
        QFETCH(QString, typed);
        TfrmImpPrenotazioni w;
        w.show();
        QApplication::setActiveWindow(&w);
        w.txtAnno->setText(typed);
        w.btnApri->click();
        // A refused year gives one warning, leaves the year panel up and returns the focus to the
        // field for another try.
        QCOMPARE(t->messages.texts(), QStringList{nx::kYearWarning});
        QCOMPARE(t->messages.shown.first().kind, nx::MessageKind::Warning);
        QVERIFY(w.panAnno->isVisible());
        QVERIFY(!w.panAvvio->isVisible());
        QCOMPARE(QApplication::focusWidget(), w.txtAnno);
    }

    void lineEqualsTheBookingSearchLine()
    {
        t->writeFile("2023.car", booking2023("Bianco"));
        TfrmImpPrenotazioni w;
        search(w, "2023");
        QCOMPARE(w.lines(), QStringList{kLine2023});
        QCOMPARE(w.lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 1 schede."));
        QVERIFY(w.panContainer->isVisible());

        // The booking editor's own search of the same archive.
        frmPrenotazioni->panAvvio->txtAnno->setText("2023");
        // The booking search window is given no year of its own, so the editor must have 2023 open
        // before that window searches.
        frmPrenotazioni->panAvvio->btnApriClick();
        TfrmTrovaPrenotazioni booking;
        booking.btnCercaClick();
        QCOMPARE(booking.lines(), w.lines());
    }

    void phoneFilterSearchesTheMobile()
    {
        // Both bookings carry the mobile number 347 0000000 and differ in customer and colour, so
        // the phone filter alone would keep both.
        t->writeFile("2023.car", booking2023("Bianco") + booking2023("Rosso", "Gialli Ugo"));
        TfrmImpPrenotazioni w;
        w.show();
        w.txtAnno->setText("2023");
        w.btnApri->click();
        w.txtTelCel->setText("347");
        w.txtCliente->setText("verdi");
        w.btnCercaClick();
        // This counts the records read, not the hits: two bookings are in the archive, but "verdi"
        // leaves one line. The lower-case filter also shows that case is ignored.
        QCOMPARE(w.lblConta->text(), QStringLiteral("2"));
        QCOMPARE(w.lines(), QStringList{kLine2023});
        // These digits occur in the preferred contact, which the line displays, but not in the
        // mobile number. The empty result also shows that a new search replaces the earlier lines.
        w.txtTelCel->setText("7654321");
        w.btnCercaClick();
        QCOMPARE(w.lines(), QStringList{});
    }

    void aYearWithoutArchive()
    {
        TfrmImpPrenotazioni w;
        search(w, "2019");
        // Searching a year that has no archive is not an error: it creates an empty file and
        // reports 0 entries without a message.
        QVERIFY(t->messages.shown.isEmpty());
        QCOMPARE(t->readFile("2019.car"), QByteArray());
        QVERIFY(QFile::exists(t->path("2019.car")));
        QCOMPARE(w.lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 0 schede."));
    }

    void archiveFailureKeepsTheFilters()
    {
        // A directory with the archive's name makes opening it as a file fail, with no need to
        // change permissions.
        QDir(t->folder.folder).mkdir("2023.car");
        TfrmImpPrenotazioni w;
        search(w, "2023");
        QCOMPARE(t->messages.texts(), QStringList{nx::kArchiveFailure});
        QCOMPARE(t->messages.shown.first().kind, nx::MessageKind::Plain);
        // After the failure the filter panel stays up and the result list stays hidden, so the
        // user can search again.
        QVERIFY(w.panAvvio->isVisible());
        QVERIFY(!w.panContainer->isVisible());
    }

    void laterOfEqualLinesLandsInAContractOfAnotherYear()
    {
        t->writeFile("2026.nsc", nxt::contractRecord());
        frmContrattiNSC->panAvvio->txtAnno->setText("2026");
        frmContrattiNSC->panAvvio->btnApriClick();
        // The import writes into the contract on display, so one is brought up first. Its archive
        // is for 2026 while the bookings are from 2023.
        frmContrattiNSC->cmdPrimoClick();
        // The first two bookings give equal lines and differ only in colour. The third has another
        // customer, so its Blu would reveal a copy that simply took the last record.
        t->writeFile("2023.car", booking2023("Bianco") + booking2023("Rosso") + booking2023("Blu", "Altri"));

        TfrmImpPrenotazioni w;
        // With this tag, blanks and lower case included, the booking is copied;
        // anotherTagCopiesNothing shows that "ContrattiNSC" is not accepted in its place.
        w.lblMemory->setText(" contrattinsc ");
        search(w, "2023");
        QCOMPARE(w.lines().size(), 3);
        // indexOf picks the first of the two equal rows, yet the colour expected below is Rosso,
        // from the second booking. Equal lines thus resolve to the later record, whichever of them
        // is selected.
        w.lstRecords->setCurrentRow(w.lines().indexOf(kLine2023));
        w.lstRecordsDblClick();
        QVERIFY(w.wasClosed());

        // Make and model are joined into one field, "Iveco" and "Daily" giving "Iveco Daily". The
        // contact field takes the preferred contact, not the mobile number.
        const QMap<QString, QString> copied = {
            {"txtDataInizio", "10/03/2023"}, {"txtOraInizio", "09:30"},      {"txtDataFine", "12/03/2023"},
            {"txtOraFine", "18:00"},         {"txtVeicolo", "Furgone"},      {"txtMarca", "Iveco Daily"},
            {"txtColore", "Rosso"},          {"txtAlimentazione", "Diesel"}, {"txtTarga", "ZZ999YY"},
            {"txtCliente", "Verdi Anna"},    {"txtCodFisc", "VRDNNA70A41H501Z"}, {"txtRecapito", "06 7654321"},
            {"txtConducente", "Neri Luca"}};
        // The contract as it stood in the archive, used as the expected value for whatever the
        // import must leave alone.
        const nx::Record full(nxt::kContract, nxt::contractRecord());
        for (int i = 0; i < nxt::kContract.count; ++i) {
            const QString name = nxt::componentName(i);
            // The whole field table is walked, so an unwanted overwrite fails as well as a missing
            // copy. Copied names come first, flags must show as checked, and the rest must equal
            // the stored text: txtCliente expects "Verdi Anna", while txtNumContratto falls
            // through to 112/2026.
            const QString expected = copied.contains(name)                                       ? copied.value(name)
                                     : nxt::kContract.at(i).kind == nx::FieldKind::Flag ? QStringLiteral("checked")
                                                                                         : full.text(i);
            QCOMPARE(nxt::shown(frmContrattiNSC, name), expected);
        }
        // Number, contract date, amounts and position as they were.
        QCOMPARE(shown("txtNumContratto"), QStringLiteral("112/2026"));
        QCOMPARE(shown("txtData"), QStringLiteral("05/03/2026"));
        QCOMPARE(shown("txtTotale"), QStringLiteral("90,00"));
        QCOMPARE(shown("lblPosizione"), QStringLiteral("1"));
    }

    void anotherTagCopiesNothing()
    {
        t->writeFile("2023.car", booking2023("Bianco"));
        TfrmImpPrenotazioni w;
        w.lblMemory->setText("ContrattiNSC");
        search(w, "2023");
        w.lstRecords->setCurrentRow(0);
        w.lstRecordsDblClick();
        // The window closes even when the tag does not match. No contract archive is opened in
        // this test, so the editor's fields start empty and a copied value would show at once.
        QVERIFY(w.wasClosed());
        QCOMPARE(shown("txtCliente"), QString());
        QCOMPARE(shown("txtTarga"), QString());
    }

    void printTitle()
    {
        TfrmImpPrenotazioni w;
        // The title is available from the setup without showing the window or running a search.
        QCOMPARE(w.setup().printTitle, QStringLiteral("Riepilogo Prenotazione Veicoli"));
    }
};

NX_TEST_MAIN(TestImpPrenotazioni)

} // namespace tst_impprenotazioni

#include "tst_impprenotazioni.moc"
