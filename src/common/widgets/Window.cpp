#include "common/widgets/Window.h"

#include "common/widgets/FieldKit.h"
#include "common/widgets/Picture.h"
#include "common/services/Services.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QWindow>
#include <utility>

namespace nx {

void useProgramFormats()
{
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
}

namespace {

// Escape as the operator means it, seen before any field, list or window
// takes it. One press of the key counts once: its repeats go nowhere, since
// they would close the window under the one it closed. A repeat is told by
// what the window system marks it with, not by the release before it: that
// release goes to the window the press closed whenever the key is let go
// before that window has given up the keyboard (a quick tap, or a busy
// machine handling the press after the key is up), and X11 drops it once
// that window is destroyed. Where repeats come marked, or as a release and a
// press at one instant (X11), a press that is neither is a new one, whatever
// became of the release before it. Where they may come as plain presses, a
// press counts as held until a release is seen, so a release lost spends one
// press at most: the next release ends it, and so does any other key. The
// program losing the activation ends nothing: a window closing may take it
// away for a moment while the key is still down. A key pressed over an open
// list, completer or menu is that list's alone, so the window's way out does
// not follow once the list has closed itself.
class EscapeRule final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A key from the window system reaches the window's handle first,
        // then, the same event, its focus: it is judged there, once.
        if (!watched->isWidgetType())
            return false;
        switch (event->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress: break;
        case QEvent::KeyRelease: {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Escape && !key->isAutoRepeat()) {
                m_down = false;
                m_overridden = false;
                m_passing = nullptr;
                m_releasedAt = key->timestamp();
            }
            return false;
        }
        default: return false;
        }
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Escape) {
            if (event->type() == QEvent::KeyPress && !isModifier(key->key()))
                m_down = false;
            return false;
        }
        // A key event not taken climbs to the parents of the widget it was
        // sent to, each seeing it here again.
        if (climbing(watched, key)) {
            m_passingTo = watched;
            return false;
        }
        if (isRepeat(key)) {
            m_down = true;
            event->accept();
            return true;
        }
        m_passing = key;
        m_passingType = key->type();
        m_passingAt = key->timestamp();
        m_passingTo = watched;
        m_down = true;
        // The key press of this same press comes next, where no shortcut
        // takes it.
        m_overridden = event->type() == QEvent::ShortcutOverride;
        // Taken as a plain key: no shortcut fires, and the list closes on it.
        if (event->type() == QEvent::ShortcutOverride && QApplication::activePopupWidget())
            event->accept();
        return false;
    }

private:
    // The press let through last, climbing from the widget it was sent to
    // to that widget's parents.
    bool climbing(const QObject *watched, const QKeyEvent *key) const
    {
        if (key != m_passing || key->type() != m_passingType || key->timestamp() != m_passingAt)
            return false;
        const auto *to = qobject_cast<const QWidget *>(watched);
        const auto *before = qobject_cast<const QWidget *>(m_passingTo.data());
        return to && before && to != before && to->isAncestorOf(before);
    }

    // Whether the event is a repeat of a press already counted. A press is
    // announced once by a shortcut override, then comes as a key press
    // unless a shortcut took it.
    bool isRepeat(const QKeyEvent *key)
    {
        if (key->isAutoRepeat())
            return true;
        if (!m_down || keyRepeats() == KeyRepeats::Paired)
            // A release and a press at the same instant are a repeat too.
            return key->timestamp() != 0 && key->timestamp() == m_releasedAt;
        if (key->type() == QEvent::KeyPress && std::exchange(m_overridden, false))
            return false;
        m_overridden = false;
        return true;
    }

    static bool isModifier(int key)
    {
        return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta
               || key == Qt::Key_AltGr;
    }

    // The key is down: a press counted and no release seen since.
    bool m_down = false;
    // The shortcut override of the press counted last, its key press to come.
    bool m_overridden = false;
    quint64 m_releasedAt = 0;
    // The press let through last and where it has reached.
    const QKeyEvent *m_passing = nullptr;
    QEvent::Type m_passingType = QEvent::None;
    quint64 m_passingAt = 0;
    QPointer<QObject> m_passingTo;
};

} // namespace

