/*
 * Checks the export of the rate archive to a sheet for Excel. Records built by hand go to
 * Tariffario.pro, FormShow reads them into the grid, and cmdEsportaClick writes the grid to
 * Tariffario.xls, which is compared with golden files or searched for exact cells. Each test
 * creates its own TestServices before any window; being declared first, it also outlives the
 * windows declared after it. Messages, opened files and modal dialogs are recorded there instead
 * of reaching the user.
 */
#include "common/storage/Record.h"
#include "common/widgets/TextGrid.h"
#include "ratecard/ExpTariffario.h"
#include "ratecard/RateRecord.h"
#include "ratecard/Tariffario.h"
#include "shell/Guida.h"
#include "support/ExportTexts.h"
#include "support/Fixtures.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

namespace tst_exptariffario {

namespace {

const nx::LayoutView kLayout = nx::kRateLayout.view();

// Takes bytes already in Windows-1252, so accented letters and the euro sign are written as
// escapes: \xEC is ì, \xE0 is à, \x80 is €.
void put(QByteArray &record, const char *field, const QByteArray &win1252)
{
    nxt::putField(record, kLayout, field, win1252);
}

// Every exported field in use, markup and code-page characters included.
QByteArray giornaliera()
{
    QByteArray r(kLayout.size, '\0');
    // The 25 values from here to otherRequirements stand in the order of grid columns 1 to 25,
    // column 0 being the number. So listPrice, the 14th, is column 14 and deposit, the 18th, is
    // column 18.
    put(r, "rateType", "Giornaliera");
    put(r, "invoiceDescription", "Noleggio auto giornaliero");
    put(r, "rateCode", "GIO-AUTO-01");
    put(r, "unitAmount", "45,50");
    put(r, "countingRule", "24 ore dal ritiro");
    put(r, "excessRule", "Ogni ora oltre le 24: 1/24 della tariffa");
    put(r, "vehicleType", "Autovettura");
    put(r, "vehicleClass", "Compatta");
    put(r, "fuel", "Diesel");
    put(r, "seats", "5");
    // A hex escape swallows every hex digit that follows it, so the next character must not be
    // one. Here the comma ends it.
    put(r, "pickupTerms", "Sede di Forl\xEC, dalle 8:00 alle 19:00");
    put(r, "returnTerms", "Stessa sede, serbatoio pieno");
    put(r, "priceList", "Estate 2026");
    put(r, "listPrice", "42,00");
    put(r, "listDescription", "Compatta diesel - giorno");
    put(r, "paymentMethod", "Carta di credito");
    // The ampersand and the angle brackets are markup characters in the exported sheet, so this
    // value tests how they are written.
    put(r, "bank", "Banca Rossi & Figli <filiale 2>");
    put(r, "deposit", "\x80 300");
    put(r, "bankIban", "IT60X0542811101000000123456");
    put(r, "accountHolder", "Noleggi Romagna Srl");
    put(r, "notes", "Km illimitati");
    put(r, "requiredLicence", "B");
    put(r, "requiredDocuments", "Patente e carta d'identit\xE0");
    put(r, "insurance", "RCA, Kasko con franchigia \x80 500");
    put(r, "otherRequirements", "Et\xE0 minima 21 anni");
    put(r, "attachmentPath01", "C:\\listini\\estate.pdf");
    put(r, "attachmentDescription01", "Listino estate");
    return r;
}

// Only the required fields and the amounts of a new card; blanks around
// the code as an old file may hold them.
QByteArray oraria()
{
    QByteArray r(kLayout.size, '\0');
    put(r, "rateType", "Oraria");
    put(r, "invoiceDescription", "Furgone a ore");
    // The grid must show this as "ORA-FUR", without the blanks on either side.
    put(r, "rateCode", "  ORA-FUR ");
    put(r, "unitAmount", "0,00");
    put(r, "priceList", "Aziende");
    put(r, "listPrice", "0,00");
    put(r, "listDescription", "Furgone - ora");
    return r;
}

QByteArray golden(const char *name)
{
    return nxt::goldenFile("ratecard", name);
}

} // namespace

class TestExpTariffario : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void window()
    {
        nxt::TestServices t;
        TfrmExpTariffario w;
        QCOMPARE(w.objectName(), QStringLiteral("frmExpTariffario"));
        QCOMPARE(w.windowTitle(), QStringLiteral(" Esporta archivio Tariffario in Microsoft Excel"));
        const nx::GridTexts &g = w.grdRecords()->texts();
        QCOMPARE(g.columns(), 26);
        // The grid has 10 blank rows before anything is loaded. An empty archive leaves the same
        // 10, as goldenExport expects.
        QCOMPARE(g.rows(), 10);
        QStringList titles;
        for (int c = 0; c < g.columns(); ++c)
            titles << g.headerData(c, Qt::Horizontal).toString();
        QCOMPARE(titles.mid(0, 6), (QStringList{"N.", "Tariffa", "Descrizione in fattura", "Codice",
                                                "Importo unitario", "Criterio conteggio"}));
        QCOMPARE(titles.at(14), QStringLiteral("Prezzo in listino"));
        QCOMPARE(titles.last(), QStringLiteral("Altri requisiti"));
    }

