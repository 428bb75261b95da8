// The draw button and the answer button, driven through the real widgets
// with the recording fakes: what a draw shows on both halves, what it takes
// out of the pool and the bank in play, what it does without a group, and
// how the answer is shown, hidden and laid out.

#include "contest_fixture.h"

#include "console/contest_state.h"
#include "platform/button.h"
#include "platform/colour.h"
#include "platform/list_box.h"
#include "platform/picture_box.h"
#include "platform/timer.h"
#include "platform/transparent_label.h"
#include "platform/visibility.h"

#include <QElapsedTimer>
#include <QScreen>
#include <QTest>

using console::state;
using testing::find;
using testing::gbk;
using testing::gbk_texts;

namespace {

const QString kBank = QStringLiteral("\\data\\题库.txt");
const QString kGroupList = QStringLiteral("列表框题组");
const QString kDraw = QStringLiteral("按钮19");
const QString kAnswerButton = QStringLiteral("按钮18");

// Colours are compared as integers in the layout platform::bgr_from_colour returns. kRed is 255
// (low byte full) and kWhite is 0xFFFFFF; the flash test expects exactly these two values.
constexpr int kRed = 255;
constexpr int kWhite = 0xFFFFFF;

// A complete question line of eight fields.
QString question(const QString& number, const QString& group, const QString& points = "10",
                 const QString& seconds = "30", const QString& kind = "客观题")
{
    // Fields in order: number, kind, a fixed type 单选题, group, points, seconds, question text and
    // answer text. For example, question("1", "甲") gives "1#客观题#单选题#甲#10#30#问题1#答案1". The %5
    // placeholder puts the kind second even though it is the last argument.
    return QStringLiteral("%1#%5#单选题#%2#%3#%4#问题%1#答案%1")
        .arg(number, group, points, seconds, kind);
}

// The labels a draw writes, by left name, with the value each shows.
const QStringList kInfoLabels = {
    QStringLiteral("透明标签当前题目分值"), QStringLiteral("透明标签当前题目限时"),
    QStringLiteral("透明标签当前题目题组"), QStringLiteral("透明标签当前题目题型"),
};

QStringList both(const QString& left)
{
    // Each left control has a twin on the right half whose name is the left name prefixed with 右.
    return {left, QStringLiteral("右") + left};
}

platform::TransparentLabel* label(QWidget* w, const QString& name)
{
    return find<platform::TransparentLabel>(w, name);
}

bool shown(QWidget* w, const QString& name)
{
    return platform::visible_flag(find<QWidget>(w, name));
}

// A console on a contest whose bank holds the given lines, on the answering
// screen.
struct Contest {
    explicit Contest(const QStringList& bank)
    {
        // The bank is written before the console exists so the console loads it at start-up. The
        // 按钮5 click needs the window, so it comes after.
        folder.write_lines(kBank, bank);
        console = std::make_unique<testing::Console>(folder);
        testing::click(w(), QStringLiteral("按钮5"));
    }

    QWidget* w() { return &console->window(); }
    platform::FakeServices& fakes() { return folder.fakes(); }
    platform::Button* draw_button() { return find<platform::Button>(w(), kDraw); }
    platform::ListBox* groups() { return find<platform::ListBox>(w(), kGroupList); }
    platform::Timer* timer() { return find<platform::Timer>(w(), QStringLiteral("时钟1")); }

    // Presses the draw button with the random service handing out r.
    void draw(int r)
    {
        // The fake hands out the queued value at the next random call and logs the call as "random
        // lo hi -> r", where lo..hi is the range the draw asked for.
        fakes().random_values = {r};
        testing::click(w(), kDraw);
    }

    // Each pair's texts, left and right, as shown.
    QString texts(const QString& left)
    {
        // Joining with "|" lets one comparison cover both halves, e.g. "45|45".
        return label(w(), left)->shown_text() + "|" + label(w(), "右" + left)->shown_text();
    }

