// The program exactly as main.cpp starts it, ending as soon as the login
// window is on screen and every start-up window has been created.
//   noltrix_startbench            the start-up timings (ShownProbe)
//   noltrix_startbench --memory   then logs in with the installed default
//                                 password, and once the maximised main menu
//                                 has painted, prints its memory (MemoryProbe)

#include "ShownProbe.h"
#include "shell/Avvio.h"
#include "shell/Password.h"
#include "shell/Startup.h"

#include <QLineEdit>
#include <cstring>

int main(int argc, char *argv[])
{
    bench::mainEntry() = bench::nanoseconds(CLOCK_MONOTONIC);
    nx::StartupWatch watch;
    if (argc > 1 && std::strcmp(argv[1], "--memory") == 0) {
        watch.allCreated = [] {
            frmPassword->txtPassword->setText(QString::fromUtf16(kDefaultPassword));
            frmPassword->cmdOKClick();
            if (!frmAvvio->isVisible() || !frmAvvio->isMaximized())
                qFatal("the login did not reach the maximised main menu");
            bench::MemoryProbe::watch(frmAvvio);
        };
    } else {
        watch.shown = [](QWidget *login) { bench::ShownProbe::watch(login, true); };
        watch.allCreated = [] { bench::ShownProbe::startupOver(); };
    }
    return nx::runProgram(argc, argv, watch);
}
