#pragma once
// Puts counting doubles in place of the disk flushes for one test, and makes
// them fail on demand; the real flushes run while they do not fail.

#include "common/storage/DiskFlush.h"

#include <cerrno>

namespace nxt {

class FlushProbe
{
public:
    FlushProbe()
    {
        s_real = nx::diskFlushCalls();
        dataFlushes = wholeFlushes = 0;
        failData = failWhole = false;
        nx::diskFlushCalls() = {&data, &whole};
    }
    ~FlushProbe() { nx::diskFlushCalls() = s_real; }
    FlushProbe(const FlushProbe &) = delete;
    FlushProbe &operator=(const FlushProbe &) = delete;

    static inline int dataFlushes = 0;  // fdatasync of a file
    static inline int wholeFlushes = 0; // fsync of a file or a folder
    static inline bool failData = false;
    static inline bool failWhole = false;

private:
    static int data(int fd)
    {
        ++dataFlushes;
        return failData ? (errno = EIO, -1) : s_real.data(fd);
    }
    static int whole(int fd)
    {
        ++wholeFlushes;
        return failWhole ? (errno = EIO, -1) : s_real.whole(fd);
    }
    static inline nx::DiskFlushCalls s_real{};
};

} // namespace nxt
