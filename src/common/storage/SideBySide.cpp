/*
 * Runs two callables at once, and keeps count of two slots passed between a filling and a using
 * thread. The relay's counters and flags change only under its lock, and each change wakes the
 * waiting side to test its condition again.
 */
#include "common/storage/SideBySide.h"

#include <exception>
#include <system_error>
#include <thread>

namespace nx {

bool runSideBySide(const std::function<void()> &other, const std::function<void()> &here)
{
    std::exception_ptr failed;
    {
        std::jthread thread;
        try {
            thread = std::jthread([&] {
                try {
                    other();
                } catch (...) {
                    failed = std::current_exception();
                }
            });
        } catch (const std::system_error &) {
            return false;
        }
        // The thread is joined on the way out, also when this throws.
        here();
    }
    // Leaving the block above joined the thread, so `failed` is no longer being written here.
    if (failed)
        std::rethrow_exception(failed);
    return true;
}

bool Relay::awaitEmpty()
{
    std::unique_lock<std::mutex> hold(m_lock);
    // With 2 handed over and 0 given back both slots are taken; one giveBack() makes it 2 - 1 and
    // lets the filling side on.
    m_changed.wait(hold, [this] { return m_stopped || m_handed - m_given < 2; });
    return !m_stopped;
}

void Relay::handOver()
{
    change([this] { ++m_handed; });
}

void Relay::end()
{
    change([this] { m_ended = true; });
}

bool Relay::awaitFilled()
{
    std::unique_lock<std::mutex> hold(m_lock);
    m_changed.wait(hold, [this] { return m_stopped || m_ended || m_handed > m_given; });
    // Slots handed over before end() are still delivered; after stop() they are not.
    return !m_stopped && m_handed > m_given;
}

void Relay::giveBack()
{
    change([this] { ++m_given; });
}

void Relay::stop()
{
    change([this] { m_stopped = true; });
}

void Relay::run(const std::function<void()> &side)
{
    try {
        side();
    } catch (...) {
        stop();
        throw;
    }
}

} // namespace nx
