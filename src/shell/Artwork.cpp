/*
 * Paints the program's tiles, captions, footer icons, banner, logo and backgrounds in code with
 * QPainter. Public functions take a painter and a target rectangle, most also a text, and compose
 * private helpers. Symbols are drawn in a 100 by 100 square that Design maps onto a rectangle,
 * whereas texts fitted to a box are measured in the rectangle's own units. Many helpers leave
 * their pen, brush and font on the painter, so each drawing step sets what it needs instead of
 * relying on the state it finds.
 */
#include "shell/Artwork.h"

#include "common/widgets/DrawKit.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

namespace nx::art {

namespace {

// Navy and ocean are the two ends of the logo and menu gradients, the golds shade the keys; a
// change here shows in all those pictures together.
const QColor kNavy(13, 44, 79);
const QColor kOcean(26, 91, 140);
const QColor kGold(245, 197, 66);
const QColor kGoldDark(176, 130, 30);

// Starts from the application's font, so the lettering follows its family; callers choose the
// pixel size themselves.
QFont baseFont(bool bold)
{
    QFont f = QApplication::font();
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// The largest pixel size (within the limits) at which the text fits r.
QFont fitted(QFont f, const QString &text, const QRectF &r, int flags, qreal maxPx, qreal minPx)
{
    // Sizes are cut to whole pixels, so limits of 14 and 9 try 14, 13, 13, 12, 12 and so on down
    // to 9. If none fits, the minimum is returned although the text may overflow, and a maximum
    // not above the minimum gives the minimum without measuring.
    for (qreal px = maxPx; px > minPx; px -= 0.5) {
        f.setPixelSize(int(px));
        const QRectF b = QFontMetricsF(f).boundingRect(r, flags, text);
        if (b.width() <= r.width() && b.height() <= r.height())
            return f;
    }
    f.setPixelSize(int(minPx));
    return f;
}

// Uses the font already on the painter, so callers set it first. The shadow goes down by offset
// and right by 0.6 of it: 2.5 gives 2.5 down and 1.5 right. It is drawn first so that the text
// covers it.
void shadowedText(QPainter &p, const QRectF &r, int flags, const QString &text, const QColor &colour,
                  qreal offset)
{
    p.setPen(QColor(0, 0, 0, 110));
    p.drawText(r.translated(offset * 0.6, offset), flags, text);
    p.setPen(colour);
    p.drawText(r, flags, text);
}

// ---- tile symbols, white on the card, details in the card's dark tone ----

void glyphPerson(QPainter &p, const QColor &)
{
    // The head ends at y 48 and the shoulders start at 53, which leaves a gap that separates them
    // without a second colour. The unnamed parameter is there because tile expects this signature.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(50, 32), 16, 16);
    QPainterPath body;
    body.moveTo(18, 86);
    body.cubicTo(18, 62, 32, 53, 50, 53);
    body.cubicTo(68, 53, 82, 62, 82, 86);
    body.closeSubpath();
    p.drawPath(body);
}

// Takes both colours from the caller, so the same outline serves the white tile symbol and the car
// in productPicture.
void drawCar(QPainter &p, const QColor &body, const QColor &detail)
{
    QPainterPath car;
    car.moveTo(8, 68);
    car.lineTo(8, 55);
    car.quadTo(8, 48, 15, 47);
    car.lineTo(27, 45);
    car.lineTo(37, 31);
    car.quadTo(40, 27, 46, 27);
    car.lineTo(64, 27);
    car.quadTo(70, 27, 73, 31);
    car.lineTo(83, 45);
    car.lineTo(87, 46);
    car.quadTo(93, 48, 93, 55);
    car.lineTo(93, 68);
    car.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawPath(car);

    p.setBrush(detail);
    p.drawPolygon(QPolygonF({QPointF(31, 45), QPointF(40, 32.5), QPointF(48.5, 32.5), QPointF(48.5, 45)}));
    p.drawPolygon(QPolygonF({QPointF(52.5, 32.5), QPointF(63, 32.5), QPointF(72, 45), QPointF(52.5, 45)}));
    p.drawRoundedRect(QRectF(86, 51, 5, 4), 1.5, 1.5);
    // Each wheel is three discs, the later ones covering the earlier. The outer radius of 12
    // around y 68 puts the lowest point at 80, a figure that productPicture relies on to set the
    // car on the road.
    for (const QPointF c : {QPointF(28, 68), QPointF(73, 68)}) {
        p.setBrush(detail);
        p.drawEllipse(c, 12, 12);
        p.setBrush(body);
        p.drawEllipse(c, 8.5, 8.5);
        p.setBrush(detail);
        p.drawEllipse(c, 3, 3);
    }
}

void glyphCar(QPainter &p, const QColor &detail)
{
    drawCar(p, Qt::white, detail);
}

void glyphPriceTag(QPainter &p, const QColor &detail)
{
    p.save();
    // Moving to the centre, turning and moving back rotates the tag about (50, 50) instead of
    // about the corner of the square.
    p.translate(50, 50);
    p.rotate(-35);
    p.translate(-50, -50);
    QPainterPath tag;
    tag.moveTo(10, 50);
    tag.lineTo(29, 29);
    tag.lineTo(84, 29);
    tag.quadTo(90, 29, 90, 35);
    tag.lineTo(90, 65);
    tag.quadTo(90, 71, 84, 71);
    tag.lineTo(29, 71);
    tag.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(tag);
    p.setBrush(detail);
    p.drawEllipse(QPointF(27, 50), 5, 5);
    QFont f = baseFont(true);
    f.setPixelSize(30);
    p.setFont(f);
    p.setPen(detail);
    p.drawText(QRectF(36, 30, 50, 40), Qt::AlignCenter, QStringLiteral("€"));
    p.restore();
    // The string of the tag.
    p.setPen(roundPen(Qt::white, 3));
    p.setBrush(Qt::NoBrush);
    QPainterPath string;
    // Drawn after restore, so these points are not turned with the tag. The hole, at (27, 50)
    // before the turn, ends up near (31, 63); another angle would need other points here.
    string.moveTo(23, 62);
    string.cubicTo(10, 56, 8, 40, 16, 30);
    p.drawPath(string);
}

void glyphCalendar(QPainter &p, const QColor &detail)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(14, 20, 72, 66), 9, 9);
    p.setBrush(detail);
    p.drawRect(QRectF(14, 34, 72, 3));
    // The rings come after the band because they are filled white and must cover it where they
    // overlap.
    for (qreal x : {31.0, 69.0}) {
        p.setBrush(Qt::white);
        p.setPen(QPen(detail, 3));
        p.drawRoundedRect(QRectF(x - 4, 11, 8, 17), 4, 4);
    }
    p.setPen(Qt::NoPen);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col) {
            // Cells repeat every 15 units across and 13 down, so the last one ends at (77, 78),
            // inside the sheet that reaches 86 both ways.
            const QRectF day(22 + col * 15, 43 + row * 13, 10, 9);
            // Marks one day: row 1, column 2 starts at (52, 56), and growing it by 2 on each side
            // gives a 14 by 13 cell from (50, 54).
            if (row == 1 && col == 2) {
                p.setBrush(QColor(255, 112, 67));
                p.drawRoundedRect(day.adjusted(-2, -2, 2, 2), 3, 3);
            } else {
                p.setBrush(detail);
                p.drawRoundedRect(day, 2, 2);
            }
        }
}

