// The real sound service makes sound: a private PulseAudio server with a
// null sink stands in for the sound card, the warning sound of the demo
// contest is played through the console's sound service, and what reaches
// the sink is recorded from its monitor and compared with the file.

#include "platform/services.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QSoundEffect>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr int kRate = 22050;            // the demo sounds' rate; the monitor is read at it
constexpr int kWindow = kRate / 100;    // 10 ms of samples
const QString kSink = QStringLiteral("contest_test_sink");

// The 16-bit mono samples of a PCM WAVE file's data chunk.
QList<qint16> wave_samples(const QByteArray& file)
{
    QList<qint16> samples;
    qsizetype at = 12;
    while (at + 8 <= file.size()) {
        const QByteArray id = file.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(file.constData() + at + 4);
        if (id == "data") {
            const QByteArray data = file.mid(at + 8, size);
            for (qsizetype i = 0; i + 1 < data.size(); i += 2)
                samples << qFromLittleEndian<qint16>(data.constData() + i);
            break;
        }
        at += 8 + size + (size & 1);
    }
    return samples;
}

// Root mean square of each 10 ms window.
QList<double> window_loudness(const QList<qint16>& samples)
{
    QList<double> rms;
    for (qsizetype start = 0; start + kWindow <= samples.size(); start += kWindow) {
        double sum = 0;
        for (qsizetype i = start; i < start + kWindow; ++i)
            sum += double(samples[i]) * samples[i];
        rms << std::sqrt(sum / kWindow);
    }
    return rms;
}

// Runs of loud windows, as (first window, window count).
QList<QPair<int, int>> loud_runs(const QList<double>& rms, double threshold)
{
    QList<QPair<int, int>> runs;
    for (int i = 0; i < rms.size(); ++i) {
        if (rms[i] < threshold)
            continue;
        if (!runs.isEmpty() && runs.last().first + runs.last().second >= i - 2)  // bridge tiny dips
            runs.last().second = i - runs.last().first + 1;
        else
            runs.append({i, 1});
    }
    return runs;
}

// A PulseAudio server of its own with one null sink, reachable through a
// socket in a private runtime folder; stopped when destroyed.
class PulseServer {
public:
    // Empty when the server runs; otherwise why it could not be started.
    QString start()
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        if (program.isEmpty())
            return QStringLiteral("the pulseaudio program is not installed");
        if (QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty())
            return QStringLiteral("the parec program is not installed");
        if (!dir_.isValid())
            return QStringLiteral("no temporary folder for the server");
        const QString runtime = dir_.path() + QStringLiteral("/run");
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                           | QFileDevice::ExeOwner);
        socket_ = runtime + QStringLiteral("/native");

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        env.insert(QStringLiteral("HOME"), dir_.path());
        env.remove(QStringLiteral("PULSE_SERVER"));
        server_.setProcessEnvironment(env);
        server_.setProcessChannelMode(QProcess::MergedChannels);
        server_.start(program, {
            QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--system=false"),
            QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
            QStringLiteral("--disable-shm=yes"), QStringLiteral("--log-target=stderr"),
            QStringLiteral("--load=module-null-sink sink_name=") + kSink,
            QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") + socket_,
        });
        if (!server_.waitForStarted(20000))
            return QStringLiteral("pulseaudio could not be run: ") + server_.errorString();
        QElapsedTimer clock;
        clock.start();
        while (!QFileInfo::exists(socket_)) {
            if (server_.state() == QProcess::NotRunning || clock.elapsed() > 20000) {
                const QString output = QString::fromLocal8Bit(server_.readAll()).trimmed();
                return QStringLiteral("pulseaudio did not start a server: ") + output.right(400);
            }
            QTest::qWait(20);
        }
        return QString();
    }

    QString address() const { return QStringLiteral("unix:") + socket_; }

    ~PulseServer()
    {
        if (server_.state() != QProcess::NotRunning) {
            server_.terminate();
            if (!server_.waitForFinished(2000)) {
                server_.kill();
                server_.waitForFinished(2000);
            }
        }
    }

