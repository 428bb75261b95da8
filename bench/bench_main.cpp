// contest_bench: times the contest console at contest scale.
//
//   contest_bench [actions|startup|all|smoke|limits] [options]
//
//   actions   each operator action on a generated contest, through the real
//             widgets offscreen: handler plus the repaint it causes
//   startup   start-up to the first painted frame and peak memory, each in a
//             fresh process, beside a bare Qt window of the same size
//   all       both (the default)
//   smoke     both, once, on a small contest: checks that every action runs
//   limits    the operator's time limits: start-up and every action on each
//             broken folder of the tests, then both tables on the generated
//             contest (e.g. with --large); every action over 0.5 s and every
//             start-up over 2 s is a failure line, and the exit status 1
//
// Options:
//   --players N     players in the roster (1000)
//   --questions N   questions in the bank (20000)
//   --groups N      question groups (200)
//   --bank-mb N     a bank file of N MB instead (questions are added to fill it)
//   --large         10000 players and a 50 MB bank
//   --camera        6000x4000 pictures (skin, custom screens, photos)
//   --runs N        runs of each action and of each start-up (7)
//   --folder DIR    lay the contest out in DIR (default: a temporary folder)
//   --only TEXT     time only the actions whose name holds TEXT (e.g. for a profiler)
//   --pause MS      the operator's pause before each action, the console idle (200)

#include "broken_folders.h"
#include "console_driver.h"
#include "contest_layout.h"
#include "disk_flush.h"
#include "first_frame.h"
#include "operator_actions.h"

#include "console/contest_state.h"
#include "console/main_window.h"
#include "platform/fake_services.h"
#include "settings_panel/settings_panel.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

using bench::BenchFailure;

// What the operator waits for at most: an action, and the start-up to the
// first painted frame.
constexpr double kActionLimitMs = 500;
constexpr double kStartLimitMs = 2000;

struct Options {
    QString mode = QStringLiteral("all");
    bench::ContestSize size;
    int runs = 7;
    QString folder;
    QString only;
    // How long the console waits for the operator before each timed action:
    // a human's eye and hand go from one button to the next in no less.
    int pause_ms = 200;
};

void print(const QString& text)
{
    std::fputs(qUtf8Printable(text), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

[[noreturn]] void usage(const QString& problem)
{
    std::fprintf(stderr, "contest_bench: %s\n", qUtf8Printable(problem));
    std::fprintf(stderr,
                 "usage: contest_bench [actions|startup|all|smoke|limits] [--players N] [--questions N]\n"
                 "       [--groups N] [--bank-mb N] [--large] [--camera] [--runs N] [--folder DIR]\n"
                 "       [--only TEXT] [--pause MS]\n");
    std::exit(2);
}

Options parse(const QStringList& arguments)
{
    Options options;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments.at(i);
        const auto number = [&](int least) {
            bool ok = false;
            const int value = arguments.value(++i).toInt(&ok);
            if (!ok || value < least)
                usage(QStringLiteral("%1 wants a number of at least %2").arg(a).arg(least));
            return value;
        };
        if (a == QLatin1String("actions") || a == QLatin1String("startup")
            || a == QLatin1String("all") || a == QLatin1String("smoke") || a == QLatin1String("limits"))
            options.mode = a;
        else if (a == QLatin1String("--players"))
            options.size.players = number(2);
        else if (a == QLatin1String("--questions"))
            options.size.questions = number(2);
        else if (a == QLatin1String("--groups"))
            options.size.groups = number(2);
        else if (a == QLatin1String("--bank-mb"))
            options.size.bank_bytes = qint64(number(1)) * 1024 * 1024;
        else if (a == QLatin1String("--large")) {
            options.size.players = 10000;
            options.size.bank_bytes = qint64(50) * 1024 * 1024;
        } else if (a == QLatin1String("--camera"))
            options.size.camera_pictures = true;
        else if (a == QLatin1String("--runs"))
            options.runs = number(1);
        else if (a == QLatin1String("--folder"))
            options.folder = arguments.value(++i);
        else if (a == QLatin1String("--only"))
            options.only = arguments.value(++i);
        else if (a == QLatin1String("--pause"))
            options.pause_ms = number(0);
        else
            usage(QStringLiteral("unknown argument %1").arg(a));
    }
    if (options.mode == QLatin1String("smoke")) {
        options.size.players = std::min(options.size.players, 30);
        options.size.questions = std::min(options.size.questions, 300);
        options.size.groups = std::min(options.size.groups, 6);
        options.size.bank_bytes = 0;
        options.runs = 1;
        options.pause_ms = std::min(options.pause_ms, 20);
    }
    return options;
}

// ---- figures -----------------------------------------------------------------

double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
}

