#pragma once
// The program's start-up, shared by the entry in main.cpp and the start-up
// benchmark, so both run exactly the same steps.

#include <functional>

class QWidget;

namespace nx {

// Called once, right after the login window has been shown and before the
// event loop runs; the program itself passes nothing.
using ShownHook = std::function<void(QWidget *login)>;

// The lists and exports build and free tens of megabytes at a time; keeping
// freed memory in the process spares the next one faulting it in again.
void keepFreedMemory();

// Creates the application and every start-up window, shows the login window
// and runs the event loop until the program ends; returns the exit code.
// argc must outlive the call (the application keeps a reference to it).
int runProgram(int &argc, char **argv, const ShownHook &shown = {});

} // namespace nx
