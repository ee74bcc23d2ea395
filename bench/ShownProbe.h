#pragma once
// Shared by the two start-up benchmarks: waits until a window is on screen,
// prints the timings and, once the program's start-up is over, ends the
// event loop.
//
// Printed on one line: shown_ns (CLOCK_REALTIME when the window was shown, to
// compare with the launching shell's `date +%s%N`), main_us (microseconds
// from main() to shown) and maxrss_kb (peak resident memory so far). Then, on
// a line of its own, created_us: microseconds from main() until the last
// start-up window was created (for the minimal program, when it was shown).
//
// MemoryProbe, for the memory mode of both programs: once a maximised window
// has painted its first frame, prints rss_kb (resident memory now) and
// peak_kb (the highest so far), both from /proc/self/status, and ends.

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QWidget>
#include <QWindow>

#include <sys/resource.h>
#include <time.h>

#include <cstdint>
#include <cstdio>

namespace bench {

inline std::int64_t nanoseconds(clockid_t clock)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    return std::int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// Taken first thing in main().
inline std::int64_t &mainEntry()
{
    static std::int64_t monotonic = 0;
    return monotonic;
}

class ShownProbe : public QObject
{
public:
    // Watches a window that show() has just been called on. With
    // moreToCome, the start-up goes on after the window is shown, until
    // startupOver() is called.
    static void watch(QWidget *window, bool moreToCome = false)
    {
        QWindow *handle = window->windowHandle();
        auto *probe = new ShownProbe(handle);
        instance() = probe;
        probe->m_over = !moreToCome;
        handle->installEventFilter(probe);
        if (handle->isExposed())
            probe->shown();
    }

    // The last window of the start-up has been created.
    static void startupOver()
    {
        ShownProbe *probe = instance();
        probe->m_createdUs = (nanoseconds(CLOCK_MONOTONIC) - mainEntry()) / 1000;
        probe->m_over = true;
        probe->finishWhenDone();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed())
            shown();
        return false;
    }

private:
    explicit ShownProbe(QObject *parent) : QObject(parent) {}

    // Exposed now; the queued report runs after the window has painted its
    // first frame in answer to the expose.
    void shown()
    {
        if (m_done)
            return;
        m_done = true;
        QMetaObject::invokeMethod(this, &ShownProbe::report, Qt::QueuedConnection);
    }

    void report()
    {
        const std::int64_t realtime = nanoseconds(CLOCK_REALTIME);
        const std::int64_t sinceMain = nanoseconds(CLOCK_MONOTONIC) - mainEntry();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("shown_ns=%lld main_us=%lld maxrss_kb=%ld\n", static_cast<long long>(realtime),
                    static_cast<long long>(sinceMain / 1000), usage.ru_maxrss);
        std::fflush(stdout);
        m_shownUs = sinceMain / 1000;
        m_reported = true;
        finishWhenDone();
    }

    void finishWhenDone()
    {
        if (!m_reported || !m_over)
            return;
        std::printf("created_us=%lld\n", static_cast<long long>(m_createdUs < 0 ? m_shownUs : m_createdUs));
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    static ShownProbe *&instance()
    {
        static ShownProbe *probe = nullptr;
        return probe;
    }

    bool m_done = false;
    bool m_reported = false;
    bool m_over = false;
    std::int64_t m_shownUs = -1;
    std::int64_t m_createdUs = -1;
};

class MemoryProbe : public QObject
{
public:
    // Watches a window that show() has just been called on.
    static void watch(QWidget *window)
    {
        QWindow *handle = window->windowHandle();
        auto *probe = new MemoryProbe(handle);
        handle->installEventFilter(probe);
        if (handle->isExposed())
            probe->exposed();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed())
            exposed();
        return false;
    }

private:
    explicit MemoryProbe(QObject *parent) : QObject(parent) {}

    void exposed()
    {
        if (m_done)
            return;
        m_done = true;
        // Queued: the first frame is painted in answer to the expose.
        QMetaObject::invokeMethod(this, &MemoryProbe::report, Qt::QueuedConnection);
    }

    static long statusKb(const QByteArray &status, const char *field)
    {
        const qsizetype at = status.indexOf(field);
        if (at < 0)
            return -1;
        return status.mid(at + qstrlen(field)).trimmed().split(' ').value(0).toLong();
    }

    void report()
    {
        QFile file(QStringLiteral("/proc/self/status"));
        const QByteArray status = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        std::printf("rss_kb=%ld peak_kb=%ld\n", statusKb(status, "VmRSS:"), statusKb(status, "VmHWM:"));
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    bool m_done = false;
};

} // namespace bench