    testing::ContestFolder folder;
    std::unique_ptr<testing::Console> console;
};

// The current question as the state holds it, one value per line.
QStringList current_question()
{
    // The raw fields are compared as hex, so any byte difference shows up regardless of decoding.
    // The other values are decoded with from_gbk in the order number, kind, type, group, text,
    // answer; points and time_left are numbers.
    return {QString::fromLatin1(state.question_fields.join('#').toHex()),
            platform::from_gbk(state.question_number),
            platform::from_gbk(state.question_kind),
            platform::from_gbk(state.question_type),
            platform::from_gbk(state.question_group),
            QString::number(state.question_points),
            QString::number(state.time_left),
            platform::from_gbk(state.question_text),
            platform::from_gbk(state.answer_text)};
}

// The colour of a control's middle as it stands in the window's backing
// store, i.e. what the screen was last given, not what a fresh paint would
// give.
QColor colour_on_screen(QWidget* window, QWidget* control)
{
    // The centre is mapped to window coordinates, and a single pixel is grabbed from the window
    // system rather than rendered afresh. A failed grab gives an invalid QColor, which never
    // matches an expected colour.
    const QPoint at = control->mapTo(window, control->rect().center());
    const QImage shot = window->screen()->grabWindow(window->winId(), at.x(), at.y(), 1, 1).toImage();
    return shot.isNull() ? QColor() : shot.pixelColor(0, 0);
}

}  // namespace

class QuestionDrawTest : public QObject {
    Q_OBJECT

private slots:
    // --- The draw ------------------------------------------------------------

    void a_pool_of_one_is_drawn_shown_and_used_up()
    {
        // Each of the three lines sits in its own group, so picking row 1 gives a pool of one. Its
        // draw asks for a number in 1..1.
        Contest t({question("1", "甲"), "7#主观题#简答题#乙#15#45#说出三个#甲乙丙", question("3", "丙")});
        testing::pick_item(t.w(), kGroupList, 1);
        // The file is read before the draw so the bank on disk can be compared afterwards.
        const QByteArray file = t.folder.read(kBank);
        // Clearing the log drops the calls made while picking the group, leaving only the draw's.
        t.fakes().calls.clear();

        t.draw(1);

        QCOMPARE(t.fakes().calls, (QStringList{"reseed", "random 1 1 -> 1"}));
        QCOMPARE(current_question(),
                 (QStringList{QString::fromLatin1(gbk("7#主观题#简答题#乙#15#45#说出三个#甲乙丙").toHex()),
                              "7", "主观题", "简答题", "乙", "15", "45", "说出三个", "甲乙丙"}));
        QCOMPARE(t.texts("透明标签问题"), QStringLiteral("说出三个|说出三个"));
        QCOMPARE(t.texts("透明标签答案"), QStringLiteral("甲乙丙|甲乙丙"));
        QCOMPARE(t.texts("透明标签当前题目题型"), QStringLiteral("简答题|简答题"));
        QCOMPARE(t.texts("透明标签当前题目题组"), QStringLiteral("乙|乙"));
        QCOMPARE(t.texts("透明标签当前题目限时"), QStringLiteral("45|45"));
        QCOMPARE(t.texts("透明标签当前题目分值"), QStringLiteral("15|15"));
        // The question is shown, its answer hidden, on both halves.
        for (const QString& name : both("透明标签问题") + both(kInfoLabels[0]) + both(kInfoLabels[1])
                                       + both(kInfoLabels[2]) + both(kInfoLabels[3]))
            QVERIFY2(shown(t.w(), name), qPrintable(name));
        QVERIFY(!shown(t.w(), "图片框答案背景"));
        QVERIFY(!shown(t.w(), "右图片框答案背景"));

        QVERIFY(state.draw_pool.isEmpty());
        // Only the drawn line leaves the bank in play; the two other groups' lines stay in order.
        QCOMPARE(state.question_lines, gbk_texts({question("1", "甲"), question("3", "丙")}));
        QCOMPARE(t.folder.read(kBank), file);  // only the bank in memory changes
        // With the pool empty the button changes its caption and is disabled, and the countdown
        // timer stays stopped at period 0.
        QCOMPARE(t.draw_button()->text(), QStringLiteral("题已抽完"));
        QVERIFY(!t.draw_button()->isEnabled());
        QCOMPARE(t.timer()->period(), 0);
    }

