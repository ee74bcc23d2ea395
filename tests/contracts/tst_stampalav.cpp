/*
 * Prints the two sheets of a rental contract into PDF files and reads them back to see that the
 * content is in its place. A test fills the fake editor, printSheet sends the chosen sheet to a
 * file through a hook on the print service, and the words of the PDF are then matched against the
 * boxes of the sheet's design. The printedOn table links each box to its caption and to the editor
 * field of the same name. Other tests measure the logo's colours on a rendered page, or check what
 * the dialog's remaining buttons and its opening command do.
 */
#include "FakeContractEditor.h"
#include "common/windows/EditorFields.h"
#include "contracts/ContractWindows.h"
#include "contracts/StampaLav.h"
#include "dialogs/Logo.h"
#include "support/PdfText.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QBuffer>
#include <QImage>
#include <QPrinter>
#include <QTest>
#include <algorithm>

namespace tst_stampalav {

namespace {

// The value picks the button that is clicked, the design that is measured and the texts that are
// expected. These three choices must stay in step.
enum class Sheet { Contract, Check };

// The memos each sheet fills and the caption before each value.
struct Printed
{
    // One name serves twice: it finds the field in the editor and the box in the design.
    QString memo;
    QString caption;
};

// Shared by both sheets. Captions may repeat, as "Prov." does for residence and birthplace, which
// is why values are looked up by box and not by caption.
QList<Printed> customerRows()
{
    return {{"txtCliente", "Cognome e nome:  "}, {"txtCodFisc", "Codice Fiscale:  "},
            {"txtSesso", "Sesso:  "},            {"txtIndirizzoRes", "Indirizzo:  "},
            {"txtComuneRes", "Città:  "},        {"txtProvRes", "Prov.  "},
            {"txtCapRes", "CAP:  "},             {"txtRecapito", "Tel.  "},
            {"txtDataNasc", "Data nasc.  "},     {"txtComuneNasc", "Luogo nasc.  "},
            {"txtProvNasc", "Prov.  "},          {"txtTipoPat", "Tipo patente:  "},
            {"txtNumPat", "N.  "},               {"txtEnteRil", "Ente ril.  "},
            {"txtDataRil", "Data ril.  "},       {"txtDataSca", "Data scad.  "},
            {"txtConducente", "Conducente supplementare:  "}};
}

QList<Printed> vehicleRows()
{
    return {{"txtVeicolo", "Tipo:  "},         {"txtMarca", "Marca:  "},
            {"txtTarga", "Targa:  "},          {"txtColore", "Colore:  "},
            {"txtAlimentazione", "Alimentazione:  "}, {"txtLivello", "Livello carburante:  "},
            {"txtPosti", "Posti:  "},          {"txtDataInizio", "Data inizio:  "},
            {"txtOraInizio", "Ora inizio:  "}, {"txtSedeRit", "Sede ritiro:  "},
            {"txtDataFine", "Data fine:  "},   {"txtOraFine", "Ora fine:  "},
            {"txtSedeRic", "Sede riconsegna:  "}, {"txtTotGiorni", "Tot. giorni:  "}};
}

QList<Printed> printedOn(Sheet sheet)
{
    QList<Printed> rows;
    if (sheet == Sheet::Contract) {
        // An empty caption means that the box holds the value alone.
        rows = {{"txtNumContratto", "Contratto autonoleggio senza conducente n. "},
                {"txtData", "Data stipula:  "},
                {"txtLuogo", "Luogo:  "},
                {"txtPagamento", ""},
                {"txtDitta", ""}};
        rows += customerRows();
        rows += vehicleRows();
        rows += QList<Printed>{{"txtKmParte", "Km partenza:  "},
                               {"txtImpianti", "Accessori:  "},
                               {"txtTariffa", "Tipo tariffa:  "},
                               {"txtImporto", "Imp. unitario:  € "},
                               {"txtTotale", "Imp. totale:  € "},
                               {"txtCauzione", "Cauzione:  € "},
                               {"txtConteggio", "Criterio conteggio:  "},
                               {"txtEccedenza", "Calcolo eccedenza:  "},
                               {"txtAssicurazioni", ""},
                               {"txtPrivacy", ""},
                               {"txtForo", ""},
                               {"txtNote", ""}};
    } else {
        rows = {{"txtNumContratto", "Rif. Contratto n. "}, {"txtData", "Data stipula:  "}, {"txtLuogo", "Luogo:  "},
                {"txtDitta", ""}};
        rows += customerRows();
        rows += vehicleRows();
        // The kilometre titles on this sheet are fixed texts outside these boxes, so the captions
        // here are empty.
        rows += QList<Printed>{{"txtKmParte", ""}, {"txtKmRientro", ""}, {"txtDifetti", ""}};
    }
    return rows;
}

// The fixed texts of each sheet, section titles and notes included.
QStringList fixedTexts(Sheet sheet)
{
    // The print time is expected as a constant, so the tests rely on the sheets taking it from a
    // clock that stands still.
    const QStringList both = {"DATI LOCATORE", "DATI CLIENTE", "DATI VEICOLO LOCATO", "FIRMA DEL LOCATORE",
                              "FIRMA DEL CLIENTE", "Stampa eseguita in data 12/12/2026 alle ore 10:30:00"};
    if (sheet == Sheet::Contract)
        return both + QStringList{"Modalità di pagamento:", "COSTI NOLEGGIO", "COPERTURE ASSICURATIVE",
                                  "TRATTAMENTO DEI DATI PERSONALI", "TITOLARE PRIVACY", "FORO DI COMPETENZA",
                                  "ANNOTAZIONI", "D.Lgs. 30 giugno 2003, n. 196",
                                  "Il presente contratto di autonoleggio senza conducente è composto da due pagine. "
                                  "Le condizioni contrattuali riportate sul retro costituiscono parte integrante del "
                                  "documento."};
    return both + QStringList{"SCHEDA DI VERIFICA STATO VEICOLO", "KM PARTENZA:", "KM RIENTRO:",
                              "DIFETTI RISCONTRATI AL RIENTRO", "RESPONSABILITA' DEL CLIENTE",
                              "Indicare a penna eventuali danni e anomalie visibili all'esterno e all'interno del "
                              "veicolo. Apporre la lettera corrispondente al danno sulla parte danneggiata nei grafici "
                              "sottostanti:",
                              "A = Ammaccato", "B = Bruciato", "D = Distaccato", "F = Forato", "G = Graffiato",
                              "I = Imbrattato", "M = Mancante", "S = Spaccato", "T = Tagliato", "U = Usurato",
                              "art. 1588 del codice civile",
                              "Il Locatore si riserva di effettuare, entro quindici giorni lavorativi dalla "
                              "riconsegna del veicolo, l'addebito al Cliente di eventuali ulteriori danni non "
                              "rilevati alla restituzione del mezzo."};
}

// Wrapping and the split into PDF words lose the original blanks, so both sides of a comparison
// must pass through here. Spacing itself is therefore not tested.
QString squeezed(QString s)
{
    s.remove(QRegularExpression(QStringLiteral("\\s")));
    return s;
}

// The words printed inside a memo's box, in reading order, without blanks:
// a value wrapped over lines reads back whole.
QString printedIn(const QList<nxt::PdfWord> &words, const QRectF &mm)
{
    const qreal pt = 72 / 25.4;
    // Turns a design box from millimetres into PDF points, at 72 to the inch. Design positions
    // start 10 mm inside the page on both axes: x = 20 becomes 30 mm, about 85 points. Width and
    // height get no offset.
    const QRectF box((mm.x() + 10) * pt, (mm.y() + 10) * pt, mm.width() * pt, mm.height() * pt);
    QList<nxt::PdfWord> inside;
    for (const nxt::PdfWord &w : words)
        if (box.contains(w.box.center()))
            inside << w;
    std::stable_sort(inside.begin(), inside.end(), [](const nxt::PdfWord &a, const nxt::PdfWord &b) {
        // Centres up to 1.5 points apart are taken as one line and read from left to right.
        // Heights of 100 and 101.2 share a line, while 112 comes after them.
        if (qAbs(a.box.center().y() - b.box.center().y()) > 1.5)
            return a.box.center().y() < b.box.center().y();
        return a.box.left() < b.box.left();
    });
    QString text;
    for (const nxt::PdfWord &w : inside)
        text += w.text;
    return text;
}

// Prints one sheet from the dialog into a PDF; true when the dialog closed.
bool printSheet(nxt::TestServices &t, QWidget *editor, Sheet sheet, const QString &pdf)
{
    // The path is captured by value because the hook stays in the services after this function has
    // returned.
    t.print.onChoose = [pdf](QPrinter &printer) { printer.setOutputFileName(pdf); };
    TfrmStampaLav dialog(editor);
    // The dialog is never shown here, so its show handler is called by hand before the click.
    dialog.FormShow();
    if (sheet == Sheet::Contract)
        dialog.btnStampaClick();
    else
        dialog.btnSchedaVerificaClick();
    return dialog.wasClosed();
}

// Boxes come from the designs themselves, so moving a memo there needs no change in these tests.
nx::Report designOf(Sheet sheet)
{
    return sheet == Sheet::Contract ? nx::contractDesign() : nx::checkSheetDesign();
}

// A sentence of ordinary words cut to exactly n characters.
QString wordsOf(int n, int seed)
{
    static const QStringList words = {"franchigia", "danni", "MASSIMALE", "polizza", "euro", "1.500,00", "per",
                                      "sinistro", "con", "copertura", "totale", "Kasko", "furto", "incendio",
                                      "cristalli", "è", "già", "inclusa", "nel", "prezzo"};
    QString s;
    for (int i = seed; s.size() < n; ++i)
        s += words[i % words.size()] + u' ';
    return s.left(n - 1) + u'.';
}

// Every field at its full capacity: ordinary words, or the widest letter.
QHash<QString, QString> fullCapacity(bool widest)
{
    QHash<QString, QString> values;
    int seed = 0;
    for (const nxt::ContractField &f : nxt::contractFields())
        values.insert(QLatin1String(f.component),
                      widest ? QString(f.capacity, u'W') : wordsOf(f.capacity, seed++));
    return values;
}

// The share of a region's pixels close to a colour.
qreal shareOf(const QImage &img, const QRectF &mm, int dpi, QColor colour)
{
    const qreal k = dpi / 25.4;
    const QRect r(qRound((mm.x() + 10) * k), qRound((mm.y() + 10) * k), qRound(mm.width() * k),
                  qRound(mm.height() * k));
    int near = 0, all = 0;
    // A margin of two pixels on every side keeps blended edge pixels out of the count.
    for (int y = r.top() + 2; y < r.bottom() - 2; ++y) {
        for (int x = r.left() + 2; x < r.right() - 2; ++x) {
            const QColor c = img.pixelColor(x, y);
            ++all;
            // Each channel may differ by less than 40, which allows for small shifts in rendering.
            // White is far outside that range for both colours used below.
            if (qAbs(c.red() - colour.red()) < 40 && qAbs(c.green() - colour.green()) < 40
                && qAbs(c.blue() - colour.blue()) < 40)
                ++near;
        }
    }
    // A region too small to hold any pixel gives 0 instead of a division by zero.
    return all ? qreal(near) / all : 0;
}

} // namespace

class TestStampaLav : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sheetPrintsEveryCaptionAndValue_data();
    void sheetPrintsEveryCaptionAndValue();
    void fullCapacityPrintsWhole_data();
    void fullCapacityPrintsWhole();
    void blankContractPrintsTheCaptions_data();
    void blankContractPrintsTheCaptions();
    void cancelledPrintDialogStillCloses();
    void logoFromFileOrBuiltIn_data();
    void logoFromFileOrBuiltIn();
    void conditionsGoToTheOpener();
    void cancelCloses();
    void printCommandOpensTheDialogOverTheEditor();
};

