/*
 * Exercises a report made of named objects: filling them by name, drawing them, exporting to PDF,
 * printing and previewing. Layout is judged by drawing a page into an image and measuring where
 * dark pixels fall, while PDF content is judged by reading the finished file back. Printing, modal
 * display and messages go through a TestServices object, whose hooks script the user's choices and
 * record what was asked for, so it has to exist before the code that uses them runs. The preview
 * tests drive the window through its click handlers, and through real mouse and key events for the
 * thumbnail list.
 */
#include "common/storage/IniFile.h"
#include "common/output/Report.h"
#include "common/output/ReportPreview.h"
#include "support/PdfText.h"
#include "support/TestMain.h"
#include "support/TestServices.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <stdexcept>

namespace tst_report {

namespace {

// A small report with one of each object.
nx::Report sample()
{
    // Two objects are left unfilled on purpose: txtDue has no text and imgFoto no picture. Tests
    // fill txtDue themselves and rely on these exact names.
    nx::Report r(QStringLiteral("Prova"), QPageLayout::Portrait, 10);
    nx::TextStyle style;
    style.pointSize = 12;
    r.addText(QStringLiteral("txtUno"), QRectF(10, 10, 150, 8), style, QStringLiteral("Testo di prova"));
    r.addText(QStringLiteral("txtDue"), QRectF(10, 20, 150, 8), style);
    r.addRect(QStringLiteral("shpBox"), QRectF(5, 5, 180, 30), QColor(230, 230, 250), Qt::black);
    r.addLine(QStringLiteral("linRiga"), QLineF(5, 40, 185, 40));
    r.addPicture(QStringLiteral("imgFoto"), QRectF(10, 50, 40, 40));
    return r;
}

// The page drawn at 100 dpi without margins: 1 mm is about 3.94 pixels.
constexpr qreal kDpi = 100;
QImage draw(const nx::Report &r)
{
    const QSizeF mm = r.areaMm();
    QImage img(qRound(mm.width() * kDpi / 25.4), qRound(mm.height() * kDpi / 25.4), QImage::Format_RGB32);
    // Text sizes are in points, and QPainter turns them into pixels through the resolution of the
    // image. 100 dpi is 3937 dots per metre; without it, text would be scaled by a default
    // resolution and no longer match the millimetre boxes.
    img.setDotsPerMeterX(qRound(kDpi / 0.0254));
    img.setDotsPerMeterY(qRound(kDpi / 0.0254));
    // A new QImage has undefined content, and the ink measurements need a light ground.
    img.fill(Qt::white);
    QPainter p(&img);
    r.renderPage(p, 0);
    return img;
}

// Rounds each value on its own, so sums can be a pixel off: px(10) + px(40) is 39 + 157 = 196,
// while px(50) is 197. The tests allow for this with small tolerances.
int px(qreal mm)
{
    return qRound(mm * kDpi / 25.4);
}

// The bounding box, in pixels, of the dark pixels inside a region.
QRect inkBox(const QImage &img, const QRect &region)
{
    // Stays a null rectangle when no dark pixel is found, which callers use as the test for no
    // ink. The region has to lie inside the image, because its pixels are read without a bounds
    // check.
    QRect box;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            // The threshold separates black text from the pale backgrounds used here: the lavender
            // of 230, 230, 250 has a grey value of about 233 and does not count as ink.
            if (qGray(img.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// Pages that tell one another apart: page k has a black band in the k-th
// quarter of the page's height.
nx::Report bandedPages()
{
    nx::Report r(QStringLiteral("Fasce"), QPageLayout::Portrait, 10);
    const QSizeF area = r.areaMm();
    const qreal band = area.height() / 4;
    for (int k = 0; k < 4; ++k) {
        // A new report already has its first page, so only the later bands add one. The shared
        // object name is allowed because it occurs once per page.
        if (k > 0)
            r.addPage();
        r.addRect(QStringLiteral("shpFascia"), QRectF(0, k * band, area.width(), band), Qt::black);
    }
    return r;
}

// Which quarter of a picture of a banded page is dark, -1 when none or more.
int darkQuarter(const QImage &page)
{
    int found = -1;
    for (int k = 0; k < 4; ++k) {
        // Samples at 0.2, 0.4, 0.6 and 0.8 of the height. Each point lies inside its own quarter
        // and away from the page edges, so a margin around the bands does not disturb the answer.
        const int y = qRound(page.height() * (0.1 + 0.8 * (k + 0.5) / 4));
        if (qGray(page.pixel(page.width() / 2, y)) < 128) {
            // A second dark sample makes the answer ambiguous, as with a page that is dark all
            // over.
            if (found != -1)
                return -1;
            found = k;
        }
    }
    return found;
}

} // namespace

// Qt Test runs the private slots as tests, except those ending in _data, which supply the rows for
// the slot of the same name. Q_OBJECT in a source file needs the generated moc file included at
// the end.
class TestReport : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void unknownNameThrows_data();
    void unknownNameThrows();
    void wrongKindOrDuplicateThrows();
    void fillByName();
    void repeatedNameFillsEveryPage();
    void literalTextInPdf_data();
    void literalTextInPdf();
    void boldRunsUseBoldFont();
    void reportFonts();
    void pdfProperties();
    void pdfIntoDirectoryFails();
    void pdfIntoMissingFolderFails();
    void oneLineIsCutAtTheBox();
    void oneLineGrowsToItsText();
    void alignment_data();
    void alignment();
    void verticalCentring();
    void wrappedTextTakesLines();
    void pictureKeepsAspect();
    void printCancelledPrintsNothing();
    void printConfirmedPrints();
    void printFailureThrows();
    void previewGoesThroughModalService();
    void previewNavigationAndZoom();
    void previewPrintsThroughPrintDialog();
    void previewThumbnails();
};

void TestReport::unknownNameThrows_data()
{
    // The number selects a branch of the switch in unknownNameThrows, so the two have to be
    // changed together.
    QTest::addColumn<int>("call");
    QTest::newRow("setText") << 0;
    QTest::newRow("setRuns") << 1;
    QTest::newRow("setPicture") << 2;
    QTest::newRow("text") << 3;
}

void TestReport::unknownNameThrows()
{
    QFETCH(int, call);
    nx::Report r = sample();
    const QString name = QStringLiteral("txtNessuno");
    switch (call) {
    case 0:
        QVERIFY_THROWS_EXCEPTION(std::logic_error, r.setText(name, QStringLiteral("x")));
        break;
    case 1:
        QVERIFY_THROWS_EXCEPTION(std::logic_error, r.setRuns(name, {nx::bold(QStringLiteral("x"))}));
        break;
    case 2:
        QVERIFY_THROWS_EXCEPTION(std::logic_error, r.setPicture(name, QImage(4, 4, QImage::Format_RGB32)));
        break;
    case 3:
        QVERIFY_THROWS_EXCEPTION(std::logic_error, r.text(name));
        break;
    }
    // The failed call must not have created the object as a side effect.
    QVERIFY(!r.contains(name));
}

void TestReport::wrongKindOrDuplicateThrows()
{
    nx::Report r = sample();
    // Both names exist but belong to the other kind of object, so a lookup by name alone is not
    // enough to pass.
    QVERIFY_THROWS_EXCEPTION(std::logic_error, r.setText(QStringLiteral("imgFoto"), QStringLiteral("x")));
    QVERIFY_THROWS_EXCEPTION(std::logic_error, r.setPicture(QStringLiteral("txtUno"), QImage()));
    // Within one page a name has to be unique.
    QVERIFY_THROWS_EXCEPTION(std::logic_error,
                             r.addLine(QStringLiteral("linRiga"), QLineF(0, 0, 1, 1)));
    // The same name on another page is the same object repeated.
    r.addPage();
    r.addLine(QStringLiteral("linRiga"), QLineF(0, 0, 1, 1));
    QCOMPARE(r.pageCount(), 2);
}

void TestReport::fillByName()
{
    nx::Report r = sample();
    QCOMPARE(r.text(QStringLiteral("txtUno")), QStringLiteral("Testo di prova"));
    QCOMPARE(r.text(QStringLiteral("txtDue")), QString());
    r.setText(QStringLiteral("txtUno"), QStringLiteral("Rossi Mario"));
    r.setRuns(QStringLiteral("txtDue"), {{QStringLiteral("Totale: ")}, nx::bold(QStringLiteral("100,00"))});
    QCOMPARE(r.text(QStringLiteral("txtUno")), QStringLiteral("Rossi Mario"));
    // Reading back joins the runs into plain text and drops the bold attribute.
    QCOMPARE(r.text(QStringLiteral("txtDue")), QStringLiteral("Totale: 100,00"));
    // A copy is prepared on its own: the design stays as it was.
    nx::Report design = sample();
    nx::Report copy = design;
    copy.setText(QStringLiteral("txtUno"), QStringLiteral("altro"));
    QCOMPARE(design.text(QStringLiteral("txtUno")), QStringLiteral("Testo di prova"));
}

void TestReport::repeatedNameFillsEveryPage()
{
    nxt::TestServices services;
    nx::Report r(QStringLiteral("Pagine"), QPageLayout::Portrait, 10);
    nx::TextStyle style;
    for (int page = 0; page < 3; ++page) {
        if (page > 0)
            r.addPage();
        r.addText(QStringLiteral("txtPiede"), QRectF(0, 200, 190, 8), style);
    }
    // One call, made after the pages exist, has to reach the object of this name on all three of
    // them.
    r.setText(QStringLiteral("txtPiede"), QStringLiteral("Piede comune"));
    const QString pdf = services.path(QStringLiteral("pagine.pdf"));
    r.exportPdf(pdf);
    QCOMPARE(nxt::pdfPageCount(pdf), 3);
    for (int page = 1; page <= 3; ++page)
        QVERIFY2(nxt::pdfText(pdf, page, page).contains(QStringLiteral("Piede comune")), qPrintable(QString::number(page)));
}

// Strings that look like markup, with unbalanced, balanced and unrelated marks as well as an
// entity. Each must come out character for character.
void TestReport::literalTextInPdf_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("closing mark") << QStringLiteral("Rossi </b> Mario");
    QTest::newRow("opening mark") << QStringLiteral("<b>x");
    QTest::newRow("both marks") << QStringLiteral("<b>Bianchi</b> & figli");
    QTest::newRow("other markup") << QStringLiteral("<i>corsivo</i> <br> &amp;");
}

void TestReport::literalTextInPdf()
{
    QFETCH(QString, text);
    nxt::TestServices services;
    nx::Report r = sample();
    // Set through setText, whose argument is plain text; bold is asked for through setRuns
    // instead.
    r.setText(QStringLiteral("txtDue"), text);
    const QString pdf = services.path(QStringLiteral("lit.pdf"));
    r.exportPdf(pdf);
    QVERIFY2(nxt::pdfText(pdf).contains(text), qPrintable(nxt::pdfText(pdf)));
    // The marks are not read: nothing turns bold.
    for (const QString &font : nxt::pdfFonts(pdf))
        QVERIFY2(!font.contains(QStringLiteral("Bold")), qPrintable(font));
}

void TestReport::boldRunsUseBoldFont()
{
    nxt::TestServices services;
    nx::Report r = sample();
    r.setRuns(QStringLiteral("txtDue"), {{QStringLiteral("Totale: ")}, nx::bold(QStringLiteral("100,00"))});
    const QString pdf = services.path(QStringLiteral("bold.pdf"));
    r.exportPdf(pdf);
    // The blank at the end of the first run must survive the change of font.
    QVERIFY(nxt::pdfText(pdf).contains(QStringLiteral("Totale: 100,00")));
    const QStringList fonts = nxt::pdfFonts(pdf);
    // Recognised by the font name in the PDF, the same sign that literalTextInPdf requires to be
    // absent.
    QVERIFY2(fonts.join(u' ').contains(QStringLiteral("Bold")), qPrintable(fonts.join(u' ')));
}

void TestReport::reportFonts()
{
    // Each family a report names resolves to an installed font.
    for (const char *family : {"Arial", "Courier New", "Verdana"}) {
        // The resolved name may differ from the requested one, so it is the result that is looked
        // up among the installed fonts.
        const QString resolved = nx::reportFontFamily(QLatin1String(family));
        QVERIFY2(QFontDatabase::hasFamily(resolved), family);
    }
    // A substitute must keep the character of the family: fixed pitch for Courier New,
    // proportional for Verdana.
    QVERIFY(QFontDatabase::isFixedPitch(nx::reportFontFamily(QStringLiteral("Courier New"))));
    QVERIFY(!QFontDatabase::isFixedPitch(nx::reportFontFamily(QStringLiteral("Verdana"))));
}

void TestReport::pdfProperties()
{
    nxt::TestServices services;
    const QString pdf = services.path(QStringLiteral("prova.pdf"));
    sample().exportPdf(pdf);
    const QString info = nxt::pdfInfo(pdf);
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Prova"))), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Creator:\\s+Noltrix"))), qPrintable(info));
    // The subject is added after the writer's output, which stays readable.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Subject:\\s+Prova\\n"))), qPrintable(info));
    // An empty string means no problem was found. The cross-reference table of a PDF holds byte
    // offsets, so data added to a finished file has to keep them right.
    QCOMPARE(nxt::pdfXrefProblem(pdf), QString());
    QVERIFY(nxt::pdfText(pdf).contains(QStringLiteral("Testo")));
    // The subject has to appear in the XMP metadata too, not just among the document properties.
    QVERIFY2(info.contains(QStringLiteral("<dc:description><rdf:Alt><rdf:li xml:lang=\"x-default\">Prova")),
             qPrintable(info));
    // Portrait A4 in points.
    QVERIFY(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 842(\\.\\d+)? pts"))));
    // Nothing but the PDF is left in the folder.
    QCOMPARE(QDir(services.folder.folder).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("prova.pdf")});
}

