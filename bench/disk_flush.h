#pragma once
// How long the console has waited for the disk so far: every fsync() it
// made (a data file's and its folder's), counted by a wrapper the
// benchmark is linked with (-Wl,--wrap=fsync).

namespace bench {

struct DiskFlushes {
    long long count = 0;
    double ms = 0;
};

DiskFlushes disk_flushes();

}  // namespace bench