void glyphChecklist(QPainter &p, const QColor &detail)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(20, 15, 60, 76), 8, 8);
    p.setBrush(detail);
    p.drawRoundedRect(QRectF(36, 8, 28, 14), 5, 5);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(50, 13), 3, 3);
    for (int i = 0; i < 3; ++i) {
        // The lines fall at y 38, 56 and 74; the first two get a tick and the last keeps an empty
        // box.
        const qreal y = 38 + i * 18;
        p.setBrush(Qt::NoBrush);
        p.setPen(roundPen(detail, 3));
        p.drawRoundedRect(QRectF(28, y - 6, 12, 12), 2.5, 2.5);
        if (i < 2) {
            p.setPen(roundPen(QColor(46, 160, 67), 4));
            p.drawPolyline(QPolygonF({QPointF(30, y), QPointF(34, y + 4), QPointF(43, y - 7)}));
        }
        p.setPen(roundPen(detail, 4.5));
        p.drawLine(QPointF(48, y), QPointF(71, y));
    }
}

void page(QPainter &p, const QRectF &r, const QColor &fold)
{
    // The folded corner takes 0.3 of the width. For the contract's sheet, 56 wide from x 22, that
    // is 16.8, so the cut runs from (61.2, 10) to (78, 26.8). The sheet omits the corner and the
    // fold is then laid over its inner half.
    const qreal f = r.width() * 0.3;
    QPainterPath sheet;
    sheet.moveTo(r.topLeft());
    sheet.lineTo(r.right() - f, r.top());
    sheet.lineTo(r.right(), r.top() + f);
    sheet.lineTo(r.bottomRight());
    sheet.lineTo(r.bottomLeft());
    sheet.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(sheet);
    p.setBrush(fold);
    p.drawPolygon(QPolygonF({QPointF(r.right() - f, r.top()), QPointF(r.right() - f, r.top() + f),
                             QPointF(r.right(), r.top() + f)}));
}