void TestStampaLav::sheetPrintsEveryCaptionAndValue_data()
{
    QTest::addColumn<Sheet>("sheet");
    QTest::newRow("contratto") << Sheet::Contract;
    QTest::newRow("verifica") << Sheet::Check;
}

void TestStampaLav::sheetPrintsEveryCaptionAndValue()
{
    QFETCH(Sheet, sheet);
    nxt::TestServices t;
    nxt::FakeContractEditor editor;
    QHash<QString, QString> values = nxt::fullContract();
    // Blanks around a value are not printed.
    values["txtCliente"] = "  Bianchi Mario  ";
    editor.fill(values);
    const QString pdf = t.path("foglio.pdf");
    QVERIFY(printSheet(t, &editor, sheet, pdf));
    QCOMPARE(t.print.calls, 1);
    QCOMPARE(nxt::pdfPageCount(pdf), 1);

    const nx::Report design = designOf(sheet);
    const QList<nxt::PdfWord> words = nxt::pdfWords(pdf, 1);
    for (const Printed &row : printedOn(sheet)) {
        // The expected value is read back from the editor with trimmedText. The temporary Latin-1
        // array lives until the end of the statement, so the pointer stays valid during the call.
        const QString expected = row.caption + nx::trimmedText(&editor, row.memo.toLatin1().constData());
        // Equality covers the whole box: a missing word fails, and so does a stray one from a
        // neighbour.
        QCOMPARE(printedIn(words, design.box(row.memo)), squeezed(expected));
    }
    const QString page = squeezed(nxt::pdfText(pdf));
    // Fixed texts have no entry in the table, so they are searched for over the whole page.
    for (const QString &fixed : fixedTexts(sheet))
        QVERIFY2(page.contains(squeezed(fixed)), qPrintable(fixed));

    // What the other sheet alone carries is not printed here.
    const QStringList absent = sheet == Sheet::Contract
                                   ? QStringList{values["txtKmRientro"], values["txtDifetti"], "KM RIENTRO:"}
                                   : QStringList{values["txtImporto"], values["txtTariffa"], values["txtPagamento"],
                                                 values["txtAssicurazioni"], values["txtImpianti"],
                                                 values["txtNote"], "FORO DI COMPETENZA", "Accessori:"};
    for (const QString &text : absent)
        QVERIFY2(!page.contains(squeezed(text)), qPrintable(text));
}

