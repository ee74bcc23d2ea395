#include "shell/Startup.h"

#include "common/Services.h"
#include "common/WindowRegistry.h"
#include "shell/Password.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <malloc.h>

namespace nx {

void keepFreedMemory()
{
    // Blocks up to 32 MiB come from the heap and stay there once freed, so
    // the next list or export reuses pages already faulted in.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
}

int runProgram(int &argc, char **argv, const ShownHook &shown)
{
    keepFreedMemory();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Noltrix"));
    // Windows are hidden and shown as the operator moves between areas; the
    // program ends only by its own exit commands.
    QApplication::setQuitOnLastWindowClosed(false);

    // Qt's own dialogs (file chooser, print dialog) speak Italian too.
    QTranslator qtItalian;
    if (qtItalian.load(QLocale(QLocale::Italian), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtItalian);

    installQtServices();
    createStartupWindows();
    frmPassword->show();
    if (shown)
        shown(frmPassword);
    const int rc = QApplication::exec();
    destroyStartupWindows();
    return rc;
}

} // namespace nx
