// Turns one of the HTML documents kept with the sources into an A4 PDF with
// page numbers in the footer. Used at build time only:
//   noltrix_mkpdf input.html output.pdf
//
// Besides the HTML that QTextDocument understands, the input may use
// "{{pagina:NAME}}", which becomes the number of the page holding the anchor
// NAME (<a name="NAME">), so the table of contents can show page numbers; and
// a table of a single cell is kept on one page (for a signature block).

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <cmath>
#include <cstdio>

namespace {

constexpr int Resolution = 600; // dots per inch of the PDF's coordinates
const QMarginsF PageMarginsMm(22, 20, 22, 14);
constexpr qreal FooterMm = 10; // room kept under the text for the page number

void fail(const QString &message)
{
    std::fprintf(stderr, "noltrix_mkpdf: %s\n", qPrintable(message));
    std::exit(1);
}

// The build machine may lack a font configuration that knows them: load the
// Liberation faces straight from their folder when they are there.
void loadFonts()
{
    const QStringList folders = {QStringLiteral("/usr/share/fonts/truetype/liberation2"),
                                 QStringLiteral("/usr/share/fonts/truetype/liberation")};
    for (const QString &folder : folders) {
        const QDir dir(folder);
        const QStringList files = dir.entryList({QStringLiteral("LiberationSans-*.ttf"),
                                                 QStringLiteral("LiberationSerif-*.ttf")},
                                                QDir::Files);
        for (const QString &file : files)
            QFontDatabase::addApplicationFont(dir.filePath(file));
        if (!files.isEmpty())
            break;
    }
    const QStringList families = QFontDatabase::families();
    for (const char *wanted : {"Liberation Sans", "Liberation Serif"})
        if (!families.contains(QLatin1String(wanted)))
            fail(QStringLiteral("font \"%1\" not found (install fonts-liberation2)").arg(QLatin1String(wanted)));
}

qreal mm(qreal millimetres)
{
    return millimetres * Resolution / 25.4;
}

int pageOf(const QTextDocument &doc, qreal y)
{
    return int(y / doc.pageSize().height()) + 1;
}

// A line of a block, in document coordinates (the last one if it has fewer).
QRectF lineRect(const QTextDocument &doc, const QTextBlock &block, int line)
{
    const QRectF rect = doc.documentLayout()->blockBoundingRect(block);
    const QTextLayout *layout = block.layout();
    if (!layout || layout->lineCount() == 0)
        return rect;
    return layout->lineAt(qMin(line, layout->lineCount() - 1)).rect().translated(rect.topLeft());
}

// Where the block's first line sits in the document. The block's own top is
// not enough: a page break moves its lines, not the block.
QRectF firstLine(const QTextDocument &doc, const QTextBlock &block)
{
    return lineRect(doc, block, 0);
}

// Lays the whole document out again. Qt's incremental relayout after an edit
// can lose the pagination of the blocks that follow it.
void relayout(QTextDocument &doc)
{
    doc.markContentsDirty(0, doc.characterCount());
    doc.documentLayout()->documentSize(); // runs the layout to the end
}

// The clip that has the layout draw the lines of the page `view` and no
// other. What the painter's clip hides is still written to the PDF's text,
// where search and copy find it twice, and the layout draws more than its
// clip holds: every line that only touches it (a page's last line ends where
// the next page begins) and, of a paragraph that runs on from the page
// before, also the last line wholly above it. So the clip leaves out the
// edges, and starts past the paragraph's first line on this page, which the
// layout then draws as the one above; no line is shorter than a unit.
QRectF linesOfPage(const QTextDocument &doc, const QRectF &view)
{
    qreal top = view.top() + 1;
    qreal from = view.bottom();
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QRectF rect = doc.documentLayout()->blockBoundingRect(block);
        const QTextLayout *layout = block.layout();
        if (!layout || rect.top() >= view.top() || rect.bottom() <= view.top())
            continue;
        for (int i = 1; i < layout->lineCount(); ++i) {
            const QRectF line = layout->lineAt(i).rect().translated(rect.topLeft());
            const QRectF before = layout->lineAt(i - 1).rect().translated(rect.topLeft());
            // Past the line, inside the paragraph: a paragraph wholly above
            // the clip would not be drawn at all.
            if (before.bottom() <= view.top() && line.top() >= view.top() && line.bottom() + 0.5 < rect.bottom())
                from = std::min(from, line.bottom() + 0.5);
        }
    }
    if (from < view.bottom())
        top = std::max(top, from);
    return QRectF(view.left(), top, view.width(), view.bottom() - 1 - top);
}