void TestStampaLav::fullCapacityPrintsWhole_data()
{
    QTest::addColumn<Sheet>("sheet");
    QTest::addColumn<bool>("widest");
    QTest::newRow("contratto, parole") << Sheet::Contract << false;
    QTest::newRow("contratto, W") << Sheet::Contract << true;
    QTest::newRow("verifica, parole") << Sheet::Check << false;
    QTest::newRow("verifica, W") << Sheet::Check << true;
}

// Long values must neither lose text nor push the sheet onto a second page. Both sheets run with
// words and with the widest letter.
void TestStampaLav::fullCapacityPrintsWhole()
{
    QFETCH(Sheet, sheet);
    QFETCH(bool, widest);
    nxt::TestServices t;
    nxt::FakeContractEditor editor;
    editor.fill(fullCapacity(widest));
    const QString pdf = t.path("pieno.pdf");
    QVERIFY(printSheet(t, &editor, sheet, pdf));
    QCOMPARE(nxt::pdfPageCount(pdf), 1);
    const nx::Report design = designOf(sheet);
    const QList<nxt::PdfWord> words = nxt::pdfWords(pdf, 1);
    for (const Printed &row : printedOn(sheet)) {
        const QString value = nx::trimmedText(&editor, row.memo.toLatin1().constData());
        // Without this, a field left out of the capacity table would be empty and the comparison
        // would pass on its caption alone.
        QVERIFY(value.size() > 0);
        QCOMPARE(printedIn(words, design.box(row.memo)), squeezed(row.caption + value));
    }
    // The text is already written without blanks, to match the squeezed page. It shows that the
    // footer survives full boxes.
    QVERIFY(squeezed(nxt::pdfText(pdf)).contains("Stampaeseguitaindata12/12/2026alleore10:30:00"));
}

