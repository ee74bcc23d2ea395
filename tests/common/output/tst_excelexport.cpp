/*
 * Checks the HTML document that the program exports as an .xls file, and how that file is replaced
 * on disk. Most tests fill a text grid, turn it into bytes with excelHtmlDocument and compare them
 * with fragments written out here, from the escaping of one text up to the whole document. The
 * grid's first column holds the row number and is not exported, so the first export column takes
 * its texts from grid column 1. The last tests write real files and require that a failed export
 * leaves the old one untouched.
 */
#include "common/output/ExcelExport.h"
#include "common/storage/IniFile.h"
#include "common/text/Text.h"
#include "common/widgets/TextGrid.h"
#include "support/FileSizeLimit.h"
#include "support/FlushProbe.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <optional>

namespace tst_excelexport {

namespace {

// Head, options and tail are the fixed parts of the document: the sheet's name goes between the
// first two, the table rows between the last two. They contain no line break, which
// noLineBreakAnywhere demands of the whole document.
const QByteArray kHead =
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
    "xmlns=\"http://www.w3.org/TR/REC-html40\"><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
    "charset=windows-1252\"><!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>";
const QByteArray kOptions =
    "<x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number><x:ActiveRow>3</x:ActiveRow>"
    "</x:Pane></x:Panes><x:ProtectContents>False</x:ProtectContents><x:ProtectObjects>False</x:ProtectObjects>"
    "<x:ProtectScenarios>False</x:ProtectScenarios></x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets>"
    "</x:ExcelWorkbook></xml><![endif]--></head><body><table x:str>";
const QByteArray kTail = "</table></body></html>";
// A data cell marked as text for both readers.
const QByteArray kLeft = "<td style=\"text-align: left; mso-number-format:'\\@';\" sdnum=\"1040;0;@\">";
// Differs from kLeft only in the alignment. Header cells have a bold style instead of these marks,
// so searching for either constant finds data cells only.
const QByteArray kRight = "<td style=\"text-align: right; mso-number-format:'\\@';\" sdnum=\"1040;0;@\">";

// A grid of one exported column ("N." and "Testo") holding one text.
QByteArray exportedCell(const QString &text)
{
    // Cuts the content out of the only data cell: from the end of the last kLeft mark to the last
    // closing td. This relies on the column being left-aligned text, the default when only a title
    // and a width are given.
    nx::GridTexts grid({QStringLiteral("N."), QStringLiteral("Testo")}, 1);
    grid.setText(0, 0, QStringLiteral("1"));
    grid.setText(0, 1, text);
    const QByteArray doc = nx::excelHtmlDocument(QStringLiteral("Foglio"), {{QStringLiteral("Testo"), 100}}, grid);
    const qsizetype from = doc.lastIndexOf(kLeft) + kLeft.size();
    return doc.mid(from, doc.lastIndexOf("</td>") - from);
}

} // namespace

class TestExcelExport : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void escaping_data();
    void escaping();
    void cellBytes_data();
    void cellBytes();
    void wholeDocument();
    void rightAlignedColumns();
    void cellMarks_data();
    void cellMarks();
    void amountCells_data();
    void amountCells();
    void noLineBreakAnywhere();
    void headerOnlyForNoRows();
    void replacesLongerFile();
    void directoryAtTargetFails();
    void failedExportKeepsTheOldFile_data();
    void failedExportKeepsTheOldFile();
};

// Quotes are escaped only for attributes, where they would end the value. Accents stay as they
// are, because turning them into code page bytes is a separate, later step.
void TestExcelExport::escaping_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("inText");
    QTest::addColumn<QString>("inAttribute");
    QTest::newRow("plain") << "Rossi Mario" << "Rossi Mario" << "Rossi Mario";
    QTest::newRow("empty") << "" << "" << "";
    QTest::newRow("markup") << "Rossi & C. <VIP>" << "Rossi &amp; C. &lt;VIP&gt;" << "Rossi &amp; C. &lt;VIP&gt;";
    // An ampersand is escaped even where it already begins an entity, so a text that reads &amp;
    // shows as exactly that in the sheet.
    QTest::newRow("entity escaped again") << "&amp;" << "&amp;amp;" << "&amp;amp;";
    QTest::newRow("double quote") << "il \"solito\"" << "il \"solito\"" << "il &quot;solito&quot;";
    // Line breaks become character references: the break is kept for the reader, but the file has
    // no raw one.
    QTest::newRow("line break") << "a\r\nb" << "a&#13;&#10;b" << "a&#13;&#10;b";
    QTest::newRow("accents untouched") << u"Città €"_qs << u"Città €"_qs << u"Città €"_qs;
}

