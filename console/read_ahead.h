#pragma once
// Reading the large data files once at start-up. The start-up reads the
// question bank and the roster several times within a few milliseconds (the
// folder check, the settings, the roster for the list and again for the
// current player). A ReadAhead reads such files, and cuts them into lines,
// on workers from the moment it is made, while the window's controls are
// built; a file that the thread that made it needs before a worker has
// begun it is read on that thread instead (platform/work_ahead.h).
//
// As long as the ReadAhead lives, read_file and read_text_lines of those
// paths, on the thread that made it, take that one reading instead of going
// to the disk again, but only while the file is still the one that was
// read. A file changed since goes to the disk again; so does one changed so
// shortly before it was read that a later change could leave its times as
// they were.

#include "contest_files.h"

#include <QStringList>
#include <memory>
#include <vector>

namespace console {

class ReadAhead {
public:
    // The empty paths among `paths` are left out.
    explicit ReadAhead(const QStringList& paths);
    ~ReadAhead();
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    struct File {
        FileContent content;
        TextLines lines;
    };

    // The reading of `path` by the ReadAhead alive on the calling thread,
    // when it reads that path with that limit and the file there is still
    // the one it read; null otherwise.
    static const File* find(const QString& path, qint64 limit);

private:
    struct Reading;
    std::vector<std::unique_ptr<Reading>> readings_;
    ReadAhead* outer_;
};

// Reads a whole file from the disk, as read_file does when no ReadAhead
// holds it.
FileContent read_file_from_disk(const QString& path, qint64 limit);

}  // namespace console
