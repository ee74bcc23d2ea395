#pragma once
// A headerless file of fixed-size records, opened for one command and closed
// before the command ends. Record n (from 1) lies at (n - 1) x size.

#include "common/storage/IniFile.h"
#include "common/storage/Record.h"

#include <QFile>
#include <functional>
#include <sys/types.h>

namespace nx {

// The system's positioned read the scans make, in one place where a test can
// put one that fails or finds the file cut short.
using ArchiveRead = ssize_t (*)(int fd, void *into, size_t bytes, off_t at);
ArchiveRead &archiveRead();

class RecordArchive
{
public:
    // Opens the file for reading and writing; a missing file is created
    // empty. An existing file that cannot be opened is a failure: it is
    // never truncated or created anew. Throws IoFailure.
    RecordArchive(const QString &path, const LayoutView &layout);
    ~RecordArchive();
    RecordArchive(const RecordArchive &) = delete;
    RecordArchive &operator=(const RecordArchive &) = delete;

    // Opens an existing file for reading only, creating nothing (the pickers
    // that read another area's archive). Throws IoFailure when it is missing.
    static RecordArchive openForReading(const QString &path, const LayoutView &layout);

    // Length divided by the record size, rounded down.
    int count() const;
    Record read(int n);
    // Each write is flushed to the disk before it returns; a failed flush
    // throws IoFailure as a failed write does.
    void overwrite(int n, const Record &record);
    // Writes at count x size (over a partial tail) and returns the new number.
    int append(const Record &record);
    // Every record in file order, read in large blocks; in a long archive
    // the next block is read on a second thread while this one is visited.
    // A read that fails, or finds the file shorter than it was when the scan
    // began, throws IoFailure after the records read whole before it.
    void scan(const std::function<void(int n, const char *bytes)> &visit);
    // Records from + 1 to `to`, in large blocks, all read on this thread:
    // for callers that share the archive out between threads themselves.
    // Reads at their places without moving the file position, so two
    // threads may each scan a part of one opened archive.
    void scan(int from, int to, const std::function<void(int n, const char *bytes)> &visit) const;
    void close();

private:
    struct ReadOnly {};
    RecordArchive(const QString &path, const LayoutView &layout, ReadOnly);
    void writeAt(int n, const Record &record);
    void scanBlocks(int from, int to, bool readAhead, const std::function<void(int n, const char *bytes)> &visit) const;

    LayoutView m_layout;
    QFile m_file;
    bool m_created = false; // the file did not exist before this opening
};

} // namespace nx