void TestExcelExport::escaping()
{
    QFETCH(QString, text);
    QFETCH(QString, inText);
    QFETCH(QString, inAttribute);
    QCOMPARE(nx::htmlEscaped(text), inText);
    QCOMPARE(nx::htmlEscaped(text, nx::EscapeFor::Attribute), inAttribute);
}

// Expected contents in Windows-1252 after trimming, escaping and conversion. The euro sign, for
// example, is the single byte 80 and à the byte E0.
void TestExcelExport::cellBytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("plain") << "Via Roma 1" << QByteArray("Via Roma 1");
    QTest::newRow("trimmed") << " \t Via Roma 1  " << QByteArray("Via Roma 1");
    QTest::newRow("blanks only") << "   " << QByteArray();
    QTest::newRow("markup") << "Rossi & C. <VIP>" << QByteArray("Rossi &amp; C. &lt;VIP&gt;");
    QTest::newRow("entity escaped again") << "&amp; &lt;" << QByteArray("&amp;amp; &amp;lt;");
    QTest::newRow("double quote kept") << "\"Da saldare\"" << QByteArray("\"Da saldare\"");
    QTest::newRow("accents") << u"Forlì, Città, perché"_qs << QByteArray("Forl\xEC, Citt\xE0, perch\xE9");
    QTest::newRow("euro and quotes") << u"€ 150 – “ok”"_qs << QByteArray("\x80 150 \x96 \x93ok\x94");
    QTest::newRow("euro with markup") << u"<€>"_qs << QByteArray("&lt;\x80&gt;");
    // An e followed by a combining accent is two characters in the text but has to become the one
    // byte E9, the same as a ready-made é.
    QTest::newRow("combining accent composed") << u"caffe\u0301 & te"_qs << QByteArray("caff\xE9 &amp; te");
    // Each character without a place in the code page becomes one question mark, also the emoji,
    // which takes two UTF-16 units. The d is written as \x64 because a plain d after \xF3 would be
    // read as part of that hexadecimal escape.
    QTest::newRow("outside the code page") << u"Łódź 😀"_qs << QByteArray("?\xF3\x64? ?");
    QTest::newRow("inner line break") << "riga 1\r\nriga 2" << QByteArray("riga 1&#13;&#10;riga 2");
}

void TestExcelExport::cellBytes()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(exportedCell(text), bytes);
    // Whatever way a cell takes, it ends as the code page conversion says.
    QCOMPARE(exportedCell(text), nx::toWin1252(nx::htmlEscaped(nx::trim(text))));
}

// Puts the complete document together from the fixed parts. The headings come from the export
// columns, so Cliente replaces the grid's Nome, and the second row, whose texts were never set,
// still gets its two marked cells.
void TestExcelExport::wholeDocument()
{
    nx::GridTexts grid({"N.", "Nome", "Città"}, 2);
    grid.setText(0, 0, "1");
    grid.setText(0, 1, "Bianchi");
    grid.setText(0, 2, u"Forlì "_qs);
    grid.setText(1, 0, "2");
    const QByteArray doc = nx::excelHtmlDocument(QStringLiteral("A & B"),
                                                 {{"Cliente", 250}, {u"Città"_qs, 120}}, grid);
    const QByteArray expected = kHead + "<x:Name>A &amp; B</x:Name>" + kOptions
        + "<tr><td style=\"text-align: left; font-weight: bold;\" width=250>Cliente</td>"
          "<td style=\"text-align: left; font-weight: bold;\" width=120>Citt\xE0</td></tr>"
          "<tr>" + kLeft + "Bianchi</td>" + kLeft + "Forl\xEC</td></tr>"
          "<tr>" + kLeft + "</td>" + kLeft + "</td></tr>"
        + kTail;
    QCOMPARE(doc, expected);
}

