#pragma once
// Two pieces of work at once, for the long lists: one on a thread of its own.

#include <functional>

namespace nx {

// Runs `other` on a second thread while `here` runs on this one and returns
// once both are done. False when no thread could be had: then neither ran.
// An exception from either goes on to the caller once both are done.
bool runSideBySide(const std::function<void()> &other, const std::function<void()> &here);

} // namespace nx