    void a_group_of_three_is_drawn_out_in_the_random_order_data()
    {
        QTest::addColumn<QList<int>>("draws");        // r of each press
        QTest::addColumn<QStringList>("questions");   // the question shown after each

        // The pool shrinks by one per press, so r is taken from 1..3, then 1..2, then 1..1. For
        // "middle first": r=2 picks B from A,B,C; r=2 picks C from A,C; r=1 picks A.
        QTest::newRow("first each time") << QList<int>{1, 1, 1} << QStringList{"问题A", "问题B", "问题C"};
        QTest::newRow("last each time") << QList<int>{3, 2, 1} << QStringList{"问题C", "问题B", "问题A"};
        QTest::newRow("middle first") << QList<int>{2, 2, 1} << QStringList{"问题B", "问题C", "问题A"};
    }
    void a_group_of_three_is_drawn_out_in_the_random_order()
    {
        QFETCH(QList<int>, draws);
        QFETCH(QStringList, questions);

        // The other group's line between A and B shows that the pool holds only the picked group's
        // lines. It is also the one line left in the bank after three draws.
        const QStringList bank = {question("A", "组"), question("x", "别组"), question("B", "组"),
                                  question("C", "组")};
        Contest t(bank);
        testing::pick_item(t.w(), kGroupList, 0);

        for (int i = 0; i < 3; ++i) {
            t.fakes().calls.clear();
            t.draw(draws[i]);
            // Entry 0 is the reseed, so entry 1 is the draw's random call, whose upper bound is
            // the pool size before the draw.
            QCOMPARE(t.fakes().calls.value(1), QStringLiteral("random 1 %1 -> %2").arg(3 - i).arg(draws[i]));
            QCOMPARE(t.texts("透明标签问题"), questions[i] + "|" + questions[i]);
            QCOMPARE(state.draw_pool.size(), 2 - i);
            QCOMPARE(t.draw_button()->text(), i < 2 ? QStringLiteral("随机抽题") : QStringLiteral("题已抽完"));
            QCOMPARE(t.draw_button()->isEnabled(), i < 2);
        }
        QCOMPARE(state.question_lines, gbk_texts({question("x", "别组")}));

        // The lock released again: the press draws nothing and the button
        // stays used up.
        testing::click(t.w(), QStringLiteral("按钮2"));
        // The release re-enables the button but keeps the used-up caption.
        QVERIFY(t.draw_button()->isEnabled());
        QCOMPARE(t.draw_button()->text(), QStringLiteral("题已抽完"));
        const QStringList before = current_question();
        t.fakes().calls.clear();
        t.draw(1);
        // With an empty pool the fake is still asked for a number in 1..0. The value it returns
        // changes nothing: the current question, its labels and the bank stay as after the third
        // draw.
        QCOMPARE(t.fakes().calls, (QStringList{"reseed", "random 1 0 -> 1"}));
        QCOMPARE(current_question(), before);
        QCOMPARE(t.texts("透明标签问题"), questions[2] + "|" + questions[2]);
        QCOMPARE(state.question_lines, gbk_texts({question("x", "别组")}));
        QCOMPARE(t.draw_button()->text(), QStringLiteral("题已抽完"));
        QVERIFY(!t.draw_button()->isEnabled());
    }