void glyphContract(QPainter &p, const QColor &detail)
{
    // A translucent copy of the detail tone; over the white sheet it gives a paler fold without
    // needing another colour.
    QColor fold = detail;
    fold.setAlpha(120);
    page(p, QRectF(22, 10, 56, 80), fold);
    p.setPen(roundPen(detail, 4));
    p.drawLine(QPointF(31, 30), QPointF(52, 30));
    for (qreal y : {42.0, 52.0, 62.0})
        p.drawLine(QPointF(31, y), QPointF(69, y));
    p.setPen(roundPen(QColor(255, 112, 67), 3));
    p.setBrush(Qt::NoBrush);
    QPainterPath sign;
    sign.moveTo(32, 79);
    sign.cubicTo(37, 66, 42, 86, 48, 76);
    sign.cubicTo(52, 69, 56, 82, 61, 76);
    sign.lineTo(69, 76);
    p.drawPath(sign);
}

void glyphQuote(QPainter &p, const QColor &detail)
{
    p.setPen(Qt::NoPen);
    // The rear sheet is translucent and drawn first, so the opaque front one hides the part they
    // share.
    p.setBrush(QColor(255, 255, 255, 140));
    p.drawRoundedRect(QRectF(34, 10, 50, 66), 5, 5);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(18, 20, 52, 70), 5, 5);
    p.setPen(roundPen(detail, 4));
    for (qreal y : {34.0, 45.0, 56.0})
        p.drawLine(QPointF(27, y), QPointF(61, y));
    p.drawLine(QPointF(27, 67), QPointF(45, 67));

    // The pencil.
    p.save();
    // The pencil is drawn along the x axis about its own origin and then turned. With -45 degrees
    // its tip, 23 units out, lands near (86, 54) and the eraser's end, 28 units the other way,
    // near (50, 90).
    p.translate(70, 70);
    p.rotate(-45);
    p.setPen(QPen(detail, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 202, 40));
    p.drawRect(QRectF(-20, -6.5, 30, 13));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(10, -6.5), QPointF(23, 0), QPointF(10, 6.5)}));
    p.setBrush(QColor(239, 83, 80));
    p.drawRoundedRect(QRectF(-28, -6.5, 8, 13), 2, 2);
    p.restore();
}

void glyphInvoice(QPainter &p, const QColor &detail)
{
    QPainterPath receipt;
    receipt.moveTo(22, 10);
    receipt.lineTo(78, 10);
    receipt.lineTo(78, 88);
    bool down = false;
    // Cuts the lower edge from right to left in steps of 7, alternating between heights 82 and 88.
    // Eight steps take x from 78 to 22, where the test against 22.5 stops the loop exactly at the
    // left edge.
    for (qreal x = 78; x > 22.5; x -= 7) {
        receipt.lineTo(x - 3.5, down ? 88 : 82);
        receipt.lineTo(x - 7, down ? 82 : 88);
        down = !down;
    }
    receipt.lineTo(22, 88);
    receipt.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(receipt);

    QFont f = baseFont(true);
    f.setPixelSize(30);
    p.setFont(f);
    p.setPen(detail);
    p.drawText(QRectF(22, 14, 56, 36), Qt::AlignCenter, QStringLiteral("€"));
    p.setPen(roundPen(detail, 4));
    p.drawLine(QPointF(31, 55), QPointF(69, 55));
    p.drawLine(QPointF(31, 65), QPointF(58, 65));
    p.setPen(roundPen(QColor(46, 160, 67), 4.5));
    p.drawLine(QPointF(52, 75), QPointF(69, 75));
}

