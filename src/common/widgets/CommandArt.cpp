/*
 * Draws the command pictures as vector shapes: each public function only pairs an accent colour
 * with a symbol function and hands both to command(), which splits the rectangle into a picture
 * and a caption band. command() calls badge(), which paints shadow, plate and gloss on a 100 x 100
 * design square and then calls the symbol through a function pointer, passing a darker accent for
 * its details. A symbol starts with the pen and brush badge() left, so it sets what it needs
 * first, and painting order decides what covers what.
 */
#include "common/widgets/CommandArt.h"

#include "common/widgets/DrawKit.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace nx::art {

namespace {

// One calm colour per group of commands, so the operator finds a group at a
// glance: the archive, moving through it, output, tools, help and exit.
const QColor kArchive(33, 113, 196);
const QColor kNavigate(0, 133, 119);
const QColor kOutput(108, 66, 186);
const QColor kTools(232, 120, 30);
const QColor kHelp(98, 114, 130);
const QColor kExit(207, 48, 48);

// Fixed colours inside the symbols, whatever the badge's accent; kGreen is also the accent of
// btnControlla.
const QColor kGreen(46, 160, 67);
const QColor kRed(214, 48, 49);
const QColor kCaption(31, 44, 58);

// Sizes are pixels, not points, so text scales with the painter like the shapes around it. The
// fraction is cut off, and the floor of 1 is there because Qt refuses a pixel size of 0 or less.
QFont boldFont(qreal px)
{
    QFont f = QGuiApplication::font();
    f.setBold(true);
    f.setStyleStrategy(QFont::PreferAntialias);
    f.setPixelSize(std::max(1, int(px)));
    return f;
}

// A sheet of paper with its top right corner folded over.
void sheet(QPainter &p, const QRectF &r, qreal fold, const QColor &fill, const QColor &foldColour)
{
    // Runs clockwise from the top left: three corners are rounded by 3, the top right one is cut
    // along the fold's diagonal.
    QPainterPath path;
    path.moveTo(r.left() + 3, r.top());
    path.lineTo(r.right() - fold, r.top());
    path.lineTo(r.right(), r.top() + fold);
    path.lineTo(r.right(), r.bottom() - 3);
    path.quadTo(r.right(), r.bottom(), r.right() - 3, r.bottom());
    path.lineTo(r.left() + 3, r.bottom());
    path.quadTo(r.left(), r.bottom(), r.left(), r.bottom() - 3);
    path.lineTo(r.left(), r.top() + 3);
    path.quadTo(r.left(), r.top(), r.left() + 3, r.top());
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
    // The flap fills the lower left half of the fold's square, so its long side meets the cut. Its
    // inner corner is rounded by 2, so fold has to stay above 2; the callers pass 11 to 14.
    QPainterPath corner;
    corner.moveTo(r.right() - fold, r.top());
    corner.lineTo(r.right() - fold, r.top() + fold - 2);
    corner.quadTo(r.right() - fold, r.top() + fold, r.right() - fold + 2, r.top() + fold);
    corner.lineTo(r.right(), r.top() + fold);
    corner.closeSubpath();
    p.setBrush(foldColour);
    p.drawPath(corner);
}

// Lines of text on a sheet.
void textLines(QPainter &p, const QColor &c, qreal left, qreal top, qreal step, std::initializer_list<qreal> widths,
               qreal pen = 4)
{
    p.setPen(roundPen(c, pen));
    // The first line sits at top itself: with top 38 and step 9, glyphNew gets its three lines at
    // 38, 47 and 56.
    qreal y = top;
    for (qreal w : widths) {
        p.drawLine(QPointF(left, y), QPointF(left + w, y));
        y += step;
    }
}

// A solid triangle with softly rounded corners.
void triangle(QPainter &p, const QPolygonF &points, const QColor &c)
{
    // The outline in the fill's colour is what rounds the corners. It also grows the shape by 2.5
    // on every side, so neighbours need that much extra room.
    p.setPen(QPen(c, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(c);
    p.drawPolygon(points);
}

// The order of the two x values sets the direction: a tip left of the base points left. (31, 65,
// 21) spans y 29 to 71 around the middle at 50.
QPolygonF pointing(qreal tipX, qreal baseX, qreal halfHeight)
{
    return QPolygonF({QPointF(tipX, 50), QPointF(baseX, 50 - halfHeight), QPointF(baseX, 50 + halfHeight)});
}

// ---- the symbols, white on the badge, details in the badge's dark tone ----

void glyphNew(QPainter &p, const QColor &detail)
{
    sheet(p, QRectF(27, 20, 40, 54), 13, Qt::white, detail.lighter(160));
    textLines(p, detail, 34, 38, 9, {20, 24, 12});
    p.setPen(QPen(Qt::white, 3.5));
    p.setBrush(kGreen);
    p.drawEllipse(QPointF(66, 67), 15, 15);
    p.setPen(roundPen(Qt::white, 5));
    p.drawLine(QPointF(66, 59.5), QPointF(66, 74.5));
    p.drawLine(QPointF(58.5, 67), QPointF(73.5, 67));
}

void glyphSave(QPainter &p, const QColor &detail)
{
    QPainterPath body;
    body.moveTo(29, 23);
    body.lineTo(64, 23);
    body.lineTo(75, 34);
    body.lineTo(75, 72);
    body.quadTo(75, 77, 70, 77);
    body.lineTo(30, 77);
    body.quadTo(25, 77, 25, 72);
    body.lineTo(25, 27);
    body.quadTo(25, 23, 29, 23);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(body);
    // The shutter with its window, and the label.
    p.setBrush(detail);
    p.drawRoundedRect(QRectF(34, 23, 28, 17), 2, 2);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(52, 26.5, 6, 10), 1.5, 1.5);
    p.setBrush(detail);
    p.drawRoundedRect(QRectF(32, 49, 36, 28), 3, 3);
    p.setBrush(Qt::white);
    // Inset by 4 at the left, top and right, but ending at y 77 like the body, so the label's dark
    // frame has no bottom side.
    p.drawRoundedRect(QRectF(36, 53, 28, 24), 2, 2);
    textLines(p, detail, 41, 60, 8, {18, 18}, 3.5);
}

void glyphFind(QPainter &p, const QColor &)
{
    p.setPen(roundPen(Qt::white, 12));
    // The handle comes before the ring: its inner end, about 18 from the lens centre, lies under
    // the ring's stroke, which covers 12 to 20.
    p.drawLine(QPointF(57, 57), QPointF(73, 73));
    p.setPen(QPen(Qt::white, 8));
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawEllipse(QPointF(44, 44), 16, 16);
    // A glint on the glass.
    p.setPen(roundPen(QColor(255, 255, 255, 220), 4));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock: this
    // runs from 100 to 170 degrees, the upper left of the glass.
    p.drawArc(QRectF(35, 35, 18, 18), 100 * 16, 70 * 16);
}

void glyphFirst(QPainter &p, const QColor &)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(27, 29, 9, 42), 3, 3);
    // The tip's outline reaches x 39.5, which leaves 3.5 units free beside the bar ending at 36.
    triangle(p, pointing(42, 71, 19), Qt::white);
}