void setBreakBefore(const QTextBlock &block, bool on)
{
    QTextCursor cursor(block);
    QTextBlockFormat format = block.blockFormat();
    QTextFormat::PageBreakFlags policy = format.pageBreakPolicy();
    policy.setFlag(QTextFormat::PageBreak_AlwaysBefore, on);
    format.setPageBreakPolicy(policy);
    cursor.setBlockFormat(format);
}

// Breaks the page before a block. The breaks this tool added are remembered,
// by block number: a heading that follows its text onto the next page takes
// that text's break back, or the heading would stand alone on a page.
void breakBefore(QTextDocument &doc, const QTextBlock &block, QSet<int> &added)
{
    setBreakBefore(block, true);
    added.insert(block.blockNumber());
    if (block.blockFormat().headingLevel() != 0) {
        QTextBlock text = block.next();
        while (text.isValid() && text.blockFormat().headingLevel() != 0)
            text = text.next();
        for (QTextBlock b = block.next(); b.isValid() && b.blockNumber() <= text.blockNumber(); b = b.next())
            if (added.remove(b.blockNumber()))
                setBreakBefore(b, false);
    }
    relayout(doc);
}

// The first block whose page break would mend the page ending inside it, or
// an invalid block. A heading (or a run of headings) must share its page with
// at least two lines of the text it introduces; a short paragraph must not
// leave a single line alone at the foot or at the head of a page.
QTextBlock badBreak(const QTextDocument &doc)
{
    constexpr int ShortParagraph = 8; // lines; longer ones may split anywhere
    auto page = [&doc](const QTextBlock &b, int line) {
        return pageOf(doc, lineRect(doc, b, line).center().y());
    };
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            continue; // already starts a page: moving it further gains nothing
        if (QTextCursor(b).currentTable())
            continue;
        if (b.blockFormat().headingLevel() != 0) {
            QTextBlock text = b.next();
            while (text.isValid() && text.blockFormat().headingLevel() != 0)
                text = text.next();
            if (text.isValid() && page(b, 0) != page(text, 1))
                return b;
            continue;
        }
        const int lines = b.layout() ? b.layout()->lineCount() : 0;
        if (lines < 2 || lines > ShortParagraph)
            continue;
        if (page(b, 0) != page(b, 1) || page(b, lines - 2) != page(b, lines - 1))
            return b;
    }
    return {};
}

// A table of one cell holds what must stay on one page (a signature block):
// the first such table that a page ends inside, or nullptr.
QTextTable *splitGroup(const QTextDocument &doc)
{
    const QList<QTextFrame *> frames = doc.rootFrame()->childFrames();
    for (QTextFrame *frame : frames) {
        auto *table = qobject_cast<QTextTable *>(frame);
        if (!table || table->rows() != 1 || table->columns() != 1)
            continue;
        const QRectF rect = doc.documentLayout()->frameBoundingRect(table);
        if (rect.height() < doc.pageSize().height()
            && pageOf(doc, rect.top() + 1) != pageOf(doc, rect.bottom() - 1))
            return table;
    }
    return nullptr;
}

// The first block that breaks the page after a page with no text, or an
// invalid block. Qt breaks the page even where the text before the block
// ends exactly at the foot of a page, and leaves the next page blank.
QTextBlock breakAfterBlankPage(const QTextDocument &doc)
{
    QSet<int> written;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const int page = pageOf(doc, firstLine(doc, b).center().y());
        if ((b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) && page > 1
            && !written.contains(page - 1))
            return b;
        if (b.text().trimmed().isEmpty() || !b.layout())
            continue;
        for (int line = 0; line < b.layout()->lineCount(); ++line)
            written.insert(pageOf(doc, lineRect(doc, b, line).center().y()));
    }
    return {};
}

// Mends one break at a time, top down, since each moves every later page.
void keepTogether(QTextDocument &doc)
{
    QSet<int> added;
    for (int round = 0; round < 200; ++round) {
        if (const QTextBlock b = breakAfterBlankPage(doc); b.isValid()) {
            // The block stands at the top of the blank page without it.
            setBreakBefore(b, false);
            added.remove(b.blockNumber());
            relayout(doc);
        } else if (const QTextBlock b = badBreak(doc); b.isValid()) {
            breakBefore(doc, b, added);
        } else if (QTextTable *group = splitGroup(doc)) {
            QTextTableFormat format = group->format();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            group->setFormat(format);
            relayout(doc);
        } else {
            return;
        }
    }
}

QHash<QString, int> anchorPages(const QTextDocument &doc)
{
    QHash<QString, int> pages;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QStringList names = it.fragment().charFormat().anchorNames();
            for (const QString &name : names)
                pages.insert(name, pageOf(doc, firstLine(doc, b).center().y()));
        }
    }
    return pages;
}

const QRegularExpression &pageReference()
{
    static const QRegularExpression reference(QStringLiteral("\\{\\{pagina:([A-Za-z0-9_-]+)\\}\\}"));
    return reference;
}

