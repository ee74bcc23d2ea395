#pragma once
// The program's long-lived windows, created once at start-up in a fixed order:
// the one place that knows the windows of every area.

#include "common/windows/WindowRegistry.h"

namespace nx {

WindowTable &startupWindowTable();
const std::vector<WindowEntry> &startupWindows();

// Registers every editor with the pickers and shared dialogs that write into
// it, in the order their tags are tried. The program calls it before its
// first window, the tests as they set up; calling it again changes nothing.
void registerTargets();

// The login window alone: the first of the table.
void createLoginWindow();
// Every window of the table not created yet, in order.
void createStartupWindows();
// Destroys them without running any close handler, and clears the references.
void destroyStartupWindows();

} // namespace nx
