#include "common/output/Report.h"

#include "common/storage/DiskFlush.h"
#include "common/storage/IniFile.h"
#include "common/output/ReportPreview.h"
#include "common/services/Services.h"

#include <QBuffer>
#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QTextLayout>
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

namespace nx {

namespace {

// Inner gaps of a text box, so that text never touches its background's edge.
constexpr qreal kGapXMm = 1.0;
constexpr qreal kGapYMm = 0.25;

struct Scale
{
    qreal x;
    qreal y;
    QRectF rect(const QRectF &mm) const
    {
        return {mm.x() * x, mm.y() * y, mm.width() * x, mm.height() * y};
    }
    QPointF point(const QPointF &mm) const { return {mm.x() * x, mm.y() * y}; }
    qreal pen(qreal mm) const { return mm * (x + y) / 2; }
};

Scale scaleOf(const QPainter &p)
{
    const QPaintDevice *d = p.device();
    return {d->logicalDpiX() / 25.4, d->logicalDpiY() / 25.4};
}

QFont fontOf(const TextStyle &s)
{
    QFont f(reportFontFamily(s.family));
    f.setPointSizeF(s.pointSize);
    f.setBold(s.bold);
    // The same proportions on screen, on paper and in the PDF.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// The runs cut into paragraphs, each with its bold ranges.
struct Paragraph
{
    QString text;
    QList<QTextLayout::FormatRange> formats;
};

std::vector<Paragraph> paragraphsOf(const TextRuns &runs, TextFlow flow)
{
    std::vector<Paragraph> out(1);
    QTextCharFormat boldFormat;
    boldFormat.setFontWeight(QFont::Bold);
    auto append = [&](const QString &piece, bool bold) {
        if (piece.isEmpty())
            return;
        Paragraph &par = out.back();
        if (bold)
            par.formats.append({int(par.text.size()), int(piece.size()), boldFormat});
        par.text += piece;
    };
    for (const TextRun &run : runs) {
        QString text = run.text;
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        text.replace(u'\r', u'\n');
        if (flow == TextFlow::OneLine) {
            append(text.replace(u'\n', u' '), run.bold);
            continue;
        }
        const QStringList pieces = text.split(u'\n');
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            if (i > 0)
                out.emplace_back();
            append(pieces[i], run.bold);
        }
    }
    return out;
}

// The XMP packet carries the subject, which the PDF writer has no setter for.
QByteArray pdfMetadata(const QString &title, const QString &subject, const QString &creator)
{
    const QString xmp = QStringLiteral(
        "<?xpacket begin=\"\uFEFF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
        "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
        "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
        "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\""
        " xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\">\n"
        "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">%1</rdf:li></rdf:Alt></dc:title>\n"
        "<dc:description><rdf:Alt><rdf:li xml:lang=\"x-default\">%2</rdf:li></rdf:Alt></dc:description>\n"
        "<xmp:CreatorTool>%3</xmp:CreatorTool>\n"
        "</rdf:Description>\n"
        "</rdf:RDF>\n"
        "</x:xmpmeta>\n"
        "<?xpacket end=\"w\"?>");
    return xmp.arg(title.toHtmlEscaped(), subject.toHtmlEscaped(), creator.toHtmlEscaped()).toUtf8();
}

// The number after `key` in a PDF dictionary's text ("/Size 12"), or -1.
qint64 pdfNumber(QByteArrayView dict, QByteArrayView key)
{
    qsizetype at = dict.indexOf(key);
    if (at < 0)
        return -1;
    at += key.size();
    while (at < dict.size() && (dict[at] == ' ' || dict[at] == '\n' || dict[at] == '\r'))
        ++at;
    qint64 n = -1;
    for (; at < dict.size() && dict[at] >= '0' && dict[at] <= '9'; ++at)
        n = (n < 0 ? 0 : n * 10) + (dict[at] - '0');
    return n;
}

// QPdfWriter has no subject: the document information is written again with
// /Subject as an incremental update (a new copy of the object, one xref
// section and a trailer pointing back), so Qt's bytes and offsets stay as they
// are. A file not laid out as Qt writes it is kept unchanged.
QByteArray withSubject(QByteArray pdf, const QString &subject)
{
    const qsizetype start = pdf.lastIndexOf("startxref");
    const qsizetype trailer = pdf.lastIndexOf("trailer", start);
    if (start < 0 || trailer < 0)
        return pdf;
    const QByteArrayView dict = QByteArrayView(pdf).sliced(trailer, start - trailer);
    const qint64 prev = pdfNumber(QByteArrayView(pdf).sliced(start), "startxref");
    const qint64 size = pdfNumber(dict, "/Size");
    const qint64 info = pdfNumber(dict, "/Info");
    const qint64 root = pdfNumber(dict, "/Root");
    const QByteArray head = '\n' + QByteArray::number(info) + " 0 obj";
    const qsizetype object = pdf.lastIndexOf(head, trailer);
    const qsizetype open = object < 0 ? -1 : pdf.indexOf("<<", object);
    const qsizetype end = object < 0 ? -1 : pdf.indexOf("endobj", object);
    const qsizetype close = end < 0 ? -1 : pdf.lastIndexOf(">>", end);
    if (prev < 0 || size < 0 || info < 0 || root < 0 || open < 0 || close < open || end - object > 8192)
        return pdf;
    const qsizetype idAt = dict.indexOf("/ID");
    const qsizetype idEnd = idAt < 0 ? -1 : dict.indexOf(']', idAt);
    if (idAt >= 0 && idEnd < 0)
        return pdf;
    const QByteArrayView id = idAt < 0 ? QByteArrayView() : dict.sliced(idAt, idEnd + 1 - idAt);

    QByteArray utf16("FEFF");
    for (QChar c : subject)
        utf16 += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    if (!pdf.endsWith('\n'))
        pdf += '\n';
    const qint64 objectAt = pdf.size();
    pdf += QByteArray::number(info) + " 0 obj\n" + pdf.mid(open, close - open) + "/Subject <" + utf16 + ">\n>>\nendobj\n";
    const qint64 xrefAt = pdf.size();
    pdf += "xref\n" + QByteArray::number(info) + " 1\n" + QByteArray::number(objectAt).rightJustified(10, '0')
           + " 00000 n\r\n";
    pdf += "trailer\n<<\n/Size " + QByteArray::number(size) + "\n/Info " + QByteArray::number(info) + " 0 R\n/Root "
           + QByteArray::number(root) + " 0 R\n/Prev " + QByteArray::number(prev) + '\n' + id.toByteArray()
           + "\n>>\nstartxref\n" + QByteArray::number(xrefAt) + "\n%%EOF\n";
    return pdf;
}

bool isPdfFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) && f.size() > 0 && f.read(5) == "%PDF-";
}

} // namespace