void glyphPrevious(QPainter &p, const QColor &)
{
    triangle(p, pointing(31, 65, 21), Qt::white);
}

void glyphNext(QPainter &p, const QColor &)
{
    triangle(p, pointing(69, 35, 21), Qt::white);
}

void glyphLast(QPainter &p, const QColor &)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // glyphFirst mirrored about x = 50: the bar from 27 to 36 becomes 64 to 73, the tip at 42
    // becomes 58. Change both together.
    p.drawRoundedRect(QRectF(64, 29, 9, 42), 3, 3);
    triangle(p, pointing(58, 29, 19), Qt::white);
}

void glyphDuplicate(QPainter &p, const QColor &detail)
{
    sheet(p, QRectF(40, 18, 34, 46), 11, QColor(255, 255, 255, 170), QColor(255, 255, 255, 110));
    // The copy in front, edged so it stands out from the original.
    p.setPen(QPen(detail, 3.5));
    p.setBrush(Qt::NoBrush);
    // Lies 1.5 outside the front sheet all round; the sheet painted next covers the inner rim of
    // this stroke, so no gap shows between them.
    p.drawRoundedRect(QRectF(24.5, 32.5, 37, 49), 4, 4);
    sheet(p, QRectF(26, 34, 34, 46), 11, Qt::white, detail.lighter(160));
    textLines(p, detail, 32, 52, 9, {20, 20, 12});
}

