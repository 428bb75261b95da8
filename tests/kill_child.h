#pragma once
// The crash tests' round: a child console is started, runs its loop of clicks
// for a random moment, and is killed; what it printed tells which clicks had
// returned.

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QStringList>
#include <QTest>
#include <chrono>
#include <csignal>
#include <thread>

namespace testing {

// Starts the child, checks its first line is `ready`, kills it after the
// moment and checks it died of the kill. The lines it printed after `ready`
// go to `lines`, empty ones left out; none may tell of a message box.
// The caller stops when QTest::currentTestFailed().
inline void kill_child_after(const QString& program, const QStringList& arguments, const QByteArray& ready,
                             int start_timeout_ms, std::chrono::microseconds moment, QList<QByteArray>& lines)
{
    lines.clear();
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(program, arguments);
    QVERIFY(child.waitForStarted());
    while (!child.canReadLine())
        QVERIFY2(child.waitForReadyRead(start_timeout_ms), "the console did not start");
    QCOMPARE(child.readLine().trimmed(), ready);

    std::this_thread::sleep_for(moment);
    ::kill(pid_t(child.processId()), SIGKILL);
    QVERIFY(child.waitForFinished(10000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    // A line is one write to the pipe, shorter than its atomic size, so even
    // the last one arrives whole.
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        if (line.isEmpty())
            continue;
        QVERIFY2(!line.startsWith("message"), line.constData());
        lines << line;
    }
}

}  // namespace testing
