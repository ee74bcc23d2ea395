/*
 * Runs the fleet's Excel export window against sample archives and compares what it shows and
 * writes. Two records are built field by field as raw Windows-1252 bytes and joined end to end to
 * make an archive. A test creates its TestServices first and puts the archive there; FormShow then
 * fills the grid from it and cmdEsportaClick writes the .xls file. One test compares that file
 * byte for byte with golden files, another looks for single cells, so that a broken rule shows by
 * name. The last tests open the help and reach the window from the vehicle editor.
 */
#include "common/storage/Record.h"
#include "common/widgets/TextGrid.h"
#include "fleet/ExpFlotta.h"
#include "fleet/Flotta.h"
#include "fleet/VehicleRecord.h"
#include "shell/Guida.h"
#include "support/ExportTexts.h"
#include "support/Fixtures.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

namespace tst_expflotta {

namespace {

using nx::MessageKind;

const nx::LayoutView kLayout = nx::kVehicleLayout.view();

// The value goes in as bytes, not as a QString, so a letter outside ASCII must be given by its
// Windows-1252 code.
void put(QByteArray &record, const char *field, const QByteArray &win1252)
{
    nxt::putField(record, kLayout, field, win1252);
}

QByteArray ducato()
{
    // The record starts at its full length in zero bytes, so a field that is not put below stays
    // zero and the next record still begins at the right offset.
    QByteArray r(kLayout.size, '\0');
    put(r, "vehicleType", "Furgone");
    // The blanks around the make and the double blank inside the model are wanted: the grid must
    // trim the first and keep the second.
    put(r, "make", " Fiat  ");
    put(r, "model", "Ducato  Maxi");
    put(r, "colour", "Bianco");
    put(r, "fuel", "Diesel");
    put(r, "plate", "FF123GG");
    put(r, "equipment", "Gancio traino & portapacchi");
    put(r, "chassisNumber", "ZFA25000001234567");
    put(r, "registrationDate", "15/04/2019");
    put(r, "engineCapacity", "2287");
    put(r, "fiscalHorsepower", "23");
    put(r, "purchaseDate", "10/04/2019");
    // \x80 is the euro sign in Windows-1252. The blank after it also ends the hex escape, which
    // would otherwise take in the digits 28.
    put(r, "purchasePrice", "\x80 28.500,00");
    put(r, "telepassDevice", "TP 0042");
    put(r, "seats", "3");
    put(r, "maxWeight", "3,5");
    put(r, "viacardNumber", "VC 9911");
    put(r, "kmPerLitre", "11");
    put(r, "usage", "Trasporto cose");
    put(r, "tyres", "225/75 R16C");
    put(r, "axles", "2");
    put(r, "environmentalClass", "Euro 6");
    put(r, "registrationDocuments", "Libretto n. A123 <originale in ufficio>");
    put(r, "insuranceCompany", "Assicurazioni Unite");
    put(r, "accidents", "Urto posteriore 03/2021");
    put(r, "condition", "Buono");
    put(r, "ownerName", "Noleggi Forl\xEC Srl");
    put(r, "ownerTaxCode", "01234567890");
    put(r, "ownerContact", "0543 112233");
    put(r, "availableFlag", "S\xEC");
    put(r, "notes", "Revisione > 2025");
    // Filled only so that fileCells can prove that an attachment path does not reach the export.
    put(r, "attachmentPath01", "/home/ufficio/libretto.pdf");
    return r;
}

// No model and no purchase data.
QByteArray vespa()
{
    QByteArray r(kLayout.size, '\0');
    put(r, "vehicleType", "Scooter");
    put(r, "make", "Piaggio Vespa");
    put(r, "plate", "X1234Y");
    put(r, "availableFlag", "No");
    return r;
}

QByteArray golden(const char *name)
{
    return nxt::goldenFile("fleet", name);
}

} // namespace

class TestExpFlotta : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void window()
    {
        // Declared before the window, so it is destroyed after it and the window never outlives
        // its services.
        nxt::TestServices t;
        TfrmExpFlotta w;
        QCOMPARE(w.objectName(), QStringLiteral("frmExpFlotta"));
        QCOMPARE(w.windowTitle(), QStringLiteral(" Esporta archivio Flotta Automezzi in Microsoft Excel"));
        const nx::GridTexts &g = w.grdRecords()->texts();
        QCOMPARE(g.columns(), 26);
        // Without FormShow the grid still has its ten starting rows; once loaded, it has one row
        // for each record.
        QCOMPARE(g.rows(), 10);
        QCOMPARE(g.headerData(0, Qt::Horizontal).toString(), QStringLiteral("N."));
        QCOMPARE(g.headerData(11, Qt::Horizontal).toString(), QStringLiteral("Acquisto"));
        QCOMPARE(g.headerData(18, Qt::Horizontal).toString(), u"Libretto circolazione e Certificato proprietà"_qs);
        QCOMPARE(g.headerData(25, Qt::Horizontal).toString(), QStringLiteral("Note"));
    }

