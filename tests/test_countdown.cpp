// The countdown: what each tick of 时钟1 shows on both time labels, which
// sound it plays and how it flashes, what the start and pause buttons do to
// the timer, and, once with the real timer and the real pause, that ticks
// and flashes keep time and are painted while they last.

#include "contest_fixture.h"

#include "console/contest_state.h"
#include "platform/button.h"
#include "platform/services.h"
#include "platform/timer.h"
#include "platform/transparent_label.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTest>

using console::state;
using testing::find;

namespace {

const QString kBank = QStringLiteral("\\data\\题库.txt");
const QString kTimeLabel = QStringLiteral("透明标签当前题目限时");
const QString kRightTimeLabel = QStringLiteral("右透明标签当前题目限时");

QString question(int number, int seconds)
{
    return QStringLiteral("%1#主观题#简答题#组#10#%2#问%1#答%1").arg(number).arg(seconds);
}

// A console on the answering screen whose current question, just drawn,
// has the given time limit.
struct Contest {
    explicit Contest(int limit, const QStringList& more = {})
    {
        folder.write_lines(kBank, QStringList{question(1, limit)} + more);
        console = std::make_unique<testing::Console>(folder);
        testing::click(w(), QStringLiteral("按钮5"));
        testing::pick_item(w(), QStringLiteral("列表框题组"), 0);
        folder.fakes().random_values = {1};
        testing::click(w(), QStringLiteral("按钮19"));
        folder.fakes().calls.clear();
    }

    QWidget* w() { return &console->window(); }
    platform::FakeServices& fakes() { return folder.fakes(); }
    platform::Timer* timer() { return find<platform::Timer>(w(), QStringLiteral("时钟1")); }
    platform::TransparentLabel* left() { return find<platform::TransparentLabel>(w(), kTimeLabel); }
    platform::TransparentLabel* right() { return find<platform::TransparentLabel>(w(), kRightTimeLabel); }

    // "<left text>|<right text> in <left colour>|<right colour>"
    QString labels()
    {
        return QStringLiteral("%1|%2 in %3|%4")
            .arg(left()->shown_text(), right()->shown_text())
            .arg(left()->text_colour())
            .arg(right()->text_colour());
    }

    testing::ContestFolder folder;
    std::unique_ptr<testing::Console> console;
};

// What one tick is expected to do, as the log below writes it.
QStringList quiet(int shown)
{
    return {QStringLiteral("tick: %1|%1 in 255|255, period 1000").arg(shown)};
}
QStringList warned(int shown)
{
    return {"sound notice.wav", QStringLiteral("pause 200: %1|%1 in 0|0").arg(shown),
            QStringLiteral("pause 200: %1|%1 in 255|255").arg(shown),
            QStringLiteral("tick: %1|%1 in 255|255, period 1000").arg(shown)};
}
QStringList stopped()
{
    return {"sound stop.wav", "tick: 0|0 in 255|255, period 0"};
}

}  // namespace

class CountdownTest : public QObject {
    Q_OBJECT

private slots:
    // Ticks sent one by one with the fakes: the labels, sounds, flashes and
    // the timer's period, tick by tick.
    void ticks_count_down_warn_and_stop_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<QStringList>("script");  // "tick", "start", "pause", "draw"
        QTest::addColumn<QStringList>("log");

