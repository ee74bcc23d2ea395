/*
 * Draws text directly on a paged device through one painter, which is active from beginDoc() to
 * endDoc(); fonts, measuring and drawing belong between the two. The device is held by reference
 * and must outlive the canvas.
 */
#include "common/output/PrintCanvas.h"

#include "common/output/Report.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <stdexcept>

namespace nx {

namespace {

class DeviceCanvas final : public PrintCanvas
{
public:
    explicit DeviceCanvas(QPagedPaintDevice &device)
        : m_device(device)
    {
    }

    void beginDoc() override
    {
        if (!m_painter.begin(&m_device))
            throw std::runtime_error("the printer cannot print");
        // Set after begin(), which resets the painter's pen and brush.
        m_painter.setPen(Qt::black);
        m_painter.setBrush(Qt::black);
    }
    void newPage() override
    {
        if (!m_device.newPage())
            throw std::runtime_error("the printer refused a page");
    }
    void endDoc() override { m_painter.end(); }
    QSize pageSize() const override { return {m_device.width(), m_device.height()}; }
    void setFont(const CanvasFont &f) override
    {
        QFont font(reportFontFamily(f.family));
        // The hint matters only if the family is not found: the substitute should then be
        // fixed-width too.
        font.setStyleHint(QFont::TypeWriter);
        font.setPointSizeF(f.pointSize);
        font.setBold(f.bold);
        font.setUnderline(f.underline);
        m_painter.setFont(font);
    }
    qreal textHeight(const QString &text) const override
    {
        // Measured against the device, so the height is in its units rather than the screen's.
        return QFontMetricsF(m_painter.font(), &m_device).boundingRect(text).height();
    }
    void drawText(const QRect &box, const QString &text) override
    {
        // Cut at the box's right edge only: a text near the foot of the page
        // stays whole as long as it is on the page.
        m_painter.save();
        // The box's own height is ignored: a box at 900 on a page 1000 high gets 100 units. Save
        // and restore keep this clip from cutting the next text.
        m_painter.setClipRect(QRect(box.left(), box.top(), box.width(), m_device.height() - box.top()));
        m_painter.drawText(QRect(box.left(), box.top(), box.width(), m_device.height() - box.top()),
                           Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
        m_painter.restore();
    }

private:
    QPagedPaintDevice &m_device;
    QPainter m_painter;
};

} // namespace

std::unique_ptr<PrintCanvas> deviceCanvas(QPagedPaintDevice &device)
{
    return std::make_unique<DeviceCanvas>(device);
}

} // namespace nx