void glyphPrint(QPainter &p, const QColor &detail)
{
    // The paper going in, the body, and the printed sheet coming out.
    p.setPen(QPen(detail, 3));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(33, 20, 34, 24), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(20, 38, 60, 30), 7, 7);
    p.setBrush(detail);
    p.drawRoundedRect(QRectF(29, 56, 42, 5), 2, 2);
    p.setBrush(kGreen);
    p.drawEllipse(QPointF(70, 46), 3.5, 3.5);
    p.setPen(QPen(detail, 3));
    p.setBrush(Qt::white);
    // Painted after the slot and over its middle, so the sheet seems to come out of it.
    p.drawRect(QRectF(34, 58, 32, 22));
    textLines(p, detail, 40, 66, 7, {20, 13}, 3.5);
}

void glyphPreview(QPainter &p, const QColor &detail)
{
    sheet(p, QRectF(24, 18, 38, 54), 13, Qt::white, detail.lighter(160));
    textLines(p, detail, 30, 36, 8, {18, 22, 14});
    // The magnifier over the sheet, edged in the badge's tone.
    p.setPen(roundPen(detail, 16));
    p.drawLine(QPointF(70, 70), QPointF(77, 77));
    // Handle and ring are each stroked twice, wide in the dark tone and then narrower in white,
    // which leaves an edge of 3.5: (16 - 9) / 2 and (13 - 6) / 2.
    p.setPen(roundPen(Qt::white, 9));
    p.drawLine(QPointF(70, 70), QPointF(77, 77));
    // The ring's dark stroke has to follow the white handle, because it is what parts the two.
    p.setPen(QPen(detail, 13));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(60, 60), 13, 13);
    p.setPen(QPen(Qt::white, 6));
    // An opaque fill, so the sheet's text does not show through the lens.
    p.setBrush(detail.lighter(175));
    p.drawEllipse(QPointF(60, 60), 13, 13);
}

void glyphPdf(QPainter &p, const QColor &detail)
{
    sheet(p, QRectF(31, 18, 40, 60), 14, Qt::white, detail.lighter(160));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 45));
    // The label's shadow: the same box 2 units lower, painted first so that only its lower rim
    // stays visible.
    p.drawRoundedRect(QRectF(21, 42, 46, 23), 4, 4);
    p.setBrush(kRed);
    p.drawRoundedRect(QRectF(21, 40, 46, 23), 4, 4);
    p.setFont(boldFont(18));
    p.setPen(Qt::white);
    p.drawText(QRectF(21, 40, 46, 23), Qt::AlignCenter, QStringLiteral("PDF"));
}

