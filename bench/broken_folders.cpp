/*
 * Times the console on each damaged contest folder the tests build. For every damage a fresh
 * folder is made and damaged, a console is opened on it and painted once, then the test actions
 * run in an order drawn from a generator seeded by the damage's index. One clock times the
 * start-up and is restarted before each action. Over-limit lines collect in the returned list, and
 * a table row is printed per folder.
 */
#include "broken_folders.h"

#include "tests/bad_folders.h"
#include "tests/contest_fixture.h"
#include "tests/operator_actions.h"

#include <QElapsedTimer>
#include <cstdio>

namespace bench {

namespace {

void print(const QString& text)
{
    std::fputs(qUtf8Printable(text), stdout);
    std::fputc('\n', stdout);
    // Flushed at once, so each row shows as soon as its folder is done, before the next folder
    // starts.
    std::fflush(stdout);
}

double ms_since(const QElapsedTimer& clock)
{
    return clock.nsecsElapsed() / 1e6;
}

}  // namespace

QStringList run_broken_folders(double start_limit_ms, double action_limit_ms)
{
    const QList<testing::FolderDamage> damages = testing::folder_damages();
    const QList<testing::OperatorAction>& actions = testing::operator_actions();
    QStringList over;
    print(QStringLiteral("| folder | start-up ms | actions | slowest action | ms |"));
    print(QStringLiteral("|---|---:|---:|---|---:|"));
    for (int damage = 0; damage < damages.size(); ++damage) {
        const QString& name = damages[damage].name;
        testing::ContestFolder folder;
        damages[damage].apply(folder);

        QElapsedTimer clock;
        clock.start();
        testing::Console console(folder);
        // repaint() paints synchronously, so the start-up figure spans making the console up to
        // its first painted frame.
        console.window().repaint();
        const double start_ms = ms_since(clock);
        if (start_ms > start_limit_ms)
            over << QStringLiteral("%1: start-up took %2 ms").arg(name).arg(start_ms, 0, 'f', 1);

        // Seeded from the index, so a given folder gets the same action order on every run.
        QRandomGenerator random(quint32(damage) + 1);
        const QList<int> order = testing::broken_folder_action_order(random);
        // With an empty order no action runs, and the row shows an empty name and 0 ms.
        double slowest_ms = 0;
        QString slowest;
        for (int i : order) {
            clock.restart();
            actions[i].run(console, random);
            console.window().repaint();
            const double ms = ms_since(clock);
            if (ms > action_limit_ms)
                over << QStringLiteral("%1: %2 took %3 ms").arg(name, actions[i].name).arg(ms, 0, 'f', 1);
            if (ms > slowest_ms) {
                slowest_ms = ms;
                slowest = actions[i].name;
            }
        }
        print(QStringLiteral("| %1 | %2 | %3 | %4 | %5 |")
                  .arg(name)
                  .arg(start_ms, 0, 'f', 1)
                  .arg(order.size())
                  .arg(slowest)
                  .arg(slowest_ms, 0, 'f', 1));
    }
    return over;
}

}  // namespace bench
