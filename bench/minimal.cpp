// The yardstick: the least a Qt Widgets program does to show one window.

#include "ShownProbe.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char *argv[])
{
    bench::mainEntry() = bench::nanoseconds(CLOCK_MONOTONIC);
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimo"));
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Una finestra."), &window));
    window.show();
    bench::ShownProbe::watch(&window);
    return QApplication::exec();
}
