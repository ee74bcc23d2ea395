#pragma once
// A modal loop that does not go through the modal service waits for the
// operator for ever: under test it would hang until CTest's time limit, and
// say nothing. The watch closes each one it finds and fails the running test
// with what it showed. So it does with any other nested loop a command leaves
// running (a popup menu's); a bare QEventLoop, which only its own object can
// end, stops the test program, named. Every widget test runs under one
// (support/TestMain.h).

#include <QString>
#include <QTimer>

#include <functional>

class QWidget;

namespace nxt {

class ModalWatch
{
public:
    ModalWatch();
    ModalWatch(const ModalWatch &) = delete;
    ModalWatch &operator=(const ModalWatch &) = delete;

    // A modal loop a test runs on purpose, such as a real box over a window
    // or a window the modal service runs: while it is shown, its loop is
    // not one left running.
    static void allow(QWidget *modal);
    static bool allowed(const QWidget *modal);

private:
    QTimer m_timer;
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