    // With no group picked, or an item without text: visibility first, then
    // the message, then the flash with every colour on screen for its pause,
    // and nothing else.
    void without_a_group_the_operator_is_told_and_the_list_flashes_data()
    {
        QTest::addColumn<QStringList>("bank");
        QTest::addColumn<int>("pick");  // -1: none

        QTest::newRow("nothing picked") << QStringList{question("1", "G"), question("2", "H")} << -1;
        // Row 1 is the item with empty text. Its group holds two questions, so the outcome depends
        // on the item's text, not on the pool being empty.
        QTest::newRow("item without text")
            << QStringList{question("1", "G"), question("2", ""), question("3", "")} << 1;
    }
    void without_a_group_the_operator_is_told_and_the_list_flashes()
    {
        QFETCH(QStringList, bank);
        QFETCH(int, pick);

        Contest t(bank);
        // The window must be exposed, otherwise the pixel grabs in colour_on_screen read nothing
        // real.
        QVERIFY(QTest::qWaitForWindowExposed(t.w()));
        if (pick >= 0) {
            testing::pick_item(t.w(), kGroupList, pick);
            QCOMPARE(state.draw_pool.size(), 2);  // the empty group has questions
        }
        for (const QString& name : kInfoLabels + QStringList{"透明标签问题"})
            for (const QString& copy : both(name))
                label(t.w(), copy)->set_text(gbk("旧" + copy));
        find<QWidget>(t.w(), "图片框答案背景")->show();
        find<QWidget>(t.w(), "右图片框答案背景")->show();
        const QStringList question_before = current_question();
        const console::TextLines bank_before = state.question_lines;
        const console::TextLines pool_before = state.draw_pool;
        const QString caption = t.draw_button()->text();
        // A running countdown of 1000 ms must survive the refused draw.
        t.timer()->set_period(1000);

        QStringList seen;  // the list's colour at each pause: property and screen
        // Each fake pause records the list's colour property and the pixel actually on screen, so
        // a colour that was set but never painted would show up as a mismatch.
        t.fakes().on_pause = [&](int) {
            const QColor on_screen = colour_on_screen(t.w(), t.groups()->viewport());
            seen << QStringLiteral("%1 %2").arg(t.groups()->property("backgroundColour").toInt())
                        .arg(platform::bgr_from_colour(on_screen));
        };
        t.fakes().calls.clear();
        testing::click(t.w(), kDraw);

        // The random call still happens, with the pool's full size, before the refusal; after the
        // message come three 400 ms pauses.
        QCOMPARE(t.fakes().calls,
                 (QStringList{"reseed", QStringLiteral("random 1 %1 -> 1").arg(pool_before.size()),
                              "message 提示: 请先选择分组再抽题！", "pause 400", "pause 400", "pause 400"}));
        // Red, white, red: both the property and the screen hold each colour during its pause.
        QCOMPARE(seen, (QStringList{"255 255", "16777215 16777215", "255 255"}));
        QCOMPARE(t.groups()->background_colour(), kWhite);

        for (const QString& name : kInfoLabels + QStringList{"透明标签问题"})
            for (const QString& copy : both(name)) {
                QVERIFY2(shown(t.w(), copy), qPrintable(copy));
                QCOMPARE(label(t.w(), copy)->text(), gbk("旧" + copy));
            }
        QVERIFY(!shown(t.w(), "图片框答案背景"));
        QVERIFY(!shown(t.w(), "右图片框答案背景"));
        QCOMPARE(current_question(), question_before);
        QCOMPARE(state.question_lines, bank_before);
        QCOMPARE(state.draw_pool, pool_before);
        QCOMPARE(t.draw_button()->text(), caption);
        QVERIFY(t.draw_button()->isEnabled());
        QCOMPARE(t.timer()->period(), 1000);
        // After the timer is stopped, the list's last repaint must have put white back on screen.
        t.timer()->set_period(0);
        QCOMPARE(platform::bgr_from_colour(colour_on_screen(t.w(), t.groups()->viewport())), kWhite);
    }