void TestReport::pdfIntoDirectoryFails()
{
    nxt::TestServices services;
    const QString pdf = services.path(QStringLiteral("cartella.pdf"));
    // A folder takes the name of the target, so the export cannot put its file there.
    QVERIFY(QDir().mkdir(pdf));
    QVERIFY_THROWS_EXCEPTION(nx::IoFailure, sample().exportPdf(pdf));
    // The failed export must neither replace the folder nor write into it.
    QVERIFY(QFileInfo(pdf).isDir());
    QVERIFY(QDir(pdf).isEmpty());
    // The filter leaves folders out, so an empty list means that no temporary file stayed behind
    // next to the target.
    QCOMPARE(QDir(services.folder.folder).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestReport::pdfIntoMissingFolderFails()
{
    nxt::TestServices services;
    // The subfolder manca is not created here, and the export is expected to fail rather than
    // create it.
    QVERIFY_THROWS_EXCEPTION(nx::IoFailure,
                             sample().exportPdf(services.path(QStringLiteral("manca/prova.pdf"))));
}

void TestReport::oneLineIsCutAtTheBox()
{
    nx::Report r(QStringLiteral("Taglio"));
    nx::TextStyle style;
    style.pointSize = 12;
    // Two ways to overflow in one text: forty wide letters for a box of 40 mm, and a line break
    // that would start a second line.
    r.addText(QStringLiteral("txtLungo"), QRectF(10, 10, 40, 10), style,
              QStringLiteral("MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM\nseconda riga"));
    const QImage img = draw(r);
    // Ink inside the box, none right of it and none under it.
    QVERIFY(!inkBox(img, QRect(px(10), px(10), px(40), px(10))).isNull());
    // The box ends at 50 mm across and 20 mm down. Starting one pixel beyond leaves room for
    // rounding at the edge.
    QVERIFY(inkBox(img, QRect(px(50) + 1, px(5), px(60), px(20))).isNull());
    QVERIFY(inkBox(img, QRect(px(5), px(20) + 1, px(60), px(20))).isNull());
}

void TestReport::oneLineGrowsToItsText()
{
    const QString longText(40, u'M');
    const QColor lavender(230, 230, 250);
    // Draws a single text whose box starts at 10 mm, varying just the width, the growing flag, the
    // text and the background. Whole images can then be compared between two settings.
    const auto drawn = [&](qreal widthMm, bool grows, const QString &text, const QColor &background = {}) {
        nx::Report r(QStringLiteral("Crescita"));
        nx::TextStyle style;
        style.pointSize = 12;
        style.background = background;
        style.growsToText = grows;
        r.addText(QStringLiteral("txtLungo"), QRectF(10, 10, widthMm, 10), style, text);
        return draw(r);
    };
    // A long text: drawn as in a box wide enough for it.
    const QImage grown = drawn(40, true, longText);
    // A box of 175 mm that does not grow serves as the reference; equal images mean that growing
    // changes nothing but the room available.
    QCOMPARE(grown, drawn(175, false, longText));
    const QRect ink = inkBox(grown, QRect(0, px(10), grown.width(), px(10)));
    // The box itself ends at 50 mm, so ink beyond 120 mm proves that the text was not cut.
    QVERIFY2(ink.right() > px(120), qPrintable(QString::number(ink.right())));
    // Its background grows with it, up to the text's end.
    const QImage filled = drawn(40, true, longText, lavender);
    // Probed at 19 mm, near the bottom of the box, where the capitals leave the background
    // uncovered. Two pixels past the last ink it must still be filled, and 24 pixels past it must
    // be white again.
    QCOMPARE(filled.pixelColor(ink.right() + px(0.5), px(19)), lavender);
    QCOMPARE(filled.pixelColor(ink.right() + px(6), px(19)), QColor(Qt::white));
    // A short one keeps the box.
    const QImage kept = drawn(40, true, QStringLiteral("MM"), lavender);
    QCOMPARE(kept, drawn(40, false, QStringLiteral("MM"), lavender));
    // The box runs from 10 to 50 mm, so these probes lie 1 mm inside and 1 mm outside its right
    // edge.
    QCOMPARE(kept.pixelColor(px(49), px(19)), lavender);
    QCOMPARE(kept.pixelColor(px(51), px(19)), QColor(Qt::white));
}

void TestReport::alignment_data()
{
    QTest::addColumn<int>("align");
    // The enum travels as an int and is cast back in the test.
    QTest::newRow("left") << int(nx::HAlign::Left);
    QTest::newRow("centre") << int(nx::HAlign::Centre);
    QTest::newRow("right") << int(nx::HAlign::Right);
}

void TestReport::alignment()
{
    QFETCH(int, align);
    nx::Report r(QStringLiteral("Allineamento"));
    nx::TextStyle style;
    style.align = nx::HAlign(align);
    r.addText(QStringLiteral("txtA"), QRectF(20, 10, 100, 8), style, QStringLiteral("IIIIII"));
    const QRect ink = inkBox(draw(r), QRect(px(20), px(10), px(100), px(8)));
    QVERIFY(!ink.isNull());
    const int leftGap = ink.left() - px(20);
    // The right edge of a QRect is its last pixel, so this gap comes out one larger than the count
    // of blank pixels. The centre case absorbs that in its tolerance of 3.
    const int rightGap = px(120) - ink.right();
    switch (nx::HAlign(align)) {
    case nx::HAlign::Left:
        // The text has to touch its side within 1.5 mm and leave more than half of the 100 mm box
        // empty on the other, so text that fills the box cannot pass.
        QVERIFY2(leftGap <= px(1.5) && rightGap > px(50), qPrintable(QStringLiteral("%1 %2").arg(leftGap).arg(rightGap)));
        break;
    case nx::HAlign::Centre:
        QVERIFY2(qAbs(leftGap - rightGap) <= 3, qPrintable(QStringLiteral("%1 %2").arg(leftGap).arg(rightGap)));
        break;
    case nx::HAlign::Right:
        QVERIFY2(rightGap <= px(1.5) && leftGap > px(50), qPrintable(QStringLiteral("%1 %2").arg(leftGap).arg(rightGap)));
        break;
    }
}

void TestReport::verticalCentring()
{
    nx::Report r(QStringLiteral("Centro"));
    nx::TextStyle top;
    nx::TextStyle middle;
    middle.centreVertically = true;
    // The same letters in two boxes of equal size and height, so the results differ by the
    // centring flag alone. The first shows that text sits at the top by default.
    r.addText(QStringLiteral("txtAlto"), QRectF(10, 10, 50, 20), top, QStringLiteral("HHH"));
    r.addText(QStringLiteral("txtMezzo"), QRectF(70, 10, 50, 20), middle, QStringLiteral("HHH"));
    const QImage img = draw(r);
    const QRect high = inkBox(img, QRect(px(10), px(10), px(50), px(20)));
    const QRect centred = inkBox(img, QRect(px(70), px(10), px(50), px(20)));
    QVERIFY(high.top() - px(10) < px(3));
    const int above = centred.top() - px(10);
    const int below = px(30) - centred.bottom();
    // The tolerance of 1.5 mm, or 6 pixels, is needed because a line of text includes room for
    // descenders, which HHH leaves blank. Its ink is therefore not exactly in the middle.
    QVERIFY2(qAbs(above - below) <= px(1.5), qPrintable(QStringLiteral("%1 %2").arg(above).arg(below)));
}

void TestReport::wrappedTextTakesLines()
{
    const QString words = QStringLiteral("uno due tre quattro cinque sei sette otto nove dieci undici dodici");
    nx::Report r(QStringLiteral("A capo"));
    nx::TextStyle one;
    nx::TextStyle wrapped;
    // The first text keeps the default flow of a single line and serves as the comparison.
    wrapped.flow = nx::TextFlow::Wrapped;
    r.addText(QStringLiteral("txtUna"), QRectF(10, 10, 40, 30), one, words);
    r.addText(QStringLiteral("txtPiu"), QRectF(100, 10, 40, 30), wrapped, words);
    const QImage img = draw(r);
    const QRect single = inkBox(img, QRect(px(10), px(10), px(40), px(30)));
    const QRect several = inkBox(img, QRect(px(100), px(10), px(40), px(30)));
    // One line at most 5 mm high against a block of more than 10 mm, both in boxes with 30 mm of
    // room.
    QVERIFY(single.height() < px(5));
    QVERIFY2(several.height() > px(10), qPrintable(QString::number(several.height())));
}

void TestReport::pictureKeepsAspect()
{
    QImage wide(200, 100, QImage::Format_RGB32);
    // Solid black lets inkBox measure the drawn picture itself.
    wide.fill(Qt::black);
    nx::Report r(QStringLiteral("Foto"));
    r.addPicture(QStringLiteral("imgFoto"), QRectF(10, 10, 40, 40));
    r.setPicture(QStringLiteral("imgFoto"), wide);
    const QRect ink = inkBox(draw(r), QRect(px(5), px(5), px(50), px(50)));
    // 40 x 20 mm, in the middle of the 40 x 40 box.
    QVERIFY2(qAbs(ink.width() - px(40)) <= 2 && qAbs(ink.height() - px(20)) <= 2,
             qPrintable(QStringLiteral("%1x%2").arg(ink.width()).arg(ink.height())));
    // The height left over, 40 - 20 mm, is split evenly, so the picture starts 10 mm below the box
    // top: 10 + 10 = 20 mm.
    QVERIFY(qAbs(ink.top() - px(20)) <= 2);
}

void TestReport::printCancelledPrintsNothing()
{
    nxt::TestServices services;
    const QString out = services.path(QStringLiteral("stampa.pdf"));
    services.print.accept = false;
    services.print.onChoose = [&](QPrinter &printer) { printer.setOutputFileName(out); };
    // The return value tells the caller whether anything was printed; a cancelled dialog gives
    // false, not an exception.
    QVERIFY(!sample().print(nullptr));
    QCOMPARE(services.print.calls, 1);
    QVERIFY(!QFile::exists(out));
}

void TestReport::printConfirmedPrints()
{
    nxt::TestServices services;
    const QString out = services.path(QStringLiteral("stampa.pdf"));
    // Starts as the opposite of the report's orientation, so the hook has to run for the check to
    // pass.
    QPageLayout::Orientation offered = QPageLayout::Landscape;
    services.print.onChoose = [&](QPrinter &printer) {
        offered = printer.pageLayout().orientation();
        printer.setOutputFileName(out);
    };
    QVERIFY(sample().print(nullptr));
    QCOMPARE(services.print.calls, 1);
    QCOMPARE(offered, QPageLayout::Portrait);
    QVERIFY(nxt::pdfText(out).contains(QStringLiteral("Testo di prova")));
}

void TestReport::printFailureThrows()
{
    nxt::TestServices services;
    const QString out = services.path(QStringLiteral("cartella"));
    // A folder under the output name makes the printer unable to open its file.
    QVERIFY(QDir().mkdir(out));
    services.print.onChoose = [&](QPrinter &printer) { printer.setOutputFileName(out); };
    QVERIFY_THROWS_EXCEPTION(nx::IoFailure, sample().print(nullptr));
}

void TestReport::previewGoesThroughModalService()
{
    nxt::TestServices services;
    QString caption;
    int pages = 0;
    // Title and page count are read inside the hook, while the dialog is sure to exist. A dialog
    // of another class gives -1 pages, which fails the check at the end.
    services.modal.onShow = [&](QDialog *d) {
        auto *w = qobject_cast<TfrmAnteprima *>(d);
        caption = d->windowTitle();
        pages = w ? w->pageCount() : -1;
        return 0;
    };
    sample().preview(nullptr);
    QCOMPARE(services.modal.shown, QStringList{QStringLiteral("TfrmAnteprima")});
    QCOMPARE(caption, QStringLiteral("Anteprima di stampa - Prova"));
    QCOMPARE(pages, 1);
}

void TestReport::previewNavigationAndZoom()
{
    nxt::TestServices services;
    nx::Report r = sample();
    r.addPage();
    r.addPage();
    TfrmAnteprima w(nullptr, r);
    // The page index counts from 0, while the label shown to the user counts from 1.
    QCOMPARE(w.page(), 0);
    QCOMPARE(w.lblPagina->text(), QStringLiteral("Pagina 1 di 3"));
    QVERIFY(!w.btnPrecedente->isEnabled());
    w.btnSuccessivaClick();
    QCOMPARE(w.lblPagina->text(), QStringLiteral("Pagina 2 di 3"));
    w.btnUltimaClick();
    QCOMPARE(w.page(), 2);
    QVERIFY(!w.btnSuccessiva->isEnabled());
    // Calls the handler although its button is disabled, so the handler itself must stop at the
    // last page. Going back from the first page is tried in the same way below.
    w.btnSuccessivaClick();
    QCOMPARE(w.page(), 2);
    w.btnPrimaClick();
    w.btnPrecedenteClick();
    QCOMPARE(w.page(), 0);

    // 100 %: an A4 page at 96 dpi.
    QCOMPARE(w.lblZoom->text(), QStringLiteral("100 %"));
    const QSize actual = w.pageImage().size();
    // 210 mm at 96 dpi is 793.7 pixels. The image is in device pixels, so its width is divided by
    // the screen's ratio before comparing.
    QVERIFY(qAbs(actual.width() / w.devicePixelRatioF() - 794) <= 1);
    w.btnZoomPiuClick();
    QCOMPARE(w.lblZoom->text(), QStringLiteral("125 %"));
    QVERIFY(w.pageImage().width() > actual.width());
    // Twenty steps are meant to go past the limit, so the extra clicks also show that the zoom
    // stays there.
    for (int i = 0; i < 20; ++i)
        w.btnZoomMenoClick();
    QCOMPARE(w.zoom(), TfrmAnteprima::kMinZoom);
    QVERIFY(!w.btnZoomMeno->isEnabled());
    for (int i = 0; i < 20; ++i)
        w.btnZoomPiuClick();
    QCOMPARE(w.zoom(), TfrmAnteprima::kMaxZoom);
    // Starts from the largest zoom, so fitting the page to the window has to make it smaller.
    w.btnAdattaClick();
    QVERIFY(w.zoom() < TfrmAnteprima::kMaxZoom);
}

void TestReport::previewPrintsThroughPrintDialog()
{
    nxt::TestServices services;
    services.print.accept = false;
    TfrmAnteprima w(nullptr, sample());
    w.btnStampaClick();
    QCOMPARE(services.print.calls, 1);
    // Cancelling the print dialog is not an error and shows no message.
    QVERIFY(services.messages.shown.isEmpty());

    // A printer that fails gets the default report; the window goes on.
    services.print.accept = true;
    const QString out = services.path(QStringLiteral("cartella"));
    QVERIFY(QDir().mkdir(out));
    services.print.onChoose = [&](QPrinter &printer) { printer.setOutputFileName(out); };
    w.btnStampaClick();
    // Printing to a folder throws, as in printFailureThrows. The click handler must turn that into
    // a single error message, since an escaping exception would end the test here.
    QCOMPARE(services.messages.shown.size(), 1);
    QCOMPARE(services.messages.shown[0].kind, nx::MessageKind::Error);
}

void TestReport::previewThumbnails()
{
    nxt::TestServices services;
    const nx::Report r = bandedPages();
    // Tries the probe on a page rendered directly, before the thumbnails are judged with it. The
    // page index counts from 0.
    QCOMPARE(darkQuarter(nx::renderPageImage(r, 2, 40)), 2);
    TfrmAnteprima w(nullptr, r);
    w.show();
    // The list has real item positions only once the window is laid out and visible; visualRect
    // and the simulated click depend on them.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QListView *list = w.lstMiniature;
    const QAbstractItemModel *model = list->model();
    // Gives a row only when exactly one item is selected and it is also the current one. Mouse and
    // keys move both, so a page change from code that updated just one of them shows up as -1.
    const auto selectedRow = [&] {
        const QModelIndexList rows = list->selectionModel()->selectedIndexes();
        return rows.size() == 1 && rows[0] == list->currentIndex() ? rows[0].row() : -1;
    };

    // One thumbnail per page, each of its own page, seen whole beside the page.
    QCOMPARE(model->rowCount(), 4);
    for (int k = 0; k < 4; ++k) {
        const QModelIndex i = model->index(k, 0);
        QCOMPARE(i.data(Qt::DisplayRole).toString(), QStringLiteral("Pagina %1").arg(k + 1));
        const QImage thumbnail = i.data(Qt::DecorationRole).value<QPixmap>().toImage();
        // The bands differ by page, so a thumbnail drawn from the wrong page is caught.
        QCOMPARE(darkQuarter(thumbnail), k);
        // Items outside the visible part of the list would otherwise fail the check that follows.
        list->scrollTo(i);
        const QRect shown = list->visualRect(i);
        QVERIFY2(list->viewport()->rect().contains(shown), "thumbnail cut by the list");
        QVERIFY(shown.height() > shown.width());
    }
    QVERIFY(list->geometry().right() < w.scrPagina->geometry().left());
    QCOMPARE(selectedRow(), 0);

    // A click on the third thumbnail shows the third page.
    const QModelIndex third = model->index(2, 0);
    list->scrollTo(third);
    // Item views receive mouse events through their viewport, and visualRect gives coordinates
    // relative to it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(third).center());
    QCOMPARE(w.page(), 2);
    QCOMPARE(w.lblPagina->text(), QStringLiteral("Pagina 3 di 4"));
    QCOMPARE(darkQuarter(w.pageImage()), 2);
    QCOMPARE(selectedRow(), 2);

    // The page commands move the selection with the page.
    w.btnSuccessivaClick();
    QCOMPARE(selectedRow(), 3);
    w.btnPrimaClick();
    QCOMPARE(selectedRow(), 0);
    // From the last row, 3, one step back has to select row 2.
    w.btnUltimaClick();
    w.btnPrecedenteClick();
    QCOMPARE(selectedRow(), 2);
    QCOMPARE(darkQuarter(w.pageImage()), 2);

    // Zooming keeps the page and its thumbnail.
    w.btnZoomPiuClick();
    // Redrawing at another size must not reset the selection.
    QCOMPARE(selectedRow(), 2);

    // The keys of the list turn the pages too.
    list->setFocus();
    // Moves from row 2 to row 1; the page, label and image have to follow the list, the reverse of
    // the page commands above.
    QTest::keyClick(list, Qt::Key_Up);
    QCOMPARE(w.page(), 1);
    QCOMPARE(w.lblPagina->text(), QStringLiteral("Pagina 2 di 4"));
    QCOMPARE(darkQuarter(w.pageImage()), 1);
}

NX_TEST_MAIN(TestReport)

} // namespace tst_report

#include "tst_report.moc"
