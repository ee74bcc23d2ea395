// The program exactly as main.cpp starts it, ending as soon as the login
// window is on screen and every start-up window has been created.

#include "ShownProbe.h"
#include "shell/Startup.h"

int main(int argc, char *argv[])
{
    bench::mainEntry() = bench::nanoseconds(CLOCK_MONOTONIC);
    nx::StartupWatch watch;
    watch.shown = [](QWidget *login) { bench::ShownProbe::watch(login, true); };
    watch.allCreated = [] { bench::ShownProbe::startupOver(); };
    return nx::runProgram(argc, argv, watch);
}
