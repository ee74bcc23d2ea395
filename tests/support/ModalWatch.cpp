#include "support/ModalWatch.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTest>

// The running loops themselves, not just how many: two short loops one after
// the other at the same depth are two loops, each with its own age.
#include <QtCore/private/qthread_p.h>
// A window's own loop, told from any other that starts at its depth.
#include <QtWidgets/private/qdialog_p.h>

#include <algorithm>
#include <vector>

namespace nxt {

namespace {

constexpr const char *kAllowed = "nxtModalAllowed";

// A running loop, as the watch first saw it.
struct Seen
{
    QPointer<QEventLoop> loop;
    qint64 start = 0;
    bool own = false;  // the test's, declared
    bool done = false; // closed and named already
};

struct State
{
    bool watching = false;
    int base = 0; // the loops already running when the watch started
    std::vector<Seen> seen; // one per loop above those
    std::vector<OwnLoop *> declared;
    ModalWatch::Clock clock;
    int rounds = 0;
};

State &state()
{
    static State s;
    return s;
}

qint64 now()
{
    State &s = state();
    if (s.clock)
        return s.clock();
    static QElapsedTimer steady;
    if (!steady.isValid())
        steady.start();
    return steady.elapsed();
}

const QStack<QEventLoop *> &runningLoops()
{
    // The thread's object lives in its own thread: its data is the thread's.
    return QObjectPrivate::get(QThread::currentThread())->threadData.loadRelaxed()->eventLoops;
}

// A loop a declaration alive takes as the test's.
bool claim(const QEventLoop *loop, int level)
{
    const auto &declared = state().declared;
    return std::any_of(declared.begin(), declared.end(),
                       [loop, level](OwnLoop *own) { return own->claim(loop, level); });
}

// Brings the loops seen up to date: a loop not seen before (another object,
// or one destroyed and made anew at the same address) starts its age now.
void observe()
{
    State &s = state();
    if (!s.watching)
        return;
    const QStack<QEventLoop *> &loops = runningLoops();
    const int nested = std::max(0, int(loops.size()) - s.base);
    s.seen.resize(size_t(nested));
    for (int i = 0; i < nested; ++i) {
        QEventLoop *loop = loops.at(s.base + i);
        Seen &seen = s.seen[size_t(i)];
        if (seen.loop == loop)
            continue;
        seen = Seen{loop, now(), claim(loop, s.base + i + 1), false};
    }
}

ModalReport::Report &report()
{
    static ModalReport::Report current;
    return current;
}

void fail(const QString &found)
{
    if (!QTest::currentTestFunction())
        qFatal("%s", qPrintable(found));
    QTest::qFail(qPrintable(found), __FILE__, __LINE__);
}

void reportFound(const QString &found)
{
    if (report())
        report()(found);
    else
        fail(found);
}

// Closed, it ends its loop; one that keeps itself open ends it when hidden.
void closeWindow(QWidget *window)
{
    if (auto *d = qobject_cast<QDialog *>(window))
        d->reject();
    else
        window->close();
    if (window->isVisible())
        window->hide();
}

// The innermost loop is the window's just closed: it ends as soon as the
// watch returns to it, and is not judged again.
void closedInnermost()
{
    State &s = state();
    if (!s.seen.empty() && !s.seen.back().own)
        s.seen.back().done = true;
}

bool closeModal()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || ModalWatch::allowed(modal))
        return false;
    const auto *box = qobject_cast<QMessageBox *>(modal);
    const QString found = QStringLiteral("a modal loop of its own: %1 \"%2\"")
                              .arg(QLatin1String(modal->metaObject()->className()),
                                   box ? box->text() : modal->windowTitle());
    closeWindow(modal);
    closedInnermost();
    reportFound(found);
    return true;
}

// A loop of the program's left running for a while: a popup's is closed and
// named as a modal one is. A bare loop can be ended from outside only with
// every loop under it, so the test program stops, naming it and the test it
// hangs.
void endLoopLeftRunning()
{
    State &s = state();
    for (auto seen = s.seen.rbegin(); seen != s.seen.rend(); ++seen) {
        if (seen->own || seen->done || now() - seen->start < ModalWatch::kLasting)
            continue;
        seen->done = true;
        if (QWidget *popup = QApplication::activePopupWidget()) {
            const auto *menu = qobject_cast<QMenu *>(popup);
            const QString name = popup->objectName().isEmpty() ? QString() : u' ' + popup->objectName();
            const QString found = QStringLiteral("a popup's loop of its own: %1%2 \"%3\"")
                                      .arg(QLatin1String(popup->metaObject()->className()), name,
                                           menu ? menu->title() : popup->windowTitle());
            closeWindow(popup);
            reportFound(found);
            return;
        }
        const QWidget *over = QApplication::activeWindow();
        qFatal("a nested event loop of its own, left running over %s: it cannot be ended alone, the test program "
               "stops",
               over ? over->metaObject()->className() : "no window");
    }
}

void judge()
{
    ++state().rounds;
    observe();
    if (closeModal())
        return;
    endLoopLeftRunning();
}

} // namespace

ModalWatch::ModalWatch()
{
    State &s = state();
    s.watching = true;
    s.base = int(runningLoops().size());
    s.seen.clear();
    // Each round of a loop is seen as it starts, so a loop's age counts from
    // its own start; the timer only judges.
    if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance()) {
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &m_timer, observe);
        QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, &m_timer, observe);
    }
    QObject::connect(&m_timer, &QTimer::timeout, judge);
    m_timer.start(100);
}

ModalWatch::~ModalWatch()
{
    State &s = state();
    s.watching = false;
    s.seen.clear();
}

void ModalWatch::allow(QWidget *modal)
{
    modal->setProperty(kAllowed, true);
}

bool ModalWatch::allowed(const QWidget *modal)
{
    return modal->property(kAllowed).toBool();
}

ModalWatch::Clock ModalWatch::setClock(Clock clock)
{
    return std::exchange(state().clock, std::move(clock));
}

int ModalWatch::rounds()
{
    return state().rounds;
}

OwnLoop::OwnLoop(const QDialog *window)
    : m_window(window)
{
    state().declared.push_back(this);
}

OwnLoop::OwnLoop()
    : m_level(int(runningLoops().size()) + 1)
{
    state().declared.push_back(this);
}

bool OwnLoop::claim(const QEventLoop *loop, int level)
{
    // A window's: QDialog::exec() names its loop just before it starts it.
    if (m_level == 0) {
        const QDialog *window = m_window.get();
        return window && static_cast<const QDialogPrivate *>(QWidgetPrivate::get(window))->eventLoop == loop;
    }
    if (m_claimed || level != m_level)
        return false;
    m_claimed = true;
    return true;
}

OwnLoop::~OwnLoop()
{
    auto &declared = state().declared;
    declared.erase(std::remove(declared.begin(), declared.end(), this), declared.end());
}

ModalReport::ModalReport(Report r)
    : m_previous(std::exchange(report(), std::move(r)))
{
}

ModalReport::~ModalReport()
{
    report() = std::move(m_previous);
}

} // namespace nxt