void glyphFine(QPainter &p, const QColor &detail)
{
    const QPolygonF triangle({QPointF(50, 14), QPointF(88, 82), QPointF(12, 82)});
    // The wide round pen is what rounds the sign: it adds 6 units all round, so the triangle from
    // y 14 to 82 covers 8 to 88.
    p.setPen(QPen(Qt::white, 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPolygon(triangle);
    p.setPen(QPen(detail, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(QPolygonF({QPointF(50, 26), QPointF(78, 76), QPointF(22, 76)}));
    p.setPen(Qt::NoPen);
    p.setBrush(detail);
    p.drawRoundedRect(QRectF(46, 40, 8, 22), 4, 4);
    p.drawEllipse(QPointF(50, 68.5), 4.5, 4.5);
}

void glyphMaintenance(QPainter &p, const QColor &detail)
{
    p.save();
    p.translate(46, 50);
    p.rotate(-45);
    QPainterPath handle;
    handle.addRoundedRect(QRectF(-38, -7, 52, 14), 7, 7);
    QPainterPath head;
    head.addEllipse(QPointF(20, 0), 17, 17);
    QPainterPath jaw;
    jaw.addRect(QRectF(24, -6.5, 20, 13));
    QPainterPath hole;
    hole.addEllipse(QPointF(-31, 0), 3.2, 3.2);
    // The jaw rectangle reaches x 44 while the head ends at 37, so subtracting it opens the rim
    // instead of leaving a closed slot. Jaw and hole are cut out rather than painted, which lets
    // the card's gradient show through them.
    const QPainterPath wrench = handle.united(head).subtracted(jaw).subtracted(hole);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(wrench);
    p.restore();

    // A small calendar: the deadlines.
    const QRectF badge(58, 58, 32, 30);
    p.setPen(QPen(detail, 3));
    p.setBrush(Qt::white);
    p.drawRoundedRect(badge, 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 112, 67));
    // Inset by 1.5, half the width of the outline's pen, so the coloured band does not paint over
    // the border.
    p.drawRect(QRectF(badge.left() + 1.5, badge.top() + 1.5, badge.width() - 3, 7));
    p.setBrush(detail);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col)
            p.drawRect(QRectF(badge.left() + 6 + col * 8, badge.top() + 13 + row * 7, 4.5, 4.5));
}

using Glyph = void (*)(QPainter &, const QColor &);

// Draws the card and then the symbol given as a function. All tones come from the accent: lighter
// and darker for the gradient, darker still for the symbol's details, so a new tile needs one
// colour and one glyph.
void tile(QPainter &p, const QRectF &r, const QColor &accent, Glyph glyph)
{
    // The card is square and at most 200 wide. In an area of 240 by 260 it measures 200, is
    // centred across and leaves 60 free above it.
    const qreal side = std::min({r.width(), r.height(), 200.0});
    // Sits on its caption: any spare height goes above the card.
    const QRectF card(r.center().x() - side / 2, r.bottom() - side, side, side);
    Design d(p, card);

    // A soft shadow under the card.
    p.setPen(Qt::NoPen);
    // Six faint layers, each larger than the last, add up to a soft edge: the first is 86 wide
    // from x 7, the sixth 94 wide from x 3. The sixth ends at y 100, still within the design
    // square.
    for (int i = 0; i < 6; ++i) {
        p.setBrush(QColor(0, 0, 0, 14));
        p.drawRoundedRect(QRectF(7 - i * 0.8, 8 - i * 0.2, 86 + i * 1.6, 86 + i * 1.4), 18 + i, 18 + i);
    }
    const QRectF body(7, 5, 86, 86);
    QLinearGradient g(body.topLeft(), body.bottomRight());
    g.setColorAt(0, accent.lighter(128));
    g.setColorAt(1, accent.darker(118));
    p.setBrush(g);
    p.drawRoundedRect(body, 18, 18);

    // A faint gloss on the upper half.
    QPainterPath gloss;
    // Intersecting the rounded card with a plain rectangle keeps the gloss inside the top corners
    // and ends it in a straight line at 45 percent of the height.
    gloss.addRoundedRect(body, 18, 18);
    QPainterPath upper;
    upper.addRect(QRectF(body.left(), body.top(), body.width(), body.height() * 0.45));
    QLinearGradient gl(0, body.top(), 0, body.top() + body.height() * 0.45);
    gl.setColorAt(0, QColor(255, 255, 255, 55));
    gl.setColorAt(1, QColor(255, 255, 255, 8));
    p.setBrush(gl);
    p.drawPath(gloss.intersected(upper));

    p.save();
    // Shrinks the symbol's square to 62 percent and puts its centre on the card's centre, (50,
    // 48). Its x range of 0 to 100 becomes 19 to 81 and its y range 17 to 79.
    p.translate(50, 48);
    p.scale(0.62, 0.62);
    p.translate(-50, -50);
    glyph(p, accent.darker(135));
    p.restore();
}

// The point given is the centre of the key's ring, about which it turns; at angle 0 the shaft
// points right and reaches 60 units out.
void drawKey(QPainter &p, const QPointF &at, qreal angle)
{
    p.save();
    p.translate(at);
    p.rotate(angle);
    QPainterPath key;
    key.addEllipse(QPointF(0, 0), 15, 15);
    key.addRoundedRect(QRectF(10, -4.5, 50, 9), 2, 2);
    key.addRect(QRectF(46, 3, 6, 10));
    key.addRect(QRectF(36, 3, 5, 7));
    key.addRoundedRect(QRectF(13, -7.5, 5, 15), 1.5, 1.5);
    QPainterPath hole;
    hole.addEllipse(QPointF(-2, 0), 6, 6);
    // The parts overlap, and a path fills by the odd-even rule unless told otherwise, so without
    // simplified() the overlaps would be holes with outlines running through them. The ring's hole
    // is subtracted last so that the background stays visible.
    const QPainterPath shape = key.simplified().subtracted(hole);
    QLinearGradient g(-15, -15, 60, 15);
    g.setColorAt(0, kGold.lighter(115));
    g.setColorAt(0.5, kGold);
    g.setColorAt(1, kGoldDark);
    p.setPen(QPen(QColor(120, 86, 20), 1.6));
    p.setBrush(g);
    p.drawPath(shape);
    p.restore();
}

void drawKeys(QPainter &p)
{
    QRadialGradient glow(QPointF(50, 50), 50);
    glow.setColorAt(0, QColor(255, 255, 255, 60));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(50, 50), 50, 50);
    // Two crossed keys.
    drawKey(p, QPointF(34, 34), 52);
    // Angles 52 and 128 add up to 180, so the shafts mirror each other about x 50 and cross near y
    // 54. The key is turned, not flipped, so the teeth point left on both. This one lies on top.
    drawKey(p, QPointF(66, 34), 128);
}

void footerIcon(QPainter &p, const QRectF &r, const QString &text, const QColor &colour,
                void (*glyph)(QPainter &))
{
    const qreal labelHeight = 22;
    // The label has a fixed 22 units at the bottom and the icon gets the rest, so the rectangle
    // has to be clearly taller than that.
    const QRectF iconArea(r.left(), r.top(), r.width(), r.height() - labelHeight);
    {
        // The block ends the Design before the label is drawn, because the label's box is given in
        // the units of r.
        Design d(p, iconArea);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 50));
        p.drawEllipse(QPointF(50, 53), 40, 40);
        QLinearGradient g(0, 10, 0, 90);
        g.setColorAt(0, colour.lighter(125));
        g.setColorAt(1, colour.darker(115));
        p.setBrush(g);
        p.setPen(QPen(QColor(255, 255, 255, 200), 3));
        p.drawEllipse(QPointF(50, 50), 40, 40);
        // Runs with the disc's gradient brush and translucent pen still set, so a glyph that draws
        // shapes has to choose its own first.
        glyph(p);
    }
    const QRectF label(r.left(), r.bottom() - labelHeight, r.width(), labelHeight);
    p.setFont(fitted(baseFont(true), text, label, Qt::AlignCenter, 14, 9));
    shadowedText(p, label, Qt::AlignCenter, text, Qt::white, 1.2);
}

