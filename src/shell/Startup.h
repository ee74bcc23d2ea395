#pragma once
// The program's start-up, shared by the entry in main.cpp and the start-up
// benchmark, so both run exactly the same steps.

#include <functional>
#include <memory>

class QObject;
class QWidget;

namespace nx {

// Watchers of the start-up; the program itself passes none.
struct StartupWatch
{
    // Right after the login window has been shown, before the event loop runs.
    std::function<void(QWidget *login)> shown;
    // Right after the last window of the table has been created.
    std::function<void()> allCreated;
};

// Once per program, after the start-up windows: queues an off-screen paint
// of a list window's parts, so Qt's first-paint costs are paid while the
// operator is at the login rather than on the first list.
void postListPaintWarmUp();

// The lists and exports build and free tens of megabytes at a time; keeping
// freed memory in the process spares the next one faulting it in again.
void keepFreedMemory();

// Registers the main menu, the help window and the check dialogs for the
// shared windows of common.
void installShellHooks();

// With the login window shown: creates the other windows of the table as soon
// as it is on screen, or before the first key or click if that comes sooner,
// queues the list paint warm-up, then calls done; before runs first. The watch
// ends with the returned object.
std::unique_ptr<QObject> createRestWhenShown(QWidget *login, std::function<void()> before = {},
                                             std::function<void()> done = {});

// Creates the application and the login window and shows it; the other
// windows are created, in the table's order, as soon as the login window is
// on screen (or at the operator's first key or click, if that comes sooner).
// Runs the event loop until the program ends; returns the exit code.
// argc must outlive the call (the application keeps a reference to it).
int runProgram(int &argc, char **argv, const StartupWatch &watch = {});

} // namespace nx