QString printedAtText()
{
    return QStringLiteral("Stampa eseguita in data ") + today().toString(QStringLiteral("dd/MM/yyyy"))
           + QStringLiteral(" alle ore ") + services().clock->now().time().toString(QStringLiteral("HH:mm:ss"));
}

QString reportFontFamily(const QString &family)
{
    static QHash<QString, QString> resolved;
    if (auto it = resolved.constFind(family); it != resolved.constEnd())
        return *it;
    static const QHash<QString, QStringList> twins = {
        {QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")}},
        {QStringLiteral("Courier New"), {QStringLiteral("Liberation Mono"), QStringLiteral("Cousine")}},
        // No metric twin exists; DejaVu Sans shares Verdana's wide, open design.
        {QStringLiteral("Verdana"), {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")}},
    };
    QString found = family;
    if (!QFontDatabase::hasFamily(family)) {
        for (const QString &twin : twins.value(family)) {
            if (QFontDatabase::hasFamily(twin)) {
                found = twin;
                break;
            }
        }
    }
    resolved.insert(family, found);
    return found;
}

Report::Report(const QString &name, QPageLayout::Orientation orientation, qreal marginMm)
    : m_name(name)
    , m_layout(QPageSize(QPageSize::A4), orientation,
               QMarginsF(marginMm, marginMm, marginMm, marginMm), QPageLayout::Millimeter)
    , m_pages(1)
{
}

QSizeF Report::areaMm() const
{
    return m_layout.paintRect(QPageLayout::Millimeter).size();
}

void Report::addPage()
{
    m_pages.append(Page());
}

void Report::add(Object object)
{
    for (const Object &o : m_pages.back()) {
        if (o.name == object.name)
            throw std::logic_error("report " + m_name.toStdString() + ": object "
                                   + object.name.toStdString() + " placed twice on a page");
    }
    m_pages.back().append(std::move(object));
}

void Report::addText(const QString &name, const QRectF &mm, const TextStyle &style,
                     const QString &designText)
{
    Object o;
    o.kind = Kind::Text;
    o.name = name;
    o.box = mm;
    o.style = style;
    if (!designText.isEmpty())
        o.runs = {{designText, false}};
    add(std::move(o));
}

void Report::addRect(const QString &name, const QRectF &mm, const QColor &fill,
                     const QColor &border, qreal borderMm)
{
    Object o;
    o.kind = Kind::Rect;
    o.name = name;
    o.box = mm;
    o.fill = fill;
    o.border = border;
    o.penMm = borderMm;
    add(std::move(o));
}

void Report::addLine(const QString &name, const QLineF &mm, const QColor &colour, qreal widthMm)
{
    Object o;
    o.kind = Kind::Line;
    o.name = name;
    o.line = mm;
    o.border = colour;
    o.penMm = widthMm;
    add(std::move(o));
}

void Report::addPicture(const QString &name, const QRectF &mm, const QImage &image)
{
    Object o;
    o.kind = Kind::Picture;
    o.name = name;
    o.box = mm;
    o.image = image;
    add(std::move(o));
}

void Report::addDrawing(const QString &name, const QRectF &mm, Drawing drawing)
{
    Object o;
    o.kind = Kind::Drawing;
    o.name = name;
    o.box = mm;
    o.drawing = std::move(drawing);
    add(std::move(o));
}

QList<Report::Object *> Report::find(const QString &name)
{
    QList<Object *> found;
    for (Page &page : m_pages) {
        for (Object &o : page) {
            if (o.name == name)
                found.append(&o);
        }
    }
    if (found.isEmpty())
        throw std::logic_error("report " + m_name.toStdString() + " has no object " + name.toStdString());
    return found;
}

const Report::Object &Report::first(const QString &name) const
{
    return *const_cast<Report *>(this)->find(name).first();
}

QRectF Report::box(const QString &name) const
{
    return first(name).box;
}

bool Report::contains(const QString &name) const
{
    for (const Page &page : m_pages) {
        for (const Object &o : page) {
            if (o.name == name)
                return true;
        }
    }
    return false;
}

void Report::setText(const QString &name, const QString &text)
{
    setRuns(name, {{text, false}});
}

void Report::setRuns(const QString &name, const TextRuns &runs)
{
    for (Object *o : find(name)) {
        if (o->kind != Kind::Text)
            throw std::logic_error("report object " + name.toStdString() + " holds no text");
        o->runs = runs;
    }
}

void Report::setPicture(const QString &name, const QImage &image)
{
    for (Object *o : find(name)) {
        if (o->kind != Kind::Picture)
            throw std::logic_error("report object " + name.toStdString() + " holds no picture");
        o->image = image;
    }
}

QString Report::text(const QString &name) const
{
    QString t;
    for (const TextRun &run : first(name).runs)
        t += run.text;
    return t;
}

void Report::drawText(QPainter &p, const Object &o) const
{
    const Scale s = scaleOf(p);
    const TextStyle &st = o.style;
    QRectF box = s.rect(o.box);
    QRectF inner = box.adjusted(kGapXMm * s.x, kGapYMm * s.y, -kGapXMm * s.x, -kGapYMm * s.y);
    const bool wrap = st.flow == TextFlow::Wrapped;
    const qreal pitch = st.lineHeightMm > 0 ? st.lineHeightMm * s.y : 0;
    const std::vector<Paragraph> paragraphs = paragraphsOf(o.runs, st.flow);

    std::vector<std::unique_ptr<QTextLayout>> layouts;
    std::vector<QTextLine> lines;
    qreal total = 0;
    const auto layOut = [&](const QFont &font) {
        layouts.clear();
        lines.clear();
        total = 0;
        for (const Paragraph &par : paragraphs) {
            auto layout = std::make_unique<QTextLayout>(par.text, font, p.device());
            layout->setFormats(par.formats);
            QTextOption option;
            option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
            layout->setTextOption(option);
            layout->beginLayout();
            for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
                line.setLineWidth(wrap ? inner.width() : 1e9);
                lines.push_back(line);
                total += pitch > 0 ? pitch : line.height();
            }
            layout->endLayout();
            layouts.push_back(std::move(layout));
        }
    };
    QFont font = fontOf(st);
    layOut(font);
    if (wrap && st.shrinkToFit && pitch <= 0) {
        while (total > inner.height() && font.pointSizeF() - 0.25 >= st.minPointSize) {
            font.setPointSizeF(font.pointSizeF() - 0.25);
            layOut(font);
        }
    }

    if (st.growsToText && !wrap) {
        qreal widest = 0;
        for (const QTextLine &line : lines)
            widest = std::max(widest, line.naturalTextWidth());
        if (widest > inner.width()) {
            box.setRight(box.right() + widest - inner.width());
            inner.setRight(inner.left() + widest);
        }
    }
    if (st.background.isValid())
        p.fillRect(box, st.background);
    if (st.frame.isValid()) {
        QPen pen(st.frame, s.pen(0.2));
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        const qreal half = pen.widthF() / 2;
        p.drawRect(box.adjusted(half, half, -half, -half));
    }

    qreal y = inner.top();
    if (st.centreVertically)
        y += (inner.height() - total) / 2;
    for (QTextLine &line : lines) {
        const qreal width = line.naturalTextWidth();
        qreal x = inner.left();
        if (st.align == HAlign::Centre)
            x += (inner.width() - width) / 2;
        else if (st.align == HAlign::Right)
            x = inner.right() - width;
        const qreal height = pitch > 0 ? pitch : line.height();
        // A fixed pitch keeps the glyphs in the middle of their slot.
        line.setPosition(QPointF(x, y + (height - line.height()) / 2));
        y += height;
    }

    p.save();
    p.setClipRect(box, Qt::IntersectClip);
    p.setPen(st.colour);
    for (const auto &layout : layouts)
        layout->draw(&p, QPointF(0, 0));
    p.restore();
}

void Report::renderPage(QPainter &p, int page) const
{
    if (page < 0 || page >= pageCount())
        return;
    const Scale s = scaleOf(p);
    p.save();
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                     | QPainter::SmoothPixmapTransform);
    for (const Object &o : m_pages[page]) {
        switch (o.kind) {
        case Kind::Text:
            drawText(p, o);
            break;
        case Kind::Rect: {
            const QRectF r = s.rect(o.box);
            if (o.fill.isValid())
                p.fillRect(r, o.fill);
            if (o.border.isValid() && o.penMm > 0) {
                QPen pen(o.border, s.pen(o.penMm));
                pen.setJoinStyle(Qt::MiterJoin);
                p.setPen(pen);
                p.setBrush(Qt::NoBrush);
                const qreal half = pen.widthF() / 2;
                p.drawRect(r.adjusted(half, half, -half, -half));
            }
            break;
        }
        case Kind::Line:
            p.setPen(QPen(o.border, s.pen(o.penMm), Qt::SolidLine, Qt::FlatCap));
            p.drawLine(QLineF(s.point(o.line.p1()), s.point(o.line.p2())));
            break;
        case Kind::Picture: {
            if (o.image.isNull())
                break;
            const QRectF r = s.rect(o.box);
            QSizeF size = QSizeF(o.image.size()).scaled(r.size(), Qt::KeepAspectRatio);
            QRectF target(QPointF(), size);
            target.moveCenter(r.center());
            p.drawImage(target, o.image);
            break;
        }
        case Kind::Drawing:
            if (o.drawing) {
                p.save();
                o.drawing(p, s.rect(o.box));
                p.restore();
            }
            break;
        }
    }
    p.restore();
}

bool Report::renderTo(QPagedPaintDevice &device) const
{
    // A printer without A4 paper keeps its own: the page still prints.
    device.setPageLayout(m_layout);
    QPainter p;
    if (!p.begin(&device))
        return false;
    for (int i = 0; i < pageCount(); ++i) {
        if (i > 0 && !device.newPage()) {
            p.end();
            return false;
        }
        renderPage(p, i);
    }
    return p.end();
}

bool Report::print(QWidget *parent) const
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(m_layout);
    printer.setDocName(m_name);
    printer.setCreator(QStringLiteral("Noltrix"));
    if (!services().print->choosePrinter(parent, printer))
        return false;
    // The design is an A4 page: the dialog chooses the printer and copies.
    if (!renderTo(printer) || printer.printerState() == QPrinter::Error)
        throw IoFailure("the report could not be printed");
    return true;
}

void Report::exportPdf(const QString &path) const
{
    // The new file replaces the old one only once it is whole, so a failed
    // export never leaves a broken PDF where a good one was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw IoFailure("cannot create the PDF file");
    QBuffer made;
    made.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&made);
        writer.setTitle(m_name);
        writer.setCreator(QStringLiteral("Noltrix"));
        writer.setDocumentXmpMetadata(pdfMetadata(m_name, m_name, QStringLiteral("Noltrix")));
        if (!renderTo(writer)) {
            file.cancelWriting();
            throw IoFailure("cannot write the PDF file");
        }
    }
    const QByteArray pdf = withSubject(made.data(), m_name);
    if (file.write(pdf) != pdf.size() || !commitFlushed(file))
        throw IoFailure("cannot write the PDF file");
    if (!isPdfFile(path))
        throw IoFailure("the PDF file was not written");
}

void Report::preview(QWidget *parent) const
{
    TfrmAnteprima window(parent, *this);
    window.showModal();
}

} // namespace nx