void glyphSpreadsheet(QPainter &p, const QColor &detail)
{
    const QRectF grid(23, 24, 54, 52);
    QPainterPath shape;
    shape.addRoundedRect(grid, 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(shape);
    QPainterPath header;
    header.addRect(QRectF(grid.left(), grid.top(), grid.width(), 14));
    p.setBrush(kGreen);
    // The intersection gives the header the plate's rounded top corners, while its lower edge at y
    // 38 stays straight.
    p.drawPath(shape.intersected(header));
    p.setPen(QPen(detail, 3));
    // The lines stop 2 units short of the plate's edge: Qt's default square cap adds half the pen
    // width, 1.5, so they stay on the plate.
    for (qreal y : {51.0, 64.0})
        p.drawLine(QPointF(grid.left() + 2, y), QPointF(grid.right() - 2, y));
    // Three equal columns: 54 / 3 = 18, so the lines stand at 23 + 18 = 41 and at 59.
    for (qreal x : {41.0, 59.0})
        p.drawLine(QPointF(x, grid.top() + 14), QPointF(x, grid.bottom() - 2));
}

// A page of text with a heading, set as a letter: what a word processor
// opens.
void glyphDocument(QPainter &p, const QColor &detail)
{
    sheet(p, QRectF(27, 17, 46, 64), 14, Qt::white, detail.lighter(160));
    // There is a single width, so the step of 0 has no effect.
    textLines(p, detail, 34, 30, 0, {18}, 5);
    textLines(p, detail.lighter(130), 34, 42, 8, {32, 32, 32, 32, 20}, 3.5);
}

// A framed picture: a sun over two hills.
void glyphPicture(QPainter &p, const QColor &detail)
{
    const QRectF frame(19, 25, 62, 50);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(frame, 5, 5);
    // Spans x 24 to 76 and y 30 to 70. The hills take their outer sides from it, but the sun and
    // the peaks are fixed numbers and must be moved by hand if the frame changes.
    const QRectF inside = frame.adjusted(5, 5, -5, -5);
    p.setBrush(detail.lighter(175));
    p.drawRect(inside);
    p.setBrush(QColor(255, 200, 40));
    p.drawEllipse(QPointF(62, 40), 6, 6);
    QPainterPath hills;
    hills.moveTo(inside.left(), inside.bottom());
    hills.lineTo(inside.left(), 60);
    hills.lineTo(38, 46);
    hills.lineTo(52, 60);
    hills.lineTo(60, 53);
    hills.lineTo(inside.right(), 64);
    hills.lineTo(inside.right(), inside.bottom());
    hills.closeSubpath();
    p.setBrush(kGreen);
    p.drawPath(hills);
}

void glyphAttachment(QPainter &p, const QColor &)
{
    QPainterPath clip;
    clip.moveTo(46, 40);
    clip.lineTo(46, 62);
    // Each arc begins where the line before it ends, or arcTo would add a joining line. This one
    // turns from (46, 62) through the bottom to (56, 62).
    clip.arcTo(QRectF(46, 57, 10, 10), 180, 180);
    clip.lineTo(56, 30);
    clip.arcTo(QRectF(38, 21, 18, 18), 0, 180);
    clip.lineTo(38, 66);
    clip.arcTo(QRectF(38, 53, 26, 26), 180, 180);
    clip.lineTo(64, 36);
    p.save();
    p.translate(50, 50);
    p.rotate(40);
    p.scale(1.05, 1.05);
    // The points pass through these calls in reverse: the clip's centre (51, 50) moves to the
    // origin, is enlarged, turned by 40 degrees and set on the middle of the square.
    p.translate(-51, -50);
    p.setPen(roundPen(Qt::white, 6.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(clip);
    p.restore();
}

void glyphList(QPainter &p, const QColor &detail)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The third line is short, and its end at x 59 lies under the clock painted later.
    const qreal widths[] = {42, 42, 20};
    for (int i = 0; i < 3; ++i) {
        const qreal y = 29 + i * 15;
        // Needed in each pass: the line drawn below leaves a wide pen that would outline the next
        // bullet.
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(28, y), 5, 5);
        p.setPen(roundPen(Qt::white, 7));
        p.drawLine(QPointF(39, y), QPointF(39 + widths[i], y));
    }
    // A clock: what is still to be done.
    p.setPen(QPen(detail, 4));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(66, 66), 16, 16);
    p.setPen(roundPen(detail, 4));
    p.drawLine(QPointF(66, 66), QPointF(66, 56));
    p.drawLine(QPointF(66, 66), QPointF(73, 70));
}

void glyphCalculator(QPainter &p, const QColor &detail)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(29, 19, 42, 62), 7, 7);
    p.setBrush(detail);
    p.drawRoundedRect(QRectF(35, 25, 30, 13), 2.5, 2.5);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            // Keys of 8 at a pitch of 11 end at 35 + 22 + 8 = 65, flush with the display above.
            const QRectF key(35 + col * 11, 44 + row * 11, 8, 8);
            p.setBrush(row == 2 && col == 2 ? kGreen : detail);
            p.drawRoundedRect(key, 2, 2);
        }
}

