#pragma once
// Small drawing aids shared by the program's own pictures.

#include <QPainter>
#include <QPen>
#include <algorithm>

namespace nx::art {

// Maps a 100 x 100 design square, centred in r, for the time it lives.
class Design
{
public:
    Design(QPainter &p, const QRectF &r)
        : m_p(p)
    {
        m_p.save();
        const qreal side = std::min(r.width(), r.height());
        m_p.translate(r.center().x() - side / 2, r.center().y() - side / 2);
        m_p.scale(side / 100.0, side / 100.0);
    }
    ~Design() { m_p.restore(); }
    Design(const Design &) = delete;
    Design &operator=(const Design &) = delete;

private:
    QPainter &m_p;
};

inline QPen roundPen(const QColor &c, qreal width)
{
    return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

} // namespace nx::art
