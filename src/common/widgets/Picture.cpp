/*
 * Draws a picture with a function its creator passes in, keeps the result as a pixmap and, when
 * made clickable, acts as a button. Mouse events set the hover and pressed flags and ask for a
 * repaint; paintEvent renews the pixmap if its size no longer fits and puts the highlight under
 * it. The pictures share one static pointer to the highlighted one, so hover changes go through
 * setHover.
 */
#include "common/widgets/Picture.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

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

// The pixmap is sized in device pixels while the art draws in widget units: at a ratio of 1.5 a 40
// by 30 widget gets 60 by 45 pixels, and the art still receives 40 by 30.
void Picture::render()
{
    const qreal dpr = devicePixelRatioF();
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
        // Half a unit in on each side keeps the one-unit pen inside the widget; drawn on the very
        // edge, its outer half would be cut off.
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
    const bool wasPressed = m_pressed;
    m_pressed = false;
    update();
    event->accept();
    if (event->button() == Qt::LeftButton && wasPressed && m_clickable && rect().contains(event->position().toPoint())) {
        // A slot may delete this picture, so members are touched after the signal just when the
        // pointer still holds.
        const QPointer<Picture> self(this);
        Q_EMIT clicked();
        // The command may have shown a message box while the pointer moved on.
        if (self && !rect().contains(mapFromGlobal(QCursor::pos())))
            setHover(false);
    }
}

namespace {
// The one command drawn highlighted. A leave can be lost while a message box
// holds the window, and a second frame would read as a second command pressed.
QPointer<Picture> &highlighted()
{
    static QPointer<Picture> p;
    return p;
}
} // namespace

void Picture::setHover(bool on)
{
    QPointer<Picture> &current = highlighted();
    // The other picture's own call empties the shared pointer and repaints it before this one
    // takes over.
    if (on && current && current != this)
        current->setHover(false);
    // A late leave from a picture that has already been replaced does not clear the new one's
    // highlight.
    if (on)
        current = this;
    else if (current == this)
        current = nullptr;
    if (m_hover != on) {
        m_hover = on;
        update();
    }
}

void Picture::enterEvent(QEnterEvent *event)
{
    setHover(true);
    QWidget::enterEvent(event);
}

void Picture::leaveEvent(QEvent *event)
{
    setHover(false);
    QWidget::leaveEvent(event);
}

} // namespace nx