    void goldenExport_data()
    {
        QTest::addColumn<QByteArray>("archive");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("two rates") << giornaliera() + oraria() << 2 << golden("tariffario_due.xls");
        QTest::newRow("empty archive") << QByteArray() << 10 << golden("tariffario_vuoto.xls");
    }
    void goldenExport()
    {
        QFETCH(QByteArray, archive);
        QFETCH(int, rows);
        QFETCH(QByteArray, expected);
        nxt::TestServices t;
        t.writeFile("Tariffario.pro", archive);
        TfrmExpTariffario w;
        w.FormShow();
        QCOMPARE(w.grdRecords()->texts().rows(), rows);
        w.cmdEsportaClick();
        // Exactly two messages in this order: the question before the export and the notice after
        // it.
        QCOMPARE(t.messages.texts(), (QStringList{nxt::kExportAsk, nxt::kExportDone}));
        QCOMPARE(t.readFile("Tariffario.xls"), expected);
        // The path reaches the opener inside double quotes, which belong to the expected text.
        QCOMPARE(t.opener.opened, QStringList{"\"" + t.path("Tariffario.xls") + "\""});
        // Exporting only reads the archive; its bytes must not change.
        QCOMPARE(t.readFile("Tariffario.pro"), archive);
    }

    // The two amount columns keep the plain cell, for the reader to take
    // them as numbers; every other cell, the deposit too, is a text cell.
    // The two amounts of a rate are numbers in the sheet; the deposit, free
    // text, stays as typed.
    void amountCellsAreNumbers()
    {
        nxt::TestServices t;
        t.writeFile("Tariffario.pro", giornaliera() + oraria());
        const QByteArray file = nxt::exportedFile<TfrmExpTariffario>();
        // value is the number as the sheet stores it, with a point and no trailing zeros; shown
        // keeps the text of the archive. So "45,50" gives 45.5, "42,00" gives 42 and "0,00" gives
        // 0.
        const auto amount = [](const QByteArray &value, const QByteArray &shown) {
            return "<td style=\"text-align: left; mso-number-format:'0\\.00';\" sdval=\"" + value
                   + "\" sdnum=\"1033;1040;0,00\" x:num=\"" + value + "\">" + shown + "</td>";
        };
        const QByteArray text = "<td style=\"text-align: left; mso-number-format:'\\@';\" sdnum=\"1040;0;@\">";
        // Tests neighbours as well as content: the code as text, the unit amount as a number, then
        // a text cell again.
        QVERIFY(file.contains(text + "GIO-AUTO-01</td>" + amount("45.5", "45,50") + text));
        QVERIFY(file.contains(amount("42", "42,00")));
        QVERIFY(file.contains(text + "\x80 300</td>"));
        // Both zeros come from the hourly rate, whose unit amount and list price are "0,00".
        QCOMPARE(file.count(amount("0", "0,00")), 2);
        QCOMPARE(file.count("sdval="), 2 * 2);
        // Each rate has 25 values, of which 2 are amounts, leaving 23 text cells; two rates give
        // 46.
        QCOMPARE(file.count(text), 2 * 23);
    }

    void gridHoldsTrimmedTextsInFileOrder()
    {
        nxt::TestServices t;
        t.writeFile("Tariffario.pro", giornaliera() + oraria());
        TfrmExpTariffario w;
        w.FormShow();
        const nx::GridTexts &g = w.grdRecords()->texts();
        QCOMPARE(g.text(0, 0), QStringLiteral("1"));
        QCOMPARE(g.text(1, 0), QStringLiteral("2"));
        QCOMPARE(g.text(1, 3), QStringLiteral("ORA-FUR"));
        QCOMPARE(g.text(1, 4), QStringLiteral("0,00"));
        // The byte \x80 of the archive has become the euro sign: the grid holds Unicode text.
        QCOMPARE(g.text(0, 18), u"€ 300"_qs);
        // The grid keeps the markup characters as they are in the archive, not as entities.
        QCOMPARE(g.text(0, 17), QStringLiteral("Banca Rossi & Figli <filiale 2>"));
    }

    void help()
    {
        nxt::TestServices t;
        TfrmExpTariffario w;
        QString title, text;
        // Runs when a dialog would be shown modally, so the texts must be copied here, while the
        // help window exists. The value returned is the dialog's result. If some other dialog came
        // up, title would stay empty and the check would fail.
        t.modal.onShow = [&](QDialog *d) {
            if (auto *g = qobject_cast<TfrmGuida *>(d)) {
                title = g->lblTitolo->text();
                text = g->txtGuida->toPlainText();
            }
            return 0;
        };
        w.cmdGuidaClick();
        QCOMPARE(title, QStringLiteral("Esportazione archivio Tariffario in Microsoft Excel."));
        QVERIFY(text.contains(QStringLiteral("Tariffario.xls")));
    }

    void editorOpensAndFreesIt()
    {
        nxt::TestServices t;
        frmTariffario = new TfrmTariffario();
        // A QPointer turns null when its object is deleted, which lets the test see whether the
        // dialog was freed.
        QPointer<TfrmExpTariffario> seen;
        QObject *owner = nullptr;
        t.modal.onShow = [&](QDialog *d) {
            seen = qobject_cast<TfrmExpTariffario *>(d);
            // Read now because the dialog no longer exists once the click has returned.
            owner = d->parent();
            return 0;
        };
        frmTariffario->cmdEsportaClick();
        QCOMPARE(t.modal.shown, QStringList{"TfrmExpTariffario"});
        QCOMPARE(owner, frmTariffario);
        // The cast could also have left this null, but the class name checked above rules that
        // out: null here means that the editor deleted the dialog.
        QVERIFY(seen.isNull());
        delete frmTariffario;
        // The pointer is global, so it is cleared to keep later code from using the deleted
        // editor.
        frmTariffario = nullptr;
    }
};

NX_TEST_MAIN(TestExpTariffario)

} // namespace tst_exptariffario

#include "tst_exptariffario.moc"