Window::Window(QWidget *owner)
    : QDialog(owner)
{
    // The first window created sets them, before anything is shown.
    static const bool formatsSet = (useProgramFormats(), true);
    Q_UNUSED(formatsSet);
    static const bool escapeRuleSet = (QCoreApplication::instance()->installEventFilter(
                                           new EscapeRule(QCoreApplication::instance())),
                                       true);
    Q_UNUSED(escapeRuleSet);
    tameWheel();
    keepEditsOnOneLine();
}

int Window::showModal()
{
    if (!readyToShow())
        return QDialog::Rejected;
    return nx::showModal(this);
}

void Window::ensureComponents() const
{
    if (m_componentsBuilt)
        return;
    // Set first: building looks its own components up by name.
    m_componentsBuilt = true;
    const_cast<Window *>(this)->buildComponents();
}

void Window::setVisible(bool visible)
{
    if (visible) {
        ensureComponents();
        // A state set since through QWidget itself made the system window,
        // and is the one asked last.
        const std::optional<Qt::WindowStates> held = std::exchange(m_heldState, std::nullopt);
        if (held && !testAttribute(Qt::WA_WState_Created) && QDialog::windowState() == *held) {
            // Qt sets only a state that differs from the one it reads.
            overrideWindowState(Qt::WindowNoState);
            QDialog::setWindowState(*held);
        }
    }
    QDialog::setVisible(visible);
}

void Window::setWindowState(Qt::WindowStates state)
{
    if (!testAttribute(Qt::WA_WState_Created) && !isVisible()) {
        m_heldState = state;
        // Read back by Qt too (showNormal() and the like start from it).
        overrideWindowState(state);
        return;
    }
    m_heldState.reset();
    QDialog::setWindowState(state);
}

void Window::closeWindow()
{
    close();
}

void Window::setFixedFrame()
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setSizeGripEnabled(false);
}

void Window::addWayOut(QWidget *command)
{
    if (m_wayOut.empty()) {
        // A shortcut of the window, so that fields whose key filters swallow
        // what they do not take (the digit fields) still let it through.
        auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
        connect(escape, &QShortcut::activated, this, &Window::pressWayOut);
    }
    m_wayOut.emplace_back(command);
}

void Window::pressWayOut()
{
    for (QWidget *c : m_wayOut) {
        if (!c || !c->isEnabled() || !c->isVisibleTo(this))
            continue;
        if (auto *b = qobject_cast<QAbstractButton *>(c)) {
            b->click();
            return;
        }
        if (auto *p = qobject_cast<Picture *>(c); p && p->isClickable()) {
            Q_EMIT p->clicked();
            return;
        }
    }
}

KeyRepeats &keyRepeats()
{
    static KeyRepeats repeats =
        QGuiApplication::platformName() == QLatin1String("xcb") ? KeyRepeats::Paired : KeyRepeats::Unreleased;
    return repeats;
}

FrameOf &windowFrame()
{
    static FrameOf frame = [](const QWindow *window) { return window->frameMargins(); };
    return frame;
}

namespace {

QMargins frameOf(const QWidget *w)
{
    const QWindow *handle = w ? w->windowHandle() : nullptr;
    return handle ? windowFrame()(handle) : QMargins();
}

// The frame of a shown normal window. A maximised or full-screen one may
// have lost its side borders and bottom handle: it tells nothing of the
// frame of a window placed by hand.
QMargins normalFrameOf(const QWidget *w)
{
    return w->isVisible() && !w->isMaximized() && !w->isFullScreen() ? frameOf(w) : QMargins();
}

// The last frame known around a normal window.
QMargins &lastNormalFrame()
{
    static QMargins frame;
    return frame;
}

// The frame the window manager puts around the window. Before a window is
// first mapped its own frame is unknown; the manager frames normal windows
// alike, so a shown normal window's frame is the best guess, then the last
// one known. The window is placed again once its own is known.
QMargins expectedFrame(const QWidget *window)
{
    QMargins m = frameOf(window);
    if (!m.isNull())
        return m;
    for (const QWidget *w : QApplication::topLevelWidgets())
        if (w != window && !(m = normalFrameOf(w)).isNull())
            return m;
    return lastNormalFrame();
}

// Places the window again at its handle's first exposure, when the window
// manager has framed it, whatever frame it was placed by.
class PlaceWhenFramed final : public QObject
{
public:
    PlaceWhenFramed(Window *window, QWindow *handle)
        : QObject(handle)
        , m_window(window)
    {
        setObjectName(QStringLiteral("placeWhenFramed"));
        handle->installEventFilter(this);
    }

