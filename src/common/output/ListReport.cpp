/*
 * Splits a list into landscape pages by a fixed line pitch and builds the report that prints it.
 * The capacity functions work out how many lines fit, listPages() turns that into ranges, and
 * listReport() gives each range a page with a text box and a footer. The same constants drive the
 * counting and the drawing, so they must change together or lines would run into the footer.
 */
#include "common/output/ListReport.h"

#include "common/services/Services.h"

#include <cmath>

namespace nx {

namespace {

const QColor kSlateGrey(0x70, 0x80, 0x90);

// Millimetres inside the 277 x 190 printable area of the landscape page.
constexpr qreal kTitleHeight = 7;
constexpr qreal kFirstLinesTop = 9;      // under the title band
constexpr qreal kFooterHeight = 6;
constexpr qreal kFooterGap = 1;          // between the last line and the footer
constexpr qreal kLinesPadding = 0.5;     // the text box's inner gaps, top and bottom
// One list line: 12.822 units of 1/96 inch, as the list was always spaced.
constexpr qreal kLinePitch = 12.822 * 25.4 / 96;

qreal areaHeight()
{
    return Report(QString(), QPageLayout::Landscape, 10).areaMm().height();
}

qreal linesBottom()
{
    return areaHeight() - kFooterHeight - kFooterGap;
}

int capacity(qreal top)
{
    // Rounded down, so a line that fits only in part moves to the next page. On a 190 mm high area
    // the lines end at 183: the first page takes 173.5 / 3.392, so 51 lines, and later pages 182.5
    // / 3.392, so 53.
    return int(std::floor((linesBottom() - top - kLinesPadding) / kLinePitch));
}

} // namespace

int listLinesOnFirstPage()
{
    return capacity(kFirstLinesTop);
}

int listLinesPerPage()
{
    return capacity(0);
}

QList<ListPage> listPages(int lineCount)
{
    QList<ListPage> pages;
    int first = 0;
    int room = listLinesOnFirstPage();
    // The body runs once before the test, which gives an empty list its single page {0, 0}. 120
    // lines become {0, 51}, {51, 53} and {104, 16}.
    do {
        const int count = std::min(room, lineCount - first);
        pages.append({first, count});
        first += count;
        room = listLinesPerPage();
    } while (first < lineCount);
    return pages;
}

Report listReport(const QString &title, const QStringList &lines)
{
    Report r(title, QPageLayout::Landscape, 10);
    const qreal width = r.areaMm().width();

    TextStyle band;
    band.family = QStringLiteral("Verdana");
    band.bold = true;
    band.colour = Qt::white;
    band.background = kSlateGrey;
    band.align = HAlign::Centre;
    band.centreVertically = true;
    TextStyle titleStyle = band;
    titleStyle.pointSize = 9;
    TextStyle footerStyle = band;
    footerStyle.pointSize = 8;
    TextStyle lineStyle;
    lineStyle.family = QStringLiteral("Courier New");
    lineStyle.pointSize = 8;
    lineStyle.flow = TextFlow::Lines;
    lineStyle.lineHeightMm = kLinePitch;

    const QList<ListPage> pages = listPages(int(lines.size()));
    for (qsizetype n = 0; n < pages.size(); ++n) {
        // A new report already has its first page.
        if (n > 0)
            r.addPage();
        qreal top = 0;
        if (n == 0) {
            r.addText(QStringLiteral("txtTitolo"), QRectF(0, 0, width, kTitleHeight), titleStyle);
            top = kFirstLinesTop;
        }
        // One list line is one printed line, whatever it holds.
        QStringList pageLines = lines.mid(pages[n].first, pages[n].count);
        // A break left inside a line would print as an extra line and overflow a box sized for
        // exactly count lines. The replacement works on the copy made by mid().
        for (QString &line : pageLines) {
            line.replace(u'\r', u' ');
            line.replace(u'\n', u' ');
        }
        r.addText(QStringLiteral("txtRiepilogo"),
                  QRectF(0, top, width, pages[n].count * kLinePitch + kLinesPadding), lineStyle,
                  pageLines.join(u'\n'));
        r.addText(QStringLiteral("txtPagina"),
                  QRectF(0, areaHeight() - kFooterHeight, width, kFooterHeight), footerStyle);
    }

    // Set once the loop has placed the footer on every page; until then both items are empty.
    r.setText(QStringLiteral("txtTitolo"), title);
    r.setText(QStringLiteral("txtPagina"),
              QStringLiteral("Stampa eseguita in data ") + today().toString(QStringLiteral("dd/MM/yyyy")));
    return r;
}

void printList(QWidget *parent, const QString &title, const QStringList &lines)
{
    const Report r = listReport(title, lines);
    guarded(parent, [&] { r.print(parent); });
}

} // namespace nx