    void points_and_time_limit_show_as_decimal_numbers_data()
    {
        QTest::addColumn<QString>("points");
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<QString>("shown_points");
        QTest::addColumn<QString>("shown_seconds");

        // Leading zeros are dropped, a minus sign is kept, and text without digits or an empty
        // field reads as 0.
        QTest::newRow("leading zeros") << "010" << "030" << "10" << "30";
        QTest::newRow("negative points") << "-5" << "60" << "-5" << "60";
        QTest::newRow("no digits") << "十分" << "" << "0" << "0";
    }
    void points_and_time_limit_show_as_decimal_numbers()
    {
        QFETCH(QString, points);
        QFETCH(QString, seconds);
        QFETCH(QString, shown_points);
        QFETCH(QString, shown_seconds);

        Contest t({question("1", "G", points, seconds)});
        testing::pick_item(t.w(), kGroupList, 0);
        t.draw(1);
        QCOMPARE(t.texts("透明标签当前题目分值"), shown_points + "|" + shown_points);
        QCOMPARE(t.texts("透明标签当前题目限时"), shown_seconds + "|" + shown_seconds);
        QCOMPARE(QString::number(state.question_points), shown_points);
        QCOMPARE(QString::number(state.time_left), shown_seconds);
    }

    // Two bank lines that share a number: the line the drawn question came
    // from leaves the bank, the other stays and can still be drawn.
    void of_two_lines_sharing_a_number_the_drawn_one_leaves_the_bank_data()
    {
        QTest::addColumn<int>("r");
        QTest::addColumn<QString>("drawn");
        QTest::addColumn<QString>("kept");

        QTest::newRow("the earlier line") << 1 << "问甲" << "问乙";
        QTest::newRow("the later line") << 2 << "问乙" << "问甲";
    }
    void of_two_lines_sharing_a_number_the_drawn_one_leaves_the_bank()
    {
        QFETCH(int, r);
        QFETCH(QString, drawn);
        QFETCH(QString, kept);

        // Both lines carry number 7 in group G, with another group's line between them, so the
        // draw has to remove the line it drew and not merely the first line numbered 7.
        const QString earlier = "7#客观题#单选题#G#10#30#问甲#答甲";
        const QString later = "7#客观题#判断题#G#20#40#问乙#答乙";
        const QString other = question("8", "H");
        Contest t({earlier, other, later});
        testing::pick_item(t.w(), kGroupList, 0);

        t.draw(r);
        QCOMPARE(t.texts("透明标签问题"), drawn + "|" + drawn);
        const QString kept_line = kept == "问甲" ? earlier : later;
        // For r=1 the bank keeps the other-group line then the later line; for r=2 it keeps the
        // earlier line then the other-group line. Bank order is preserved either way.
        QCOMPARE(state.question_lines, gbk_texts({kept == "问甲" ? earlier : other,
                                                  kept == "问甲" ? other : later}));

        // The group picked again: only the question not yet drawn comes back.
        testing::pick_item(t.w(), kGroupList, 0);
        QCOMPARE(state.draw_pool, gbk_texts({kept_line}));
        t.draw(1);
        QCOMPARE(t.texts("透明标签问题"), kept + "|" + kept);
        QCOMPARE(state.question_lines, gbk_texts({other}));
    }

