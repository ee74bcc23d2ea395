// The program exactly as main.cpp starts it, ending as soon as the login
// window is on screen.

#include "ShownProbe.h"
#include "shell/Startup.h"

int main(int argc, char *argv[])
{
    bench::mainEntry() = bench::nanoseconds(CLOCK_MONOTONIC);
    return nx::runProgram(argc, argv, [](QWidget *login) { bench::ShownProbe::watch(login); });
}
