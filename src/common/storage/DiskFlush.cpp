/*
 * Moves written bytes from Qt's buffer through the system cache to the disk, reaching both flush
 * calls through a replaceable table. A save runs in a fixed order: file flush, rename, folder
 * flush.
 */
#include "common/storage/DiskFlush.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace nx {

DiskFlushCalls &diskFlushCalls()
{
    static DiskFlushCalls calls{::fdatasync, ::fsync};
    return calls;
}

bool flushData(QFileDevice &file)
{
    // Qt's buffer goes first, since the system call covers only bytes already handed to the
    // descriptor.
    return file.flush() && diskFlushCalls().data(file.handle()) == 0;
}

void startWriteBack(QFileDevice &file, qint64 from, qint64 size)
{
#ifdef Q_OS_LINUX
    ::sync_file_range(file.handle(), off64_t(from), off64_t(size), SYNC_FILE_RANGE_WRITE);
#else
    Q_UNUSED(file);
    Q_UNUSED(from);
    Q_UNUSED(size);
#endif
}

bool flushFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // EINVAL: a file system that keeps no folder data of its own to flush.
    const bool flushed = diskFlushCalls().whole(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return flushed;
}

void ignoreFileSizeSignal()
{
    static const bool ignored = [] {
        std::signal(SIGXFSZ, SIG_IGN);
        return true;
    }();
    (void)ignored;
}

bool commitFlushed(QSaveFile &file)
{
    // Flushed before the rename, or a power cut could leave the name on incomplete data.
    if (!file.flush() || diskFlushCalls().whole(file.handle()) != 0) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit())
        return false;
    // False here comes after the rename, so the new file is already in place.
    return flushFolder(QFileInfo(file.fileName()).absolutePath());
}

} // namespace nx
