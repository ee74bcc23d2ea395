#pragma once
// Every start-up window over the test services, destroyed however the test
// ends.

#include "shell/StartupWindows.h"
#include "support/TestServices.h"

#include <QLabel>

namespace nxt {

// The window of the start-up table whose class is `className`, or none.
inline QWidget *startupWindow(const QString &className)
{
    for (const nx::WindowEntry &e : nx::startupWindows())
        if (e.reference && QLatin1String(e.className) == className)
            return e.reference();
    return nullptr;
}

// Gives each start-up window that holds an open archive (its lblFile) an
// archive of its own in the program folder, missing until a test writes it:
// the lists and exports over an editor's year then read a file there, as
// they do once the operator has opened a year.
inline void openEveryArchive(const TestServices &t)
{
    for (const nx::WindowEntry &e : nx::startupWindows()) {
        QWidget *window = e.reference ? e.reference() : nullptr;
        if (!window)
            continue;
        if (auto *w = qobject_cast<nx::Window *>(window))
            w->ensureComponents();
        for (QLabel *file : window->findChildren<QLabel *>(QStringLiteral("lblFile")))
            file->setText(t.path(QLatin1String(e.className) + QStringLiteral(".arc")));
    }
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