private:
    QTemporaryDir dir_;
    QString socket_;
    QProcess server_;
};

// Records the null sink's monitor as 16-bit mono samples at kRate.
class Recorder {
public:
    // Whether the recording runs: samples (silence at first) have come.
    bool start(const QString& server)
    {
        recorder_.start(QStandardPaths::findExecutable(QStringLiteral("parec")),
                        {QStringLiteral("--server=") + server, QStringLiteral("--device=") + kSink + ".monitor",
                         QStringLiteral("--format=s16le"), QStringLiteral("--channels=1"),
                         QStringLiteral("--rate=%1").arg(kRate), QStringLiteral("--latency-msec=20"),
                         QStringLiteral("--raw")});
        if (!recorder_.waitForStarted(20000))
            return false;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 20000 && recorder_.state() == QProcess::Running) {
            QTest::qWait(20);
            bytes_ += recorder_.readAllStandardOutput();
            if (bytes_.size() >= 2 * kWindow)
                return true;
        }
        return false;
    }

    // The samples recorded from now on.
    void restart_from_here()
    {
        recorder_.readAllStandardOutput();
        bytes_.clear();
    }

    void collect() { bytes_ += recorder_.readAllStandardOutput(); }

    // The samples recorded so far.
    QList<qint16> samples() const
    {
        QList<qint16> samples;
        for (qsizetype i = 0; i + 1 < bytes_.size(); i += 2)
            samples << qFromLittleEndian<qint16>(bytes_.constData() + i);
        return samples;
    }

    ~Recorder()
    {
        if (recorder_.state() != QProcess::NotRunning) {
            recorder_.kill();
            recorder_.waitForFinished(2000);
        }
    }

private:
    QProcess recorder_;
    QByteArray bytes_;
};

// Waits while the recording goes on.
void record_for(Recorder& recorder, int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) {
        QTest::qWait(10);
        recorder.collect();
    }
}

// Records until sound has come and the recording has then been silent for
// half a second (the sound has ended, however late the machine played it),
// or for at most half a minute. Returns the loudness of each 10 ms window.
QList<double> record_until_quiet(Recorder& recorder, double threshold)
{
    constexpr int kQuietWindows = 50;
    QElapsedTimer clock;
    clock.start();
    QList<double> rms;
    while (clock.elapsed() < 30000) {
        QTest::qWait(20);
        recorder.collect();
        rms = window_loudness(recorder.samples());
        qsizetype last_loud = rms.size() - 1;
        while (last_loud >= 0 && rms[last_loud] < threshold)
            --last_loud;
        if (last_loud >= 0 && rms.size() - 1 - last_loud >= kQuietWindows)
            break;
    }
    return rms;
}

// How many windows are at least that loud.
int loud_windows(const QList<double>& rms, double threshold)
{
    return int(std::count_if(rms.begin(), rms.end(), [&](double r) { return r >= threshold; }));
}

}  // namespace

class RealSoundTest : public QObject {
    Q_OBJECT

private slots:
    // One server for every test: the sound service connects to the default
    // server when it first plays, and keeps to it.
    void initTestCase()
    {
        why_not_ = server_.start();
        if (why_not_.isEmpty())
            qputenv("PULSE_SERVER", server_.address().toLocal8Bit());
    }