void TestStampaLav::blankContractPrintsTheCaptions_data()
{
    // The same two rows serve here, since the function just adds to the table of the test being
    // prepared.
    sheetPrintsEveryCaptionAndValue_data();
}

// The editor stays unfilled, so each box must hold its caption and nothing more, and a box without
// a caption must be empty.
void TestStampaLav::blankContractPrintsTheCaptions()
{
    QFETCH(Sheet, sheet);
    nxt::TestServices t;
    nxt::FakeContractEditor editor;
    const QString pdf = t.path("vuoto.pdf");
    QVERIFY(printSheet(t, &editor, sheet, pdf));
    const nx::Report design = designOf(sheet);
    const QList<nxt::PdfWord> words = nxt::pdfWords(pdf, 1);
    for (const Printed &row : printedOn(sheet))
        QCOMPARE(printedIn(words, design.box(row.memo)), squeezed(row.caption));
}

void TestStampaLav::cancelledPrintDialogStillCloses()
{
    nxt::TestServices t;
    nxt::FakeContractEditor editor;
    // Refusing the printer choice must leave no file, yet the dialog closes as it does after a
    // print.
    t.print.accept = false;
    const QString pdf = t.path("annullato.pdf");
    QVERIFY(printSheet(t, &editor, Sheet::Contract, pdf));
    QCOMPARE(t.print.calls, 1);
    QVERIFY(!QFile::exists(pdf));
}