void glyphImport(QPainter &p, const QColor &)
{
    p.setPen(roundPen(Qt::white, 7));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(25, 55), QPointF(25, 75), QPointF(75, 75), QPointF(75, 55)}));
    p.drawLine(QPointF(50, 21), QPointF(50, 50));
    // The head starts at y 47, 3 units above the shaft's end, so no gap opens between them.
    triangle(p, QPolygonF({QPointF(36, 47), QPointF(64, 47), QPointF(50, 63)}), Qt::white);
}

void glyphNumbering(QPainter &p, const QColor &detail)
{
    // A numbered ticket.
    QPainterPath ticket;
    ticket.addRoundedRect(QRectF(17, 30, 66, 40), 6, 6);
    QPainterPath notches;
    notches.addEllipse(QPointF(17, 50), 6, 6);
    notches.addEllipse(QPointF(83, 50), 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The notches are cut out rather than painted over, so the badge's gradient shows through.
    // Their centres lie on the ticket's sides, so half of each circle bites in, 6 deep.
    p.drawPath(ticket.subtracted(notches));
    p.setFont(boldFont(26));
    p.setPen(detail);
    p.drawText(QRectF(17, 30, 66, 40), Qt::AlignCenter, QStringLiteral("123"));
}

void glyphHelp(QPainter &p, const QColor &)
{
    p.setFont(boldFont(58));
    p.setPen(Qt::white);
    p.drawText(QRectF(10, 8, 80, 84), Qt::AlignCenter, QStringLiteral("?"));
}

void glyphExit(QPainter &p, const QColor &detail)
{
    // The door frame, open where the arrow leaves.
    p.setPen(roundPen(Qt::white, 6));
    p.setBrush(Qt::NoBrush);
    // Starts at y 37 and ends at y 63 on the right side, which leaves the gap for the arrow at y
    // 50.
    p.drawPolyline(QPolygonF({QPointF(54, 37), QPointF(54, 22), QPointF(26, 22), QPointF(26, 78), QPointF(54, 78),
                              QPointF(54, 63)}));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The open door: its hinge side lies on the frame's left post, its free side is set lower, so
    // it seems to swing forward.
    p.drawPolygon(QPolygonF({QPointF(26, 22), QPointF(44, 29), QPointF(44, 84), QPointF(26, 78)}));
    p.setBrush(detail);
    p.drawEllipse(QPointF(39.5, 54), 2.8, 2.8);
    p.setPen(roundPen(Qt::white, 7));
    p.drawLine(QPointF(51, 50), QPointF(74, 50));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(65, 40), QPointF(76, 50), QPointF(65, 60)}));
}

void glyphCheck(QPainter &p, const QColor &)
{
    p.setPen(roundPen(Qt::white, 11));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(29, 51), QPointF(44, 66), QPointF(71, 36)}));
}

void glyphEnvelope(QPainter &p, const QColor &detail)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(19, 28, 62, 44), 6, 6);
    p.setPen(roundPen(detail, 6));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(25, 34), QPointF(50, 54), QPointF(75, 34)}));
}

void glyphPick(QPainter &p, const QColor &)
{
    // The same triangle as pointing(37, 23, 11), level with the middle one of the three lines.
    triangle(p, QPolygonF({QPointF(37, 50), QPointF(23, 39), QPointF(23, 61)}), Qt::white);
    p.setPen(roundPen(Qt::white, 9));
    for (qreal y : {30.0, 50.0, 70.0})
        p.drawLine(QPointF(48, y), QPointF(76, y));
}

using Glyph = void (*)(QPainter &, const QColor &);

// Only the rounding differs: for Circle the radius is half the body's width, which turns the
// rounded square into a full circle.
enum class Shape { Square, Circle };

