#include "common/CommandBar.h"

#include <QEvent>
#include <QMouseEvent>

namespace nx {

const QString kHintHelp = QStringLiteral("Visualizza la pagina della guida sensibile al contesto.");

InfoBar::InfoBar(QWidget *window, const QString &designText)
    : QLabel(designText, window)
    , m_window(window)
    , m_designText(designText)
{
    setObjectName(QStringLiteral("panInfo"));
    setStyleSheet(QStringLiteral("QLabel#panInfo { background-color: #e6edf5; color: #1b2c3e;"
                                 " border-top: 1px solid #b4c3d3; padding: 0px 10px; }"));
    QFont f = font();
    f.setBold(true);
    setFont(f);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // As wide as the window gives it: a long hint never widens the window.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setFixedHeight(fontMetrics().height() + 12);
    // Pointer moves over the background reach the window only while it tracks them.
    m_window->setMouseTracking(true);
    m_window->installEventFilter(this);
}

void InfoBar::attach(QWidget *w, const QString &hint)
{
    m_hints.insert(w, hint);
    // Tracking keeps the moves over a command with the command, so they never
    // reach the window and clear its hint.
    w->setMouseTracking(true);
    w->installEventFilter(this);
    connect(w, &QObject::destroyed, this, [this](QObject *gone) { m_hints.remove(gone); });
}

bool InfoBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        if (event->type() == QEvent::MouseMove)
            clear();
        return false;
    }
    const auto hint = m_hints.constFind(watched);
    if (hint == m_hints.cend())
        return false;
    switch (event->type()) {
    case QEvent::Enter:
        setText(*hint);
        return false;
    case QEvent::MouseMove:
        setText(*hint);
        // The move stays with the command. A widget other than a picture may
        // need the moves with a button down (a press dragged off it).
        return qobject_cast<Picture *>(watched) || static_cast<QMouseEvent *>(event)->buttons() == Qt::NoButton;
    default:
        return false;
    }
}

Picture *makeCommand(QWidget *parent, InfoBar *bar, const CommandDef &def)
{
    const QSize size = def.caption.isEmpty() ? QSize(26, 26) : QSize(72, 64);
    auto *pic = new Picture(parent, def.name, def.art, size, def.caption);
    pic->setClickable(true);
    if (bar)
        bar->attach(pic, def.hint);
    return pic;
}

} // namespace nx
