#pragma once
// What the file system tells of a path without opening it: which file lies
// there, its type, its size and its times. A file written to, replaced,
// removed or put there since shows other values.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cerrno>
#include <sys/stat.h>
#include <time.h>

namespace platform {

inline qint64 nanoseconds(const timespec& t) { return qint64(t.tv_sec) * 1000000000 + t.tv_nsec; }

struct FileStamp {
    int error = 0;  // why the file system could not tell; 0 when it could
    dev_t device = 0;
    ino_t inode = 0;
    mode_t mode = 0;
    off_t size = 0;
    qint64 modified = 0;  // nanoseconds
    // Also changed by a write that puts the old modification time back.
    qint64 changed = 0;
    bool operator==(const FileStamp&) const = default;
};

// The stamp of what the path leads to, or, with `follow_link` false, of a
// link at the path itself.
inline FileStamp file_stamp(const QString& path, bool follow_link = true)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat found {};
    if ((follow_link ? ::stat(name.constData(), &found) : ::lstat(name.constData(), &found)) != 0)
        return {errno};
    return {0,
            found.st_dev,
            found.st_ino,
            found.st_mode,
            found.st_size,
            nanoseconds(found.st_mtim),
            nanoseconds(found.st_ctim)};
}

}  // namespace platform
