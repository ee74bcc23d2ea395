/*
 * Shows art painted by a supplied function and, when made clickable, behaves like a button. The
 * art is drawn once into a pixmap, and repaints copy that pixmap under a hover or pressed
 * highlight. Mouse handlers change the state flags and ask for a repaint; clicked() is emitted on
 * release.
 */
#include "common/Picture.h"

#include <QMouseEvent>
#include <QPainter>

namespace nx {

Picture::Picture(QWidget *parent, const char *name, PictureArt art, QSize preferred, const QString &text)
    : QWidget(parent)
    , m_art(art)
    , m_preferred(preferred)
    , m_text(text)
{
    setObjectName(QLatin1String(name));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    setMinimumSize(preferred);
}

void Picture::setClickable(bool on)
{
    m_clickable = on;
    setCursor(on ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setAttribute(Qt::WA_Hover, on);
}

void Picture::render()
{
    const qreal dpr = devicePixelRatioF();
    // The cache is sized in device pixels but painted in logical ones: 40 x 40 at a ratio of 2
    // gives an 80 x 80 pixmap, sharp on a dense screen.
    const QSize px = (QSizeF(size()) * dpr).toSize();
    m_cache = QPixmap(px);
    m_cache.setDevicePixelRatio(dpr);
    m_cache.fill(Qt::transparent);
    {
        QPainter p(&m_cache);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        m_art(p, QRectF(QPointF(0, 0), QSizeF(size())), m_text);
    }
}

void Picture::paintEvent(QPaintEvent *)
{
    // A resize or a move to a screen with another ratio changes this size and forces a new
    // drawing.
    const QSize px = (QSizeF(size()) * devicePixelRatioF()).toSize();
    if (m_cache.isNull() || m_cache.size() != px)
        render();
    QPainter p(this);
    if (m_clickable && (m_hover || m_pressed)) {
        // Highlighted behind the picture, which keeps its colours: a lighter
        // picture reads as a disabled command.
        p.setRenderHint(QPainter::Antialiasing);
        const QColor accent = palette().color(QPalette::Highlight);
        QColor fill = accent;
        fill.setAlpha(m_pressed ? 70 : 38);
        QColor edge = accent;
        edge.setAlpha(150);
        p.setPen(QPen(edge, 1));
        p.setBrush(fill);
        // The half-pixel inset centres the one-pixel pen inside the widget, so the edge is not
        // clipped.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
        p.drawPixmap(0, m_pressed ? 1 : 0, m_cache);
        return;
    }
    p.drawPixmap(0, 0, m_cache);
}

void Picture::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        update();
    }
    event->accept();
}

void Picture::mouseReleaseEvent(QMouseEvent *event)
{
    // The press must have begun here and the release must fall inside, so dragging off cancels the
    // click. The state is reset before the signal, and nothing touches the object after it, since
    // a handler may change or close the window.
    const bool wasPressed = m_pressed;
    m_pressed = false;
    update();
    event->accept();
    if (event->button() == Qt::LeftButton && wasPressed && m_clickable && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

void Picture::enterEvent(QEnterEvent *event)
{
    m_hover = true;
    update();
    QWidget::enterEvent(event);
}

void Picture::leaveEvent(QEvent *event)
{
    m_hover = false;
    update();
    QWidget::leaveEvent(event);
}

} // namespace nx
