#pragma once
// A modal loop that does not go through the modal service waits for the
// operator for ever: under test it would hang until CTest's time limit, and
// say nothing. The watch closes each one it finds and fails the running test
// case with what it showed; the program goes on to the next case. So it does
// with any other nested loop the program's code leaves running (a popup
// menu's); a bare QEventLoop, which only its own object can end, stops the
// test program, named. Every widget test runs under one (support/TestMain.h).
//
// Only the program's loops are judged: a loop the test runs itself is
// declared (OwnLoop), the loop itself and never the first that happens to
// start at its depth, so one a command starts while the test acts on a
// window of its own is still the program's. A loop's age counts from the
// moment that very loop started, however many ran before it at the same
// depth.

#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <utility>

class QDialog;
class QEventLoop;
class QWidget;

namespace nxt {

class ModalWatch
{
public:
    ModalWatch();
    ~ModalWatch();
    ModalWatch(const ModalWatch &) = delete;
    ModalWatch &operator=(const ModalWatch &) = delete;

    // A modal window a test runs on purpose (one the modal service shows, a
    // real box over a window): it is not closed as a command's own.
    static void allow(QWidget *modal);
    static bool allowed(const QWidget *modal);

    // How long a loop of the program's may run before it is one left running.
    static constexpr qint64 kLasting = 500;

    // For the watch's own tests: the clock loops are aged by (milliseconds,
    // steady) and the number of times the watch has judged the loops.
    using Clock = std::function<qint64()>;
    static Clock setClock(Clock clock);
    static int rounds();

private:
    QTimer m_timer;
};

// A loop the test runs itself: the watch never judges it, however long it
// runs. Declared is the loop the test starts, never one the program starts
// meanwhile.
class OwnLoop
{
public:
    // The loop of `window`'s own exec() while this lives (a window the modal
    // service shows, a real box over a window): what a command pressed on the
    // window runs is the program's, whether or not the window's loop runs.
    explicit OwnLoop(const QDialog *window);
    ~OwnLoop();
    OwnLoop(const OwnLoop &) = delete;
    OwnLoop &operator=(const OwnLoop &) = delete;

    // The first loop `start` starts one level below, where `start` is a call
    // that starts it at once and runs nothing before (an exec(), a
    // QSignalSpy's or QTestEventLoop's wait). Once it returns, the claim is
    // gone, loop or none. QTest::qWait runs no loop of its own and needs none.
    template <typename Start>
    static auto run(Start &&start)
    {
        const OwnLoop declared;
        return std::forward<Start>(start)();
    }

    // The watch's: takes `loop`, just started at `level`, if it is this one's.
    bool claim(const QEventLoop *loop, int level);

private:
    OwnLoop();

    QPointer<const QDialog> m_window; // may go while declared
    int m_level = 0;
    bool m_claimed = false;
};

// While it lives, what the watch finds goes to `report` in place of failing
// the running test (a test that names the command it was pressing).
class ModalReport
{
public:
    using Report = std::function<void(const QString &found)>;
    explicit ModalReport(Report report);
    ~ModalReport();
    ModalReport(const ModalReport &) = delete;
    ModalReport &operator=(const ModalReport &) = delete;

private:
    Report m_previous;
};

} // namespace nxt
