/*
 * Finds a symbol in a shared library, trying the program folder first and the folder set at build
 * time second; nullptr means neither gave it.
 */
#include "common/Modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QString>

namespace nx {

QFunctionPointer moduleFunction(const QString &name, const char *symbol)
{
    QStringList folders = {QCoreApplication::applicationDirPath()};
#ifdef NOLTRIX_MODULE_DIR
    folders << QStringLiteral(NOLTRIX_MODULE_DIR);
#endif
    for (const QString &folder : folders) {
        QLibrary library(QDir(folder).filePath(name));
        if (!library.load())
            continue;
        // Destroying a QLibrary does not unload the library, so the pointer outlives this loop.
        if (QFunctionPointer f = library.resolve(symbol))
            return f;
    }
    return nullptr;
}

} // namespace nx