// The soft badge every command sits on, with its symbol.
void badge(QPainter &p, const QRectF &square, const QColor &accent, Glyph glyph, Shape shape, qreal inset)
{
    Design d(p, square);
    // inset keeps room for the shadow, and the shift up by 1 gives more of it below. With inset 8
    // the body is 84 wide, runs from y 7 to 91 and has its centre at y 49.
    const QRectF body(inset, inset - 1, 100 - 2 * inset, 100 - 2 * inset);
    const qreal radius = shape == Shape::Circle ? body.width() / 2 : body.width() * 0.24;

    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        p.setBrush(QColor(0, 0, 0, 22));
        // Three faint copies, each wider and lower than the one before, add up to a soft shadow,
        // darkest where they overlap. The last reaches 1.4 to each side and 3.3 below the body.
        const QRectF s = body.adjusted(-i * 0.7, 1.5 + i * 0.6, i * 0.7, 1.5 + i * 0.9);
        p.drawRoundedRect(s, radius + i * 0.5, radius + i * 0.5);
    }
    QLinearGradient g(body.topLeft(), body.bottomLeft());
    g.setColorAt(0, accent.lighter(122));
    g.setColorAt(1, accent.darker(108));
    p.setBrush(g);
    p.setPen(QPen(accent.darker(125), 1.2));
    p.drawRoundedRect(body, radius, radius);

    // A faint gloss on the upper part.
    QPainterPath outline;
    // Body and radius shrink by the same 1.5, so the corners stay parallel to the body's and the
    // border gets no gloss.
    outline.addRoundedRect(body.adjusted(1.5, 1.5, -1.5, -1.5), radius - 1.5, radius - 1.5);
    QPainterPath upper;
    upper.addRect(QRectF(body.left(), body.top(), body.width(), body.height() * 0.5));
    // Fades to nothing at half height, exactly where the upper part is cut off, so the cut shows
    // no line.
    QLinearGradient gl(0, body.top(), 0, body.top() + body.height() * 0.5);
    gl.setColorAt(0, QColor(255, 255, 255, 60));
    gl.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gl);
    p.drawPath(outline.intersected(upper));

    // The symbol, scaled to the badge from its own 100 x 100 square.
    p.translate(50, body.center().y());
    // The symbols are drawn for a body 84 wide: inset 8 gives a factor of 1, inset 6 gives 88 /
    // 84, about 1.05.
    p.scale(body.width() / 84.0, body.width() / 84.0);
    p.translate(-50, -50);
    glyph(p, accent.darker(150));
}

// The caption's font: as large as fits the width, narrowed before it gets
// small, and below the floor drawn anyway rather than cut.
QFont captionFont(const QString &caption, const QRectF &band)
{
    // command() passes a band 17 high, which gives 11.
    const int largest = std::clamp(int(band.height()) - 6, 7, 11);
    QFont f;
    // The first fit wins: 11 and 10 px at full width, then both again at 90 and at 80 percent.
    for (int stretch : {100, 90, 80})
        for (int px = largest; px >= std::min(largest, 10); --px) {
            f = boldFont(px);
            f.setStretch(stretch);
            if (QFontMetricsF(f).horizontalAdvance(caption) <= band.width())
                return f;
        }
    // Only the narrowest stretch is left here. If even 7 px is too wide, f keeps that last font,
    // and TextDontClip in command() lets the caption run over the band.
    for (int px = 9; px >= 7; --px) {
        f = boldFont(px);
        f.setStretch(80);
        if (QFontMetricsF(f).horizontalAdvance(caption) <= band.width())
            break;
    }
    return f;
}

