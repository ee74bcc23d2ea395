/*
 * Follows an invoice from the editor to paper, preview and PDF. The template is checked for
 * positions and colours, then the texts that documentFill() derives from the shared frmFatture
 * editor, and last the output windows with their files, messages and closing. Most tests need an
 * open editor with a new record, which init() provides; the template tests need none, and the fill
 * table opens its own and caches the result. Printer, dialogs, questions and file opener are
 * replaced by test services that are set up before a click and inspected after it.
 */
#include "common/windows/CopyMap.h"
#include "common/windows/EditorFields.h"
#include "common/widgets/Picture.h"
#include "common/output/ReportPreview.h"
#include "dialogs/Logo.h"
#include "documents/family/DocumentReport.h"
#include "documents/invoices/Fatture.h"
#include "documents/invoices/InvoiceKind.h"
#include "documents/invoices/MenuFatture.h"
#include "documents/invoices/StampaFat.h"
#include "shell/StartupWindows.h"
#include "support/PdfText.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPdfWriter>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <map>

namespace tst_documentoutput {

namespace {

// Runs as the test writes them: bold between "<b>" and "</b>".
QString marked(const nx::TextRuns &runs)
{
    QString s;
    for (const nx::TextRun &r : runs)
        s += r.bold ? QStringLiteral("<b>") + r.text + QStringLiteral("</b>") : r.text;
    return s;
}

// Gives the marked text of the first entry for the object. An object that is filled with nothing
// yields an empty string, while one that has no entry yields "(not filled)", so the table can tell
// the two apart.
QString filled(const std::vector<nx::FilledText> &fill, const QString &object)
{
    for (const nx::FilledText &f : fill)
        if (f.object == object)
            return marked(f.runs);
    return QStringLiteral("(not filled)");
}

// Compared whole with the recorded message, so the wording, the accents and the CR LF pairs all
// count.
const QString kSuccess =
    QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\nSi vuole aprire il file?");
const QString kDefaultReport =
    QStringLiteral("Si è verificato un errore imprevisto: l'operazione non è stata completata.");

} // namespace

class TestDocumentOutput : public QObject
{
    Q_OBJECT
    std::unique_ptr<nxt::TestServices> t;

    // Sets an editor component by its name, through the generic value setter and not through the
    // widget's own type. The transport and vehicle values are plain labels and go through
    // setLabel() instead.
    void put(const char *name, const QString &value)
    {
        nx::setComponentValue(nx::findComponent(frmFatture, QLatin1String(name)), value);
    }
    void setLabel(const QString &name, const QString &value) { frmFatture->label(name)->setText(value); }

    // An invoice with every block written, thirty rows and its totals.
    void fullInvoice()
    {
        // The blanks around the number are deliberate: the fill table expects "Fattura n. 7/2014",
        // so the output has to trim them.
        put("txtNumFatt", "  7/2014 ");
        put("txtData", "03/02/2014");
        put("txtDitta", "Noleggi Rossi S.r.l.");
        put("txtViaDitta", "Via Roma 1");
        put("txtCapDitta", "20100");
        put("txtCittaDitta", "Milano");
        put("txtProvDitta", "MI");
        put("txtIvaDitta", "01234567890");
        put("txtCodFiscDitta", "RSSMRA80A01F205X");
        put("txtLibero01", "Tel. 02 123456");
        put("txtLibero02", "<b>non grassetto</b>");
        put("txtCliente", "Bianchi Anna");
        put("txtViaCliente", "Via Po 2");
        put("txtCapCliente", "10100");
        put("txtCittaCliente", "Torino");
        put("txtProvCliente", "TO");
        put("txtIvaCliente", "09876543210");
        put("txtCodFiscCliente", "BNCNNA85B41L219K");
        put("txtRiferimenti", "Contratto 12");
        put("txtPagamento", "Bonifico");
        put("txtBanca", "Banca Uno");
        put("txtIban", "IT60X0542811101000000123456");
        put("txtNote", "Grazie");
        put("txtPercIva", "22");
        for (int n = 1; n <= 30; ++n) {
            // Row names carry two digits, so 1 becomes "01" and the first quantity field is
            // txtQuant01. Quantities run from 1 to 30 at a price of 10,00, which gives each row a
            // different amount.
            const QString nn = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
            put(("txtQuant" + nn).toLatin1().constData(), QString::number(n));
            put(("txtCodice" + nn).toLatin1().constData(), "ART" + nn);
            put(("txtDesc" + nn).toLatin1().constData(), "Noleggio giorno " + nn);
            put(("txtPrezzo" + nn).toLatin1().constData(), "10,00");
        }
        // Row 1 alone has a discount: 1 x 10,00 less 10% is 9,00. The quantities add up to 465, so
        // the rows come to 4650 - 1 = 4649,00; VAT at 22% is 1022,78 and the total 5671,78.
        put("txtPercSconto01", "10");
        // Has to come after the rows, the discount and the VAT rate, because the amounts and
        // totals are worked out from what the fields hold at that moment.
        frmFatture->cmdCalcolaClick();
        setLabel("memVeicolo", "Autovettura");
        setLabel("memMarca", "Fiat Punto");
        setLabel("memColore", "Rosso");
        setLabel("memImmatricolazione", "01/01/2012");
        setLabel("memAlimentazione", "Benzina");
        setLabel("memTarga", "AB123CD");
    }

