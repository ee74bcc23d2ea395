// The yardstick: the least a Qt Widgets program does to show one window.
//   noltrix_minimalbench            the start-up timings (ShownProbe)
//   noltrix_minimalbench --memory   the window maximised as the program's
//                                   main menu is, its memory once painted
//                                   (MemoryProbe)

#include "ShownProbe.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>
#include <cstring>

int main(int argc, char *argv[])
{
    bench::mainEntry() = bench::nanoseconds(CLOCK_MONOTONIC);
    const bool memory = argc > 1 && std::strcmp(argv[1], "--memory") == 0;
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimo"));
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Una finestra."), &window));
    if (memory) {
        // As the program places its maximised main menu: over the screen's
        // available area, whether or not a window manager maximises it.
        window.setGeometry(window.screen()->availableGeometry());
        window.showMaximized();
        bench::MemoryProbe::watch(&window);
    } else {
        window.show();
        bench::ShownProbe::watch(&window);
    }
    return QApplication::exec();
}
