/*
 * Tests the window that imports a rental contract from a yearly archive, such as "2026.nsc", into
 * the fines editor. The path runs from the year panel to the search filters, then to the list of
 * found contracts, where a double click copies one contract into frmMulte and closes the window.
 * Several tests take the editor's card before the pick and compare it afterwards, so that a
 * component written by mistake shows up as well as a missing one. The tag in lblMemory decides
 * whether the pick writes to the editor.
 */
#include "FineFixture.h"
#include "common/windows/CopyMap.h"
#include "common/windows/YearPanel.h"
#include "fines/ImpContrattiNSC.h"
#include "shell/StartupWindows.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace tst_impcontrattinsc {

namespace {

// The fine card before the import: every component holds a marker of its
// own, so that whatever the pick touches shows.
void markEveryComponent()
{
    // The pairs carry empty names, so a marker reaches its component by its place in the list. The
    // number in a marker is the field index: txtModello, field 29, gets "prima 29". A flag cannot
    // hold such a text and is set to "Sì" instead.
    QList<QPair<const char *, QByteArray>> fields;
    for (int i = 0; i < nxt::kFine.count; ++i)
        fields.append({"", nxt::kFine.at(i).kind == nx::FieldKind::Flag ? QByteArray("S\xEC")
                                                                       : "prima " + QByteArray::number(i)});
    nxt::fillByLayout(frmMulte, nxt::kFine, fields);
    frmMulte->findChild<QLabel *>("lblPosizione")->setText("4");
}

// What the pick writes, component by contract field.
const QList<QPair<QString, const char *>> kCopied = {
    {"txtNumContratto", "contractNumber"}, {"txtDataContratto", "contractDate"}, {"txtDataInizio", "startDate"},
    {"txtOraInizio", "startTime"},         {"txtDataFine", "endDate"},           {"txtOraFine", "endTime"},
    {"txtVeicolo", "vehicleType"},         {"txtMarca", "makeAndModel"},         {"txtTarga", "plate"},
    {"txtCliente", "customerName"},        {"txtCodFisc", "taxCode"},            {"txtRecapito", "preferredContact"},
    {"txtIndirizzoRes", "residenceAddress"}, {"txtComuneRes", "residenceTown"}, {"txtProvRes", "residenceProvince"},
    {"txtCapRes", "residencePostcode"},    {"txtDataNasc", "birthDate"},         {"txtComuneNasc", "birthTown"},
    {"txtProvNasc", "birthProvince"},
};

} // namespace

class TestImpContrattiNSC : public QObject
{
    Q_OBJECT
    std::unique_ptr<nxt::TestServices> t;

