#pragma once
// Memory for the long lists, grids and their tables. Memory the system hands
// over for the first time costs a fault for each 4 KiB page touched, and on a
// busy machine those faults cost more than filling a list of a hundred
// thousand lines. Large blocks come in whole huge pages, and blocks given
// back are kept, up to a bound, for the next list: their pages stay in place.

#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

namespace nx {

// From this size a block is mapped in huge pages, its size rounded up to
// whole huge pages; below it, it comes from the heap.
inline constexpr size_t kBigBlock = size_t(256) << 10;

// The bytes a block asked for as `size` really holds.
size_t bigRoom(size_t size);
// A block of `size` bytes, aligned for any type; its pages come as they are
// first touched, so room left unused costs nothing. Throws std::bad_alloc.
void *bigAllocate(size_t size);
// Gives back a block of bigAllocate, with the same size.
void bigFree(void *block, size_t size) noexcept;

// For the tables of std::vector.
template <typename T>
struct BigAllocator
{
    using value_type = T;
    BigAllocator() = default;
    template <typename U>
    BigAllocator(const BigAllocator<U> &) noexcept
    {
    }
    T *allocate(size_t n) { return static_cast<T *>(bigAllocate(n * sizeof(T))); }
    void deallocate(T *p, size_t n) noexcept { bigFree(p, n * sizeof(T)); }
    template <typename U>
    bool operator==(const BigAllocator<U> &) const noexcept
    {
        return true;
    }
};

template <typename T>
using BigVector = std::vector<T, BigAllocator<T>>;

// An array of plain values, left as they come (as make_unique_for_overwrite).
struct BigFree
{
    size_t size = 0;
    void operator()(void *p) const noexcept { bigFree(p, size); }
};
template <typename T>
using BigArray = std::unique_ptr<T[], BigFree>;

template <typename T>
BigArray<T> bigArray(size_t n)
{
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
    const size_t size = n * sizeof(T);
    return BigArray<T>(static_cast<T *>(bigAllocate(size)), BigFree{size});
}

// Room for many small runs of bytes, taken from large blocks and given back
// only with the whole arena.
class TextArena
{
public:
    TextArena() = default;
    TextArena(TextArena &&other) noexcept { *this = std::move(other); }
    TextArena &operator=(TextArena &&other) noexcept;
    ~TextArena() { release(); }

    // `size` bytes aligned for the cell ends of a grid (four bytes).
    char *allocate(size_t size);
    // Room for up to `size` bytes after what was taken, ended by take(n) of
    // the bytes written; take does not align.
    char *room(size_t size);
    void take(size_t size)
    {
        m_next += size;
        m_left -= size;
    }
    // other's blocks become this arena's; what this arena takes next still
    // comes from its own block.
    void adopt(TextArena &&other);

private:
    void release();

    struct Block
    {
        char *data;
        size_t size;
    };
    std::vector<Block> m_blocks;
    char *m_next = nullptr;
    size_t m_left = 0;
};

} // namespace nx
