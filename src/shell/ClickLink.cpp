/*
 * Makes a label, and optionally an icon with it, behave as one link. ClickLink installs itself as
 * event filter on both, and eventFilter turns left button events into press, release and click,
 * which recolour the text and run the given function.
 */
#include "shell/ClickLink.h"

#include <QLabel>
#include <QMouseEvent>

namespace nx {

QLabel *makeLinkLabel(QWidget *parent, const char *name, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    QFont f = l->font();
    f.setUnderline(true);
    f.setPointSize(11);
    l->setFont(f);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, linkColour());
    l->setPalette(pal);
    l->setCursor(Qt::PointingHandCursor);
    l->setFocusPolicy(Qt::NoFocus);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    return l;
}

// The label is the parent, so this object is deleted with it and callers need not do so. The icon
// may be null.
ClickLink::ClickLink(QLabel *link, QWidget *icon, std::function<void()> open)
    : QObject(link)
    , m_link(link)
    , m_icon(icon)
    , m_open(std::move(open))
{
    m_link->installEventFilter(this);
    if (m_icon) {
        m_icon->installEventFilter(this);
        m_icon->setCursor(Qt::PointingHandCursor);
    }
}

void ClickLink::setColour(const QColor &c)
{
    QPalette pal = m_link->palette();
    pal.setColor(QPalette::WindowText, c);
    m_link->setPalette(pal);
}

void ClickLink::press()
{
    setColour(linkPressedColour());
}

void ClickLink::release()
{
    setColour(linkColour());
}

void ClickLink::click()
{
    setColour(linkColour());
    if (m_open)
        m_open();
}

bool ClickLink::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_link && watched != m_icon)
        return false;
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)
        return false;
    auto *me = static_cast<QMouseEvent *>(event);
    // Other buttons pass through to the widget untouched.
    if (me->button() != Qt::LeftButton)
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        press();
        return true;
    }
    // Qt sends the release to the widget that was pressed even when the pointer has left it, so
    // the colour is restored whether or not a click follows.
    release();
    // A click is a release over the same link or icon that was pressed.
    if (static_cast<QWidget *>(watched)->rect().contains(me->position().toPoint()))
        click();
    return true;
}

} // namespace nx
