#include "read_ahead.h"

#include "platform/worker_placement.h"

#include <QThread>
#include <QThreadPool>

namespace console {

namespace {

// The ReadAhead alive, and the thread it serves.
ReadAhead* current = nullptr;
QThread* current_thread = nullptr;

}  // namespace

ReadAhead::ReadAhead(const QStringList& paths) : outer_(current)
{
    for (const QString& path : paths)
        if (!path.isEmpty() && !wanted_.contains(path))
            wanted_ << path;
    auto promise = std::make_shared<std::promise<QList<File>>>();
    files_ = promise->get_future().share();
    QThreadPool::globalInstance()->start([promise, wanted = wanted_,
                                          core = platform::current_core()] {
        // Beside this thread, which goes on building the window.
        const platform::AwayFromCore away(core);
        QList<File> files;
        for (const QString& path : wanted) {
            FileContent content = read_file_from_disk(path, kDataFileLimit);
            TextLines lines = split_lines(content.bytes);
            files.append({path, std::move(content), std::move(lines)});
        }
        promise->set_value(std::move(files));
    });
    current = this;
    current_thread = QThread::currentThread();
}

ReadAhead::~ReadAhead()
{
    // The worker holds only what it shares with the future: it may finish
    // after this.
    current = outer_;
}

const ReadAhead::File* ReadAhead::find(const QString& path, qint64 limit)
{
    if (!current || current_thread != QThread::currentThread() || limit != kDataFileLimit
        || path.isEmpty() || !current->wanted_.contains(path))
        return nullptr;
    for (const File& file : current->files_.get())
        if (file.path == path)
            return &file;
    return nullptr;
}

}  // namespace console
