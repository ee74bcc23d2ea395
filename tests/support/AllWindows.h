#pragma once
// Every start-up window over the test services, destroyed however the test
// ends.

#include "shell/StartupWindows.h"
#include "support/TestServices.h"

namespace nxt {

struct AllWindows
{
    AllWindows() { nx::createStartupWindows(); }
    ~AllWindows() { nx::destroyStartupWindows(); }
    AllWindows(const AllWindows &) = delete;
    AllWindows &operator=(const AllWindows &) = delete;
    TestServices t;
};

} // namespace nxt
