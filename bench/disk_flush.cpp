#include "disk_flush.h"

#include <chrono>

namespace {

bench::DiskFlushes flushes;

}  // namespace

// The linker sends every fsync() of the benchmark and the console's
// libraries here; __real_fsync is the C library's.
extern "C" int __real_fsync(int fd);
extern "C" int __wrap_fsync(int fd)
{
    const auto start = std::chrono::steady_clock::now();
    const int result = __real_fsync(fd);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    ++flushes.count;
    flushes.ms += took.count();
    return result;
}

namespace bench {

DiskFlushes disk_flushes() { return flushes; }

}  // namespace bench