    // Lines the bank should not hold (no number, an empty line, too few
    // fields) neither break the draw nor lose another question.
    void lines_without_a_number_do_not_break_the_draw_data()
    {
        QTest::addColumn<QStringList>("bank");
        QTest::addColumn<int>("r");
        QTest::addColumn<QStringList>("left");  // the bank in play after the draw
        QTest::addColumn<QString>("shown");

        const QString numbered = question("5", "G");
        // Pool of G: the numbered line, then the numberless one (the empty line has no group).
        // With r=2 the numberless line is drawn and removed, while the empty line, which also has
        // no number, stays.
        QTest::newRow("empty number drawn")
            << QStringList{"", numbered, "#客观题#单选题#G#10#30#无号#答"} << 2
            << QStringList{"", numbered} << "无号";
        QTest::newRow("numbered drawn beside empty lines")
            << QStringList{"", "#客观题#单选题#G#10#30#无号#答", numbered, ""} << 2
            << QStringList{"", "#客观题#单选题#G#10#30#无号#答", ""} << "问题5";
        // A four-field line in group G has no question text, so the labels show nothing. It still
        // leaves the bank.
        QTest::newRow("short line of the group drawn")
            << QStringList{numbered, "#客观题#单选题#G"} << 2 << QStringList{numbered} << "";
        QTest::newRow("line with more fields drawn")
            << QStringList{"9#客观题#单选题#G#10#30#问九#答#注", numbered} << 1
            << QStringList{numbered} << "问九";
    }
    void lines_without_a_number_do_not_break_the_draw()
    {
        QFETCH(QStringList, bank);
        QFETCH(int, r);
        QFETCH(QStringList, left);
        QFETCH(QString, shown);

        Contest t({question("0", "X")});
        // The bank is replaced in memory after start-up. The next 按钮5 click rebuilds the group
        // list from it, which is why G can be found below.
        state.question_lines = gbk_texts(bank);
        testing::click(t.w(), QStringLiteral("按钮5"));
        const int g = testing::item_texts(t.w(), kGroupList).indexOf("G");
        testing::pick_item(t.w(), kGroupList, g);

        t.draw(r);
        QCOMPARE(t.texts("透明标签问题"), shown + "|" + shown);
        QCOMPARE(state.question_lines, gbk_texts(left));
    }

    void a_draw_stops_a_running_countdown()
    {
        Contest t({question("1", "G", "10", "30"), question("2", "G", "20", "12")});
        testing::pick_item(t.w(), kGroupList, 0);
        t.draw(1);
        // 按钮11 starts the countdown at one tick per 1000 ms. 26 ticks bring 30 seconds down to 4.
        testing::click(t.w(), QStringLiteral("按钮11"));
        QCOMPARE(t.timer()->period(), 1000);
        for (int i = 0; i < 26; ++i)
            emit t.timer()->tick();
        QCOMPARE(t.texts("透明标签当前题目限时"), QStringLiteral("4|4"));

        // The second press draws the 12-second question. The timer stops, time_left and both
        // labels restart at 12, and both time labels end up red.
        t.draw(1);
        QCOMPARE(t.timer()->period(), 0);
        QCOMPARE(state.time_left, 12);
        QCOMPARE(t.texts("透明标签当前题目限时"), QStringLiteral("12|12"));
        QCOMPARE(label(t.w(), "透明标签当前题目限时")->text_colour(), kRed);
        QCOMPARE(label(t.w(), "右透明标签当前题目限时")->text_colour(), kRed);
    }

