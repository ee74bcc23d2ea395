/*
 * Resolves one symbol per call through a short-lived QLibrary, whose destruction does not unload
 * the library from memory.
 */
#include "common/services/Modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QString>

namespace nx {

QFunctionPointer moduleFunction(const QString &name, const char *symbol)
{
    QLibrary library(QDir(QCoreApplication::applicationDirPath()).filePath(name));
    if (!library.load())
        return nullptr;
    return library.resolve(symbol);
}

} // namespace nx