    // Takes the window through its steps in the order a user would: the year has to be accepted by
    // btnApri before the search can run on that year's archive. Filters are left as they are, so
    // every contract of the year is listed.
    void search(TfrmImpContrattiNSC &w, const QString &year)
    {
        w.show();
        w.txtAnno->setText(year);
        w.btnApri->click();
        w.btnCercaClick();
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and each data row, so every test starts with
    // new services and new windows, and nothing typed into frmMulte carries over.
    void init()
    {
        t = std::make_unique<nxt::TestServices>();
        nx::createStartupWindows();
    }
    void cleanup()
    {
        // The reverse of init(): the windows go while the services they were created under still
        // exist.
        nx::destroyStartupWindows();
        t.reset();
    }

    void yearPanelComesFirst()
    {
        TfrmImpContrattiNSC w;
        w.show();
        // QApplication::focusWidget() reports the focus of the active window, so the window has to
        // be made active for the focus checks below to mean anything.
        QApplication::setActiveWindow(&w);
        QCOMPARE(w.windowTitle(), QStringLiteral(" Importa dati da archivio annuale contratti N.S.C."));
        QCOMPARE(w.size(), QSize(862, 560));
        QVERIFY(w.panAnno->isVisible());
        QVERIFY(!w.panAvvio->isVisible());
        QVERIFY(!w.panContainer->isVisible());
        QCOMPARE(w.txtAnno->text(), QStringLiteral("2026"));
        QCOMPARE(QApplication::focusWidget(), w.txtAnno);
        QCOMPARE(w.findChild<QLabel *>("lblTitolo")->text(),
                 QStringLiteral("Importa dati da archivio annuale contratti N.S.C."));
        QCOMPARE(w.findChild<QLabel *>("lblInfo02")->text(),
                 u"N.B. Ciascun documento può importare i dati da un solo contratto."_qs);
        w.txtAnno->setText("2024");
        w.btnApri->click();
        QVERIFY(t->messages.shown.isEmpty());
        QCOMPARE(w.lblFile->text(), t->path("2024.nsc"));
        QVERIFY(w.panAvvio->isVisible());
        QCOMPARE(QApplication::focusWidget(), w.txtNumContratto);
        // Accepting a year only names the file. It is the search that creates a missing archive,
        // as aYearWithoutArchive() shows.
        QVERIFY(!QFile::exists(t->path("2024.nsc")));
    }

    void yearRefusals_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("tre cifre") << "123";
        QTest::newRow("lettera incollata") << "20a4";
        QTest::newRow("vuoto") << "";
    }
    // A year that is too short, has a letter in it or is empty gives exactly one warning, leaves
    // the year panel open and puts the focus back into the year box. The text is set by code, as a
    // paste would do, not typed key by key.
    void yearRefusals()
    {
        QFETCH(QString, typed);
        TfrmImpContrattiNSC w;
        w.show();
        QApplication::setActiveWindow(&w);
        w.txtAnno->setText(typed);
        w.btnApri->click();
        QCOMPARE(t->messages.texts(), QStringList{nx::kYearWarning});
        QCOMPARE(t->messages.shown.first().kind, nx::MessageKind::Warning);
        QVERIFY(w.panAnno->isVisible());
        QCOMPARE(QApplication::focusWidget(), w.txtAnno);
    }

    void aYearWithoutArchive()
    {
        TfrmImpContrattiNSC w;
        search(w, "2031");
        QVERIFY(t->messages.shown.isEmpty());
        QCOMPARE(w.lines(), QStringList{});
        QCOMPARE(w.lblTrovate->text(), QStringLiteral("Il presente riepilogo contiene 0 schede."));
        // The existence check is needed beside the size check, because QFileInfo also reports size
        // 0 for a file that does not exist.
        QVERIFY(QFile::exists(t->path("2031.nsc")));
        QCOMPARE(QFileInfo(t->path("2031.nsc")).size(), 0);
    }

    void lineAndFilters()
    {
        t->writeFile("2026.nsc", nxt::contractRecord() + nxt::contractRecord({{"plate", "ZZ999YY"},
                                                                                {"customerName", "Verdi Anna"}}));
        TfrmImpContrattiNSC w;
        w.show();
        w.txtAnno->setText("2026");
        w.btnApri->click();
        // The plate filter ignores case and accepts a part of the plate: "zz9" finds "ZZ999YY".
        // The note filter holds blanks alone and must count as no filter, or the contract would
        // drop out.
        w.txtTarga->setText("zz9");
        w.txtNote->setText("   ");
        w.btnCercaClick();
        QCOMPARE(w.lblConta->text(), QStringLiteral("1"));
        // The first column is 25 characters wide, followed by two blanks. "N. 112/2026 del
        // 05/03/2026" has 26, so the last digit of the year is cut off.
        QCOMPARE(w.lines(), QStringList{u"N. 112/2026 del 05/03/202  Verdi Anna                      CF: "
                                        u"BNCNCL80A01F205X  DAL: 05/03/2026  AL: 07/03/2026  Targa: ZZ999YY       "
                                        u"Tot. € 90,00"_qs});
        QCOMPARE(w.setup().printTitle, QStringLiteral("Riepilogo Contratti N.S.C."));
    }

