#pragma once
// Every start-up window over the test services, destroyed however the test
// ends.

#include "shell/StartupWindows.h"
#include "support/TestServices.h"

namespace nxt {

// The window of the start-up table whose class is `className`, or none.
inline QWidget *startupWindow(const QString &className)
{
    for (const nx::WindowEntry &e : nx::startupWindows())
        if (e.reference && QLatin1String(e.className) == className)
            return e.reference();
    return nullptr;
}

struct AllWindows
{
    AllWindows() { nx::createStartupWindows(); }
    ~AllWindows() { nx::destroyStartupWindows(); }
    AllWindows(const AllWindows &) = delete;
    AllWindows &operator=(const AllWindows &) = delete;
    TestServices t;
};

} // namespace nxt
