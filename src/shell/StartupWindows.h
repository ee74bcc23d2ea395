#pragma once
// The program's long-lived windows, created once at start-up in a fixed order:
// the one place that knows the windows of every area.

#include "common/WindowRegistry.h"

namespace nx {

WindowTable &startupWindowTable();
const std::vector<WindowEntry> &startupWindows();

// The login window alone: the first of the table.
void createLoginWindow();
// Every window of the table not created yet, in order.
void createStartupWindows();
// Destroys them without running any close handler, and clears the references.
void destroyStartupWindows();

} // namespace nx