// The HTML with each page reference replaced by its number; one not known
// yet takes two digits, the room most numbers will need.
QString withPageNumbers(const QString &html, const QHash<QString, QString> &numbers)
{
    QString out;
    qsizetype from = 0;
    for (auto it = pageReference().globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(html).mid(from, m.capturedStart() - from);
        out += numbers.value(m.captured(1), QStringLiteral("00"));
        from = m.capturedEnd();
    }
    out += QStringView(html).mid(from);
    return out;
}

// Lays the document out and fills in the page numbers of its references
// from the pages it is laid out on. The numbers take room of their own (the
// index may grow or shrink with them, and every page after it moves), so the
// layout runs again until it gives the numbers it was made with.
void layOutWithPageNumbers(QTextDocument &doc, const QString &html)
{
    QSet<QString> names;
    for (auto it = pageReference().globalMatch(html); it.hasNext();)
        names.insert(it.next().captured(1));
    QHash<QString, QString> numbers;
    for (int round = 0; round < 10; ++round) {
        doc.setHtml(withPageNumbers(html, numbers));
        relayout(doc);
        keepTogether(doc);
        const QHash<QString, int> pages = anchorPages(doc);
        QHash<QString, QString> found;
        for (const QString &name : names) {
            if (!pages.contains(name))
                fail(QStringLiteral("no anchor named \"%1\"").arg(name));
            found.insert(name, QString::number(pages.value(name)));
        }
        if (found == numbers)
            return;
        numbers = found;
    }
    fail(QStringLiteral("the page numbers of the references do not settle"));
}

} // namespace

int main(int argc, char *argv[])
{
    // Runs on build machines without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3)
        fail(QStringLiteral("usage: noltrix_mkpdf input.html output.pdf"));

    QFile input(QString::fromLocal8Bit(argv[1]));
    if (!input.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read %1").arg(input.fileName()));
    const QString html = QString::fromUtf8(input.readAll());
    loadFonts();

    const QString output = QString::fromLocal8Bit(argv[2]);
    const QString partial = output + QStringLiteral(".part");
    QPdfWriter writer(partial);
    writer.setResolution(Resolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, PageMarginsMm,
                                     QPageLayout::Millimeter));
    writer.setCreator(QStringLiteral("Noltrix"));

    QTextDocument doc;
    doc.documentLayout()->setPaintDevice(&writer);
    QFont base(QStringLiteral("Liberation Serif"));
    base.setPointSizeF(11);
    doc.setDefaultFont(base);
    doc.setDocumentMargin(0);

    const QSizeF area(writer.width(), writer.height());
    const qreal footer = mm(FooterMm);
    // Whole units, so that the layout's fixed-point positions fall exactly on
    // the page boundaries.
    doc.setPageSize(QSizeF(std::floor(area.width()), std::floor(area.height() - footer)));
    layOutWithPageNumbers(doc, html);
    const QString title = doc.metaInformation(QTextDocument::DocumentTitle);
    writer.setTitle(title);

    const int pages = doc.pageCount();
    const qreal pageHeight = doc.pageSize().height();
    QPainter painter;
    if (!painter.begin(&writer))
        fail(QStringLiteral("cannot write %1").arg(partial));

    QFont footerFont(QStringLiteral("Liberation Sans"));
    footerFont.setPointSizeF(8.5);
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            writer.newPage();
        painter.save();
        const QRectF view(0, page * pageHeight, area.width(), pageHeight);
        painter.translate(0, -view.top());
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = linesOfPage(doc, view);
        context.palette.setColor(QPalette::Text, Qt::black);
        doc.documentLayout()->draw(&painter, context);
        painter.restore();

        // Footer: a thin rule, the document's title on the left, the page on the right.
        painter.setFont(footerFont);
        painter.setPen(QPen(QColor(0x55, 0x55, 0x55), mm(0.2)));
        const qreal ruleY = area.height() - footer + mm(3.5);
        painter.drawLine(QPointF(0, ruleY), QPointF(area.width(), ruleY));
        const QRectF line(0, ruleY + mm(1), area.width(), area.height() - ruleY - mm(1));
        painter.drawText(line, Qt::AlignLeft | Qt::AlignTop, title);
        painter.drawText(line, Qt::AlignRight | Qt::AlignTop,
                         QStringLiteral("Pagina %1 di %2").arg(page + 1).arg(pages));
    }
    if (!painter.end())
        fail(QStringLiteral("cannot write %1").arg(partial));

    // Written aside and renamed, so a failed run never leaves half a PDF.
    QFile::remove(output);
    if (!QFile::rename(partial, output))
        fail(QStringLiteral("cannot write %1").arg(output));
    return 0;
}