void symbolText(QPainter &p, const QString &symbol, qreal px)
{
    QFont f = baseFont(true);
    f.setPixelSize(int(px));
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(10, 10, 80, 80), Qt::AlignCenter, symbol);
}

// The line width is in units of the 100 by 100 square, so it scales with the icon; siteBanner asks
// for 7 and globeIcon for 4.
void drawGlobe(QPainter &p, const QColor &c, qreal width)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c, width));
    p.drawEllipse(QPointF(50, 50), 38, 38);
    p.drawEllipse(QPointF(50, 50), 16, 38);
    p.drawLine(QPointF(50, 12), QPointF(50, 88));
    p.drawLine(QPointF(12, 50), QPointF(88, 50));
    QPainterPath lat;
    lat.moveTo(18, 31);
    lat.quadTo(50, 40, 82, 31);
    lat.moveTo(18, 69);
    lat.quadTo(50, 60, 82, 69);
    p.drawPath(lat);
}

void wordmark(QPainter &p, const QRectF &r, const QString &name, const QString &tagline)
{
    // The name takes 62 percent of the height and the tagline 36, with 2 between them. In a box
    // 100 high the name ends at 62 and the tagline starts at 64.
    const QRectF nameBox(r.left(), r.top(), r.width(), r.height() * 0.62);
    const QRectF tagBox(r.left(), r.top() + r.height() * 0.64, r.width(), r.height() * 0.36);
    QFont big = baseFont(true);
    // Set before fitting, so that the widened spacing is part of the measured width.
    big.setLetterSpacing(QFont::PercentageSpacing, 104);
    p.setFont(fitted(big, name, nameBox, Qt::AlignLeft | Qt::AlignBottom, nameBox.height(), 10));
    shadowedText(p, nameBox, Qt::AlignLeft | Qt::AlignBottom, name, Qt::white, 2.5);
    p.setFont(fitted(baseFont(false), tagline, tagBox, Qt::AlignLeft | Qt::AlignTop, tagBox.height() * 0.8, 8));
    p.setPen(QColor(208, 226, 245));
    p.drawText(tagBox, Qt::AlignLeft | Qt::AlignTop, tagline);
}

void brandBackground(QPainter &p, const QRectF &r, qreal radius)
{
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, kNavy);
    g.setColorAt(1, kOcean);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(r, radius, radius);
    // The glow is painted through the same rounded rectangle as the gradient, which keeps it from
    // spilling past the corners.
    QRadialGradient glow(QPointF(r.left() + r.width() * 0.2, r.top()), r.width() * 0.6);
    glow.setColorAt(0, QColor(255, 255, 255, 40));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(glow);
    p.drawRoundedRect(r, radius, radius);
}

const QString kTagline = QStringLiteral("Gestione del noleggio senza conducente");

} // namespace