    // Draws from the end of a large bank's pool, the longest walks: each
    // takes out its one line. (How long a draw takes is contest_bench's
    // business; the bound here only catches a hang.)
    void draws_from_a_large_bank()
    {
        QStringList bank;
        // Odd numbers go to one group and even numbers to the other, so either group's pool holds
        // 10000 lines. r = 10000 - i is always the pool's last entry, since the pool loses one
        // line per draw.
        for (int i = 1; i <= 20000; ++i)
            bank << question(QString::number(i), i % 2 ? "单" : "双");
        Contest t(bank);
        testing::pick_item(t.w(), kGroupList, 0);
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < 10; ++i)
            t.draw(10000 - i);
        const qint64 each = clock.elapsed() / 10;
        qInfo("one draw from a bank of 20000 lines: %lld ms", each);
        QVERIFY(each < 10000);
        // Ten draws take exactly ten lines out of the 20000.
        QCOMPARE(state.question_lines.size(), 19990);
    }

    // --- The answer -----------------------------------------------------------

    void the_answer_is_laid_out_by_kind_and_toggled_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("horizontal");
        QTest::addColumn<int>("vertical");
        QTest::addColumn<bool>("wrap");

        // Only the exact kind 客观题 gives horizontal 1, vertical 0 and wrapping on. A trailing space
        // or an empty kind gives horizontal 0 and vertical 1, with wrapping left as found.
        QTest::newRow("objective") << "客观题" << 1 << 0 << true;
        QTest::newRow("subjective") << "主观题" << 0 << 1 << false;
        QTest::newRow("other text") << "客观题 " << 0 << 1 << false;
        QTest::newRow("empty kind") << "" << 0 << 1 << false;
    }
    void the_answer_is_laid_out_by_kind_and_toggled()
    {
        QFETCH(QString, kind);
        QFETCH(int, horizontal);
        QFETCH(int, vertical);
        QFETCH(bool, wrap);

        Contest t({question("1", "G", "10", "30", kind)});
        testing::pick_item(t.w(), kGroupList, 0);
        t.draw(1);
        // The stored kind keeps the trailing space, so the layout choice sees the text exactly as
        // written in the bank.
        QCOMPARE(state.question_kind, gbk(kind));
        for (const QString& name : both("透明标签答案")) {
            // The opposite layout, and wrapping off: the subjective layout
            // leaves wrapping as it finds it.
            label(t.w(), name)->set_horizontal_alignment(1 - horizontal);
            label(t.w(), name)->set_vertical_alignment(1 - vertical);
            label(t.w(), name)->set_word_wrap(false);
        }

        // The first press shows both backgrounds and answer labels; the second hides the
        // backgrounds while the question label stays visible.
        testing::click(t.w(), kAnswerButton);
        for (const QString& name : both("透明标签答案")) {
            QCOMPARE(label(t.w(), name)->horizontal_alignment(), horizontal);
            QCOMPARE(label(t.w(), name)->vertical_alignment(), vertical);
            QCOMPARE(label(t.w(), name)->word_wrap(), wrap);
        }
        QVERIFY(shown(t.w(), "图片框答案背景"));
        QVERIFY(shown(t.w(), "右图片框答案背景"));
        QVERIFY(find<QWidget>(t.w(), "透明标签答案")->isVisible());
        QVERIFY(find<QWidget>(t.w(), "右透明标签答案")->isVisible());

        testing::click(t.w(), kAnswerButton);
        QVERIFY(!shown(t.w(), "图片框答案背景"));
        QVERIFY(!shown(t.w(), "右图片框答案背景"));
        QVERIFY(find<QWidget>(t.w(), "透明标签问题")->isVisible());
    }

    void each_answer_background_flips_from_its_own_state()
    {
        Contest t({question("1", "G")});
        // Only the left background is shown beforehand. One press therefore hides it and shows the
        // right one.
        find<QWidget>(t.w(), "图片框答案背景")->show();
        testing::click(t.w(), kAnswerButton);
        QVERIFY(!shown(t.w(), "图片框答案背景"));
        QVERIFY(shown(t.w(), "右图片框答案背景"));
    }

    // Before any draw or refill the kind is empty: the second layout.
    void before_any_question_the_answer_takes_the_second_layout()
    {
        testing::ContestFolder folder;
        testing::Console console(folder);
        QWidget* w = &console.window();
        testing::click(w, QStringLiteral("按钮2"));
        QVERIFY(state.question_kind.isEmpty());
        testing::click(w, kAnswerButton);
        for (const QString& name : both("透明标签答案")) {
            QCOMPARE(label(w, name)->horizontal_alignment(), 0);
            QCOMPARE(label(w, name)->vertical_alignment(), 1);
            // Wrapping is on here because nothing in this console turned it off, and the second
            // layout leaves it as found.
            QVERIFY(label(w, name)->word_wrap());
        }
        QVERIFY(shown(w, "图片框答案背景"));
        QVERIFY(shown(w, "右图片框答案背景"));
    }
};

// QTEST_MAIN supplies main(). The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(QuestionDrawTest)
#include "test_question_draw.moc"