    void grid()
    {
        nxt::TestServices t;
        t.writeFile("Flotta_Automezzi.pro", ducato() + vespa());
        TfrmExpFlotta w;
        w.FormShow();
        const nx::GridTexts &g = w.grdRecords()->texts();
        QCOMPARE(g.rows(), 2);
        QCOMPARE(g.text(0, 0), QStringLiteral("1"));
        // " Fiat  " is trimmed to "Fiat", then come one blank and the model as stored, with its
        // two inner blanks.
        QCOMPARE(g.text(0, 2), QStringLiteral("Fiat Ducato  Maxi"));
        QCOMPARE(g.text(0, 11), u"Data: 10/04/2019  Prezzo: € 28.500,00"_qs);
        QCOMPARE(g.text(0, 22), u"Noleggi Forlì Srl"_qs);
        // No model: the make and its blank; no purchase data: the fixed words.
        QCOMPARE(g.text(1, 2), QStringLiteral("Piaggio Vespa "));
        QCOMPARE(g.text(1, 11), QStringLiteral("Data:   Prezzo: "));
    }

    void goldenExport_data()
    {
        QTest::addColumn<QByteArray>("archive");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("two vehicles") << ducato() + vespa() << golden("flotta_due.xls");
        // An archive of no bytes is a valid case: the export still asks, writes a file and reports
        // that it is done.
        QTest::newRow("empty archive") << QByteArray() << golden("flotta_vuoto.xls");
    }
    void goldenExport()
    {
        QFETCH(QByteArray, archive);
        QFETCH(QByteArray, expected);
        nxt::TestServices t;
        t.writeFile("Flotta_Automezzi.pro", archive);
        TfrmExpFlotta w;
        w.FormShow();
        w.cmdEsportaClick();
        QCOMPARE(t.messages.texts(), (QStringList{nxt::kExportAsk, nxt::kExportDone}));
        QCOMPARE(t.readFile("Flotta_Automezzi.xls"), expected);
        // The path is handed to the opener inside double quotes.
        QCOMPARE(t.opener.opened, QStringList{"\"" + t.path("Flotta_Automezzi.xls") + "\""});
        // The export must leave the archive exactly as it found it.
        QCOMPARE(t.readFile("Flotta_Automezzi.pro"), archive);
    }

    void fileCells()
    {
        // What the export writes, said plainly.
        nxt::TestServices t;
        t.writeFile("Flotta_Automezzi.pro", ducato() + vespa());
        const QByteArray file = nxt::exportedFile<TfrmExpFlotta>();
        // In the file the format reads \@, Excel's text format. It keeps a tax code such as
        // 01234567890 from becoming a number and losing its leading zero.
        const QByteArray text = "<td style=\"text-align: left; mso-number-format:'\\@';\" sdnum=\"1040;0;@\">";
        QVERIFY(file.contains("<x:Name>Flotta Automezzi</x:Name>"));
        QVERIFY(file.contains(text + "Piaggio Vespa</td>"));
        // The grid ends this text with a blank after "Prezzo:", the file does not: cells are
        // trimmed at the end when written, as "Piaggio Vespa" is above.
        QVERIFY(file.contains(text + "Data:   Prezzo:</td>"));
        QVERIFY(file.contains(text + "Data: 10/04/2019  Prezzo: \x80 28.500,00</td>"));
        QVERIFY(file.contains(text + "01234567890</td>"));
        QVERIFY(file.contains("Gancio traino &amp; portapacchi"));
        QVERIFY(file.contains("&lt;originale in ufficio&gt;"));
        // Every data cell is a text cell: the fleet has no amount column.
        QCOMPARE(file.count("<td style=\"text-align: left;\">"), 0);
        // Two vehicles with 25 text cells each, one fewer than the 26 columns of the grid.
        QCOMPARE(file.count(text), 2 * 25);
        // Weight, km per litre, axles, the mark and the attachments stay out.
        QVERIFY(!file.contains(">3,5<"));
        // The angle brackets limit the match to a whole cell; a bare 11 would also be found in the
        // contact 0543 112233.
        QVERIFY(!file.contains(">11<"));
        QVERIFY(!file.contains("libretto.pdf"));
        QVERIFY(!file.contains("Peso"));
    }

    void help()
    {
        nxt::TestServices t;
        TfrmExpFlotta w;
        QString title, text;
        // The callback runs while the dialog exists, so the texts are copied out here and compared
        // after the command has returned.
        t.modal.onShow = [&](QDialog *d) {
            auto *g = qobject_cast<TfrmGuida *>(d);
            title = g->lblTitolo->text();
            text = g->txtGuida->toPlainText();
            return 0;
        };
        w.cmdGuidaClick();
        QCOMPARE(title, QStringLiteral("Esportazione archivio Flotta Automezzi in Microsoft Excel."));
        QVERIFY(text.contains(QStringLiteral("Flotta_Automezzi.xls")));
    }

    void editorOpensAndFreesIt()
    {
        nxt::TestServices t;
        frmFlotta = new TfrmFlotta();
        // A QPointer turns null when its object is destroyed. The list of shown windows is checked
        // before it, because the pointer would also be null had the window never opened.
        QPointer<TfrmExpFlotta> seen;
        t.modal.onShow = [&](QDialog *d) {
            seen = qobject_cast<TfrmExpFlotta *>(d);
            return 0;
        };
        frmFlotta->cmdEsportaClick();
        QCOMPARE(t.modal.shown, QStringList{"TfrmExpFlotta"});
        QVERIFY(seen.isNull());
        delete frmFlotta;
        // The pointer is global, so it is cleared to leave nothing dangling for code that runs
        // later.
        frmFlotta = nullptr;
    }
};

NX_TEST_MAIN(TestExpFlotta)

} // namespace tst_expflotta

#include "tst_expflotta.moc"
