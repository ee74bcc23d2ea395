/*
 * Draws the start page's banners and list buttons, which are one plate shape in different colours
 * and text sizes.
 */
#include "maintenance/MaintenanceArt.h"

#include <QPainter>
#include <QPainterPath>

namespace nx::art {

namespace {

// Fills a rounded box from top to bottom colour, outlines it in a darker shade of the bottom one
// and centres the wrapped text. The save and restore pair keeps the pen, font and hints of the
// caller's painter unchanged.
void plate(QPainter &p, const QRectF &r, const QColor &top, const QColor &bottom, const QString &text, int points)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The outline is 2 wide and half of it falls outside the path, so the inset keeps it within r.
    const QRectF box = r.adjusted(2, 2, -2, -2);
    QLinearGradient g(box.topLeft(), box.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    QPainterPath path;
    path.addRoundedRect(box, 10, 10);
    p.fillPath(path, g);
    p.setPen(QPen(bottom.darker(130), 2));
    p.drawPath(path);
    QFont f = p.font();
    f.setBold(true);
    f.setPointSize(points);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, text);
    p.restore();
}

} // namespace

void bannerPresenti(QPainter &p, const QRectF &r, const QString &text)
{
    plate(p, r, QColor(0xE5, 0x39, 0x35), QColor(0x9B, 0x1C, 0x1C), text, 16);
}

void bannerAssenti(QPainter &p, const QRectF &r, const QString &text)
{
    plate(p, r, QColor(0x43, 0xA0, 0x47), QColor(0x1B, 0x5E, 0x20), text, 16);
}

void listCommand(QPainter &p, const QRectF &r, const QString &text)
{
    plate(p, r, QColor(0x5C, 0x7C, 0xB8), QColor(0x2F, 0x4A, 0x7A), text, 11);
}

} // namespace nx::art