    // The startup windows must exist first, since frmFatture is one of the objects they provide.
    // The new record then gives each test a fresh invoice.
    void openEditor()
    {
        nx::createStartupWindows();
        frmFatture->subNuovoRecord();
    }

    // The fill of a full or an emptied invoice, made once: every row of the
    // table reads it and none changes it.
    std::map<bool, std::vector<nx::FilledText>> fills;
    // Returns the cached fill, making it on first use. The test object outlives its data rows, so
    // the map survives while init() and cleanup() replace the services around it. A reference into
    // a std::map stays valid when the other entry is added later.
    const std::vector<nx::FilledText> &fillOf(bool full)
    {
        if (!fills.count(full)) {
            openEditor();
            // The empty case clears the rate, payment, bank and company fields by hand, so that
            // whatever a new record starts with in them cannot reach the expected texts.
            if (full)
                fullInvoice();
            else
                for (const char *vat : {"txtPercIva", "txtPagamento", "txtBanca", "txtIban", "txtDitta",
                                        "txtViaDitta", "txtCapDitta", "txtCittaDitta", "txtProvDitta", "txtIvaDitta",
                                        "txtCodFiscDitta", "txtLibero01", "txtLibero02"})
                    put(vat, QString());
            // The fill has to be taken while the editor is still alive. The windows can go
            // straight afterwards, because the rows read only the cached texts.
            fills[full] = nx::documentFill(nx::invoiceKind().output, frmFatture);
            nx::destroyStartupWindows();
        }
        return fills[full];
    }

private Q_SLOTS:
    void init()
    {
        t = std::make_unique<nxt::TestServices>();
        // The template reads no window, and the fill table opens its own.
        const QByteArray function(QTest::currentTestFunction());
        // Matched by prefix, so a new test whose name starts with "template" also runs without an
        // editor. fillTable is left out because fillOf() creates and destroys the windows itself.
        if (!function.startsWith("template") && function != "fillTable")
            openEditor();
    }
    void cleanup()
    {
        // Also reached when no window is open, as after the template tests or once fillOf() has
        // closed its own.
        nx::destroyStartupWindows();
        t.reset();
    }

