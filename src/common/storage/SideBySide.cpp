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
    if (failed)
        std::rethrow_exception(failed);
    return true;
}

} // namespace nx