void TestStampaLav::logoFromFileOrBuiltIn_data()
{
    QTest::addColumn<Sheet>("sheet");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("fromFile");

    QImage green(297, 184, QImage::Format_RGB32);
    green.fill(QColor(0, 160, 0));
    QByteArray bmp;
    // The buffer writes straight into bmp, so the rows below hold a complete image file without
    // touching the disk.
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    green.save(&buffer, "BMP");

    QTest::newRow("contratto, Logo.bmp") << Sheet::Contract << bmp << true;
    QTest::newRow("verifica, Logo.bmp") << Sheet::Check << bmp << true;
    // Half of the file is present but cannot give the full picture, so the built-in logo is
    // expected. In the next row the empty array means that no file is written at all.
    QTest::newRow("contratto, rovinato") << Sheet::Contract << bmp.left(bmp.size() / 2) << false;
    QTest::newRow("verifica, nessun file") << Sheet::Check << QByteArray() << false;
}

void TestStampaLav::logoFromFileOrBuiltIn()
{
    QFETCH(Sheet, sheet);
    QFETCH(QByteArray, file);
    QFETCH(bool, fromFile);
    nxt::TestServices t;
    if (!file.isEmpty())
        t.writeFile("Logo.bmp", file);
    nxt::FakeContractEditor editor;
    const QString pdf = t.path("logo.pdf");
    QVERIFY(printSheet(t, &editor, sheet, pdf));
    // A damaged or absent logo file is passed over without a message.
    QVERIFY(t.messages.shown.isEmpty());

    // The 100 dpi here must match the value given to shareOf below.
    const QImage page = nxt::pdfPageImage(pdf, 100);
    QVERIFY(!page.isNull());
    const QRectF logoBox = designOf(sheet).box("imgLogo");
    // The green logo fills its box (same proportions); the built-in one is
    // mostly white with its ink colours.
    const qreal green = shareOf(page, logoBox, 100, QColor(0, 160, 0));
    // The two colours cannot be confused: their green channels are 160 and 62, a gap of 98 against
    // a tolerance of 40. The built-in logo must show no green at all and more than 2% of its ink
    // colour.
    if (fromFile) {
        QVERIFY2(green > 0.9, qPrintable(QString::number(green)));
    } else {
        QCOMPARE(green, 0.0);
        QVERIFY(shareOf(page, logoBox, 100, QColor(24, 62, 120)) > 0.02);
    }
}

// The conditions are handed over as a quoted path, and the dialog stays open so that printing can
// follow. The test creates no such file, so the path is passed on without it.
void TestStampaLav::conditionsGoToTheOpener()
{
    nxt::TestServices t;
    nxt::FakeContractEditor editor;
    TfrmStampaLav dialog(&editor);
    dialog.FormShow();
    dialog.btnCondizioniClick();
    QCOMPARE(t.opener.opened, QStringList{'"' + t.path("Condizioni_Contrattuali_NSC.pdf") + '"'});
    QVERIFY(!dialog.wasClosed());
    QCOMPARE(t.print.calls, 0);
}

// Cancelling closes the dialog without reaching the print service or the opener.
void TestStampaLav::cancelCloses()
{
    nxt::TestServices t;
    nxt::FakeContractEditor editor;
    TfrmStampaLav dialog(&editor);
    dialog.FormShow();
    dialog.btnAnnullaClick();
    QVERIFY(dialog.wasClosed());
    QCOMPARE(t.print.calls, 0);
    QVERIFY(t.opener.opened.isEmpty());
}

void TestStampaLav::printCommandOpensTheDialogOverTheEditor()
{
    nxt::TestServices t;
    nxt::FakeContractEditor editor;
    QWidget *owner = nullptr;
    // The hook notes the parent while the dialog exists. The editor must be that parent, because
    // the dialog takes the values to print from it.
    t.modal.onShow = [&](QDialog *d) {
        owner = d->parentWidget();
        return 0;
    };
    openContractPrint(&editor);
    QCOMPARE(t.modal.shown, QStringList{"TfrmStampaLav"});
    QCOMPARE(owner, &editor);
}

NX_TEST_MAIN(TestStampaLav)

} // namespace tst_stampalav

#include "tst_stampalav.moc"