// The tile functions differ in accent and glyph alone. They take a text to match the other drawing
// functions but ignore it, since tileCaption draws the caption.
void tileClienti(QPainter &p, const QRectF &r, const QString &) { tile(p, r, QColor(30, 136, 229), glyphPerson); }
void tileFlotta(QPainter &p, const QRectF &r, const QString &) { tile(p, r, QColor(0, 137, 123), glyphCar); }
void tileTariffario(QPainter &p, const QRectF &r, const QString &) { tile(p, r, QColor(240, 160, 20), glyphPriceTag); }
void tilePrenotazioni(QPainter &p, const QRectF &r, const QString &) { tile(p, r, QColor(142, 36, 170), glyphCalendar); }
void tileDisponibilita(QPainter &p, const QRectF &r, const QString &) { tile(p, r, QColor(0, 172, 193), glyphChecklist); }
void tileContratti(QPainter &p, const QRectF &r, const QString &) { tile(p, r, QColor(57, 73, 171), glyphContract); }
void tilePreventivi(QPainter &p, const QRectF &r, const QString &) { tile(p, r, QColor(245, 124, 0), glyphQuote); }
void tileFatture(QPainter &p, const QRectF &r, const QString &) { tile(p, r, QColor(67, 160, 71), glyphInvoice); }
void tileMulte(QPainter &p, const QRectF &r, const QString &) { tile(p, r, QColor(229, 57, 53), glyphFine); }
void tileScadenzario(QPainter &p, const QRectF &r, const QString &) { tile(p, r, QColor(109, 76, 65), glyphMaintenance); }

void tileCaption(QPainter &p, const QRectF &r, const QString &text)
{
    QRectF box = r.adjusted(4, 2, -4, -2);
    const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    const QFont f = fitted(baseFont(true), text, box, flags, 19, 10);
    // A caption on two lines reads better with lines of similar length.
    const QFontMetricsF fm(f);
    // The height at full width is the limit for the narrowing below: a width that needs more
    // height has forced another line and is refused.
    const qreal height = fm.boundingRect(box, flags, text).height();
    qreal width = box.width();
    // A word longer than the narrower box would stick out of it unbroken.
    const auto fits = [&](qreal w) {
        const QRectF b = fm.boundingRect(QRectF(0, 0, w, box.height()), flags, text);
        return b.height() <= height && b.width() <= w;
    };
    // Narrows by 4 at a time until the text would wrap further, a word would stick out or half the
    // width is reached. A box 150 wide can go down to 74, as the step from 78 is still allowed. A
    // one-line caption keeps its line and, being centred, its place.
    while (width > box.width() / 2 && fits(width - 4))
        width -= 4;
    box = QRectF(box.center().x() - width / 2, box.top(), width, box.height());
    p.setFont(f);
    shadowedText(p, box, flags, text, Qt::white, 1.5);
}

void title(QPainter &p, const QRectF &r, const QString &text)
{
    QFont f = baseFont(true);
    // Belongs before the fitting, which would otherwise choose a size too large for the spaced
    // letters.
    f.setLetterSpacing(QFont::PercentageSpacing, 104);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter;
    p.setFont(fitted(f, text, r, flags, r.height() * 0.95, 12));
    shadowedText(p, r, flags, text, Qt::white, 3);
}

void subtitle(QPainter &p, const QRectF &r, const QString &text)
{
    const int flags = Qt::AlignLeft | Qt::AlignVCenter;
    p.setFont(fitted(baseFont(false), text, r, flags, r.height() * 0.8, 9));
    shadowedText(p, r, flags, text, QColor(208, 226, 245), 1.2);
}

void keysEmblem(QPainter &p, const QRectF &r, const QString &)
{
    Design d(p, r);
    drawKeys(p);
}

void footerHelp(QPainter &p, const QRectF &r, const QString &text)
{
    // footerIcon takes a plain function pointer, to which a lambda converts only if it captures
    // nothing; the glyph can therefore use no local variables of this function.
    footerIcon(p, r, text, QColor(30, 136, 229), [](QPainter &q) { symbolText(q, QStringLiteral("?"), 50); });
}

void footerInfo(QPainter &p, const QRectF &r, const QString &text)
{
    footerIcon(p, r, text, QColor(0, 137, 123), [](QPainter &q) {
        q.setPen(Qt::NoPen);
        q.setBrush(Qt::white);
        q.drawEllipse(QPointF(50, 30), 6, 6);
        q.drawRoundedRect(QRectF(44, 42, 12, 32), 3, 3);
    });
}

void footerCredits(QPainter &p, const QRectF &r, const QString &text)
{
    footerIcon(p, r, text, QColor(142, 36, 170), [](QPainter &q) {
        q.setBrush(Qt::NoBrush);
        q.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap));
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock.
        // Starting at 40 and spanning 280 ends at 320, which leaves a gap of 80 degrees on the
        // right and forms a letter C.
        q.drawArc(QRectF(36, 36, 28, 28), 40 * 16, 280 * 16);
        q.setPen(QPen(Qt::white, 3));
        q.drawEllipse(QPointF(50, 50), 26, 26);
    });
}

