#pragma once
// For the start-up children of the benchmark: waits for the first painted
// frame of the window, then reports on the standard output
//
//   first_frame_ms=<ms from the instant the parent gave> peak_kib=<VmHWM>
//
// and ends the event loop. The parent passes the instant just before it
// starts the child (steady clock, nanoseconds), so the time covers loading
// the program and its libraries as well.

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <chrono>
#include <cstdio>

namespace bench {

inline qint64 steady_now_ns()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The process's peak resident memory (VmHWM) in KiB; 0 when unknown.
inline qint64 peak_memory_kib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

class FirstFrameProbe : public QObject {
public:
    // `started_ns`: the parent's instant; `settle_ms`: how long the event
    // loop runs on after the first frame before the peak memory is read, so
    // that work put off until after the first frame is counted.
    FirstFrameProbe(qint64 started_ns, int settle_ms) : started_(started_ns), settle_(settle_ms)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !painting_) {
            painting_ = true;
            // The whole frame is painted and flushed within the one event
            // being handled; the next turn of the event loop comes after it.
            QTimer::singleShot(0, this, [this] {
                const qint64 frame_ns = steady_now_ns() - started_;
                QTimer::singleShot(settle_, this, [this, frame_ns] {
                    std::printf("first_frame_ms=%.3f peak_kib=%lld\n", frame_ns / 1e6,
                                static_cast<long long>(peak_memory_kib()));
                    std::fflush(stdout);
                    QCoreApplication::exit(0);
                });
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    qint64 started_;
    int settle_;
    bool painting_ = false;
};

// The parent's instant from the command line (argument 1), or now.
inline qint64 started_ns_from(int argc, char** argv)
{
    return argc > 1 ? QByteArray(argv[1]).toLongLong() : steady_now_ns();
}

// The settle time from the command line (argument 2), or 300 ms.
inline int settle_ms_from(int argc, char** argv)
{
    return argc > 2 ? QByteArray(argv[2]).toInt() : 300;
}

}  // namespace bench
