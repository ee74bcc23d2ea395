#pragma once
// Two pieces of work at once, for the long lists and files: one on a thread
// of its own.

#include <condition_variable>
#include <functional>
#include <mutex>

namespace nx {

// Runs `other` on a second thread while `here` runs on this one and returns
// once both are done. False when no thread could be had: then neither ran.
// An exception from either goes on to the caller once both are done.
bool runSideBySide(const std::function<void()> &other, const std::function<void()> &here);

// Two buffers handed between a side that fills them and a side that uses
// them, each on its own thread: one buffer is filled while the other is
// used. Each side counts its buffers itself; buffer n is slot n % 2.
class Relay
{
public:
    // Filling side: waits until a slot is free again; false once the using
    // side has stopped.
    bool awaitEmpty();
    // The slot just filled goes to the using side.
    void handOver();
    // No buffer follows: the last was handed over, or one could not be
    // filled.
    void end();
    // Using side: waits for the next filled slot; false when none follows
    // or the filling side has stopped.
    bool awaitFilled();
    // The slot just used goes back to the filling side.
    void giveBack();
    // Either side: the other waits no more, and the filling side fills no
    // more.
    void stop();
    // Runs one side's work; a throw from it stops the relay, so that the
    // other side does not wait for it, and goes on to the caller.
    void run(const std::function<void()> &side);

private:
    // Every change wakes the side that waits for it.
    template <typename Change>
    void change(Change &&c)
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        c();
        m_changed.notify_all();
    }

    std::mutex m_lock;
    std::condition_variable m_changed;
    int m_handed = 0;
    int m_given = 0;
    bool m_ended = false;
    bool m_stopped = false;
};

} // namespace nx