// The alignment applies to the data cells only; the heading of a right-aligned column stays left.
// An amount also gets its value for both readers: 1250,00 gives 1250, while the format keeps the
// two decimals.
void TestExcelExport::rightAlignedColumns()
{
    nx::GridTexts grid({"N.", "Fattura", "Totale"}, 1);
    grid.setText(0, 1, "12/2026");
    grid.setText(0, 2, "1250,00");
    const QByteArray doc = nx::excelHtmlDocument(
        "Fatture", {{"Fattura n.", 160}, {"TOTALE FATTURA", 150, nx::CellAlign::Right, nx::CellKind::Amount}}, grid);
    QVERIFY(doc.contains("<td style=\"text-align: left; font-weight: bold;\" width=150>TOTALE FATTURA</td>"));
    QVERIFY(doc.contains("<tr>" + kLeft
                         + "12/2026</td><td style=\"text-align: right; mso-number-format:'0\\.00';\" sdval=\"1250\" "
                           "sdnum=\"1033;1040;0,00\" x:num=\"1250\">1250,00</td></tr>"));
}

void TestExcelExport::cellMarks_data()
{
    QTest::addColumn<int>("align");
    QTest::addColumn<QByteArray>("tag");
    QTest::newRow("left text") << int(nx::CellAlign::Left) << kLeft;
    QTest::newRow("right text") << int(nx::CellAlign::Right) << kRight;
}

// Every data cell of a text column carries the text mark, whatever it holds;
// the header cells stay as they were.
void TestExcelExport::cellMarks()
{
    QFETCH(int, align);
    QFETCH(QByteArray, tag);
    nx::GridTexts grid({"N.", "Codice", "Importo"}, 2);
    // Texts a spreadsheet would otherwise take for numbers: the leading zeros would be lost and
    // 3E5 would turn into 300000. Even 1234,50 stays text here, because the column is not of the
    // Amount kind.
    grid.setText(0, 1, "00743110157");
    grid.setText(0, 2, "3E5");
    grid.setText(1, 2, "1234,50");
    const nx::ExcelColumn column{"Importo", 200, nx::CellAlign(align)};
    const QByteArray doc = nx::excelHtmlDocument("Foglio", {{"Codice", 250}, column}, grid);
    QVERIFY(doc.contains("<tr><td style=\"text-align: left; font-weight: bold;\" width=250>Codice</td>"
                         "<td style=\"text-align: left; font-weight: bold;\" width=200>Importo</td></tr>"));
    QVERIFY(doc.contains("<tr>" + kLeft + "00743110157</td>" + tag + "3E5</td></tr>"));
    QVERIFY(doc.contains("<tr>" + kLeft + "</td>" + tag + "1234,50</td></tr>"));
    // Two header cells and two rows of two data cells, so no cell is missing or added.
    QCOMPARE(doc.count("<td "), 6);
}