    // The template, object by object.
    void templateObjects_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QRectF>("box");
        const auto row = [](const char *name, qreal l, qreal top, qreal w, qreal h) {
            QTest::newRow(name) << QString::fromLatin1(name) << QRectF(l, top, w, h);
        };
        row("shpGabbia", 1, 1, 188, 275);
        row("imgLogo", 3, 4, 77, 38);
        row("shpNumFatt", 84, 3, 103, 12);
        row("txtNumFatt", 87, 4.5, 96, 4);
        row("txtData", 87, 9.5, 96, 4);
        row("titSpettabile", 84, 17, 77, 5);
        row("txtCliente", 84, 23, 103, 5);
        row("txtViaCliente", 84, 27.5, 103, 5);
        row("txtCittaCliente", 84, 32, 103, 5);
        row("txtIvaCliente", 84, 38, 103, 5);
        row("txtCodFiscCliente", 84, 42.5, 103, 5);
        row("titRiferimenti", 84, 48, 100, 5);
        row("txtRiferimenti", 84, 52.5, 103, 5);
        row("shpBanca", 84, 58, 103, 17);
        row("txtPagamento", 86, 60, 98, 5);
        row("txtBanca", 86, 65, 98, 5);
        row("txtIban", 86, 70, 98, 5);
        row("txtDitta", 3, 46, 77, 5);
        row("txtViaDitta", 3, 50.5, 77, 5);
        row("txtCittaDitta", 3, 55, 77, 5);
        row("txtIvaDitta", 3, 59.5, 77, 5);
        row("txtLibero01", 3, 65, 77, 4);
        row("txtLibero02", 3, 69.5, 77, 4);
        row("txtNote", 3, 76, 184, 4);
        row("shpArticoli", 3, 81.5, 184, 157);
        row("titQuant", 4, 82.5, 13, 4);
        row("titCodice", 19, 82.5, 39, 4);
        row("titDesc", 60, 82.5, 75, 4);
        row("titPrezzo", 137, 82.5, 17, 4);
        row("titPercSconto", 156, 82.5, 11, 4);
        row("titImporto", 169, 82.5, 17.2, 4);
        // Three samples stand for the thirty rows, which are 5 mm apart: row 2 starts at 88 + 5 =
        // 93 and row 30 at 88 + 29 x 5 = 233. They also take in different columns, so both the row
        // step and the column positions are covered.
        row("txtQuant01", 4, 88, 13, 4.5);
        row("txtDesc02", 60, 93, 75, 4.5);
        row("txtImporto30", 169, 233, 17.2, 4.5);
        row("shpRiepilogo", 3, 240, 184, 9.5);
        row("titTotImponibile", 3.2, 240.1, 31.6, 4.2);
        row("titPercIva", 35.2, 240.1, 21.6, 4.2);
        row("titTotImposta", 57.4, 240.1, 31.8, 4.2);
        row("titTotIva", 89.8, 240.1, 32.4, 4.2);
        row("titTotEsente", 122.8, 240.1, 31.8, 4.2);
        row("titTotFattura", 155.2, 240.1, 31.8, 4.2);
        row("txtTotImponibile", 4, 245.4, 29.6, 3.8);
        // This value sits 0.4 mm higher than the others in its row, so it cannot be generated from
        // their common top.
        row("txtPercIva", 35.8, 245.0, 20.5, 3.8);
        row("txtTotImposta", 58.2, 245.4, 29.6, 3.8);
        row("txtTotIva", 91, 245.4, 29.6, 3.8);
        row("txtTotEsente", 123.8, 245.4, 29.6, 3.8);
        row("txtTotFattura", 156, 245.4, 29.6, 3.8);
        row("shpDatiVeicolo", 3, 251, 184, 17);
        row("txtVeicolo", 5, 252, 88, 4);
        row("txtColore", 5, 258, 88, 4);
        row("txtAlimentazione", 5, 263.4, 88, 4);
        row("txtMarca", 97, 252, 88, 4);
        row("txtImmatricolazione", 97, 258, 88, 4);
        row("txtTarga", 97, 263.4, 88, 4);
        row("titPrivacy", 3, 269, 183, 3.5);
        row("titConai", 3, 272.5, 183, 3.2);
    }
    void templateObjects()
    {
        QFETCH(QString, object);
        QFETCH(QRectF, box);
        // One table serves all three actions: printing, preview and PDF may differ in colour but
        // not in where an object sits.
        for (nx::OutputAction a : {nx::OutputAction::Print, nx::OutputAction::Preview, nx::OutputAction::Pdf}) {
            const nx::Report r = nx::documentDesign(nx::invoiceKind().output, a);
            const QRectF got = r.box(object);
            // A tiny absolute tolerance is used because positions may be computed from steps and
            // sums, where the last binary digits need not equal the written decimal.
            QVERIFY2(qAbs(got.left() - box.left()) < 1e-9 && qAbs(got.top() - box.top()) < 1e-9
                         && qAbs(got.width() - box.width()) < 1e-9 && qAbs(got.height() - box.height()) < 1e-9,
                     qPrintable(object));
        }
    }

