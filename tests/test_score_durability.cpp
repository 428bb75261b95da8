// A confirmed score is on the disk when its click returns, and the roster is
// never missing or half written: a console confirming scores in a loop is
// killed at random moments, and each time the roster must read whole, with
// the last score whose click had returned or the one being confirmed.

#include "contest_fixture.h"
#include "kill_child.h"

#include <QElapsedTimer>
#include <QTest>
#include <chrono>
#include <random>

using namespace testing;

namespace {

const QString kRoster = QStringLiteral("\\data\\选手.txt");

// The roster around the first player's score, which the child raises by 10
// at every confirm; every other byte must stay.
const QByteArray kBefore = gbk("1#先锋队#第一车间#01.jpg#");
const QByteArray kAfter = gbk("\r\n2#雄鹰队#第二车间#02.jpg#95\r\n3#启航队#质检部#03.jpg#-5");

QByteArray roster_with(int score)
{
    return kBefore + QByteArray::number(score) + kAfter;
}

// The score that a roster holds, or nothing when it is not the roster whole.
std::optional<int> score_in(const QByteArray& roster)
{
    if (!roster.startsWith(kBefore) || !roster.endsWith(kAfter))
        return std::nullopt;
    const QByteArray digits = roster.mid(kBefore.size(), roster.size() - kBefore.size() - kAfter.size());
    bool ok = false;
    const int score = digits.toInt(&ok);
    if (!ok || roster_with(score) != roster)
        return std::nullopt;
    return score;
}

}  // namespace

class ScoreDurabilityTest : public QObject {
    Q_OBJECT

private slots:
    void a_killed_console_leaves_every_returned_score_stored()
    {
        ContestFolder folder(false);
        folder.write(kRoster, roster_with(100));
        folder.write("\\data\\题库.txt", gbk("1#客观题#判断题#必答题#10#30#问#对"));

        const unsigned seed = std::random_device{}();
        qInfo("random seed %u", seed);
        std::mt19937 random(seed);
        // The kill comes this long at most after the child is ready: a few
        // confirms' time. On a machine so busy that no confirm has returned
        // after a round of kills, the child is given twice as long.
        int latest_us = 40000;
        bool confirmed = false;

        int stored = 100;
        int kills = 0;
        int caught_in_a_confirm = 0;
        QElapsedTimer clock;
        clock.start();
        // Enough kills to land inside writes many times, within a few seconds;
        // on a busy machine, until a confirm has returned.
        while (kills < 8 || (clock.elapsed() < 4000 && kills < 60) || (!confirmed && clock.elapsed() < 120000)) {
            if (kills > 0 && kills % 8 == 0 && !confirmed && latest_us < 2000000) {
                latest_us *= 2;
                qInfo("no confirm returned in %d kills: kills come up to %d ms after the start", kills,
                      latest_us / 1000);
            }
            QList<QByteArray> lines;
            kill_child_after(QStringLiteral(SCORING_KILL_CHILD), {folder.root()}, "ready " + QByteArray::number(stored),
                             20000, std::chrono::microseconds(std::uniform_int_distribution<int>(0, latest_us)(random)),
                             lines);
            if (QTest::currentTestFailed())
                return;
            ++kills;
            confirmed = confirmed || !lines.isEmpty();

            int returned = stored;
            for (const QByteArray& line : lines) {
                bool ok = false;
                const int score = line.toInt(&ok);
                QVERIFY2(ok, line.constData());
                QCOMPARE(score, returned + 10);
                returned = score;
            }

            const QByteArray roster = folder.read(kRoster);
            const std::optional<int> score = score_in(roster);
            QVERIFY2(score, roster.toHex().constData());
            // The last returned score, or the next one if the kill came after
            // its write but before its click returned.
            QVERIFY2(*score == returned || *score == returned + 10,
                     qPrintable(QStringLiteral("stored %1, last returned %2").arg(*score).arg(returned)));
            if (*score != returned)
                ++caught_in_a_confirm;
            stored = *score;
        }
        qInfo("%d kills in %lld ms; %d came between a write and its click's return; final score %d",
              kills, clock.elapsed(), caught_in_a_confirm, stored);
        QVERIFY(stored > 100);
    }
};

QTEST_GUILESS_MAIN(ScoreDurabilityTest)
#include "test_score_durability.moc"