double worst(const QList<double>& values)
{
    return values.isEmpty() ? 0 : *std::max_element(values.begin(), values.end());
}

// The width a text takes in a terminal: wide (CJK) characters count twice.
int display_width(const QString& text)
{
    int width = 0;
    for (const QChar c : text)
        width += c.unicode() >= 0x1100 ? 2 : 1;
    return width;
}

QString padded(const QString& text, int width)
{
    return text + QString(std::max(0, width - display_width(text)), QLatin1Char(' '));
}

QString machine()
{
    QString cpu;
    QFile info(QStringLiteral("/proc/cpuinfo"));
    int cores = 0;
    if (info.open(QIODevice::ReadOnly))
        for (const QByteArray& line : info.readAll().split('\n')) {
            if (line.startsWith("model name") && cpu.isEmpty())
                cpu = QString::fromUtf8(line.mid(line.indexOf(':') + 1).trimmed());
            cores += line.startsWith("processor");
        }
    return QStringLiteral("%1, %2 cores; Qt %3, platform %4")
        .arg(cpu.isEmpty() ? QStringLiteral("unknown CPU") : cpu)
        .arg(cores)
        .arg(QString::fromLatin1(qVersion()))
        .arg(QGuiApplication::platformName());
}

// ---- operator actions ------------------------------------------------------

// With a limit, an action whose worst time (as the operator waits for it)
// is over it gets a line in `over`.
bool run_actions(const QString& folder, int runs, const QString& only, int pause_ms, double limit_ms,
                 QStringList& over)
{
    platform::FakeServices fakes(folder, folder);
    console::state = console::ContestState{};
    console::create_contest_lists();
    auto window = std::make_unique<console::MainWindow>(settings_panel::add_settings_panel);
    window->show();
    bench::ConsoleDriver driver(window.get());
    driver.fakes = &fakes;
    driver.idle(pause_ms);

    QList<bench::OperatorAction> actions = bench::operator_actions();
    actions.removeIf([&](const bench::OperatorAction& a) { return !a.name.contains(only); });
    // An action that flushes a file to the disk gets two rows: as the
    // operator waits for it, and without the time the disk took.
    const QString kFlushIncluded = QStringLiteral(", disk flush included");
    const QString kFlushLeftOut = QStringLiteral(", disk flush left out");
    int name_width = 6;
    for (const bench::OperatorAction& action : actions)
        name_width = std::max(name_width, display_width(action.name + kFlushIncluded));

    print(QStringLiteral("| %1 | median ms | worst ms | painted |").arg(padded(QStringLiteral("action"), name_width)));
    print(QStringLiteral("|-%1-|----------:|---------:|--------:|").arg(QString(name_width, QLatin1Char('-'))));
    const auto row = [&](const QString& name, const QList<double>& times, int painted) {
        print(QStringLiteral("| %1 | %2 | %3 | %4 |")
                  .arg(padded(name, name_width))
                  .arg(median(times), 9, 'f', 2)
                  .arg(worst(times), 8, 'f', 2)
                  .arg(painted, 7));
    };
    bool all_ran = true;
    for (const bench::OperatorAction& action : actions) {
        QList<double> times;
        QList<double> unflushed_times;  // the same, the disk's flushes taken out
        bool flushed = false;
        int painted = 0;
        QString problem;
        try {
            for (int run = 0; run < runs && problem.isEmpty(); ++run) {
                action.prepare(driver, run);
                driver.idle(pause_ms);
                const int paints_before = driver.paints();
                const bench::DiskFlushes flushes_before = bench::disk_flushes();
                QElapsedTimer timer;
                timer.start();
                action.act(driver, run);
                driver.settle();
                const double took = timer.nsecsElapsed() / 1e6;
                const bench::DiskFlushes flushes_after = bench::disk_flushes();
                times << took;
                unflushed_times << took - (flushes_after.ms - flushes_before.ms);
                flushed = flushed || flushes_after.count > flushes_before.count;
                painted = std::max(painted, driver.paints() - paints_before);
                problem = action.check(driver);
            }
        } catch (const BenchFailure& failure) {
            problem = failure.message;
        }
        if (!problem.isEmpty()) {
            all_ran = false;
            print(QStringLiteral("| %1 | FAILED: %2 |").arg(padded(action.name, name_width), problem));
            continue;
        }
        if (limit_ms > 0 && worst(times) > limit_ms)
            over << QStringLiteral("%1: worst %2 ms (median %3 ms)")
                        .arg(action.name)
                        .arg(worst(times), 0, 'f', 1)
                        .arg(median(times), 0, 'f', 1);
        if (!flushed) {
            row(action.name, times, painted);
            continue;
        }
        row(action.name + kFlushIncluded, times, painted);
        row(action.name + kFlushLeftOut, unflushed_times, painted);
    }
    window.reset();
    console::release_contest_state();
    return all_ran;
}