    void templateWhole()
    {
        const nx::Report r = nx::documentDesign(nx::invoiceKind().output, nx::OutputAction::Print);
        QCOMPARE(r.name(), QStringLiteral("Fattura"));
        QCOMPARE(r.pageCount(), 1);
        QCOMPARE(r.pageLayout().orientation(), QPageLayout::Portrait);
        // An A4 page of 210 x 297 mm less a 10 mm margin on each side.
        QCOMPARE(r.areaMm(), QSizeF(190, 277));
        // Thirty rows of six, the last inside the row box.
        for (const char *stem : {"txtQuant", "txtCodice", "txtDesc", "txtPrezzo", "txtPercSconto", "txtImporto"}) {
            // Finding 30 and not finding 31 fixes the end of each column without testing the rows
            // between.
            QVERIFY(r.contains(QLatin1String(stem) + "30"));
            QVERIFY(!r.contains(QLatin1String(stem) + "31"));
        }
        // Row 30 starts at 233 and is 4.5 mm high, so it ends at 237.5, one millimetre above the
        // lower edge of the box at 81.5 + 157 = 238.5.
        QCOMPARE(r.box("txtQuant30").bottom(), 237.5);
        QVERIFY(r.box("txtQuant30").bottom() <= r.box("shpArticoli").bottom());
        QCOMPARE(r.box("shpArticoli").bottom(), 238.5);
        QCOMPARE(r.text("titSpettabile"), QStringLiteral("Spettabile"));
        QCOMPARE(r.text("titConai"), QStringLiteral("CONTRIBUTI CONAI E SIAE ASSOLTI OVE DOVUTO."));
        QVERIFY(r.text("titPrivacy").startsWith("I dati personali del Cliente saranno trattati in base al D.Lgs."));
    }

    // The fills: lavender number box but in the PDF copy, lavender captions,
    // the orange total caption.
    void templateFills()
    {
        const auto pixel = [](nx::OutputAction a, qreal xMm, qreal yMm) {
            const nx::Report r = nx::documentDesign(nx::invoiceKind().output, a);
            const QImage page = nx::renderPageImage(r, 0, 100);
            // The page image includes the 10 mm margins.
            return page.pixelColor(qRound((xMm + 10) / 25.4 * 100), qRound((yMm + 10) / 25.4 * 100));
        };
        const QColor lavender(0xE6, 0xE6, 0xFA);
        // The point lies just inside the lower right corner of the number box, which ends at 187
        // and 15 mm, away from its frame and its texts.
        QCOMPARE(pixel(nx::OutputAction::Print, 185, 14), lavender);
        QCOMPARE(pixel(nx::OutputAction::Preview, 185, 14), lavender);
        QCOMPARE(pixel(nx::OutputAction::Pdf, 185, 14), QColor(Qt::white));
        QCOMPARE(pixel(nx::OutputAction::Pdf, 185, 73), lavender); // the bank box keeps it
        // Both points are on the caption strip of the totals, which spans 240.1 to 244.3 mm: one
        // at the far left under the taxable amount, the other at the far right in the invoice
        // total.
        QCOMPARE(pixel(nx::OutputAction::Pdf, 4, 243.5), lavender);
        QCOMPARE(pixel(nx::OutputAction::Pdf, 186, 243.5), QColor(0xFF, 0xA5, 0x00));
    }