void TestExcelExport::amountCells_data()
{
    QTest::addColumn<int>("align");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("cell");
    const int right = int(nx::CellAlign::Right);
    // A readable amount: its value for both readers, the stored decimals
    // kept in the formats, the text as stored.
    const auto number = [](const char *align, const char *excel, const char *value, const char *sdnum,
                           const char *text) {
        return "<td style=\"text-align: " + QByteArray(align) + "; mso-number-format:'" + excel + "';\" sdval=\""
               + value + "\" sdnum=\"" + sdnum + "\" x:num=\"" + value + "\">" + text + "</td>";
    };
    QTest::newRow("two decimals") << right << "1234,50"
                                  << number("right", "0\\.00", "1234.5", "1033;1040;0,00", "1234,50");
    QTest::newRow("zero") << right << "0,00" << number("right", "0\\.00", "0", "1033;1040;0,00", "0,00");
    QTest::newRow("negative") << right << "-12,00" << number("right", "0\\.00", "-12", "1033;1040;0,00", "-12,00");
    // Without decimals both formats shrink to a plain 0; the number of decimals is taken from each
    // text, not from the column.
    QTest::newRow("no decimals") << right << "22" << number("right", "0", "22", "1033;1040;0", "22");
    QTest::newRow("blanks around") << right << "  7,10 " << number("right", "0\\.00", "7.1", "1033;1040;0,00", "7,10");
    QTest::newRow("left-aligned") << int(nx::CellAlign::Left) << "80,00"
                                  << number("left", "0\\.00", "80", "1033;1040;0,00", "80,00");
    // LibreOffice keeps only its built-in formats: any other number of
    // decimals reads in its general format.
    QTest::newRow("four decimals") << right << "0,1234" << number("right", "0\\.0000", "0.1234", "1033", "0,1234");
    QTest::newRow("three decimals") << right << "12,500" << number("right", "0\\.000", "12.5", "1033", "12,500");
    // The longest amount still treated as a number: 13 digits before the comma and 2 after. With
    // one digit more, as in the last of the texts below, the cell becomes text, since a double
    // holds only 15 significant digits reliably.
    QTest::newRow("fifteen digits") << right << "1234567890123,45"
                                    << number("right", "0\\.00", "1234567890123.45", "1033;1040;0,00",
                                              "1234567890123,45");
    // Nothing to read: an empty cell without marks, for the operator to fill.
    QTest::newRow("empty") << right << "" << QByteArray("<td style=\"text-align: right;\"></td>");
    QTest::newRow("blanks only") << right << "   " << QByteArray("<td style=\"text-align: right;\"></td>");
    // Not an amount as this program writes one: a text cell, as stored.
    const QStringList texts = {"3E5",     "1.250,00", "1234.50", "05/03/2026", "007,50",  "12,",
                               ",50",     "-0,00",    "+5,00",   "12,50 \u20ac", "-",     "1 234,50",
                               "0x1A",    "12,5,0",   "12345678901234,56"};
    // None of these has blanks at its ends or markup characters, so conversion to the code page
    // alone gives the expected content. The mark is kRight because the column keeps its alignment
    // even when the amount falls back to text.
    for (const QString &t : texts)
        QTest::newRow(qPrintable("text " + t)) << right << t << (kRight + nx::toWin1252(t) + "</td>");
}

void TestExcelExport::amountCells()
{
    QFETCH(int, align);
    QFETCH(QString, text);
    QFETCH(QByteArray, cell);
    nx::GridTexts grid({"N.", "Importo"}, 1);
    grid.setText(0, 1, text);
    const QByteArray doc = nx::excelHtmlDocument(
        "Foglio", {{"Importo", 150, nx::CellAlign(align), nx::CellKind::Amount}}, grid);
    // Anchored from the heading to the tail, so the cell has to be the only one in the only row,
    // with nothing before or after it.
    QVERIFY(doc.contains("width=150>Importo</td></tr><tr>" + cell + "</tr>" + kTail));
}

// Puts line breaks wherever a caller can pass text: sheet name, heading and cells, both inside a
// text and at its ends. The third row combines one with a combining accent, which also needs
// composing.
void TestExcelExport::noLineBreakAnywhere()
{
    nx::GridTexts grid({"N.", "Note"}, 3);
    grid.setText(0, 1, "prima riga\nseconda riga");
    grid.setText(1, 1, "\r\nsolo ai bordi\r\n");
    grid.setText(2, 1, u"e\u0301\r\n"_qs);
    const QByteArray doc = nx::excelHtmlDocument("Foglio\n", {{"Note\r\nsu due righe", 300}}, grid);
    QVERIFY(!doc.contains('\n'));
    QVERIFY(!doc.contains('\r'));
    QVERIFY(doc.startsWith("<html "));
    QVERIFY(doc.endsWith("</html>"));
}

void TestExcelExport::headerOnlyForNoRows()
{
    nx::GridTexts grid({"N.", "Data ritiro"}, 0);
    const QByteArray doc = nx::excelHtmlDocument("Prenotazioni Veicoli", {{"Data ritiro", 150}}, grid);
    // The tail follows the heading row directly, so an empty list gives a readable sheet and no
    // blank row.
    QVERIFY(doc.endsWith("width=150>Data ritiro</td></tr>" + kTail));
}

void TestExcelExport::replacesLongerFile()
{
    nxt::TestServices t;
    // The old file is far longer than the new document, so bytes of it left at the end would break
    // the comparison.
    t.writeFile("Prova.xls", QByteArray(100000, 'x'));
    nx::GridTexts grid({"N.", "Nome"}, 1);
    grid.setText(0, 1, "Rossi");
    nx::ExcelHtmlExport(t.path("Prova.xls"), "Foglio", {{"Nome", 250}}, grid);
    QCOMPARE(t.readFile("Prova.xls"), nx::excelHtmlDocument("Foglio", {{"Nome", 250}}, grid));
}