void footerExit(QPainter &p, const QRectF &r, const QString &text)
{
    footerIcon(p, r, text, QColor(211, 47, 47), [](QPainter &q) {
        q.setBrush(Qt::NoBrush);
        q.setPen(QPen(Qt::white, 7, Qt::SolidLine, Qt::RoundCap));
        // Starts at 125 degrees and spans 290, so the ring is open from 55 to 125 degrees, centred
        // on the top. The vertical line passes through that gap and completes the power symbol.
        q.drawArc(QRectF(29, 31, 42, 42), 125 * 16, 290 * 16);
        q.drawLine(QPointF(50, 25), QPointF(50, 50));
    });
}

void siteBanner(QPainter &p, const QRectF &r, const QString &text)
{
    // The inset of 4 at the bottom leaves room for the shadow, which is moved down by 3 and so
    // stays within r.
    const QRectF box = r.adjusted(2, 4, -2, -4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 45));
    p.drawRoundedRect(box.translated(0, 3), box.height() / 2, box.height() / 2);
    QLinearGradient g(box.topLeft(), box.bottomLeft());
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(1, QColor(222, 233, 245));
    p.setBrush(g);
    p.drawRoundedRect(box, box.height() / 2, box.height() / 2);

    // All distances follow the height of the banner: with a box 50 high the globe is 35 wide, 10
    // from the left and 7.5 from the top.
    const QRectF globe(box.left() + box.height() * 0.2, box.top() + box.height() * 0.15, box.height() * 0.7,
                       box.height() * 0.7);
    {
        Design d(p, globe);
        drawGlobe(p, QColor(0, 0, 139), 7);
    }
    // Starts 0.2 of the height after the globe and, through the 0.45 taken off the width, ends
    // 0.25 before the right edge. At a height of 50 these are 10 and 12.5, which keeps the text
    // clear of the rounded end.
    const QRectF textBox(globe.right() + box.height() * 0.2, box.top() + 4, box.right() - globe.right()
                         - box.height() * 0.45, box.height() - 8);
    const QRectF upper(textBox.left(), textBox.top(), textBox.width(), textBox.height() * 0.42);
    const QRectF lower(textBox.left(), upper.bottom(), textBox.width(), textBox.height() * 0.58);
    const QString call = QStringLiteral("Visita il sito web");
    p.setFont(fitted(baseFont(false), call, upper, Qt::AlignLeft | Qt::AlignBottom, upper.height() * 0.95, 8));
    p.setPen(QColor(70, 84, 100));
    p.drawText(upper, Qt::AlignLeft | Qt::AlignBottom, call);
    p.setFont(fitted(baseFont(true), text, lower, Qt::AlignLeft | Qt::AlignVCenter, lower.height() * 0.9, 8));
    p.setPen(QColor(0, 0, 139));
    p.drawText(lower, Qt::AlignLeft | Qt::AlignVCenter, text);
}

void pdfIcon(QPainter &p, const QRectF &r, const QString &)
{
    Design d(p, r);
    QPainterPath sheet;
    sheet.moveTo(20, 6);
    sheet.lineTo(62, 6);
    sheet.lineTo(82, 26);
    sheet.lineTo(82, 94);
    sheet.lineTo(20, 94);
    sheet.closeSubpath();
    p.setPen(QPen(QColor(120, 120, 120), 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::white);
    p.drawPath(sheet);
    p.setBrush(QColor(220, 220, 220));
    p.drawPolygon(QPolygonF({QPointF(62, 6), QPointF(62, 26), QPointF(82, 26)}));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(211, 47, 47));
    // The band starts at x 8, left of the sheet's edge at 20, and is drawn after the sheet so that
    // it lies across it.
    p.drawRoundedRect(QRectF(8, 48, 70, 30), 4, 4);
    QFont f = baseFont(true);
    f.setPixelSize(24);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(8, 48, 70, 30), Qt::AlignCenter, QStringLiteral("PDF"));
}

void envelopeIcon(QPainter &p, const QRectF &r, const QString &)
{
    Design d(p, r);
    const QRectF body(8, 22, 84, 58);
    p.setPen(QPen(QColor(0, 0, 139), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 248, 225));
    p.drawRoundedRect(body, 6, 6);
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(12, 26), QPointF(50, 56), QPointF(88, 26)}));
    // The two lower creases end at y 48, just under the flap, whose edge passes x 38 at about
    // 46.5; with a pen 4 wide the lines meet.
    p.drawLine(QPointF(12, 76), QPointF(38, 48));
    p.drawLine(QPointF(88, 76), QPointF(62, 48));
}

