#pragma once
// A printout drawn straight on the printer's canvas, without a report: the
// few things such a printout does, so that the printer can be swapped for a
// recording canvas.

#include <QRect>
#include <QSize>
#include <QString>
#include <memory>

class QPagedPaintDevice;

namespace nx {

struct CanvasFont
{
    QString family;
    qreal pointSize = 10;
    bool bold = false;
    bool underline = false;
    bool operator==(const CanvasFont &) const = default;
};

class PrintCanvas
{
public:
    virtual ~PrintCanvas() = default;
    // One document: begin, pages, end. Throws std::runtime_error when the
    // device refuses to begin.
    virtual void beginDoc() = 0;
    virtual void newPage() = 0;
    virtual void endDoc() = 0;
    // The printable page, in device units.
    virtual QSize pageSize() const = 0;
    virtual void setFont(const CanvasFont &font) = 0;
    // The height of a text in the current font, in device units.
    virtual qreal textHeight(const QString &text) const = 0;
    // Black text, left- and top-aligned, in the box.
    virtual void drawText(const QRect &box, const QString &text) = 0;
};

// The canvas of a printer (or of any paged device, a PDF writer included).
std::unique_ptr<PrintCanvas> deviceCanvas(QPagedPaintDevice &device);

} // namespace nx
