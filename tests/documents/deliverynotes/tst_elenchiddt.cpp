/*
 * Exercises three windows over the delivery note archive: the undelivered list, the search and the
 * spreadsheet export. Each test builds fixed-size records in memory, writes them into the test
 * folder and opens them in the shared frmDDT editor before it shows one of these windows. The
 * windows are then driven through their own handlers, and the outcome is read from list lines,
 * editor labels, recorded messages and files. Services and startup windows are rebuilt for each
 * data row, so nothing carries over.
 */
#include "common/windows/RecordEditor.h"
#include "common/widgets/TextGrid.h"
#include "documents/deliverynotes/DDT.h"
#include "documents/deliverynotes/DeliveryNoteRecord.h"
#include "documents/deliverynotes/ExpDDT.h"
#include "documents/deliverynotes/SospesiDDT.h"
#include "documents/deliverynotes/TrovaDDT.h"
#include "shell/StartupWindows.h"
#include "support/ExportTexts.h"
#include "support/Fixtures.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace tst_elenchiddt {

namespace {

const nx::LayoutView kLayout = nx::kDeliveryNoteRecord.view();

// Builds one record: a zero-filled buffer of the layout's full size with six fields written into
// it. Concatenated results form a whole archive. Date and total are constant, so two notes with
// the same number and customer give identical list lines.
QByteArray note(const QByteArray &number, const QByteArray &customer, const QByteArray &flag,
                const QByteArray &carrier = {})
{
    QByteArray r(kLayout.size, '\0');
    nxt::putField(r, kLayout, "documentNumber", number);
    nxt::putField(r, kLayout, "issueDate", "01/02/2026");
    nxt::putField(r, kLayout, "customerName", customer);
    nxt::putField(r, kLayout, "documentTotal", "12,00");
    nxt::putField(r, kLayout, "statusFlag", flag);
    nxt::putField(r, kLayout, "carrier", carrier);
    return r;
}

// The list line expected for a note() record. Number and date share 25 columns and are cut if
// longer: "4 del 01/02/2026" has 16 characters and gets 9 blanks. The runs of 11 and 35 blanks are
// columns for which note() writes no value.
QString line(const QString &number, const QString &customer)
{
    return QStringLiteral("DDT n. ") + (number + QStringLiteral(" del 01/02/2026")).leftJustified(25, u' ', true)
         + QStringLiteral("  ") + customer.leftJustified(35, u' ', true) + QStringLiteral("  P.I. ")
         + QString(11, u' ') + QStringLiteral("  Rif. ") + QString(35, u' ') + QStringLiteral("  Tot. € 12,00");
}

} // namespace

class TestElenchiDDT : public QObject
{
    Q_OBJECT
    std::unique_ptr<nxt::TestServices> t;

    void openYear(const QByteArray &archive)
    {
        t->writeFile(QStringLiteral("2026.ddt"), archive);
        frmDDT->openYear(t->path("2026.ddt"), QStringLiteral("2026"));
    }

private Q_SLOTS:
    void init()
    {
        t = std::make_unique<nxt::TestServices>();
        nx::createStartupWindows();
    }
    void cleanup()
    {
        // The windows were created on top of the services, so they are destroyed before the
        // services go.
        nx::destroyStartupWindows();
        t.reset();
    }

    // Only a flag of exactly "No" is undelivered, in archive order.
    void undeliveredList()
    {
        // Number 1 occurs twice, once delivered and once not, so a row must be chosen by its own
        // flag and not by its number. Expecting 4 before 1 also shows that the list is not sorted
        // by number.
        openYear(note("4", "Rossi", "No") + note("1", "Bianchi", "S\xEC") + note("2", "Verdi", "  ")
                 + note("3", "Neri", "NO") + note("1", "Gialli", "No"));
        TfrmSospesiDDT w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Riepilogo carichi non consegnati"));
        w.FormShow();
        QCOMPARE(w.lines(), (QStringList{line("4", "Rossi"), line("1", "Gialli")}));
    }