void globeIcon(QPainter &p, const QRectF &r, const QString &)
{
    Design d(p, r);
    // The light centre lies up and to the left of the disc's middle, which makes it look round.
    // The disc has the radius of drawGlobe's outline, 38, so the two must change together.
    QRadialGradient g(QPointF(40, 38), 55);
    g.setColorAt(0, QColor(144, 202, 249));
    g.setColorAt(1, QColor(30, 136, 229));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(50, 50), 38, 38);
    drawGlobe(p, QColor(0, 0, 139), 4);
}

void productLogo(QPainter &p, const QRectF &r, const QString &text)
{
    brandBackground(p, r, 12);
    const qreal h = r.height();
    const QRectF emblem(r.left() + h * 0.1, r.top() + h * 0.1, h * 0.8, h * 0.8);
    {
        Design d(p, emblem);
        drawKeys(p);
    }
    // Margins are fractions of the height. In a logo of 400 by 100 the emblem ends at 90 and the
    // words run from 102 to 387.
    const QRectF words(emblem.right() + h * 0.12, r.top() + h * 0.18, r.right() - emblem.right() - h * 0.25,
                       h * 0.64);
    wordmark(p, words, text, kTagline);
}

void productPicture(QPainter &p, const QRectF &r, const QString &text)
{
    brandBackground(p, r, 14);
    p.save();
    QPainterPath clip;
    clip.addRoundedRect(r, 14, 14);
    // Keeps the hills, the road and its markings within the rounded corners of the background; the
    // restore after the car lifts the clip again.
    p.setClipPath(clip);

    // A road seen from the side, hills behind it and the car on it.
    const qreal w = r.width(), h = r.height();
    // The hills, road and car are all placed from this line at 74 percent of the height, so moving
    // it moves the scene as a whole.
    const qreal roadTop = r.top() + h * 0.74;
    QPainterPath hills;
    hills.moveTo(r.left(), roadTop);
    hills.cubicTo(r.left() + w * 0.15, roadTop - h * 0.16, r.left() + w * 0.3, roadTop - h * 0.04,
                  r.left() + w * 0.45, roadTop - h * 0.1);
    hills.cubicTo(r.left() + w * 0.62, roadTop - h * 0.18, r.left() + w * 0.8, roadTop - h * 0.02, r.right(),
                  roadTop - h * 0.12);
    hills.lineTo(r.right(), roadTop);
    hills.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 22));
    p.drawPath(hills);
    QLinearGradient road(0, roadTop, 0, r.bottom());
    road.setColorAt(0, QColor(46, 58, 72));
    road.setColorAt(1, QColor(24, 32, 42));
    p.setBrush(road);
    p.drawRect(QRectF(r.left(), roadTop, w, r.bottom() - roadTop));
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawRect(QRectF(r.left(), roadTop, w, 2));
    p.setBrush(QColor(255, 214, 0));
    const qreal laneY = roadTop + (r.bottom() - roadTop) * 0.55;
    // Dashes are 5 percent of the width and start every 10 percent from 2 percent on, so ten are
    // drawn and the last ends at 97 percent.
    for (qreal x = r.left() + w * 0.02; x < r.right(); x += w * 0.1)
        p.drawRoundedRect(QRectF(x, laneY, w * 0.05, 4), 2, 2);
    // With a height of 200 the car's square is 92 wide, and the wheels end 0.06 of that, about
    // 5.5, below the road's upper edge.
    const qreal carSide = h * 0.46;
    // The car's wheels touch the road's edge: in its design square they end at 80 of 100.
    const QRectF carBox(r.left() + w * 0.56, roadTop + carSide * 0.06 - carSide * 0.8, carSide, carSide);
    {
        Design d(p, carBox);
        drawCar(p, QColor(245, 247, 250), QColor(38, 70, 110));
    }
    p.restore();

    const QRectF emblem(r.left() + h * 0.06, r.top() + h * 0.08, h * 0.4, h * 0.4);
    {
        Design d(p, emblem);
        drawKeys(p);
    }
    // Starts at half the height from the left edge and ends 0.06 of the height before the right
    // one, the same margin the emblem has on the left.
    const QRectF words(emblem.right() + h * 0.04, r.top() + h * 0.1, w - emblem.width() - h * 0.16, h * 0.36);
    wordmark(p, words, text, kTagline);
}

void menuBackground(QPainter &p, const QRectF &r)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, kNavy);
    g.setColorAt(0.55, QColor(20, 70, 115));
    g.setColorAt(1, kOcean);
    p.fillRect(r, g);
    // The radius follows the longer side, so the glow stays broad in both wide and tall windows;
    // it is fully transparent at its rim and leaves no visible edge.
    QRadialGradient glow(QPointF(r.left() + r.width() * 0.25, r.top()), std::max(r.width(), r.height()) * 0.7);
    glow.setColorAt(0, QColor(255, 255, 255, 36));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(r, glow);
}

} // namespace nx::art