// A command picture: the badge on top, the caption under it.
void command(QPainter &p, const QRectF &r, const QString &caption, const QColor &accent, Glyph glyph,
             Shape shape = Shape::Square)
{
    constexpr qreal kBand = 17;
    // Under 40 high a given caption is dropped too, since the band would leave the badge less than
    // 23.
    const bool captioned = !caption.isEmpty() && r.height() >= 40;
    if (!captioned) {
        badge(p, r, accent, glyph, shape, 6);
        return;
    }
    const QRectF icons(r.left(), r.top(), r.width(), r.height() - kBand);
    // A 72 x 64 rectangle leaves 72 x 47 above the band, so side is 47; from there the cap of 48
    // soon stops the badge growing.
    const qreal side = std::min({icons.width(), icons.height(), 48.0});
    // Centred across but resting on the band, so spare height goes above the badge and the caption
    // stays close to it.
    badge(p, QRectF(icons.center().x() - side / 2, icons.bottom() - side, side, side), accent, glyph, shape, 8);

    const QRectF band(r.left() + 1, r.bottom() - kBand, r.width() - 2, kBand);
    p.setFont(captionFont(caption, band));
    p.setPen(kCaption);
    // Placed in the coordinates of r, so badge() has to give the painter back with the transform
    // it received.
    p.drawText(band, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextDontClip, caption);
}

} // namespace

// These share one signature because the command definitions hold them as function pointers; a
// changed parameter list would break such tables.
void cmdNuovo(QPainter &p, const QRectF &r, const QString &c) { command(p, r, c, kArchive, glyphNew); }
void cmdSalva(QPainter &p, const QRectF &r, const QString &c) { command(p, r, c, kArchive, glyphSave); }
void cmdTrova(QPainter &p, const QRectF &r, const QString &c) { command(p, r, c, kArchive, glyphFind); }
void cmdPrimo(QPainter &p, const QRectF &r, const QString &c) { command(p, r, c, kNavigate, glyphFirst); }
void cmdIndietro(QPainter &p, const QRectF &r, const QString &c) { command(p, r, c, kNavigate, glyphPrevious); }
void cmdAvanti(QPainter &p, const QRectF &r, const QString &c) { command(p, r, c, kNavigate, glyphNext); }
void cmdUltimo(QPainter &p, const QRectF &r, const QString &c) { command(p, r, c, kNavigate, glyphLast); }
void cmdDuplica(QPainter &p, const QRectF &r, const QString &c) { command(p, r, c, kArchive, glyphDuplicate); }
void cmdStampa(QPainter &p, const QRectF &r, const QString &c) { command(p, r, c, kOutput, glyphPrint); }
void cmdAnteprima(QPainter &p, const QRectF &r, const QString &c) { command(p, r, c, kOutput, glyphPreview); }
void cmdPDF(QPainter &p, const QRectF &r, const QString &c) { command(p, r, c, kOutput, glyphPdf); }
void cmdEsporta(QPainter &p, const QRectF &r, const QString &c) { command(p, r, c, kOutput, glyphSpreadsheet); }
void cmdDocumento(QPainter &p, const QRectF &r, const QString &c) { command(p, r, c, kOutput, glyphDocument); }
void cmdImmagine(QPainter &p, const QRectF &r, const QString &c) { command(p, r, c, kTools, glyphPicture); }
void cmdFile(QPainter &p, const QRectF &r, const QString &c) { command(p, r, c, kArchive, glyphAttachment); }
void cmdElenco(QPainter &p, const QRectF &r, const QString &c) { command(p, r, c, kTools, glyphList); }
void cmdCalcola(QPainter &p, const QRectF &r, const QString &c) { command(p, r, c, kTools, glyphCalculator); }
void cmdImporta(QPainter &p, const QRectF &r, const QString &c) { command(p, r, c, kTools, glyphImport); }
void cmdNumerazione(QPainter &p, const QRectF &r, const QString &c) { command(p, r, c, kTools, glyphNumbering); }
void cmdGuida(QPainter &p, const QRectF &r, const QString &c) { command(p, r, c, kHelp, glyphHelp); }
void cmdEsci(QPainter &p, const QRectF &r, const QString &c) { command(p, r, c, kExit, glyphExit); }

// The one picture on a round badge; the others take command()'s default, Square.
void btnControlla(QPainter &p, const QRectF &r, const QString &c)
{
    command(p, r, c, kGreen, glyphCheck, Shape::Circle);
}
void btnEmail(QPainter &p, const QRectF &r, const QString &c) { command(p, r, c, kArchive, glyphEnvelope); }
void btnScegli(QPainter &p, const QRectF &r, const QString &c) { command(p, r, c, kNavigate, glyphPick); }

} // namespace nx::art
