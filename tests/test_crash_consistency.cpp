// Every data file reads whole, as its old or its new content, whenever the
// console dies: a console that confirms scores and saves the settings, the
// roster and the question bank in a loop is killed at random moments, a few
// hundred times, and each time every file must be whole, and every change
// whose click had returned must be in it.

#include "contest_fixture.h"
#include "kill_child.h"

#include <QElapsedTimer>
#include <QTest>
#include <chrono>
#include <random>

using namespace testing;

namespace {

const QString kSettings = QStringLiteral("\\data\\比赛信息.ini");
const QString kRoster = QStringLiteral("\\data\\选手.txt");
const QString kBank = QStringLiteral("\\data\\题库.txt");

QByteArray settings_with(int generation)
{
    return gbk_lines({"[比赛信息]", QStringLiteral("比赛名称=名称%1").arg(generation), "主办单位=工会",
                      "界面风格=默认", "[字号]", "主标题字号=40", "副标题字号=30", "比赛规则字号=20",
                      "问题字号=24", "答案字号=24", "柱下字号=14", "[柱宽]", "柱宽=50", "[风险题分值]",
                      "分值1=10", "分值2=20", "分值3=30", "[自定义按钮名称]", "自定义按钮1=甲",
                      "自定义按钮2=乙"})
           + "\r\n";
}

QByteArray roster_with(int score, int generation)
{
    return gbk_lines({QStringLiteral("1#先锋队#第一车间#01.jpg#%1").arg(score),
                      QStringLiteral("2#雄鹰队#二车间%1#02.jpg#95").arg(generation)});
}

QByteArray bank_with(int generation)
{
    return gbk(QStringLiteral("1#客观题#判断题#必答题#10#30#问%1#对").arg(generation));
}

// What is stored, as far as the child's finished clicks tell.
struct Stored {
    int score = 100;
    int settings = 0;
    int roster = 0;
    int bank = 0;
};

// The child's round: the click that follows a finished one.
enum class Step { score, settings, roster, bank };

Step next_step(Step step)
{
    return Step((int(step) + 1) % 4);
}

}  // namespace

class CrashConsistencyTest : public QObject {
    Q_OBJECT

private slots:
    void every_file_reads_whole_after_a_kill()
    {
        ContestFolder folder(false);
        folder.write(kSettings, settings_with(0));
        folder.write(kRoster, roster_with(100, 0));
        folder.write(kBank, bank_with(0));
        folder.write("\\data\\比赛规则.txt", gbk("规则"));

        const unsigned seed = std::random_device{}();
        qInfo("random seed %u", seed);
        std::mt19937 random(seed);
        // The kill comes this long at most after the child is ready: a few
        // rounds' time. On a machine so busy that no whole round has
        // returned after a stretch of kills, the child is given twice as long.
        int latest_us = 60000;
        bool whole_round = false;

        Stored stored;
        int kills = 0;
        int caught_in_a_write = 0;
        QElapsedTimer clock;
        clock.start();
        const qint64 budget_ms = qEnvironmentVariableIntValue("CRASH_TEST_SECONDS") > 0
                                     ? qEnvironmentVariableIntValue("CRASH_TEST_SECONDS") * 1000LL
                                     : 30000;
        while (kills < 40 || (kills < 300 && clock.elapsed() < budget_ms)
               || (!whole_round && clock.elapsed() < 4 * budget_ms)) {
            if (kills > 0 && kills % 20 == 0 && !whole_round && latest_us < 2000000) {
                latest_us *= 2;
                qInfo("no whole round returned in %d kills: kills come up to %d ms after the start", kills,
                      latest_us / 1000);
            }
            const int generation = std::max({stored.settings, stored.roster, stored.bank});
            QList<QByteArray> lines;
            kill_child_after(QStringLiteral(CRASH_LOOP_CHILD), {folder.root(), QString::number(generation)},
                             "ready " + QByteArray::number(stored.score), 30000,
                             std::chrono::microseconds(std::uniform_int_distribution<int>(0, latest_us)(random)),
                             lines);
            if (QTest::currentTestFailed())
                return;
            ++kills;
            whole_round = whole_round || lines.size() >= 4;

            // The clicks that returned, in the child's order.
            Stored returned = stored;
            Step step = Step::score;
            int round = generation + 1;
            for (const QByteArray& line : lines) {
                const QList<QByteArray> words = line.split(' ');
                QCOMPARE(words.size(), 2);
                const int value = words[1].toInt();
                switch (step) {
                case Step::score:
                    QCOMPARE(words[0], QByteArray("score"));
                    QCOMPARE(value, returned.score + 10);
                    returned.score = value;
                    break;
                case Step::settings:
                    QCOMPARE(words[0], QByteArray("settings"));
                    QCOMPARE(value, round);
                    returned.settings = value;
                    break;
                case Step::roster:
                    QCOMPARE(words[0], QByteArray("roster"));
                    QCOMPARE(value, round);
                    returned.roster = value;
                    break;
                case Step::bank:
                    QCOMPARE(words[0], QByteArray("bank"));
                    QCOMPARE(value, round);
                    returned.bank = value;
                    ++round;
                    break;
                }
                step = next_step(step);
            }

            // Each file holds what the returned clicks wrote, or what the
            // click under way when the child died was writing: whole.
            Stored now = returned;
            const QByteArray settings = folder.read(kSettings);
            const QByteArray roster = folder.read(kRoster);
            const QByteArray bank = folder.read(kBank);
            bool in_write = false;
            if (step == Step::score && roster == roster_with(returned.score + 10, returned.roster)) {
                now.score = returned.score + 10;
                in_write = true;
            } else if (step == Step::settings && settings == settings_with(round)) {
                now.settings = round;
                in_write = true;
            } else if (step == Step::roster && roster == roster_with(returned.score, round)) {
                now.roster = round;
                in_write = true;
            } else if (step == Step::bank && bank == bank_with(round)) {
                now.bank = round;
                in_write = true;
            }
            QVERIFY2(settings == settings_with(now.settings), settings.constData());
            QVERIFY2(roster == roster_with(now.score, now.roster), roster.constData());
            QVERIFY2(bank == bank_with(now.bank), bank.constData());
            caught_in_a_write += in_write;
            stored = now;
        }
        qInfo("%d kills in %lld ms; %d came between a write and its click's return; "
              "score %d, generations %d/%d/%d",
              kills, clock.elapsed(), caught_in_a_write, stored.score, stored.settings, stored.roster,
              stored.bank);
        QVERIFY(stored.score > 100 && stored.bank > 0);
    }
};

QTEST_GUILESS_MAIN(CrashConsistencyTest)
#include "test_crash_consistency.moc"
