#pragma once
// Written bytes on the disk, not only in the system's cache, before the
// program reports them saved: a power cut after "salvata" loses nothing.

#include <QString>

class QFileDevice;
class QSaveFile;

namespace nx {

// The system's flush calls, in one place where a test can put failing ones.
struct DiskFlushCalls
{
    int (*data)(int fd);  // a file's data and what reading it back needs
    int (*whole)(int fd); // a file or a folder, names and times included
};
DiskFlushCalls &diskFlushCalls();

// Hands the file's buffer to the system and flushes it to the disk.
bool flushData(QFileDevice &file);

// Starts putting bytes just written on the disk and returns without waiting:
// a long file then leaves less to its flush. Promises nothing; only the
// flush does, and a failure shows there.
void startWriteBack(QFileDevice &file, qint64 from, qint64 size);

// Flushes the folder, so that a file made or renamed there keeps its name.
bool flushFolder(const QString &folder);

// Makes a write past the process's file-size limit fail with EFBIG, as any
// other failed write does, instead of ending the program with SIGXFSZ in the
// middle of a save. Once per process; later calls do nothing.
void ignoreFileSizeSignal();

// Ends a file written aside: flushed, moved over the old one, its folder
// flushed. When the flush of the new file fails, the old one stays as it
// was. False on any failure.
bool commitFlushed(QSaveFile &file);

} // namespace nx
