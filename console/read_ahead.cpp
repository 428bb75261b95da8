#include "read_ahead.h"

#include "platform/file_stamp.h"
#include "platform/work_ahead.h"

#include <optional>
#include <time.h>

namespace console {

namespace {

// The ReadAhead alive on this thread.
thread_local ReadAhead* current = nullptr;

// What the file system tells of a path, for the path itself and for what
// it leads to.
struct Stamp {
    platform::FileStamp link;
    platform::FileStamp target;
    bool operator==(const Stamp&) const = default;
};

Stamp stamp_of(const QString& path)
{
    return {platform::file_stamp(path, false), platform::file_stamp(path)};
}

// The coarsest step a file system may keep a time of change in, judged from
// one such time: a time of whole seconds may come from one that keeps even
// seconds only; otherwise the step is at most the largest power of ten
// that divides its nanoseconds.
qint64 time_step(qint64 time_ns)
{
    constexpr qint64 kSecond = 1000000000;
    if (time_ns % kSecond == 0)
        return 2 * kSecond;
    qint64 step = 1;
    while (time_ns % (step * 10) == 0)
        step *= 10;
    return step;
}

// Whether any change of the file after `before` gives it a time of change
// other than the one stamped: its last change lies at least one step of the
// file system's clock before it.
bool settled(const Stamp& stamp, qint64 before)
{
    for (const platform::FileStamp& entry : {stamp.link, stamp.target})
        if (entry.error == 0 && entry.changed + time_step(entry.changed) > before)
            return false;
    return true;
}

// The clock that the file system takes its times from.
qint64 file_clock_now()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME_COARSE, &now);
    return platform::nanoseconds(now);
}

struct Read {
    Stamp stamp;
    // Whether a later change of the file shows in its stamp.
    bool settled = false;
    ReadAhead::File file;
};

// Reads a file as read_file does, and cuts it into lines; safe on any
// thread. The stamp is taken before the reading, so that a change while
// it reads shows too.
Read read_with_stamp(const QString& path)
{
    const qint64 before = file_clock_now();
    Read read;
    read.stamp = stamp_of(path);
    read.settled = settled(read.stamp, before);
    read.file.content = read_file_from_disk(path, kDataFileLimit);
    read.file.lines = split_lines(read.file.content.bytes);
    return read;
}

}  // namespace

struct ReadAhead::Reading {
    // Beside the thread that made the ReadAhead, which goes on building the
    // window.
    explicit Reading(const QString& path)
        : path(path), work([path] { return read_with_stamp(path); }, true)
    {
    }
    QString path;
    platform::WorkAhead<Read> work;
    std::optional<Read> taken;
};

ReadAhead::ReadAhead(const QStringList& paths) : outer_(current)
{
    QStringList wanted;
    for (const QString& path : paths)
        if (!path.isEmpty() && !wanted.contains(path))
            wanted << path;
    for (const QString& path : wanted)
        readings_.push_back(std::make_unique<Reading>(path));
    current = this;
}

ReadAhead::~ReadAhead()
{
    // Readings no worker has begun are let go unread; a worker that has
    // begun one holds only what it shares with its work, and may finish
    // after this.
    current = outer_;
}

const ReadAhead::File* ReadAhead::find(const QString& path, qint64 limit)
{
    if (!current || limit != kDataFileLimit || path.isEmpty())
        return nullptr;
    for (const std::unique_ptr<Reading>& reading : current->readings_) {
        if (reading->path != path)
            continue;
        if (!reading->taken)
            reading->taken = reading->work.take();
        const Read& read = *reading->taken;
        if (!read.settled || stamp_of(path) != read.stamp)
            return nullptr;
        return &read.file;
    }
    return nullptr;
}

}  // namespace console
