// Broken contest folders, as operators assemble them by hand: the console
// starts on each, every operator action runs on it, and nothing crashes or
// hangs (run in the sanitizer build as well). How long each takes is the
// benchmark's business: `contest_bench limits` runs the same folders and
// actions against the operator's time limits.

#include "bad_folders.h"
#include "contest_fixture.h"
#include "operator_actions.h"

#include <QElapsedTimer>
#include <QTest>

using namespace testing;

namespace {

// Only a hang gets this long, even in the sanitizer build on a busy machine.
constexpr qint64 kActionLimitMs = 10000;
constexpr qint64 kStartLimitMs = 30000;

}  // namespace

class BadFoldersTest : public QObject {
    Q_OBJECT

private slots:
    void every_action_on_a_broken_folder_data()
    {
        QTest::addColumn<int>("damage");
        const auto damages = folder_damages();
        for (int i = 0; i < damages.size(); ++i)
            QTest::newRow(damages[i].name.toUtf8().constData()) << i;
    }
    void every_action_on_a_broken_folder()
    {
        QFETCH(int, damage);
        ContestFolder folder;
        folder_damages()[damage].apply(folder);

        QElapsedTimer clock;
        clock.start();
        Console console(folder);
        console.window().repaint();
        const qint64 start_ms = clock.elapsed();
        QVERIFY2(start_ms < kStartLimitMs, qPrintable(QStringLiteral("start-up took %1 ms").arg(start_ms)));

        QRandomGenerator random(quint32(damage) + 1);
        const auto& actions = operator_actions();
        for (int i : broken_folder_action_order(random)) {
            clock.restart();
            actions[i].run(console, random);
            console.window().repaint();
            const qint64 ms = clock.elapsed();
            QVERIFY2(ms < kActionLimitMs,
                     qPrintable(QStringLiteral("%1 took %2 ms").arg(actions[i].name).arg(ms)));
        }
    }
};

QTEST_MAIN(BadFoldersTest)
#include "test_bad_folders.moc"