    void fillTable_data()
    {
        QTest::addColumn<bool>("full");
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("runs");
        // Adds two rows per object, one for each invoice. The tag starts with "full" or "empty"
        // because row names should be distinct to be of use in the log.
        const auto both = [](const char *object, const QString &full, const QString &empty) {
            QTest::newRow(qPrintable(QStringLiteral("full %1").arg(object))) << true << object << full;
            QTest::newRow(qPrintable(QStringLiteral("empty %1").arg(object))) << false << object << empty;
        };
        both("txtNumFatt", "<b>Fattura n. 7/2014</b>", "<b>Fattura n. </b>");
        both("txtData", "<b>Data emissione:  03/02/2014</b>", "<b>Data emissione:  </b>");
        both("txtDitta", "<b>Noleggi Rossi S.r.l.</b>", "<b></b>");
        both("txtViaDitta", "<b>Via Roma 1</b>", "<b></b>");
        // Postcode, town and province are joined with single blanks whether or not they hold
        // anything, so an empty address still leaves two blanks. The tax line below behaves the
        // same way: its captions stay, with three blanks between them.
        both("txtCittaDitta", "<b>20100 Milano MI</b>", "<b>  </b>");
        both("txtIvaDitta", "<b>P.IVA: 01234567890  C.F. RSSMRA80A01F205X</b>", "<b>P.IVA:   C.F. </b>");
        both("txtLibero01", "Tel. 02 123456", "");
        // Typed marks are text, never formatting.
        both("txtLibero02", "<b>non grassetto</b>", "");
        both("txtCliente", "<b>Bianchi Anna</b>", "<b></b>");
        both("txtViaCliente", "<b>Via Po 2</b>", "<b></b>");
        both("txtCittaCliente", "<b>10100 Torino TO</b>", "<b>  </b>");
        // The customer's tax captions vanish together with their values, unlike the company's
        // captions above and the payment, bank and note captions below, which stay when the value
        // is empty.
        both("txtIvaCliente", "P.IVA: 09876543210", "");
        both("txtCodFiscCliente", "C.F. BNCNNA85B41L219K", "");
        both("txtRiferimenti", "Contratto 12", "");
        both("txtPagamento", "Pagamento: Bonifico", "Pagamento: ");
        both("txtBanca", "Banca d'appoggio: Banca Uno", "Banca d'appoggio: ");
        both("txtIban", "IBAN: IT60X0542811101000000123456", "IBAN: ");
        both("txtNote", "Note: Grazie", "Note: ");
        both("titQuant", "<b>Quant.</b>", "<b>Quant.</b>");
        both("titCodice", "<b>Codice art.</b>", "<b>Codice art.</b>");
        both("titDesc", "<b>Descrizione</b>", "<b>Descrizione</b>");
        both("titPrezzo", "<b>Prezzo</b>", "<b>Prezzo</b>");
        both("titPercSconto", "<b>% Sc.</b>", "<b>% Sc.</b>");
        both("titImporto", "<b>Imp. tot.</b>", "<b>Imp. tot.</b>");
        both("txtQuant01", "1", "");
        both("txtCodice02", "ART02", "");
        both("txtDesc30", "Noleggio giorno 30", "");
        both("txtPrezzo30", "10,00", "");
        both("txtPercSconto01", "10", "");
        // 1 x 10,00 less the 10% discount of row 1. Row 30 has no discount and gives 30 x 10,00 =
        // 300,00.
        both("txtImporto01", "9,00", "");
        both("txtImporto30", "300,00", "");
        both("titTotImponibile", "<b>TOT. IMPONIBILE</b>", "<b>TOT. IMPONIBILE</b>");
        both("titPercIva", "<b>% IVA</b>", "<b>% IVA</b>");
        both("titTotImposta", "<b>TOT. IMPOSTA</b>", "<b>TOT. IMPOSTA</b>");
        both("titTotIva", "<b>TOT. IVA INCLUSA</b>", "<b>TOT. IVA INCLUSA</b>");
        both("titTotEsente", "<b>TOT. ESENTE</b>", "<b>TOT. ESENTE</b>");
        both("titTotFattura", "<b>TOT. FATTURA</b>", "<b>TOT. FATTURA</b>");
        // The sums come from cmdCalcolaClick() in fullInvoice(). The emptied invoice is never
        // calculated, so its totals are blank and not "0,00".
        both("txtTotImponibile", "4649,00", "");
        both("txtPercIva", "22", "");
        both("txtTotImposta", "1022,78", "");
        both("txtTotIva", "5671,78", "");
        both("txtTotEsente", "0,00", "");
        // The blank after the amount is part of the text and stays when there is no amount.
        // pdfExport() measures its effect on the right-aligned figure.
        both("txtTotFattura", "<b>5671,78 </b>", "<b> </b>");
        both("txtVeicolo", "Tipo veicolo:  Autovettura", "Tipo veicolo:  ");
        both("txtMarca", "Marca e modello:  Fiat Punto", "Marca e modello:  ");
        both("txtColore", "Colore:  Rosso", "Colore:  ");
        both("txtImmatricolazione", "Data immatricolazione:  01/01/2012", "Data immatricolazione:  ");
        both("txtAlimentazione", "Alimentazione:  Benzina", "Alimentazione:  ");
        both("txtTarga", "Targa:  AB123CD", "Targa:  ");
        // Fixed texts are never filled.
        both("titSpettabile", "(not filled)", "(not filled)");
        both("titPrivacy", "(not filled)", "(not filled)");
    }
    void fillTable()
    {
        QFETCH(bool, full);
        QFETCH(QString, object);
        QFETCH(QString, runs);
        QCOMPARE(filled(fillOf(full), object), runs);
    }

    // Every text object of the template but the fixed ones is filled once.
    void fillCoversTheTemplate()
    {
        const std::vector<nx::FilledText> fill = nx::documentFill(nx::invoiceKind().output, frmFatture);
        // 18 texts for heading, company, customer, payment and notes; 6 column captions; 30 rows
        // of 6 cells, which is 180; 6 total captions with their 6 values; and 6 vehicle lines.
        // That makes 222.
        QCOMPARE(int(fill.size()), 18 + 6 + 180 + 12 + 6);
        QStringList names;
        for (const nx::FilledText &f : fill)
            names << f.object;
        // Removing duplicates leaves the count unchanged only if no object was filled twice.
        names.removeDuplicates();
        QCOMPARE(int(names.size()), int(fill.size()));
        // All the quantities before the first code.
        QVERIFY(names.indexOf("txtQuant30") < names.indexOf("txtCodice01"));
    }

