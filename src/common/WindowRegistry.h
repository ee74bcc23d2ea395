#pragma once
// The long-lived windows, created once at start-up in a fixed order. Each
// window's global reference (frmPassword, frmAvvio, ...) is set by its entry.

#include <QString>
#include <vector>

class QWidget;

namespace nx {

struct WindowEntry
{
    const char *className;
    // nullptr for a window of an area the program does not have yet.
    QWidget *(*create)();
    // Clears the global reference when the window goes.
    void (*forget)();
};

const std::vector<WindowEntry> &startupWindows();

// Creates every window of the table in order. Creating reads no file and
// shows nothing.
void createStartupWindows();
// Destroys them without running any close handler, and clears the references.
void destroyStartupWindows();

} // namespace nx
