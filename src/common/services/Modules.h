#pragma once
// Parts of the program that need large libraries (sound, charts) live in
// libraries of their own, loaded on their first use: launching the program
// then loads only what the login needs.

#include <QtGlobal>

class QString;

namespace nx {

// The function `symbol` of the program's library `name` (noltrix_sound),
// loaded from the program's own folder only: a library elsewhere never runs
// inside the program. The library stays loaded; nullptr when it cannot be
// loaded or lacks the function.
QFunctionPointer moduleFunction(const QString &name, const char *symbol);

} // namespace nx