    void logo_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("own");
        // The bitmap is made in memory, so the test needs no picture file. Its 40 x 20 size
        // differs from the 297 x 184 of the built-in picture, so the size alone tells which of the
        // two was used.
        QByteArray bmp;
        {
            QImage red(40, 20, QImage::Format_RGB32);
            red.fill(Qt::red);
            QBuffer b(&bmp);
            b.open(QIODevice::WriteOnly);
            red.save(&b, "BMP");
        }
        QTest::newRow("own logo") << bmp << true;
        QTest::newRow("missing") << QByteArray() << false;
        // Half the file keeps a valid header but lacks pixels, while the next row has the right
        // first two letters and nothing usable after them. Both must fall back to the built-in
        // picture exactly as a missing file does.
        QTest::newRow("cut bitmap") << bmp.left(bmp.size() / 2) << false;
        QTest::newRow("not a picture") << QByteArray("BM not really") << false;
    }
    void logo()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, own);
        // Written before the window is built and shown, so that it is there whenever the window
        // looks for it. An empty array stands for "no file": nothing is written at all.
        if (!file.isEmpty())
            t->writeFile("Logo.bmp", file);
        TfrmCrea_PDF_Fat w(frmFatture);
        w.FormShow();
        if (own) {
            QCOMPARE(w.imgLogo->picture().size(), QSize(40, 20));
        } else {
            QCOMPARE(w.imgLogo->picture(), nx::euroSign());
            QCOMPARE(nx::euroSign().size(), QSize(297, 184));
            // Drawn once for all the output windows: the same picture, not a copy.
            QCOMPARE(w.imgLogo->picture().cacheKey(), nx::euroSign().cacheKey());
        }
        // Into the 77 x 38 mm box whatever its size.
        const nx::Report r = w.prepared();
        QCOMPARE(r.box("imgLogo"), QRectF(3, 4, 77, 38));
        const QImage page = nx::renderPageImage(r, 0, 100);
        const QColor centre = page.pixelColor(qRound((10 + 3 + 38.5) / 25.4 * 100), qRound((10 + 4 + 19) / 25.4 * 100));
        if (own)
            QCOMPARE(centre, QColor(Qt::red));
    }

    void windowTexts_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("print") << 0 << "Stampa fattura" << "Stampa fattura"
                               << QStringList{"Questa operazione provvederà a", "stampare su carta il documento con",
                                              "i dati immessi nei campi di testo.",
                                              "Premere il pulsante Stampa fattura",
                                              "per dare avvio alla stampa su carta", "oppure premere Annulla per",
                                              "annullare l'operazione."};
        QTest::newRow("preview") << 1 << "Anteprima di stampa" << "Mostra anteprima"
                                 << QStringList{"Questa operazione consente di",
                                                "visualizzare in anteprima i dati che", "appariranno in stampa.",
                                                "Fare clic su Mostra anteprima", "per visualizzare il documento",
                                                "sullo schermo prima di eseguire", "la stampa su carta."};
        QTest::newRow("pdf") << 2 << "Esporta in PDF" << "Crea PDF"
                             << QStringList{"Questa operazione provvederà a", "esportare in formato PDF il documento",
                                            "con i dati immessi nei campi di testo.", "Premere il pulsante Crea PDF",
                                            "per esportare il documento in", "un file PDF oppure fare clic su",
                                            "Annulla se si desidera annullare", "l'operazione."};
    }
    void windowTexts()
    {
        QFETCH(int, action);
        QFETCH(QString, caption);
        QFETCH(QString, button);
        QFETCH(QStringList, lines);
        std::unique_ptr<nx::DocumentOutputWindow> w;
        if (action == 0)
            w = std::make_unique<TfrmStampaFat>(frmFatture);
        else if (action == 1)
            w = std::make_unique<TfrmAnteprimaFat>(frmFatture);
        else
            w = std::make_unique<TfrmCrea_PDF_Fat>(frmFatture);
        // The texts are set when the controls are built, so the window need not be shown and no
        // logo or document is prepared.
        w->ensureComponents();
        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(w->lblTitolo->text(), caption);
        QCOMPARE(w->btnStampa->text(), button);
        QCOMPARE(w->btnAnnulla->text(), QStringLiteral("Annulla"));
        QStringList shown;
        // Joined with the information lines first and the guide lines after them, in the order in
        // which they are expected. The number of lines varies, eight for the PDF window and seven
        // for the others, and a missing or additional one fails the comparison.
        for (QLabel *l : w->lblInfo() + w->lblGuida())
            shown << l->text();
        QCOMPARE(shown, lines);
    }

    void pdfExport()
    {
        fullInvoice();
        TfrmCrea_PDF_Fat w(frmFatture);
        w.FormShow();
        // With No, the export still succeeds and asks its question, but the window stays open and
        // nothing is handed to the opener. The same window can then be used for the second run
        // below.
        t->messages.answers = {nx::Answer::No};
        w.btnStampaClick();
        QCOMPARE(t->messages.texts(), QStringList{kSuccess});
        QVERIFY(!w.wasClosed());
        QVERIFY(t->opener.opened.isEmpty());
        const QString path = t->path("Fattura.pdf");
        QCOMPARE(nxt::pdfPageCount(path), 1);
        const QString text = nxt::pdfText(path);
        // Looked up in the simplified text, which is why "Data emissione: 03/02/2014" has one
        // blank here and two in the fill table. The typed "<b>" marks have to appear as
        // characters.
        for (const char *expected : {"Fattura n. 7/2014", "Data emissione: 03/02/2014", "P.IVA: 01234567890 C.F.",
                                     "TOT. FATTURA", "5671,78", "Noleggio giorno 30", "Targa: AB123CD",
                                     "CONTRIBUTI CONAI E SIAE ASSOLTI OVE DOVUTO.", "<b>non grassetto</b>"})
            QVERIFY2(text.simplified().contains(QLatin1String(expected)), expected);
        const QString info = nxt::pdfInfo(path);
        QVERIFY2(info.contains(QRegularExpression("Title:\\s+Fattura\\n")), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression("Subject:\\s+Fattura\\n")), qPrintable(info));
        // An empty string is the helper's way of saying that it found no problem.
        QCOMPARE(nxt::pdfXrefProblem(path), QString());
        // The subject is checked a second time in the XMP metadata, where it is stored as the
        // description, apart from the document information read above.
        QVERIFY2(info.contains("<dc:description><rdf:Alt><rdf:li xml:lang=\"x-default\">Fattura</rdf:li>"),
                 qPrintable(info));
        QVERIFY(nxt::pdfFonts(path).join(' ').contains("Bold"));

        // The total sits one blank left of the other right-aligned values.
        qreal totalRight = 0, exemptRight = 0;
        // The limit of 680 points is about 240 mm down the page, while the totals are printed near
        // 724, so equal figures higher up are ignored. 5671,78 stands twice in that row, under
        // TOT. IVA INCLUSA and TOT. FATTURA; a later match overwrites an earlier one, so the last
        // in the word list is measured.
        for (const nxt::PdfWord &word : nxt::pdfWords(path, 1)) {
            if (word.text == "5671,78" && word.box.top() > 680)
                totalRight = word.box.right();
            if (word.text == "0,00" && word.box.top() > 680)
                exemptRight = word.box.right();
        }
        // Both start at 0, so this fails clearly if a word was not found, before the distance is
        // computed from it.
        QVERIFY(totalRight > 0 && exemptRight > 0);
        // Both boxes end 32.8 mm apart; the blank takes about 2 points more.
        const qreal mm = 72 / 25.4;
        // The equal widths cancel out, leaving 156 - 123.8 = 32.2 mm, about 91.3 points. Without
        // the trailing blank the right edges of the two figures would be that far apart; with it,
        // the distance must be more than 1.2 points shorter.
        QVERIFY2((156 + 29.6 - 123.8 - 29.6) * mm - (totalRight - exemptRight) > 1.2,
                 qPrintable(QString::number(totalRight - exemptRight)));

        // Again: the file is replaced without asking, and any answer but No opens it.
        put("txtNumFatt", "8/2014");
        // Clears what the first run recorded, so the comparison below sees the second message
        // alone.
        t->messages.shown.clear();
        t->messages.answers = {nx::Answer::Yes};
        w.btnStampaClick();
        QCOMPARE(t->messages.texts(), QStringList{kSuccess});
        QVERIFY(nxt::pdfText(path).contains("Fattura n. 8/2014"));
        // The path reaches the opener in double quotes, so a folder name with blanks stays one
        // argument.
        QCOMPARE(t->opener.opened, QStringList{'"' + path + '"'});
        QVERIFY(w.wasClosed());
    }

    void pdfUnwritable()
    {
        // Points the output at a folder that does not exist, so the PDF cannot be created. No
        // answer is queued because no question is expected: one general error message appears, and
        // the window stays open so the user can try again.
        t->folder.folder = t->folder.dir.path() + "/missing/";
        TfrmCrea_PDF_Fat w(frmFatture);
        w.FormShow();
        w.btnStampaClick();
        QCOMPARE(t->messages.texts(), QStringList{kDefaultReport});
        QVERIFY(!w.wasClosed());
        QVERIFY(t->opener.opened.isEmpty());
    }

    void printCloses_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("printed") << true;
        QTest::newRow("dialog cancelled") << false;
    }
    void printCloses()
    {
        QFETCH(bool, accept);
        fullInvoice();
        const QString out = t->path("carta.pdf");
        t->print.accept = accept;
        // Runs where the printer dialog would, and sends the output to a file instead of a device.
        // QPrinter switches to PDF when the file name ends in ".pdf", so the printed page can be
        // read back as text.
        t->print.onChoose = [&](QPrinter &p) { p.setOutputFileName(out); };
        TfrmStampaFat w(frmFatture);
        w.FormShow();
        w.btnStampaClick();
        // The dialog is asked for once in both cases, and the window closes even after a cancel.
        // Only the file tells the two apart. No message is shown either way, unlike the PDF
        // export.
        QCOMPARE(t->print.calls, 1);
        QVERIFY(w.wasClosed());
        QCOMPARE(QFileInfo::exists(out), accept);
        if (accept)
            QVERIFY(nxt::pdfText(out).contains("Bianchi Anna"));
        QVERIFY(t->messages.shown.isEmpty());
    }

    void previewThenClose()
    {
        TfrmAnteprimaFat w(frmFatture);
        w.FormShow();
        qreal zoom = 0;
        // The callback stands in for running the dialog. The zoom has to be read inside it, while
        // the preview still exists; the 0 it returns is the dialog's result.
        t->modal.onShow = [&](QDialog *d) {
            if (auto *p = qobject_cast<TfrmAnteprima *>(d))
                zoom = p->zoom();
            return 0;
        };
        w.btnStampaClick();
        QCOMPARE(t->modal.shown, QStringList{"TfrmAnteprima"});
        // The preview opens at actual size. The starting value of 0 would remain if another kind
        // of dialog had been shown.
        QCOMPARE(zoom, 1.0);
        QVERIFY(w.wasClosed());
    }

    // The editor's commands: Print calculates first, Preview and PDF do not.
    void editorCommands_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("calculates");
        QTest::newRow("print") << "cmdStampa" << "TfrmStampaFat" << true;
        QTest::newRow("preview") << "cmdAnteprima" << "TfrmAnteprimaFat" << false;
        QTest::newRow("pdf") << "cmdPDF" << "TfrmCrea_PDF_Fat" << false;
    }
    void editorCommands()
    {
        QFETCH(QString, command);
        QFETCH(QString, window);
        QFETCH(bool, calculates);
        // Quantity and price are enough for an amount, but the amount field stays empty until a
        // calculation runs. That makes it the sign of whether the command calculated.
        put("txtQuant01", "2");
        put("txtPrezzo01", "5,00");
        QWidget *owner = nullptr;
        // The parent is noted while the dialog is shown, since the dialog may be gone once the
        // command returns. It must be the editor itself, not just another open window.
        t->modal.onShow = [&](QDialog *d) {
            owner = d->parentWidget();
            return 0;
        };
        // The commands are clickable pictures found by object name. Emitting clicked() runs the
        // editor's own connection, so the wiring is tested along with the command.
        nx::Picture *pic = frmFatture->findChild<nx::Picture *>(command);
        QVERIFY(pic);
        Q_EMIT pic->clicked();
        QCOMPARE(t->modal.shown, QStringList{window});
        QCOMPARE(owner, static_cast<QWidget *>(frmFatture));
        QCOMPARE(frmFatture->label("txtImporto01")->text().isEmpty(), !calculates);
    }
};

NX_TEST_MAIN(TestDocumentOutput)

} // namespace tst_documentoutput

#include "tst_documentoutput.moc"