    void the_warning_sound_is_heard_once_per_play_and_never_queued()
    {
        if (!why_not_.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no PulseAudio server of its own could be started: ") + why_not_));
        Recorder recorder;
        if (!recorder.start(server_.address()))
            QSKIP("the null sink's monitor could not be recorded with parec");

        const QString notice = QStringLiteral(DEMO_CONTEST_DIR) + QStringLiteral("/sounds/notice.wav");
        QFile file(notice);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<double> file_rms = window_loudness(wave_samples(file.readAll()));
        QVERIFY(!file_rms.isEmpty());
        const double file_loudness = *std::max_element(file_rms.begin(), file_rms.end());
        const QList<QPair<int, int>> file_runs = loud_runs(file_rms, file_loudness / 4);
        QCOMPARE(file_runs.size(), 1);
        const int file_windows = loud_windows(file_rms, file_loudness / 4);  // how long the file sounds loud

        QTemporaryDir dir;
        const QString broken = dir.filePath(QStringLiteral("broken.wav"));
        QFile broken_file(broken);
        QVERIFY(broken_file.open(QIODevice::WriteOnly));
        broken_file.write("RIFF\x10\0\0\0WAVEjunkjunk", 20);
        broken_file.close();

        // A broken and a missing file are silent and return.
        QElapsedTimer clock;
        clock.start();
        platform::play_sound(broken);
        platform::play_sound(dir.filePath(QStringLiteral("missing.wav")));
        QVERIFY2(clock.elapsed() < 10000, "playing a broken or missing file hung");
        record_for(recorder, 300);

        // Played, then played again 50 ms later while it still sounds, and
        // once more after it has ended. The audio system may fall silent for
        // a moment (longer on a busy machine) and take up the sound again,
        // so the sound is measured by its loud windows, not by how long it
        // lasts. A machine that held up the second call until half of the
        // sound had gone by, held up the last call for as long as the sound
        // lasts, or fell silent inside the last sound measures again.
        const double threshold = file_loudness / 4;
        QString report;
        int first_windows = 0;    // loud windows of the first two calls
        int second_windows = 0;   // and of the last call
        int second_runs = 0;      // the last sound's loud stretches
        qint64 between = 0;       // ms between the first two calls
        int before_second = 0;    // the 10 ms windows of that time
        qint64 last_call = 0;     // how long the last call took
        double loudest = 0;
        for (int attempt = 1; attempt <= 3; ++attempt) {
            recorder.restart_from_here();
            clock.restart();
            platform::play_sound(notice);
            QTest::qWait(50);
            between = clock.elapsed();
            platform::play_sound(notice);
            const QList<double> first = record_until_quiet(recorder, threshold);

            recorder.restart_from_here();
            clock.restart();
            platform::play_sound(notice);
            last_call = clock.elapsed();
            const QList<double> second = record_until_quiet(recorder, threshold);

            first_windows = loud_windows(first, threshold);
            second_windows = loud_windows(second, threshold);
            second_runs = int(loud_runs(second, threshold).size());
            loudest = 0;
            for (const QList<double>* rms : {&first, &second})
                for (double r : *rms)
                    loudest = std::max(loudest, r);
            report = QStringLiteral("attempt %1: file loudness %2 over %3 windows; second call %4 ms after "
                                    "the first; loud windows %5, then %6 in %7 stretches; last call took "
                                    "%8 ms; loudest %9")
                         .arg(attempt).arg(file_loudness, 0, 'f', 0).arg(file_windows).arg(between)
                         .arg(first_windows).arg(second_windows).arg(second_runs).arg(last_call)
                         .arg(loudest, 0, 'f', 0);
            qInfo("%s", qPrintable(report));
            before_second = int((between + 9) / 10);
            if (2 * before_second < second_windows && second_runs == 1 && last_call < file_windows * 10)
                break;
        }

        // Sound of the file's loudness came out. The last call sounded the
        // file once: one stretch, no longer than the file (the audio system
        // may cut its fading end short). The first sound, played again
        // before half of it had sounded, was cut short and started again,
        // not queued behind itself: it sounded as long as the last one and
        // part of that again (however late the audio system took up the
        // second call), well short of twice. No call waits for the sound to
        // end.
        QVERIFY2(loudest > file_loudness * 0.5 && loudest < file_loudness * 1.5, qPrintable(report));
        QCOMPARE(second_runs, 1);
        QVERIFY2(second_windows >= file_windows * 2 / 3 && second_windows <= file_windows + 4, qPrintable(report));
        QVERIFY2(2 * before_second < second_windows, qPrintable(report));
        QVERIFY2(first_windows >= second_windows - 4 && first_windows <= 2 * second_windows - 5,
                 qPrintable(report));
        QVERIFY2(last_call < file_windows * 10, qPrintable(report));

        // Each file that exists was decoded once, however often it was played.
        QStringList sources;
        for (QSoundEffect* effect : qApp->findChildren<QSoundEffect*>())
            sources << effect->source().toLocalFile();
        sources.sort();
        QStringList expected{broken, notice};
        expected.sort();
        QCOMPARE(sources, expected);
    }

    // A sound file is decoded again once it has changed, and only then: a
    // broken file that is mended, or a file given new contents, plays what it
    // holds now at its next play.
    void a_changed_sound_file_is_decoded_again()
    {
        if (!why_not_.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no PulseAudio server of its own could be started: ") + why_not_));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("notice.wav"));
        const auto write = [&](const QByteArray& bytes) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(file.write(bytes), bytes.size());
        };
        // The effects made for the file: one, or none.
        const auto effect = [&]() -> QSoundEffect* {
            QSoundEffect* found = nullptr;
            for (QSoundEffect* e : qApp->findChildren<QSoundEffect*>()) {
                if (e->source().toLocalFile() == path) {
                    if (found)
                        return nullptr;
                    found = e;
                }
            }
            return found;
        };
        QFile notice(QStringLiteral(DEMO_CONTEST_DIR) + QStringLiteral("/sounds/notice.wav"));
        QVERIFY(notice.open(QIODevice::ReadOnly));
        const QByteArray sound = notice.readAll();

        write(QByteArray("RIFF\x10\0\0\0WAVEjunkjunk", 20));
        platform::play_sound(path);
        const QPointer<QSoundEffect> broken = effect();
        QVERIFY(broken);
        QTRY_COMPARE_WITH_TIMEOUT(broken->status(), QSoundEffect::Error, 20000);
        platform::play_sound(path);  // unchanged: not decoded again
        QCOMPARE(effect(), broken.data());

        write(sound);  // mended
        platform::play_sound(path);
        QVERIFY(broken.isNull());
        const QPointer<QSoundEffect> mended = effect();
        QVERIFY(mended);
        QTRY_COMPARE_WITH_TIMEOUT(mended->status(), QSoundEffect::Ready, 20000);
        platform::play_sound(path);
        QCOMPARE(effect(), mended.data());

        // The same size, written anew: another modification time.
        QByteArray other = sound;
        other[other.size() - 1] = char(other.back() ^ 1);
        write(other);
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadWrite));
        QVERIFY(written.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
        written.close();
        platform::play_sound(path);
        QVERIFY(mended.isNull());
        const QPointer<QSoundEffect> exchanged = effect();
        QVERIFY(exchanged);
        QTRY_COMPARE_WITH_TIMEOUT(exchanged->status(), QSoundEffect::Ready, 20000);

        // The same size, and the modification time put back as it was (as a
        // copy that keeps times makes it): the time of change tells. The
        // wait steps past a tick of the file system's clock.
        const QDateTime kept = QFileInfo(path).lastModified();
        QTest::qWait(30);
        write(sound);
        QFile copied(path);
        QVERIFY(copied.open(QIODevice::ReadWrite));
        QVERIFY(copied.setFileTime(kept, QFileDevice::FileModificationTime));
        copied.close();
        QCOMPARE(QFileInfo(path).lastModified(), kept);
        platform::play_sound(path);
        QVERIFY(exchanged.isNull());
        QVERIFY(effect());
        QTRY_COMPARE_WITH_TIMEOUT(effect()->status(), QSoundEffect::Ready, 20000);
    }

private:
    PulseServer server_;
    QString why_not_;
};

QTEST_MAIN(RealSoundTest)
#include "test_real_sound.moc"