void TestExcelExport::directoryAtTargetFails()
{
    nxt::TestServices t;
    // mkpath makes Prova.xls itself a folder and puts another one inside it. As it is not empty,
    // it cannot simply be removed or replaced by a file.
    QVERIFY(QDir().mkpath(t.path("Prova.xls/dentro")));
    nx::GridTexts grid({"N.", "Nome"}, 10);
    QVERIFY_THROWS_EXCEPTION(nx::IoFailure, nx::ExcelHtmlExport(t.path("Prova.xls"), "Foglio", {{"Nome", 250}}, grid));
    QVERIFY(QFileInfo(t.path("Prova.xls/dentro")).isDir());
}

// The limits stop the writing at different points: at once, after 20000 bytes, and 5000 bytes past
// 1 MiB and past 3 MiB. The last row sets no limit and lets the flush fail instead.
void TestExcelExport::failedExportKeepsTheOldFile_data()
{
    QTest::addColumn<qint64>("limit"); // -1: no limit
    QTest::addColumn<bool>("failFlush");
    QTest::newRow("disk full before the first byte") << qint64(0) << false;
    QTest::newRow("disk full inside the rows") << qint64(20000) << false;
    QTest::newRow("disk full past the first buffer") << qint64((1 << 20) + 5000) << false;
    // Two buffers are being written while a third is made.
    QTest::newRow("disk full past the third buffer") << qint64((3 << 20) + 5000) << false;
    QTest::newRow("the new file cannot be flushed") << qint64(-1) << true;
}

// The old spreadsheet stays whole, byte for byte, until the new one is
// complete on the disk; a failure leaves nothing else in the folder.
void TestExcelExport::failedExportKeepsTheOldFile()
{
    QFETCH(qint64, limit);
    QFETCH(bool, failFlush);
    nxt::TestServices t;
    // About 80 KB of old content, more than the two lowest limits allow, so it has to be written
    // before a limit is in force.
    QByteArray old;
    for (int i = 0; i < 3000; ++i)
        old += "<tr><td>riga " + QByteArray::number(i) + "</td></tr>";
    t.writeFile("Prova.xls", old);
    // Hidden and system files are included, so a temporary file left by the failed export would
    // show in the second listing.
    const QStringList before = QDir(t.path(QString())).entryList(QDir::Files | QDir::Hidden | QDir::System);
    // A row takes about 100 bytes, which makes the document about 4 MB, beyond the highest limit
    // of 3150728 bytes.
    nx::GridTexts grid({"N.", "Nome"}, 40000);
    for (int r = 0; r < grid.rows(); ++r)
        grid.setText(r, 1, QStringLiteral("Rossi Mario %1").arg(r));
    // Makes sure the limit will really be hit; without this a shorter document would be written
    // whole and no failure would occur. With -1 it holds trivially.
    QVERIFY(nx::excelHtmlDocument("Foglio", {{"Nome", 250}}, grid).size() > limit);
    {
        // Probe and limit last only to the end of this block, so the checks and the second export
        // after it run under normal conditions.
        nxt::FlushProbe flushes;
        nxt::FlushProbe::failWhole = failFlush;
        // Optional because the flush case has no limit: for -1 it stays empty and the file size is
        // left alone.
        std::optional<nxt::FileSizeLimit> lowered;
        if (limit >= 0) {
            lowered.emplace(limit);
            QVERIFY(lowered->isSet());
        }
        QVERIFY_THROWS_EXCEPTION(nx::IoFailure,
                                 nx::ExcelHtmlExport(t.path("Prova.xls"), "Foglio", {{"Nome", 250}}, grid));
    }
    QCOMPARE(t.readFile("Prova.xls"), old);
    QCOMPARE(QDir(t.path(QString())).entryList(QDir::Files | QDir::Hidden | QDir::System), before);
    // With room again the export replaces it.
    nx::ExcelHtmlExport(t.path("Prova.xls"), "Foglio", {{"Nome", 250}}, grid);
    QCOMPARE(t.readFile("Prova.xls"), nx::excelHtmlDocument("Foglio", {{"Nome", 250}}, grid));
}

NX_TEST_MAIN(TestExcelExport)

} // namespace tst_excelexport

#include "tst_excelexport.moc"
