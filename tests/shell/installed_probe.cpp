// Run from an installed program folder by test_installed_modules.sh, so that
// its folder is the program's: plays the alert through the real sound
// service and opens a year in the real takings chart window, then prints
// which of the program's libraries are loaded and what the window said.

#include "common/services/Services.h"
#include "documents/invoices/Statistiche.h"
#include "common/windows/YearPanel.h"
#include "shell/Startup.h"
#include "shell/StartupWindows.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <cstdio>

namespace {

// The window's messages are printed: no one is there to close a box.
class PrintedMessages final : public nx::MessageService
{
public:
    nx::Answer show(QWidget *, nx::MessageKind, const QString &text) override
    {
        std::printf("message: %s\n", text.toUtf8().constData());
        return nx::Answer::Ok;
    }
};

// The files of the program's own libraries mapped into this process.
void printLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return;
    QStringList seen;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const qsizetype at = line.indexOf('/');
        const QString file = at < 0 ? QString() : QString::fromLocal8Bit(line.mid(at));
        if ((file.contains(QStringLiteral("/libnoltrix_")) || file.contains(QStringLiteral("/libQt6Multimedia.so")))
            && !seen.contains(file))
            seen << file;
    }
    for (const QString &file : seen)
        std::printf("loaded: %s\n", file.toUtf8().constData());
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    nx::installQtServices();
    nx::services().messages = std::make_unique<PrintedMessages>();
    nx::installShellHooks();
    nx::registerTargets();
    nx::createStartupWindows();

    nx::services().sound->play(nx::programFolder() + QStringLiteral("Avviso.mp3"));
    nx::services().sound->stop();

    frmStatistiche->show();
    frmStatistiche->panAvvio->txtAnno->setText(QStringLiteral("2026"));
    frmStatistiche->btnApriClick();
    std::printf("chart: %s\n", frmStatistiche->ChartStats ? "shown" : "none");
    printLoaded();
    std::fflush(stdout);

    nx::destroyStartupWindows();
    nx::services().sound.reset();
    return 0;
}