    // The contract as the contract editor stores it, its plate typed in lower
    // case by another program: the pick writes the 19 components as stored.
    void pickWritesTheNineteenComponents()
    {
        QByteArray contract = nxt::contractRecord({{"plate", " ab123cd "}});
        // A field is stored as a length byte followed by its text: 9 for the plate with its two
        // blanks, 10 for "Fiat Panda". These two checks make sure the record really holds what the
        // pick is meant to read.
        QCOMPARE(contract.mid(1291, 10), QByteArray("\x09 ab123cd "));
        // The literal is split because F is a hex digit and would otherwise be read as part of the
        // escape.
        QCOMPARE(contract.mid(1138, 11), QByteArray("\x0a" "Fiat Panda"));
        t->writeFile("2026.nsc", contract);
        markEveryComponent();
        const QMap<QString, QString> before = nxt::fineCard();

        TfrmImpContrattiNSC w(frmMulte);
        // The blanks around the tag must not stop the pick from recognising it.
        w.lblMemory->setText(" multe ");
        search(w, "2026");
        w.lstRecords->setCurrentRow(0);
        w.lstRecordsDblClick();
        QVERIFY(w.wasClosed());

        QMap<QString, QString> expected = before;
        const nx::Record r(nxt::kContract, contract);
        for (const auto &[component, field] : kCopied)
            expected[component] = r.text(field);
        // The blanks around the plate are dropped on the way to the editor, but its lower case
        // stays.
        expected["txtTarga"] = "ab123cd";
        QCOMPARE(nxt::fineCard(), expected);
        QCOMPARE(nxt::shown(frmMulte, "txtMarca"), QStringLiteral("Fiat Panda"));
        // The contract keeps make and model in one field, which goes to txtMarca as a whole, so
        // txtModello must still show its marker.
        QCOMPARE(nxt::shown(frmMulte, "txtModello"), QStringLiteral("prima 29"));
        QCOMPARE(nxt::shown(frmMulte, "lblPosizione"), QStringLiteral("4"));
    }

    void twinLinesLoadTheLaterContract()
    {
        // The two contracts differ in the birth town alone, which the list line does not show, so
        // their lines are equal. Picking row 0 still loads the second contract: a line stands for
        // the last record that produces it.
        t->writeFile("2026.nsc", nxt::contractRecord({{"birthTown", "Roma"}})
                                     + nxt::contractRecord({{"birthTown", "Napoli"}}));
        TfrmImpContrattiNSC w;
        w.lblMemory->setText("multe");
        search(w, "2026");
        QCOMPARE(w.lines().size(), 2);
        QCOMPARE(w.lines().at(0), w.lines().at(1));
        w.lstRecords->setCurrentRow(0);
        w.lstRecordsDblClick();
        QCOMPARE(nxt::shown(frmMulte, "txtComuneNasc"), QStringLiteral("Napoli"));
    }

    void mapAndTags()
    {
        const std::vector<nx::CopyMap> maps = TfrmImpContrattiNSC::copyMaps();
        QCOMPARE(maps.size(), size_t(1));
        QCOMPARE(maps.front().tag, QStringLiteral("multe"));
        // Checks the map against the real editor, so that a component renamed there is noticed
        // here.
        QCOMPARE(nx::copyMapProblems(maps.front(), frmMulte), QStringList{});
        QStringList written;
        for (const nx::CopyTarget &c : nx::copyTargets(maps))
            written << c.component;
        QStringList expected;
        for (const auto &[component, field] : kCopied)
            expected << component;
        QCOMPARE(written, expected);

        // Another tag, a capital letter included, writes nothing.
        t->writeFile("2026.nsc", nxt::contractRecord());
        markEveryComponent();
        const QMap<QString, QString> before = nxt::fineCard();
        TfrmImpContrattiNSC w;
        w.lblMemory->setText("Multe");
        search(w, "2026");
        w.lstRecords->setCurrentRow(0);
        w.lstRecordsDblClick();
        QVERIFY(w.wasClosed());
        QCOMPARE(nxt::fineCard(), before);
    }

    void editorImportOpensThePicker()
    {
        QString tag;
        t->modal.onShow = [&](QDialog *d) {
            // The tag is read while the window is being shown, which proves that the editor sets
            // it before opening the picker.
            tag = d->findChild<QLabel *>("lblMemory")->text();
            return 0;
        };
        frmMulte->cmdImportaClick();
        QCOMPARE(t->modal.shown, QStringList{"TfrmImpContrattiNSC"});
        QCOMPARE(tag, QStringLiteral("multe"));
    }
};

// The Q_OBJECT class is defined in a .cpp file, so the .moc file has to be included at the end;
// without it the class would lack its meta-object code.
NX_TEST_MAIN(TestImpContrattiNSC)

} // namespace tst_impcontrattinsc

#include "tst_impcontrattinsc.moc"
