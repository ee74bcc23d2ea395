#pragma once
// The program's printable reports. A report is built in code by one function
// per kind of print: an A4 page setup and named objects placed in millimetres
// from the top-left corner of the printable area. The commands then fill the
// objects by name and print, preview or save the result as PDF; all three go
// through the one renderer below, so paper, screen and PDF look alike.

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <functional>

class QPagedPaintDevice;
class QPainter;
class QWidget;

namespace nx {

enum class HAlign { Left, Centre, Right };

// How a text object lays out its text.
enum class TextFlow {
    OneLine, // one line cut at the box's edges; line breaks count as blanks
    Lines,   // one line per line break, each cut at the box's edges
    Wrapped, // line breaks kept and words wrapped at the box's width
};

struct TextStyle
{
    QString family = QStringLiteral("Arial");
    qreal pointSize = 10;
    bool bold = false;
    QColor colour = Qt::black;
    QColor background; // invalid: transparent
    QColor frame;      // invalid: no frame
    HAlign align = HAlign::Left;
    bool centreVertically = false;
    TextFlow flow = TextFlow::OneLine;
    qreal lineHeightMm = 0; // 0: the font's own line spacing
    // Wrapped text that would overflow its box is drawn smaller until it all
    // fits, down to minPointSize: a value that must print whole.
    bool shrinkToFit = false;
    qreal minPointSize = 4;
    // One left-aligned line that widens its box to the right to hold the
    // whole text instead of being cut at the box's width.
    bool growsToText = false;
};

// A stretch of text; bold is the program's own mark, never read from the text.
struct TextRun
{
    QString text;
    bool bold = false;
};
using TextRuns = QList<TextRun>;

// The font a report asks for, or its metric twin when the family is not
// installed (Arial: Liberation Sans, Courier New: Liberation Mono,
// Verdana: DejaVu Sans).
QString reportFontFamily(const QString &family);

class Report
{
public:
    // name: the report's name (preview caption, PDF title and subject).
    explicit Report(const QString &name,
                    QPageLayout::Orientation orientation = QPageLayout::Portrait,
                    qreal marginMm = 10);

    const QString &name() const { return m_name; }
    const QPageLayout &pageLayout() const { return m_layout; }
    // The printable area in millimetres.
    QSizeF areaMm() const;

    // Building. Objects go on the last page; the report starts with one.
    // Names are unique on a page (a repeated name throws std::logic_error).
    void addPage();
    int pageCount() const { return int(m_pages.size()); }
    void addText(const QString &name, const QRectF &mm, const TextStyle &style,
                 const QString &designText = {});
    void addRect(const QString &name, const QRectF &mm, const QColor &fill,
                 const QColor &border = {}, qreal borderMm = 0.3);
    void addLine(const QString &name, const QLineF &mm, const QColor &colour = Qt::black,
                 qreal widthMm = 0.3);
    void addPicture(const QString &name, const QRectF &mm, const QImage &image = {});
    // A fixed drawing of the design, painted into its box (in device units).
    using Drawing = std::function<void(QPainter &painter, const QRectF &box)>;
    void addDrawing(const QString &name, const QRectF &mm, Drawing drawing);

    // Filling by name; an object repeated on several pages gets the value on
    // each. A name the report lacks throws std::logic_error.
    // The text is drawn exactly as given: operator input carries no marks.
    void setText(const QString &name, const QString &text);
    void setRuns(const QString &name, const TextRuns &runs);
    void setPicture(const QString &name, const QImage &image);
    // The plain text of the first object of that name (throws as above).
    QString text(const QString &name) const;
    bool contains(const QString &name) const;
    // The box of the first object of that name, in millimetres (throws as above).
    QRectF box(const QString &name) const;

    // Draws one page with the painter's origin at the top-left corner of the
    // printable area, at the resolution of the painter's device.
    void renderPage(QPainter &painter, int page) const;
    // Sets the device's page layout and draws every page. False when the
    // device cannot be painted on.
    bool renderTo(QPagedPaintDevice &device) const;

    // The print dialog first; nothing is printed when it is cancelled.
    // Returns whether the report went to the printer; throws IoFailure when
    // the chosen printer cannot print it.
    bool print(QWidget *parent) const;
    // Writes the PDF to path, replacing an existing file only once the new
    // one is complete. Throws IoFailure when the file was not written.
    void exportPdf(const QString &path) const;
    // The preview window, modal.
    void preview(QWidget *parent) const;

private:
    enum class Kind { Text, Rect, Line, Picture, Drawing };
    struct Object
    {
        Kind kind = Kind::Text;
        QString name;
        QRectF box;   // mm
        QLineF line;  // mm
        TextStyle style;
        TextRuns runs;
        QColor fill;
        QColor border;
        qreal penMm = 0;
        QImage image;
        Drawing drawing;
    };
    using Page = QList<Object>;

    void add(Object object);
    QList<Object *> find(const QString &name);
    const Object &first(const QString &name) const;
    void drawText(QPainter &p, const Object &o) const;

    QString m_name;
    QPageLayout m_layout;
    QList<Page> m_pages;
};

// The foot of the cards and printouts: "Stampa eseguita in data " and today,
// " alle ore " and the time now.
QString printedAtText();

// The program's own bold mark: a run the program composes, never operator text.
inline TextRun bold(const QString &text) { return {text, true}; }

} // namespace nx
