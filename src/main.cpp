/*
 * Passes the command line to nx::runProgram and returns its result as the exit code.
 */
#include "shell/Startup.h"

int main(int argc, char *argv[])
{
    return nx::runProgram(argc, argv);
}
