/*
 * Checks the window that exports a year's contracts to Excel: the grid it fills, the bytes it
 * writes and the opening of the result. Each test first puts raw records into 2026.nsc and opens
 * that year through the contract editor's start panel, because the export window works on what the
 * editor has open. The grid test drives the window directly, while the file tests go through
 * exportedFile and compare with stored golden files.
 */
#include "common/widgets/TextGrid.h"
#include "common/windows/YearPanel.h"
#include "contracts/ContractFixture.h"
#include "contracts/ExpContratti.h"
#include "shell/StartupWindows.h"
#include "support/ExportTexts.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QHeaderView>
#include <QTest>

namespace tst_expcontratti {

class TestExpContratti : public QObject
{
    Q_OBJECT
    std::unique_ptr<nxt::TestServices> t;

    // Takes records joined end to end with no separator. An empty array makes an archive of zero
    // length, which is how the empty case is set up.
    void openYear(const QByteArray &archive)
    {
        t->writeFile("2026.nsc", archive);
        frmContrattiNSC->panAvvio->txtAnno->setText("2026");
        frmContrattiNSC->panAvvio->btnApriClick();
    }

    // The second contract: no start date or time, markup in the customer's name.
    static QByteArray second()
    {
        return nxt::contractRecord({{"contractNumber", "113/2026"},
                                    {"customerName", "Rossi & C. <srl>"},
                                    {"startDate", ""},
                                    {"startTime", ""},
                                    {"residenceProvince", ""},
                                    {"deposit", "0,00"}});
    }

private Q_SLOTS:
    void init()
    {
        // Services come before the windows and outlive them; cleanup undoes the two steps in
        // reverse order.
        t = std::make_unique<nxt::TestServices>();
        nx::createStartupWindows();
    }
    void cleanup()
    {
        nx::destroyStartupWindows();
        t.reset();
    }

    void gridHoldsEveryContract()
    {
        openYear(nxt::contractRecord() + second());
        TfrmExpContratti w(frmContrattiNSC);
        QCOMPARE(w.windowTitle(), QStringLiteral(" Esporta archivio contratti in Microsoft Excel"));
        w.FormShow();
        const nx::GridTexts &g = w.grdRecords()->texts();
        QCOMPARE(g.columns(), 26);
        QCOMPARE(g.rows(), 2);
        QCOMPARE(g.headerData(0, Qt::Horizontal).toString(), QStringLiteral("N."));
        QCOMPARE(g.headerData(12, Qt::Horizontal).toString(), QStringLiteral("Importo totale"));
        QCOMPARE(g.headerData(23, Qt::Horizontal).toString(), QStringLiteral("Imp. cauzione"));
        // Column 0 is a running number from 1, not the contract number: 113/2026 in the second row
        // shows as 2.
        QCOMPARE(g.text(0, 0), QStringLiteral("1"));
        QCOMPARE(g.text(0, 5), QStringLiteral("Milano MI"));
        QCOMPARE(g.text(0, 15), QStringLiteral("Data: 05/03/2026 Ora: 09:30"));
        QCOMPARE(g.text(0, 17), QStringLiteral("Data: 07/03/2026 Ora: 18:00"));
        QCOMPARE(g.text(1, 0), QStringLiteral("2"));
        QCOMPARE(g.text(1, 3), QStringLiteral("Rossi & C. <srl>"));
        // The labels stay when date and time are both empty, which leaves two blanks after "Data:"
        // and one after "Ora:".
        QCOMPARE(g.text(1, 15), QStringLiteral("Data:  Ora: "));
        QCOMPARE(g.text(1, 25), QStringLiteral("Consegna con il pieno <urgente>"));
    }

    void exports_data()
    {
        QTest::addColumn<bool>("empty");
        QTest::addColumn<QString>("golden");
        QTest::newRow("two contracts") << false << "contratti_due.xls";
        QTest::newRow("empty archive, ten empty rows") << true << "contratti_vuoto.xls";
    }
    void exports()
    {
        QFETCH(bool, empty);
        QFETCH(QString, golden);
        openYear(empty ? QByteArray() : nxt::contractRecord() + second());
        // Replies are used in the order of the questions: Yes lets the export run, No declines to
        // open the finished file, so the opener must stay empty.
        t->messages.answers = {nx::Answer::Yes, nx::Answer::No};
        const QByteArray written = nxt::exportedFile<TfrmExpContratti>();
        QCOMPARE(t->messages.texts(), (QStringList{nxt::kExportAsk, nxt::kExportDone}));
        QVERIFY(t->opener.opened.isEmpty());
        QCOMPARE(written, nxt::goldenFile("contracts", golden.toLatin1().constData()));
    }

    void exportOpensTheFileWhenAsked()
    {
        openYear(nxt::contractRecord());
        nxt::exportedFile<TfrmExpContratti>();
        // The double quotes around the path are part of the expected text.
        QCOMPARE(t->opener.opened, QStringList{'"' + t->path("Contratti_NSC.xls") + '"'});
    }
};

NX_TEST_MAIN(TestExpContratti)

} // namespace tst_expcontratti

#include "tst_expcontratti.moc"
