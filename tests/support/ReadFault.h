#pragma once
// Puts a faulty read in place of the archives' read for one test: the first
// read that reaches byte `at` of a file, and every one after it, gives a disk
// error, finds the file cut short there by another program, or throws.

#include "common/storage/RecordArchive.h"

#include <QTest>
#include <atomic>
#include <cerrno>
#include <unistd.h>

namespace nxt {

class ReadFault
{
public:
    enum class Kind { Error, Cut, Throw };
    struct Thrown
    {
    };

    ReadFault(Kind kind, qint64 at)
    {
        s_real = nx::archiveRead();
        s_kind = kind;
        s_at = at;
        faults = 0;
        nx::archiveRead() = &read;
    }
    ~ReadFault() { nx::archiveRead() = s_real; }
    ReadFault(const ReadFault &) = delete;
    ReadFault &operator=(const ReadFault &) = delete;

    // Reads that met the fault.
    static inline std::atomic<int> faults = 0;

    // A table's column "kind" with its two rows of a reading that breaks
    // off: a read error and a file cut short.
    static void addKindRows()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("read error") << int(Kind::Error);
        QTest::newRow("file cut") << int(Kind::Cut);
    }

private:
    static ssize_t read(int fd, void *into, size_t bytes, off_t at)
    {
        if (qint64(at) + qint64(bytes) > s_at) {
            ++faults;
            switch (s_kind) {
            case Kind::Error:
                errno = EIO;
                return -1;
            case Kind::Cut:
                // As another program would: the bytes from there on are gone.
                if (::ftruncate(fd, off_t(s_at)) != 0)
                    return -1;
                break;
            case Kind::Throw:
                throw Thrown();
            }
        }
        return s_real(fd, into, bytes, at);
    }
    static inline nx::ArchiveRead s_real = nullptr;
    static inline Kind s_kind = Kind::Error;
    static inline qint64 s_at = 0;
};

} // namespace nxt
