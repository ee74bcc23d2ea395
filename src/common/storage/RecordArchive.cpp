#include "common/storage/RecordArchive.h"

#include "common/storage/BigMemory.h"
#include "common/storage/DiskFlush.h"

#include <QFileInfo>
#include <algorithm>

#include <cerrno>
#include <unistd.h>

namespace nx {

namespace {
[[noreturn]] void fail(const char *what)
{
    throw IoFailure(what);
}
} // namespace

RecordArchive::RecordArchive(const QString &path, const LayoutView &layout)
    : m_layout(layout)
    , m_file(path)
{
    // A record past the file-size limit is a failed write, not the end of
    // the program with the card still unsaved on screen.
    ignoreFileSizeSignal();
    const bool existed = QFileInfo::exists(path) || QFileInfo(path).isSymLink();
    // ReadWrite without Truncate never empties an existing file; a file that
    // is there but cannot be opened (a folder, no permission) stays as it is.
    // Unbuffered: a failed write leaves no bytes behind in Qt's buffer to be
    // written later, past a length put back.
    QIODevice::OpenMode mode = QIODevice::ReadWrite | QIODevice::Unbuffered;
    if (existed)
        mode |= QIODevice::ExistingOnly;
    else
        mode |= QIODevice::NewOnly;
    if (!m_file.open(mode))
        fail("archive cannot be opened");
    m_created = !existed;
}

RecordArchive::RecordArchive(const QString &path, const LayoutView &layout, ReadOnly)
    : m_layout(layout)
    , m_file(path)
{
    if (!m_file.open(QIODevice::ReadOnly | QIODevice::ExistingOnly))
        fail("archive cannot be opened");
}

RecordArchive RecordArchive::openForReading(const QString &path, const LayoutView &layout)
{
    return RecordArchive(path, layout, ReadOnly{});
}

RecordArchive::~RecordArchive()
{
    m_file.close();
}

int RecordArchive::count() const
{
    return int(m_file.size() / m_layout.size);
}

Record RecordArchive::read(int n)
{
    if (n < 1 || n > count())
        fail("record outside the archive");
    if (!m_file.seek(qint64(n - 1) * m_layout.size))
        fail("seek failed");
    QByteArray bytes = m_file.read(m_layout.size);
    if (bytes.size() != m_layout.size)
        fail("short read");
    return Record(m_layout, std::move(bytes));
}

void RecordArchive::writeAt(int n, const Record &record)
{
    if (record.bytes().size() != m_layout.size)
        fail("record of another type");
    if (!m_file.seek(qint64(n - 1) * m_layout.size))
        fail("seek failed");
    // On the disk before the editor says "salvata": a flush that fails is a
    // write that failed.
    if (m_file.write(record.bytes()) != m_layout.size || !flushData(m_file))
        fail("write failed");
    // The name of an archive this command made must last as its record does.
    if (m_created) {
        if (!flushFolder(QFileInfo(m_file.fileName()).absolutePath()))
            fail("write failed");
        m_created = false;
    }
}

void RecordArchive::overwrite(int n, const Record &record)
{
    // Never a write past the end: that would leave a hole of zeros.
    if (n < 1 || n > count())
        fail("record outside the archive");
    writeAt(n, record);
}

int RecordArchive::append(const Record &record)
{
    const int n = count() + 1;
    const qint64 at = qint64(n - 1) * m_layout.size;
    const qint64 length = m_file.size();
    QByteArray tail;
    if (length > at) {
        if (!m_file.seek(at))
            fail("seek failed");
        tail = m_file.read(length - at);
        if (tail.size() != length - at)
            fail("short read");
    }
    try {
        writeAt(n, record);
    } catch (const IoFailure &) {
        // A failed or short write leaves no part of a record behind: the
        // file goes back to its old length and bytes. Nothing to add when
        // that fails too; the write has failed already.
        if (m_file.resize(length) && !tail.isEmpty() && m_file.seek(at))
            m_file.write(tail);
        throw;
    }
    return n;
}

void RecordArchive::scan(const std::function<void(int, const char *)> &visit)
{
    scan(0, count(), visit);
}

void RecordArchive::scan(int from, int to, const std::function<void(int, const char *)> &visit) const
{
    const int size = m_layout.size;
    // Blocks of up to 2 MiB, one huge page: large enough for few reads,
    // small enough to be read while still in the cache.
    const int perBlock = std::max(1, (2 << 20) / size);
    const int fd = m_file.handle();
    const size_t room = size_t(std::clamp(to - from, 0, perBlock)) * size_t(size);
    const BigArray<char> block = bigArray<char>(room);
    int n = from;
    while (n < to) {
        const int want = std::min(perBlock, to - n);
        const qint64 bytes = qint64(want) * size;
        qint64 done = 0;
        while (done < bytes) {
            const off_t at = off_t(qint64(n) * size + done);
            const ssize_t got = ::pread(fd, block.get() + done, size_t(bytes - done), at);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                fail("short read");
            done += got;
        }
        for (int i = 0; i < want; ++i)
            visit(n + i + 1, block.get() + qsizetype(i) * size);
        n += want;
    }
}

void RecordArchive::close()
{
    m_file.close();
    if (m_file.error() != QFileDevice::NoError)
        fail("close failed");
}

} // namespace nx
