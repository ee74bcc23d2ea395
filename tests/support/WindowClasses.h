#pragma once
// Every window class of the program, made afresh over an owner, and the
// window classes its sources declare. The tables over every window (where
// it opens, what Escape does) take their rows from here; a window class the
// sources gain without a row here fails them.

#include "common/widgets/Window.h"

#include <QStringList>
#include <functional>
#include <vector>

namespace nxt {

struct WindowClass
{
    const char *name;
    std::function<nx::Window *(QWidget *owner)> make;
};

// In no order the tests rely on; the long-lived windows the fresh ones read
// from must exist (nx::createStartupWindows).
const std::vector<WindowClass> &windowClasses();
// The row of a class; nullptr without one.
const WindowClass *windowClass(const QString &name);

// The classes of the sources under src/ that derive from nx::Window and from
// which no other class derives: the windows the program makes. Read from the
// source tree (NOLTRIX_SOURCE_DIR), sorted.
QStringList windowClassesInSources();

} // namespace nxt