    static void arm(Window *window)
    {
        QWindow *handle = window->windowHandle();
        if (handle && !handle->isExposed()
            && !handle->findChild<QObject *>(QStringLiteral("placeWhenFramed"), Qt::FindDirectChildrenOnly))
            new PlaceWhenFramed(window, handle);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            deleteLater();
            if (m_window && m_window->isVisible())
                m_window->place();
        }
        return false;
    }

private:
    QPointer<Window> m_window;
};

} // namespace

void Window::place()
{
    const bool maximised = isMaximized() || isFullScreen();
    if (m_placement == Placement::AsLaidOut && !maximised)
        return;
    QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (owner && !owner->isVisible())
        owner = nullptr;
    const QScreen *screen = owner ? QGuiApplication::screenAt(owner->frameGeometry().center()) : nullptr;
    if (!screen)
        screen = this->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QMargins frame = expectedFrame(this);
    const QSize room = area.size().shrunkBy(frame);

    if (maximised) {
        // The window manager lays it over the area; its own size is the area
        // too, so that it opens there where nothing maximises it and is
        // restored to a size that fits the screen. Sizing it drops the state.
        const QRect inside(area.topLeft() + QPoint(frame.left(), frame.top()), room);
        if (geometry() != inside) {
            const Qt::WindowStates state = windowState();
            setGeometry(inside);
            setWindowState(state);
        }
        return;
    }
    if (const QMargins known = frameOf(this); !known.isNull())
        lastNormalFrame() = known;
    else
        PlaceWhenFramed::arm(this);

    // A window given no size of its own takes its contents' size once.
    if (!testAttribute(Qt::WA_Resized))
        adjustSize();
    // Too large for the area: as small as its minimum allows.
    if (width() > room.width() || height() > room.height())
        resize(size().boundedTo(room).expandedTo(minimumSize()));

    QRect outer(QPoint(), size().grownBy(frame));
    outer.moveCenter(m_placement == Placement::Owner && owner ? owner->frameGeometry().center() : area.center());
    // Inside the area; a window still larger than it keeps its title bar
    // and left edge in view.
    if (outer.right() > area.right())
        outer.moveRight(area.right());
    if (outer.bottom() > area.bottom())
        outer.moveBottom(area.bottom());
    if (outer.left() < area.left())
        outer.moveLeft(area.left());
    if (outer.top() < area.top())
        outer.moveTop(area.top());
    // The client area, so that the frame, known or not yet, ends up where
    // it was reckoned.
    setGeometry(QRect(outer.topLeft() + QPoint(frame.left(), frame.top()), size()));
}

void Window::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (auto *b = qobject_cast<QAbstractButton *>(focusWidget()); b && b->isEnabled())
            b->click();
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void Window::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        m_closed = false;
        place();
        FormShow();
    }
}

void Window::closeEvent(QCloseEvent *event)
{
    FormClose();
    m_closed = true;
    QDialog::closeEvent(event);
    event->accept();
}

QPushButton *makeButton(QWidget *parent, const char *name, const QString &text)
{
    auto *b = make<QPushButton>(parent, name);
    b->setText(text);
    // A Qt dialog presses its default button on Return wherever the focus is.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

QLabel *makeLabel(QWidget *parent, const QString &text, const char *name)
{
    auto *l = new QLabel(text, parent);
    if (name)
        l->setObjectName(QLatin1String(name));
    return l;
}

QLabel *makeStateLabel(QWidget *parent, const char *name)
{
    auto *l = make<QLabel>(parent, name);
    l->hide();
    return l;
}

void setBold(QWidget *w, int pointSize)
{
    QFont f = w->font();
    f.setBold(true);
    if (pointSize > 0)
        f.setPointSize(pointSize);
    w->setFont(f);
}

} // namespace nx