// ---- start-up --------------------------------------------------------------

struct StartFigures {
    QList<double> frame_ms;
    QList<double> peak_mib;
};

// Runs a start-up child once; false when it did not report.
bool run_child(const QString& program, const QString& folder, int settle_ms, StartFigures& figures,
               QString& problem)
{
    QProcess child;
    child.setWorkingDirectory(folder);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const qint64 started = bench::steady_now_ns();
    child.start(program, {QString::number(started), QString::number(settle_ms)});
    if (!child.waitForFinished(120000) || child.exitStatus() != QProcess::NormalExit
        || child.exitCode() != 0) {
        problem = QStringLiteral("%1 did not finish well").arg(program);
        return false;
    }
    static const QRegularExpression report(
        QStringLiteral("first_frame_ms=([0-9.]+) peak_kib=([0-9]+)"));
    const QRegularExpressionMatch m = report.match(QString::fromUtf8(child.readAllStandardOutput()));
    if (!m.hasMatch()) {
        problem = QStringLiteral("%1 reported nothing").arg(program);
        return false;
    }
    figures.frame_ms << m.captured(1).toDouble();
    figures.peak_mib << m.captured(2).toDouble() / 1024;
    return true;
}

// With a limit, each start-up of the console over it gets a line in `over`.
bool run_startup(const QString& folder, int runs, int settle_ms, double limit_ms, QStringList& over)
{
    const QString here = QCoreApplication::applicationDirPath();
    // The console reads the rules text from its own folder: it starts from
    // inside the contest folder, as a contest is run.
    const QString console_program = folder + QStringLiteral("/contest_bench_start");
    QFile::remove(console_program);
    if (!QFile::copy(here + QStringLiteral("/contest_bench_start"), console_program)) {
        print(QStringLiteral("cannot copy contest_bench_start into %1").arg(folder));
        return false;
    }
    const QString bare_program = here + QStringLiteral("/contest_bench_bare");

    StartFigures console_figures, bare_figures;
    QString problem;
    for (int run = 0; run < runs; ++run)
        if (!run_child(bare_program, folder, settle_ms, bare_figures, problem)
            || !run_child(console_program, folder, settle_ms, console_figures, problem)) {
            print(QStringLiteral("start-up: %1").arg(problem));
            return false;
        }
    QFile::remove(console_program);

    const auto row = [](const QString& what, const QList<double>& console, const QList<double>& bare) {
        const double ratio = median(bare) > 0 ? median(console) / median(bare) : 0;
        return QStringLiteral("| %1 | %2 (worst %3) | %4 (worst %5) | %6 |")
            .arg(what)
            .arg(median(console), 0, 'f', 1)
            .arg(worst(console), 0, 'f', 1)
            .arg(median(bare), 0, 'f', 1)
            .arg(worst(bare), 0, 'f', 1)
            .arg(ratio, 0, 'f', 2);
    };
    print(QStringLiteral("| median of %1 fresh processes | console | bare window | ratio |").arg(runs));
    print(QStringLiteral("|---|---:|---:|---:|"));
    print(row(QStringLiteral("start-up to the first painted frame, ms"), console_figures.frame_ms,
              bare_figures.frame_ms));
    print(row(QStringLiteral("peak memory (VmHWM), MiB"), console_figures.peak_mib,
              bare_figures.peak_mib));
    for (int run = 0; run < console_figures.frame_ms.size(); ++run)
        if (limit_ms > 0 && console_figures.frame_ms[run] > limit_ms)
            over << QStringLiteral("start-up to the first painted frame: %1 ms (run %2 of %3)")
                        .arg(console_figures.frame_ms[run], 0, 'f', 1)
                        .arg(run + 1)
                        .arg(runs);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const Options options = parse(QCoreApplication::arguments());

    std::unique_ptr<QTemporaryDir> temporary;
    QString folder = options.folder;
    if (folder.isEmpty()) {
        temporary = std::make_unique<QTemporaryDir>();  // named after the program
        if (!temporary->isValid())
            usage(QStringLiteral("no temporary folder"));
        folder = temporary->path();
    }
    folder = QFileInfo(folder).absoluteFilePath();
    bench::ContestSize size = options.size;
    if (QString problem = bench::lay_out_contest(folder, size, QStringLiteral(DEMO_CONTEST_DIR));
        !problem.isEmpty()) {
        std::fprintf(stderr, "contest_bench: %s\n", qUtf8Printable(problem));
        return 1;
    }
    print(QStringLiteral("Contest: %1").arg(bench::describe(folder, size)));
    print(QStringLiteral("Machine: %1").arg(machine()));

    bool ok = true;
    const bool smoke = options.mode == QLatin1String("smoke");
    const bool limits = options.mode == QLatin1String("limits");
    const double action_limit_ms = limits ? kActionLimitMs : 0;
    const double start_limit_ms = limits ? kStartLimitMs : 0;
    QStringList over;  // what took longer than the operator waits
    if (limits) {
        print(QStringLiteral("\nBroken folders (start-up: window made and painted; each action: handler plus repaint):\n"));
        over << bench::run_broken_folders(kStartLimitMs, kActionLimitMs);
        print(QStringLiteral("\nThe contest: %1").arg(bench::describe(folder, size)));
    }
    if (smoke || limits || options.mode == QLatin1String("actions") || options.mode == QLatin1String("all")) {
        print(QStringLiteral("\nOperator actions (handler plus repaint; %1 runs each, each after a pause of %2 ms):\n")
                  .arg(options.runs)
                  .arg(options.pause_ms));
        ok = run_actions(folder, options.runs, options.only, options.pause_ms, action_limit_ms, over) && ok;
    }
    if (smoke || limits || options.mode == QLatin1String("startup") || options.mode == QLatin1String("all")) {
        print(QStringLiteral("\nStart-up:\n"));
        ok = run_startup(folder, options.runs, smoke ? 0 : 300, start_limit_ms, over) && ok;
    }
    if (limits) {
        print(QStringLiteral("\nLimits: %1 ms for an action, %2 ms for a start-up.")
                  .arg(kActionLimitMs)
                  .arg(kStartLimitMs));
        for (const QString& line : over)
            print(QStringLiteral("FAILED: %1").arg(line));
        if (over.isEmpty())
            print(QStringLiteral("Everything within the limits."));
        ok = ok && over.isEmpty();
    }
    return ok ? 0 : 1;
}
