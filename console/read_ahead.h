#pragma once
// Reading the large data files once at start-up. The start-up reads the
// question bank and the roster several times within a few milliseconds (the
// folder check, the settings, the roster for the list and again for the
// current player). A ReadAhead reads such files, and cuts them into lines,
// on a worker thread from the moment it is made, while the window's
// controls are built; as long as it lives, read_file and read_text_lines of
// those paths, on the thread that made it, take that one reading (waiting
// for it if need be) instead of going to the disk again.

#include "contest_files.h"

#include <QStringList>
#include <future>

namespace console {

class ReadAhead {
public:
    // The empty paths among `paths` are left out.
    explicit ReadAhead(const QStringList& paths);
    ~ReadAhead();
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    struct File {
        QString path;
        FileContent content;
        TextLines lines;
    };

    // The reading of `path` by the ReadAhead alive on this thread, when it
    // read that path with that limit; null otherwise.
    static const File* find(const QString& path, qint64 limit);

private:
    // The paths read, known at once, so that a read of any other path need
    // not wait for the reading.
    QStringList wanted_;
    std::shared_future<QList<File>> files_;
    ReadAhead* outer_;
};

// Reads a whole file from the disk, as read_file does when no ReadAhead
// holds it.
FileContent read_file_from_disk(const QString& path, qint64 limit);

}  // namespace console
