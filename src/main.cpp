#include "common/Services.h"
#include "common/WindowRegistry.h"
#include "shell/Password.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char *argv[])
{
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

    nx::installQtServices();
    nx::createStartupWindows();
    frmPassword->show();
    const int rc = QApplication::exec();
    nx::destroyStartupWindows();
    return rc;
}
