#include "common/storage/RecordArchive.h"

#include "common/storage/BigMemory.h"
#include "common/storage/DiskFlush.h"
#include "common/storage/SideBySide.h"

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
    scanBlocks(0, count(), true, visit);
}

void RecordArchive::scan(int from, int to, const std::function<void(int, const char *)> &visit) const
{
    // Parts are scanned side by side already: a reader each would only
    // crowd the cores.
    scanBlocks(from, to, false, visit);
}

ArchiveRead &archiveRead()
{
    static ArchiveRead read = ::pread;
    return read;
}

namespace {

// Reads `count` records from record `first` (0-based) into `block`; false on
// a read that fails or comes short.
bool readRecords(int fd, char *block, int first, int count, int size)
{
    const ArchiveRead read = archiveRead();
    const qint64 bytes = qint64(count) * size;
    qint64 done = 0;
    while (done < bytes) {
        const off_t at = off_t(qint64(first) * size + done);
        const ssize_t got = read(fd, block + done, size_t(bytes - done), at);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        done += got;
    }
    return true;
}

} // namespace

void RecordArchive::scanBlocks(int from, int to, bool readAhead,
                               const std::function<void(int, const char *)> &visit) const
{
    const int size = m_layout.size;
    // Blocks of up to 2 MiB, one huge page: large enough for few reads,
    // small enough to be read while still in the cache.
    const int perBlock = std::max(1, (2 << 20) / size);
    const int fd = m_file.handle();
    const int blocks = to > from ? (to - from + perBlock - 1) / perBlock : 0;
    const auto recordsOf = [&](int b) { return std::min(perBlock, to - from - b * perBlock); };
    const auto readBlock = [&](int b, char *into) {
        return readRecords(fd, into, from + b * perBlock, recordsOf(b), size);
    };
    const auto visitBlock = [&](int b, const char *block) {
        const int first = from + b * perBlock;
        for (int i = 0, n = recordsOf(b); i < n; ++i)
            visit(first + i + 1, block + qsizetype(i) * size);
    };
    const size_t room = size_t(std::clamp(to - from, 0, perBlock)) * size_t(size);

    // A long scan reads the next block on a second thread while this one
    // visits the last: copying the bytes out of the cache takes about as
    // long as making a list's lines of them. The visits stay on this thread,
    // in file order; a failed read ends the scan after the blocks read whole
    // before it. Both sides run through the relay, so that a throw on either
    // stops the other rather than leave it waiting.
    if (readAhead && blocks > 2) {
        const BigArray<char> slots[2] = {bigArray<char>(room), bigArray<char>(room)};
        Relay relay;
        const auto reader = [&] {
            relay.run([&] {
                for (int b = 0; b < blocks && relay.awaitEmpty() && readBlock(b, slots[b % 2].get()); ++b)
                    relay.handOver();
                relay.end();
            });
        };
        const auto visitor = [&] {
            relay.run([&] {
                for (int b = 0; b < blocks; ++b) {
                    if (!relay.awaitFilled())
                        fail("short read");
                    visitBlock(b, slots[b % 2].get());
                    relay.giveBack();
                }
            });
        };
        if (runSideBySide(reader, visitor))
            return;
    }

    const BigArray<char> block = bigArray<char>(room);
    for (int b = 0; b < blocks; ++b) {
        if (!readBlock(b, block.get()))
            fail("short read");
        visitBlock(b, block.get());
    }
}

void RecordArchive::close()
{
    m_file.close();
    if (m_file.error() != QFileDevice::NoError)
        fail("close failed");
}

} // namespace nx