        const QStringList ten_ticks(10, "tick");
        QTest::newRow("limit 10")
            << 10 << ten_ticks
            << quiet(9) + quiet(8) + quiet(7) + quiet(6) + warned(5) + warned(4) + warned(3)
                   + warned(2) + warned(1) + stopped();
        QTest::newRow("limit 3: two warnings, not five")
            << 3 << QStringList{"tick", "tick", "tick"} << warned(2) + warned(1) + stopped();
        QTest::newRow("limit 1: the stop sound only") << 1 << QStringList{"tick"} << stopped();
        QTest::newRow("limit 0: below zero without a sound")
            << 0 << QStringList{"tick", "tick", "tick", "pause"}
            << quiet(-1) + quiet(-2) + quiet(-3) + QStringList{"pause: -3|-3 in 255|255, period 0"};
        QTest::newRow("paused at 7 and started again")
            << 10 << QStringList{"tick", "tick", "tick", "pause", "pause", "start", "tick", "tick"}
            << quiet(9) + quiet(8) + quiet(7)
                   + QStringList{"pause: 7|7 in 255|255, period 0", "pause: 7|7 in 255|255, period 0",
                                 "start: 7|7 in 255|255, period 1000"}
                   + quiet(6) + warned(5);
        QTest::newRow("started twice") << 2 << QStringList{"start", "tick", "tick"}
                                       << QStringList{"start: 2|2 in 255|255, period 1000"} + warned(1)
                                              + stopped();
        QTest::newRow("a draw from the group's emptied pool leaves it running")
            << 10 << QStringList{"tick", "draw", "tick"}
            << quiet(9)
                   + QStringList{"reseed", "random 1 0 -> 1", "draw: 9|9 in 255|255, period 1000"}
                   + quiet(8);
    }
    void ticks_count_down_warn_and_stop()
    {
        QFETCH(int, limit);
        QFETCH(QStringList, script);
        QFETCH(QStringList, log);

        // A question of another group keeps the bank in play from running
        // empty, so that the draw button can be pressed on the drawn group.
        Contest t(limit, {QStringLiteral("2#主观题#简答题#别组#10#40#问2#答2")});
        QCOMPARE(t.labels(), QStringLiteral("%1|%1 in 255|255").arg(limit));
        QCOMPARE(t.timer()->period(), 0);
        testing::click(t.w(), QStringLiteral("按钮11"));
        QCOMPARE(t.timer()->period(), 1000);

        QStringList colours_at_pauses;
        t.fakes().on_pause = [&](int) { colours_at_pauses << t.labels(); };
        const QString sounds = t.folder.path("\\sounds\\");
        QStringList seen;
        for (const QString& step : script) {
            t.fakes().calls.clear();
            colours_at_pauses.clear();
            if (step == "tick") {
                emit t.timer()->tick();
            } else if (step == "draw") {
                // The point selection releases the draw button the emptied
                // pool had disabled.
                testing::click(t.w(), QStringLiteral("按钮2"));
                QVERIFY(find<platform::Button>(t.w(), QStringLiteral("按钮19"))->isEnabled());
                testing::click(t.w(), QStringLiteral("按钮19"));
            } else
                testing::click(t.w(), step == "start" ? QStringLiteral("按钮11") : QStringLiteral("按钮12"));
            for (const QString& call : t.fakes().calls) {
                if (call.startsWith("sound ")) {
                    QVERIFY2(call.startsWith("sound " + sounds), qPrintable(call));
                    seen << "sound " + call.mid(6 + sounds.size());
                } else if (call.startsWith("pause ")) {
                    seen << call + ": " + colours_at_pauses.takeFirst();
                } else {
                    seen << call;
                }
            }
            seen << QStringLiteral("%1: %2, period %3").arg(step, t.labels()).arg(t.timer()->period());
        }
        QCOMPARE(seen, log);
        QVERIFY(QFileInfo(t.folder.path("\\sounds\\notice.wav")).isFile());
    }

    // Whatever happens during a tick's flash (the operator's pause or a draw,
    // each possible once the flash hands control back), the tick runs to its
    // end and leaves both labels red, and no further tick comes.
    void a_tick_that_has_begun_ends_red_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("shown");

        QTest::newRow("pause pressed") << "按钮12" << "4";
        QTest::newRow("question drawn") << "按钮19" << "40";
    }
    void a_tick_that_has_begun_ends_red()
    {
        QFETCH(QString, button);
        QFETCH(QString, shown);

        Contest t(5, {question(2, 40)});
        testing::click(t.w(), QStringLiteral("按钮11"));
        bool pressed = false;
        t.fakes().on_pause = [&](int) {
            if (!pressed) {
                pressed = true;
                testing::click(t.w(), button);
            }
        };
        emit t.timer()->tick();
        QCOMPARE(t.fakes().pauses, (QList<int>{200, 200}));
        QCOMPARE(t.labels(), QStringLiteral("%1|%1 in 255|255").arg(shown));
        QCOMPARE(t.timer()->period(), 0);
    }

    // Another screen neither stops the countdown nor silences it.
    void the_countdown_runs_on_under_another_screen()
    {
        Contest t(6);
        testing::click(t.w(), QStringLiteral("按钮11"));
        testing::click(t.w(), QStringLiteral("按钮比赛封面"));
        QVERIFY(!find<platform::Button>(t.w(), QStringLiteral("按钮12"))->isEnabled());
        emit t.timer()->tick();
        QCOMPARE(t.timer()->period(), 1000);
        QCOMPARE(t.fakes().sounds, QStringList{t.folder.path("\\sounds\\notice.wav")});
        QCOMPARE(t.labels(), QStringLiteral("5|5 in 255|255"));
    }

    // The real sound service with a warning sound that is no sound and a
    // stop sound that is missing: silence, and the countdown as ever.
    void broken_or_missing_sounds_do_not_stop_the_countdown()
    {
        const platform::Services real = platform::services();
        Contest t(3);
        t.folder.write("\\sounds\\notice.wav", QByteArray("RIFF\x10\0\0\0WAVEjunkjunk", 20));
        t.folder.remove("\\sounds\\stop.wav");
        platform::services().sound = real.sound;
        testing::click(t.w(), QStringLiteral("按钮11"));
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < 3; ++i)
            emit t.timer()->tick();
        QVERIFY2(clock.elapsed() < 10000, "the ticks hung on the sounds");
        QCOMPARE(t.labels(), QStringLiteral("0|0 in 255|255"));
        QCOMPARE(t.timer()->period(), 0);
        QCOMPARE(t.fakes().pauses.size(), 4);
    }

    // The lowest integer does not wrap round when counted down.
    void a_count_at_the_lowest_integer_stays_there()
    {
        Contest t(0);
        state.time_left = INT_MIN;
        emit t.timer()->tick();
        QCOMPARE(state.time_left, INT_MIN);
        QCOMPARE(t.left()->shown_text(), QString::number(INT_MIN));
    }

    // A handler slower than the period: ticks never run inside one another,
    // the ones that fall due meanwhile are dropped rather than delivered in a
    // burst afterwards, and the rhythm stays that of the start. A tick the
    // machine holds up may be followed closely by the next one on time, but
    // never more ticks come than periods have passed.
    void slow_ticks_neither_overlap_nor_pile_up()
    {
        platform::use_real_services();
        platform::Timer timer;
        QElapsedTimer clock;
        QList<qint64> starts;
        int depth = 0;
        int deepest = 0;
        QObject::connect(&timer, &platform::Timer::tick, [&] {
            starts << clock.elapsed();
            deepest = std::max(deepest, ++depth);
            if (starts.size() <= 2)
                platform::pause_ms(130);  // over two periods
            --depth;
        });
        clock.start();
        timer.set_period(50);
        QTRY_VERIFY_WITH_TIMEOUT(starts.size() >= 12, 30000);
        timer.set_period(0);

        QCOMPARE(deepest, 1);
        QString report = QStringLiteral("ticks at");
        for (qint64 start : starts)
            report += QStringLiteral(" %1").arg(start);
        // The first two ticks each swallow the two that fall due during them.
        QVERIFY2(starts[1] >= 140 && starts[2] >= 290, qPrintable(report));
        // Never more ticks than periods: however late a tick, the next one is
        // due no sooner than it came, and each after that a period later (a
        // millisecond either way for the clocks' rounding).
        for (int i = 0; i < starts.size(); ++i)
            for (int j = i + 1; j < starts.size(); ++j)
                QVERIFY2(starts[j] - starts[i] >= (j - i - 1) * 50 - 2, qPrintable(report));
        // And on average they keep time, give or take what a busy machine
        // holds a tick up by.
        const double average = double(starts.last() - starts[2]) / double(starts.size() - 3);
        QVERIFY2(average < 3 * 50, qPrintable(report));
    }

    // The real timer and the real pause: a limit of 2 with a second press of
    // "开始计时" half-way through its first second. The warning comes one
    // second after the start (not a second after the second press), its two
    // colours are painted and stand 200 ms each, and the stop comes two
    // seconds after the start (not a second after the warning's flash).
    // Never sooner; later only by what a busy machine holds them up.
    void ticks_and_flashes_keep_time()
    {
        const platform::Services real = platform::services();
        Contest t(2);
        QVERIFY(QTest::qWaitForWindowExposed(t.w()));
        QElapsedTimer clock;

        struct Pause {
            qint64 start;
            qint64 end;
        };
        QList<Pause> pauses;
        QList<qint64> tick_ends;
        QList<QPair<qint64, int>> paints;  // when the left label was painted, in which colour

        struct RecordingPause final : platform::PauseService {
            platform::PauseService* real;
            QElapsedTimer* clock;
            QList<Pause>* pauses;
            void pause(int ms) override
            {
                const qint64 start = clock->elapsed();
                real->pause(ms);
                pauses->append({start, clock->elapsed()});
            }
        } recording_pause;
        recording_pause.real = real.pause;
        recording_pause.clock = &clock;
        recording_pause.pauses = &pauses;
        platform::services().pause = &recording_pause;
        struct PaintWatch final : QObject {
            QElapsedTimer* clock;
            QList<QPair<qint64, int>>* paints;
            bool eventFilter(QObject* watched, QEvent* event) override
            {
                if (event->type() == QEvent::Paint)
                    paints->append({clock->elapsed(),
                                    static_cast<platform::TransparentLabel*>(watched)->text_colour()});
                return false;
            }
        } watch;
        watch.clock = &clock;
        watch.paints = &paints;
        t.left()->installEventFilter(&watch);
        t.fakes().on_pause = nullptr;

        QObject::connect(t.timer(), &platform::Timer::tick, t.timer(), [&] {
            tick_ends << clock.elapsed();  // after the tick's handler: when it ended
        });
        clock.start();
        testing::click(t.w(), QStringLiteral("按钮11"));
        QTest::qWait(500);
        const qint64 second_press = clock.elapsed();
        testing::click(t.w(), QStringLiteral("按钮11"));
        QTRY_COMPARE_WITH_TIMEOUT(t.timer()->period(), 0, 30000);
        const qint64 stop = clock.elapsed();
        platform::services().pause = real.pause;

        const QString report =
            QStringLiteral("second press at %1 ms; ticks ended at %2 and %3 ms; pauses %4-%5, %6-%7 ms; "
                           "stop seen at %8 ms")
                .arg(second_press).arg(tick_ends.value(0)).arg(tick_ends.value(1))
                .arg(pauses.value(0).start).arg(pauses.value(0).end).arg(pauses.value(1).start)
                .arg(pauses.value(1).end).arg(stop);
        qInfo("%s", qPrintable(report));
        QCOMPARE(tick_ends.size(), 2);
        QCOMPARE(pauses.size(), 2);
        // The first tick one second after the start: before the second press
        // could have made it due (a timer never comes early).
        QVERIFY2(pauses[0].start >= 950 && pauses[0].start < second_press + 990, qPrintable(report));
        for (const Pause& p : pauses)
            QVERIFY2(p.end - p.start >= 195 && p.end - p.start <= 600, qPrintable(report));
        // The second tick, which stops the countdown, two seconds after the
        // start: before a rhythm started anew after the first tick's flash
        // could have made it due.
        QVERIFY2(tick_ends[1] >= 1950 && tick_ends[1] < pauses[1].end + 990, qPrintable(report));
        QCOMPARE(t.fakes().sounds, (QStringList{t.folder.path("\\sounds\\notice.wav"),
                                                t.folder.path("\\sounds\\stop.wav")}));
        QCOMPARE(t.labels(), QStringLiteral("0|0 in 255|255"));

        // Black was painted before the first pause ended and red before the
        // second one ended, each after the colour before it.
        const auto painted = [&](int colour, qint64 from, qint64 to) {
            for (const auto& [when, c] : paints)
                if (c == colour && when >= from && when <= to)
                    return true;
            return false;
        };
        QVERIFY(painted(0, pauses[0].start - 50, pauses[0].end));
        QVERIFY(painted(255, pauses[0].end, pauses[1].end));
    }
};

QTEST_MAIN(CountdownTest)
#include "test_countdown.moc"
