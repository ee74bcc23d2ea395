#include "common/storage/BigMemory.h"

#include <QtGlobal>
#include <algorithm>
#include <mutex>
#include <new>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

namespace nx {

namespace {

constexpr size_t kFirstBlock = size_t(64) << 10;
constexpr size_t kLargestBlock = size_t(16) << 20;
constexpr size_t kHugePage = size_t(2) << 20;

#ifdef Q_OS_LINUX
// The mapped blocks given back, up to kKeptBytes, for the next lists.
constexpr size_t kKeptBytes = size_t(64) << 20;

struct Kept
{
    std::mutex lock;
    std::vector<std::pair<void *, size_t>> blocks;
    size_t bytes = 0;
};

Kept &kept()
{
    static Kept *k = new Kept; // never destroyed: blocks may come back at exit
    return *k;
}

// The smallest kept block of exactly `size` or more, cut to `size`: the
// rest goes back to the system.
void *takeKept(size_t size)
{
    Kept &k = kept();
    const std::lock_guard<std::mutex> hold(k.lock);
    auto best = k.blocks.end();
    for (auto it = k.blocks.begin(); it != k.blocks.end(); ++it)
        if (it->second >= size && (best == k.blocks.end() || it->second < best->second))
            best = it;
    if (best == k.blocks.end())
        return nullptr;
    const auto [block, length] = *best;
    k.blocks.erase(best);
    k.bytes -= length;
    if (length > size)
        munmap(static_cast<char *>(block) + size, length - size);
    return block;
}

bool keep(void *block, size_t size)
{
    Kept &k = kept();
    const std::lock_guard<std::mutex> hold(k.lock);
    if (k.bytes + size > kKeptBytes)
        return false;
    try {
        k.blocks.emplace_back(block, size);
    } catch (const std::bad_alloc &) {
        return false;
    }
    k.bytes += size;
    return true;
}

// Whole huge pages, aligned to them so that the system can back them so.
void *mapHuge(size_t size)
{
    const size_t length = size + kHugePage;
    void *p = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        throw std::bad_alloc();
    char *const start = reinterpret_cast<char *>((reinterpret_cast<quintptr>(p) + kHugePage - 1) & ~quintptr(kHugePage - 1));
    char *const end = start + size;
    if (start > p)
        munmap(p, size_t(start - static_cast<char *>(p)));
    if (end < static_cast<char *>(p) + length)
        munmap(end, size_t(static_cast<char *>(p) + length - end));
#ifdef MADV_HUGEPAGE
    madvise(start, size, MADV_HUGEPAGE);
#endif
    return start;
}
#endif

} // namespace

size_t bigRoom(size_t size)
{
#ifdef Q_OS_LINUX
    if (size >= kBigBlock)
        return (size + kHugePage - 1) & ~(kHugePage - 1);
#endif
    return size;
}

void *bigAllocate(size_t size)
{
#ifdef Q_OS_LINUX
    if (size >= kBigBlock) {
        size = bigRoom(size);
        if (void *block = takeKept(size))
            return block;
        return mapHuge(size);
    }
#endif
    return ::operator new(size);
}

void bigFree(void *block, size_t size) noexcept
{
    if (!block)
        return;
#ifdef Q_OS_LINUX
    if (size >= kBigBlock) {
        size = bigRoom(size);
        if (!keep(block, size))
            munmap(block, size);
        return;
    }
#endif
    ::operator delete(block);
}

TextArena &TextArena::operator=(TextArena &&other) noexcept
{
    if (this != &other) {
        release();
        m_blocks = std::move(other.m_blocks);
        m_next = other.m_next;
        m_left = other.m_left;
        other.m_blocks.clear();
        other.m_next = nullptr;
        other.m_left = 0;
    }
    return *this;
}

void TextArena::release()
{
    for (const Block &b : m_blocks)
        bigFree(b.data, b.size);
    m_blocks.clear();
    m_next = nullptr;
    m_left = 0;
}

char *TextArena::room(size_t size)
{
    if (size > m_left) {
        // Blocks double up to a bound: a short list takes little, a long one
        // few blocks.
        size_t blockSize = m_blocks.empty() ? kFirstBlock : std::min(m_blocks.back().size * 2, kLargestBlock);
        blockSize = bigRoom(std::max(blockSize, size));
        m_blocks.reserve(m_blocks.size() + 1);
        m_blocks.push_back({static_cast<char *>(bigAllocate(blockSize)), blockSize});
        m_next = m_blocks.back().data;
        m_left = blockSize;
    }
    return m_next;
}

char *TextArena::allocate(size_t size)
{
    size = (size + 3) & ~size_t(3);
    char *p = room(size);
    take(size);
    return p;
}

void TextArena::adopt(TextArena &&other)
{
    if (m_blocks.empty()) {
        *this = std::move(other);
        return;
    }
    // Before this arena's own, so that the last block stays the one that
    // sets the size of the next.
    m_blocks.insert(m_blocks.begin(), other.m_blocks.begin(), other.m_blocks.end());
    other.m_blocks.clear();
    other.m_next = nullptr;
    other.m_left = 0;
}

} // namespace nx