    void twinLinesLoadTheLaterNote_data()
    {
        QTest::addColumn<bool>("fromUndeliveredList");
        QTest::newRow("search") << false;
        QTest::newRow("undelivered list") << true;
    }
    void twinLinesLoadTheLaterNote()
    {
        QFETCH(bool, fromUndeliveredList);
        // Records 1 and 3 differ in the carrier alone, which the list line does not show. Record 2
        // keeps them apart, so position 3 in the editor can only mean the later twin.
        openYear(note("5", "Rossi", "No", "Primo vettore") + note("6", "Bianchi", "No")
                 + note("5", "Rossi", "No", "Secondo vettore"));
        std::unique_ptr<nx::ListWindow> w;
        if (fromUndeliveredList) {
            w = std::make_unique<TfrmSospesiDDT>();
            w->FormShow();
        } else {
            auto search = std::make_unique<TfrmTrovaDDT>();
            QCOMPARE(search->windowTitle(), QStringLiteral(" Trova Documenti di Trasporto in archivio"));
            search->lblMemory->setText(QStringLiteral("ddt"));
            // Typed in lower case while the archive holds "Rossi", so the search has to ignore
            // case to find the notes.
            search->txtCliente->setText("rossi");
            search->btnCercaClick();
            w = std::move(search);
        }
        QCOMPARE(w->lines().first(), line("5", "Rossi"));
        // The double click handler takes no row, so the current row has to be set first.
        w->lstRecords->setCurrentRow(0);
        w->lstRecordsDblClick();
        QCOMPARE(frmDDT->label("memVettore")->text(), QStringLiteral("Secondo vettore"));
        QCOMPARE(frmDDT->editor().positionLabel()->text(), QStringLiteral("3"));
        QVERIFY(!frmDDT->box("chkSaldata")->isChecked());
    }

    void exportMatchesItsGoldenFiles_data()
    {
        QTest::addColumn<bool>("empty");
        QTest::addColumn<QString>("golden");
        QTest::newRow("two notes") << false << "DDT.xls";
        QTest::newRow("empty year") << true << "DDT_vuoto.xls";
    }
    void exportMatchesItsGoldenFiles()
    {
        QFETCH(bool, empty);
        QFETCH(QString, golden);
        QByteArray first = note("7", "Rossi Mario", "S\xEC", "Vettore Srl");
        nxt::putField(first, kLayout, "taxableTotal", "100,00");
        nxt::putField(first, kLayout, "vatRate", "22");
        nxt::putField(first, kLayout, "taxTotal", "22,00");
        nxt::putField(first, kLayout, "totalWithVat", "122,00");
        nxt::putField(first, kLayout, "notes", "Consegna & ritiro <in sede>");
        // The empty case writes a file of zero bytes, not a missing one.
        openYear(empty ? QByteArray() : first + note("8", "Bianchi", "No"));
        TfrmExpDDT w;
        w.FormShow();
        QCOMPARE(w.windowTitle(), QStringLiteral(" Esporta archivio Documenti di Trasporto in Microsoft Excel"));
        nx::GridTexts &g = w.grdRecords()->texts();
        // An empty year still shows 10 rows, so the row 0 examined below exists in both cases.
        QCOMPARE(g.rows(), empty ? 10 : 2);
        // Columns 20 to 25 take typing; the others do not.
        for (int c = 0; c <= 25; ++c)
            QCOMPARE(bool(g.flags(g.index(0, c)) & Qt::ItemIsEditable), c >= 20);
        for (const auto &[column, title] : {std::pair{1, "DDT n."}, {23, "TOTALE DDT"}, {25, "Consegnato"}})
            QCOMPARE(g.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(), QString::fromUtf8(title));
        if (!empty) {
            QCOMPARE(g.text(0, 25), QStringLiteral("Sì"));
            // The edit is made before the export and carries angle brackets, so the comparison
            // with the golden file also covers how typed markup characters are written.
            QVERIFY(g.setData(g.index(1, 23), QStringLiteral("<9,99>")));
        }
        w.cmdEsportaClick();
        QCOMPARE(t->messages.texts(), (QStringList{nxt::kExportAsk, nxt::kExportDone}));
        // The output name is the same in both cases; only the golden file differs. The size check
        // after it also pins the record length: two notes make 2 * 4957 = 9914 bytes.
        QCOMPARE(t->readFile("DDT.xls"), nxt::goldenFile("documents/deliverynotes", qPrintable(golden)));
        // What was typed never reaches the archive.
        QCOMPARE(t->readFile("2026.ddt").size(), empty ? 0 : 2 * 4957);
    }
};

NX_TEST_MAIN(TestElenchiDDT)

} // namespace tst_elenchiddt

#include "tst_elenchiddt.moc"
