// The question-group list and the draw pool: every group of the bank in
// memory listed once in order of first occurrence, the current question taken
// from the bank's last line at every refill, the remembered selection put
// back without building a pool, and the pool of the group the operator picks
// together with the draw button's caption and disabled flag.

#include "contest_fixture.h"

#include "console/contest_files.h"
#include "console/contest_state.h"
#include "console/question_groups.h"
#include "console/startup.h"
#include "platform/button.h"
#include "platform/list_box.h"
#include "platform/transparent_label.h"

#include <QSet>
#include <QSignalSpy>
#include <QTest>

using console::state;
using testing::gbk;
using testing::gbk_texts;

namespace {

// Each test builds a Console over a fresh ContestFolder, then checks the global console::state
// next to widgets it finds in the window by object name. It writes the bank file first, or it
// replaces state.question_lines after start-up, and sets the group list with a click on 按钮5.
// pick_item on the group list is what fills selected_group and draw_pool. Because state is one
// global, every check reads it right after the click or pick it follows. The last two tests call
// console::remove_duplicate_items on standalone ListBox objects, with no console at all.
const QString kBank = QStringLiteral("\\data\\题库.txt");
const QString kGroupList = QStringLiteral("列表框题组");
const QString kDrawButton = QStringLiteral("按钮19");

// A complete question line of eight fields.
QString question(int number, const QString& group, const QString& points = QStringLiteral("10"),
                 const QString& seconds = QStringLiteral("30"))
{
    // QString::arg fills every copy of the lowest placeholder, so the first arg puts the number
    // into all three %1 places. The second arg then fills %2, %3 and %4. For example, question(3,
    // "G") gives "3#客观题#单选题#G#10#30#问题3#答案3".
    return QStringLiteral("%1#客观题#单选题#%2#%3#%4#问题%1#答案%1")
        .arg(number)
        .arg(group, points, seconds);
}

// The lines of a contest file as bytes, cut at CR LF.
QList<QByteArray> file_lines(const QByteArray& bytes)
{
    QList<QByteArray> lines;
    // Empty bytes give no lines at all, not one empty line.
    if (bytes.isEmpty())
        return lines;
    qsizetype start = 0;
    for (;;) {
        const qsizetype end = bytes.indexOf("\r\n", start);
        // The text after the last separator becomes the final entry. So "a\r\nb" gives ["a", "b"],
        // and a trailing CR LF adds an empty last entry: "a\r\n" gives ["a", ""].
        if (end < 0) {
            lines << bytes.mid(start);
            return lines;
        }
        lines << bytes.mid(start, end - start);
        start = end + 2;
    }
}

// Returns field 4 (index 3) of a '#' line, or an empty array when the line has fewer than four
// fields.
QByteArray group_of(const QByteArray& line)
{
    const QList<QByteArray> fields = line.split('#');
    // Because QByteArray compares by content, this empty result equals an encoded empty group
    // name. Dropping the group "" therefore also drops short lines.
    return fields.size() >= 4 ? fields[3] : QByteArray();
}

platform::ListBox* group_list(QObject* root)
{
    return testing::find<platform::ListBox>(root, kGroupList);
}

platform::Button* draw_button(QObject* root)
{
    return testing::find<platform::Button>(root, kDrawButton);
}

// Collects the raw item bytes, so checks compare them with gbk-encoded expectations rather than
// with decoded text.
QList<QByteArray> list_items(platform::ListBox* list)
{
    QList<QByteArray> result;
    for (int i = 0; i < list->item_count(); ++i)
        result << list->item_text(i);
    return result;
}

// Removes every line of the given groups from the bank in memory.
void drop_groups_from_memory(const QStringList& groups)
{
    // Names are encoded so they match the raw bytes of field 4, and matching is exact: "组A" does
    // not drop "组A ". Only the bank in memory changes and the file stays as it was, which is why a
    // reload brings the lines back.
    const QList<QByteArray> gone = gbk_texts(groups);
    state.question_lines.removeIf(
        [&](const QByteArray& line) { return gone.contains(group_of(line)); });
}

// The labels of the answering screen that show a drawn question.
const QStringList kQuestionLabels = {
    QStringLiteral("透明标签当前题目分值"), QStringLiteral("透明标签当前题目限时"),
    QStringLiteral("透明标签当前题目题组"), QStringLiteral("透明标签当前题目题型"),
    QStringLiteral("透明标签问题"),         QStringLiteral("透明标签答案"),
};

}  // namespace

// Q_OBJECT lets QTest find each private slot and run it as a test function. A slot ending in _data
// adds the rows that the slot of the same name reads back with QFETCH, and the body runs once per
// row.
class QuestionGroupsTest : public QObject {
    Q_OBJECT

private slots:
    // Before any refill or pick, the list is empty with no selection, and the draw button keeps
    // its start-up caption 随机出题 and stays disabled. A pick later changes that caption to 随机抽题.
    void start_up_leaves_groups_and_pool_empty()
    {
        testing::ContestFolder folder;
        testing::Console console(folder);
        QWidget* w = &console.window();

        QCOMPARE(group_list(w)->item_count(), 0);
        QCOMPARE(group_list(w)->selection(), -1);
        QVERIFY(state.selected_group.isEmpty());
        QVERIFY(state.draw_pool.isEmpty());
        QCOMPARE(draw_button(w)->text(), QStringLiteral("随机出题"));
        QVERIFY(!draw_button(w)->isEnabled());
    }

    // --- The refill of the group list -------------------------------------

    void groups_are_listed_once_in_order_of_first_occurrence_data()
    {
        QTest::addColumn<QStringList>("groups");    // field 4 of each bank line
        QTest::addColumn<QStringList>("expected");  // the list's items

        QTest::newRow("repeats interleaved")
            << QStringList{"G1", "G2", "G1", "G3", "G2"} << QStringList{"G1", "G2", "G3"};
        QTest::newRow("blocks as in the demo bank")
            << QStringList{"必答题", "必答题", "抢答题", "抢答题", "风险题", "风险题"}
            << QStringList{"必答题", "抢答题", "风险题"};
        QTest::newRow("order of first occurrence, not sorted")
            << QStringList{"风险题", "必答题", "风险题", "抢答题"}
            << QStringList{"风险题", "必答题", "抢答题"};
        // Group texts are compared byte for byte, with no trimming and no case folding.
        QTest::newRow("trailing blank makes another group")
            << QStringList{"组A", "组A ", "组A", "组A "} << QStringList{"组A", "组A "};
        QTest::newRow("letter case makes another group")
            << QStringList{"g", "G", "g"} << QStringList{"g", "G"};
        QTest::newRow("one line") << QStringList{"唯一"} << QStringList{"唯一"};
        // A line whose field 4 is empty still adds an item, the empty text, in its first-seen
        // position.
        QTest::newRow("empty group text is a group of its own")
            << QStringList{"", "G", ""} << QStringList{"", "G"};
    }
    void groups_are_listed_once_in_order_of_first_occurrence()
    {
        QFETCH(QStringList, groups);
        QFETCH(QStringList, expected);

        testing::ContestFolder folder;
        QStringList bank;
        // Bank lines are numbered from 1 in the order given, so line i carries groups[i - 1].
        for (int i = 0; i < groups.size(); ++i)
            bank << question(i + 1, groups[i]);
        folder.write_lines(kBank, bank);
        testing::Console console(folder);
        QWidget* w = &console.window();

        // The click reads the bank that the Console loaded at start-up from the file written
        // above.
        testing::click(w, QStringLiteral("按钮5"));
        QCOMPARE(list_items(group_list(w)), gbk_texts(expected));
        // Nothing was selected before the refill, so nothing is selected after
        // it: the first item is only selected on the way.
        QCOMPARE(group_list(w)->selection(), -1);
        QVERIFY(state.selected_group.isEmpty());
        QVERIFY(state.draw_pool.isEmpty());

        // A second refill of the same bank gives the same list, not doubled.
        testing::click(w, QStringLiteral("按钮5"));
        QCOMPARE(list_items(group_list(w)), gbk_texts(expected));
    }

    // A folder with nothing written keeps its default bank. Later tests read it as 36 lines, in
    // three blocks of twelve.
    void the_demo_bank_gives_its_three_groups()
    {
        testing::ContestFolder folder;
        testing::Console console(folder);
        QWidget* w = &console.window();

        testing::click(w, QStringLiteral("按钮5"));
        QCOMPARE(testing::item_texts(w, kGroupList),
                 (QStringList{"必答题", "抢答题", "风险题"}));
    }

    void an_empty_bank_empties_the_list_and_keeps_the_current_question()
    {
        testing::ContestFolder folder;
        testing::Console console(folder);
        QWidget* w = &console.window();
        testing::click(w, QStringLiteral("按钮5"));
        QCOMPARE(group_list(w)->item_count(), 3);
        // Picking item 1 gives selected_group and draw_pool real values, so the check below can
        // show that an empty refill leaves them alone.
        testing::pick_item(w, kGroupList, 1);

        // The current question as a draw would have left it.
        state.question_fields = gbk_texts({"99", "主观题", "抢答", "抢答题", "7", "8", "问", "答"});
        state.question_number = gbk("99");
        state.question_kind = gbk("主观题");
        state.question_type = gbk("抢答");
        state.question_group = gbk("抢答题");
        state.question_points = 7;
        state.time_left = 8;
        state.question_text = gbk("问");
        state.answer_text = gbk("答");
        // Snapshots are taken after the pick, so they hold the pool that the pick built.
        const QByteArray group = state.selected_group;
        const QList<QByteArray> pool = state.draw_pool;

        // Only the bank in memory is cleared. The list then comes out empty, which shows the
        // refill reads state.question_lines and not the file.
        state.question_lines.clear();
        testing::click(w, QStringLiteral("按钮5"));

        QCOMPARE(group_list(w)->item_count(), 0);
        QCOMPARE(group_list(w)->selection(), -1);
        QCOMPARE(state.question_fields, gbk_texts({"99", "主观题", "抢答", "抢答题", "7", "8", "问", "答"}));
        QCOMPARE(state.question_number, gbk("99"));
        QCOMPARE(state.question_kind, gbk("主观题"));
        QCOMPARE(state.question_type, gbk("抢答"));
        QCOMPARE(state.question_group, gbk("抢答题"));
        QCOMPARE(state.question_points, 7);
        QCOMPARE(state.time_left, 8);
        QCOMPARE(state.question_text, gbk("问"));
        QCOMPARE(state.answer_text, gbk("答"));
        QCOMPARE(state.selected_group, group);
        QCOMPARE(state.draw_pool, pool);
    }

    void a_refill_takes_the_current_question_from_the_last_line_data()
    {
        QTest::addColumn<QString>("points");
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<int>("expected_points");
        QTest::addColumn<int>("expected_seconds");

        QTest::newRow("plain") << "20" << "45" << 20 << 45;
        // Numbers are read as decimal, so the leading zeros of "0100" give 100 and do not make it
        // an octal number.
        QTest::newRow("leading zeros") << "0100" << "060" << 100 << 60;
        QTest::newRow("negative and plus sign") << "-15" << "+9" << -15 << 9;
        QTest::newRow("leading blanks") << " 25" << "  40" << 25 << 40;
        // Parsing keeps the leading digits and stops at the first other character: "12abc" gives
        // 12, and "30秒" gives 30.
        QTest::newRow("digits then other text") << "12abc" << "30秒" << 12 << 30;
        QTest::newRow("empty") << "" << "" << 0 << 0;
        // Text with no leading digits gives 0, the same as empty text.
        QTest::newRow("no digits") << "abc" << "分" << 0 << 0;
    }
    void a_refill_takes_the_current_question_from_the_last_line()
    {
        QFETCH(QString, points);
        QFETCH(QString, seconds);
        QFETCH(int, expected_points);
        QFETCH(int, expected_seconds);

        testing::ContestFolder folder;
        // The last line is in a different group from the first line. So the values found can only
        // come from the bank's last line, not from the first line or from a group.
        const QString last = QStringLiteral("77#主观题#简答题#组乙#%1#%2#最后的问题#最后的答案")
                                 .arg(points, seconds);
        // The first line carries 5 and 15, which differ from every expected value in the table.
        folder.write_lines(kBank, {question(1, "组甲", "5", "15"), last});
        testing::Console console(folder);
        QWidget* w = &console.window();

        // Something else stands as the current question, as after a draw, and
        // the labels show something.
        state.question_kind = gbk("客观题");
        // The 1234 and 4321 markers would stay visible if the refill skipped a field.
        state.question_points = 1234;
        state.time_left = 4321;
        for (const QString& name : kQuestionLabels) {
            // Each label and its 右-named partner get marked texts, so any write by the refill
            // would change them.
            testing::find<platform::TransparentLabel>(w, name)->set_text(gbk("左" + name));
            testing::find<platform::TransparentLabel>(w, "右" + name)->set_text(gbk("右" + name));
        }

        testing::click(w, QStringLiteral("按钮5"));

        QCOMPARE(state.question_number, gbk("77"));
        QCOMPARE(state.question_kind, gbk("主观题"));
        QCOMPARE(state.question_type, gbk("简答题"));
        QCOMPARE(state.question_group, gbk("组乙"));
        QCOMPARE(state.question_points, expected_points);
        QCOMPARE(state.time_left, expected_seconds);
        QCOMPARE(state.question_text, gbk("最后的问题"));
        QCOMPARE(state.answer_text, gbk("最后的答案"));
        // question_fields holds all eight pieces of the split last line.
        QCOMPARE(state.question_fields, gbk_texts(last.split('#')));
        // No label is written by the refill.
        for (const QString& name : kQuestionLabels) {
            QCOMPARE(testing::find<platform::TransparentLabel>(w, name)->text(), gbk("左" + name));
            QCOMPARE(testing::find<platform::TransparentLabel>(w, "右" + name)->text(),
                     gbk("右" + name));
        }
    }

    void lines_with_more_than_eight_fields()
    {
        testing::ContestFolder folder;
        const QString first = QStringLiteral("1#客观题#单选题#G#10#30#问一#答一#备注#更多");
        const QString second = QStringLiteral("2#主观题#简答题#G#20#40#问二#答二#备注二");
        folder.write_lines(kBank, {first, second});
        testing::Console console(folder);
        QWidget* w = &console.window();

        // The last line has nine fields, so the refill takes its values from
        // "2#主观题#简答题#G#20#40#问二#答二#备注二".
        testing::click(w, QStringLiteral("按钮5"));
        // The scan reads field 8 as the answer, not the rest of the line.
        QCOMPARE(state.answer_text, gbk("答二"));
        QCOMPARE(state.question_points, 20);
        // question_fields keeps every split piece, 备注二 included, while answer_text takes only
        // field 8.
        QCOMPARE(state.question_fields, gbk_texts(second.split('#')));

        testing::pick_item(w, kGroupList, 0);
        // Pool entries are cut to their first eight fields: the first line loses 备注 and 更多, and
        // the second loses 备注二.
        QCOMPARE(state.draw_pool, gbk_texts({"1#客观题#单选题#G#10#30#问一#答一",
                                         "2#主观题#简答题#G#20#40#问二#答二"}));
    }

    // Lines with fewer than eight fields: missing fields read as empty, missing
    // numbers as 0, and a pool entry still has eight fields.
    void short_lines_do_not_break_refill_scan_or_pool_data()
    {
        QTest::addColumn<QStringList>("bank");
        QTest::addColumn<QStringList>("groups");
        QTest::addColumn<QStringList>("last_fields");  // fields 1..8 of the last line as read
        QTest::addColumn<int>("pick");
        QTest::addColumn<QStringList>("pool");

        QTest::newRow("two fields only")
            << QStringList{"1#2"} << QStringList{""}
            << QStringList{"1", "2", "", "", "0", "0", "", ""} << 0 << QStringList{"1#2######"};
        QTest::newRow("empty line after a full one")
            << QStringList{question(1, "G"), ""} << QStringList{"G", ""}
            << QStringList{"", "", "", "", "0", "0", "", ""} << 1 << QStringList{"#######"};
        QTest::newRow("four fields beside a full line of the same group")
            << QStringList{"1#客观题#单选题#G", question(2, "G", "15", "25")} << QStringList{"G"}
            << QStringList{"2", "客观题", "单选题", "G", "15", "25", "问题2", "答案2"} << 0
            << QStringList{"1#客观题#单选题#G####", question(2, "G", "15", "25")};
        QTest::newRow("five fields last")
            << QStringList{question(1, "G"), "3#主观题#简答题#H#35"} << QStringList{"G", "H"}
            << QStringList{"3", "主观题", "简答题", "H", "35", "0", "", ""} << 1
            << QStringList{"3#主观题#简答题#H#35###"};
    }
    void short_lines_do_not_break_refill_scan_or_pool()
    {
        QFETCH(QStringList, bank);
        QFETCH(QStringList, groups);
        QFETCH(QStringList, last_fields);
        QFETCH(int, pick);
        QFETCH(QStringList, pool);

        testing::ContestFolder folder;
        testing::Console console(folder);
        QWidget* w = &console.window();
        // The short lines go straight into memory after start-up, so the test does not depend on
        // how the file is loaded.
        state.question_lines = gbk_texts(bank);

        testing::click(w, QStringLiteral("按钮5"));
        QCOMPARE(list_items(group_list(w)), gbk_texts(groups));
        QCOMPARE(state.question_number, gbk(last_fields[0]));
        QCOMPARE(state.question_kind, gbk(last_fields[1]));
        QCOMPARE(state.question_type, gbk(last_fields[2]));
        QCOMPARE(state.question_group, gbk(last_fields[3]));
        QCOMPARE(state.question_points, last_fields[4].toInt());
        // QString::toInt gives 0 for empty text, which matches the 0 the refill stores for a
        // missing number.
        QCOMPARE(state.time_left, last_fields[5].toInt());
        QCOMPARE(state.question_text, gbk(last_fields[6]));
        QCOMPARE(state.answer_text, gbk(last_fields[7]));

        testing::pick_item(w, kGroupList, pick);
        QCOMPARE(state.selected_group, gbk(groups[pick]));
        QCOMPARE(state.draw_pool, gbk_texts(pool));
        // Even a pool of padded entries counts as a pool with questions, so the button is renamed
        // and enabled.
        QCOMPARE(draw_button(w)->text(), QStringLiteral("随机抽题"));
        QVERIFY(draw_button(w)->isEnabled());
    }

    // --- The operator's pick of a group -----------------------------------

    void picking_a_group_builds_its_pool_data()
    {
        QTest::addColumn<QStringList>("bank");
        QTest::addColumn<int>("pick");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QList<int>>("lines");  // 0-based bank lines in the pool

        const QStringList mixed = {question(1, "甲"), question(2, "乙"), question(3, "甲"),
                                   question(4, "丙"), question(5, "乙"), question(6, "甲")};
        QTest::newRow("first group, in bank order") << mixed << 0 << "甲" << QList<int>{0, 2, 5};
        QTest::newRow("middle group") << mixed << 1 << "乙" << QList<int>{1, 4};
        QTest::newRow("last group, one line") << mixed << 2 << "丙" << QList<int>{3};

        const QStringList blanks = {question(1, "组A"), question(2, "组A "), question(3, "组A"),
                                    question(4, " 组A")};
        QTest::newRow("exact group without the trailing blank")
            << blanks << 0 << "组A" << QList<int>{0, 2};
        QTest::newRow("exact group with the trailing blank")
            << blanks << 1 << "组A " << QList<int>{1};
        QTest::newRow("exact group with a leading blank")
            << blanks << 2 << " 组A" << QList<int>{3};

        const QStringList cases = {question(1, "abc"), question(2, "ABC"), question(3, "abc")};
        QTest::newRow("letter case counts") << cases << 1 << "ABC" << QList<int>{1};
    }
    void picking_a_group_builds_its_pool()
    {
        QFETCH(QStringList, bank);
        QFETCH(int, pick);
        QFETCH(QString, group);
        QFETCH(QList<int>, lines);

        testing::ContestFolder folder;
        folder.write_lines(kBank, bank);
        testing::Console console(folder);
        QWidget* w = &console.window();
        testing::click(w, QStringLiteral("按钮5"));

        testing::pick_item(w, kGroupList, pick);

        QStringList expected;
        // Every line here has exactly eight fields, so each pool entry equals its whole bank line.
        for (int i : lines)
            expected << bank[i];
        QCOMPARE(state.selected_group, gbk(group));
        QCOMPARE(state.draw_pool, gbk_texts(expected));
        QCOMPARE(draw_button(w)->text(), QStringLiteral("随机抽题"));
        QVERIFY(draw_button(w)->isEnabled());
        // The pick changes neither the bank nor the list.
        QCOMPARE(state.question_lines, gbk_texts(bank));
        QCOMPARE(group_list(w)->selection(), pick);
    }

    void picking_a_demo_group_gives_its_twelve_questions()
    {
        testing::ContestFolder folder;
        testing::Console console(folder);
        QWidget* w = &console.window();
        testing::click(w, QStringLiteral("按钮5"));

        // The file is read back and cut at CR LF. A trailing CR LF would add an empty 37th entry
        // and fail the count.
        const QList<QByteArray> bank = file_lines(folder.read(kBank));
        QCOMPARE(bank.size(), 36);
        testing::pick_item(w, kGroupList, 1);
        QCOMPARE(state.selected_group, gbk("抢答题"));
        QCOMPARE(state.draw_pool, bank.mid(12, 12));
    }

    // A pick rebuilds the pool from the bank as it stands in memory: drawn
    // lines stay away, a reload brings them back, and an exhausted group
    // turns the draw button into "题已抽完".
    void picking_again_rebuilds_from_the_bank_in_memory()
    {
        testing::ContestFolder folder;
        testing::Console console(folder);
        QWidget* w = &console.window();
        testing::click(w, QStringLiteral("按钮5"));
        const QList<QByteArray> bank = file_lines(folder.read(kBank));
        QList<QByteArray> group_lines = bank.mid(12, 12);

        testing::pick_item(w, kGroupList, 1);
        QCOMPARE(state.draw_pool, group_lines);

        // One question of the group leaves the bank in memory, as a draw does.
        state.question_lines.removeAll(bank[16]);
        state.draw_pool.removeAll(bank[16]);
        group_lines.removeAll(bank[16]);
        testing::pick_item(w, kGroupList, 1);
        QCOMPARE(state.draw_pool, group_lines);
        QCOMPARE(draw_button(w)->text(), QStringLiteral("随机抽题"));

        // Every line of the group gone: nothing left to draw.
        drop_groups_from_memory({"抢答题"});
        testing::pick_item(w, kGroupList, 1);
        // The name stays selected even when its pool comes out empty.
        QCOMPARE(state.selected_group, gbk("抢答题"));
        QVERIFY(state.draw_pool.isEmpty());
        QCOMPARE(draw_button(w)->text(), QStringLiteral("题已抽完"));
        QVERIFY(!draw_button(w)->isEnabled());

        // Another group still has its questions.
        testing::pick_item(w, kGroupList, 2);
        QCOMPARE(state.draw_pool, bank.mid(24, 12));
        QCOMPARE(draw_button(w)->text(), QStringLiteral("随机抽题"));
        QVERIFY(draw_button(w)->isEnabled());

        // Reloading the contest folder brings every line of the file back.
        console::load_contest_settings();
        testing::pick_item(w, kGroupList, 1);
        QCOMPARE(state.draw_pool, bank.mid(12, 12));
        QCOMPARE(draw_button(w)->text(), QStringLiteral("随机抽题"));
        QVERIFY(draw_button(w)->isEnabled());
    }

    // --- The refill after a pick ------------------------------------------

    void a_refill_restores_the_position_without_building_a_pool_data()
    {
        QTest::addColumn<int>("pick");
        QTest::addColumn<QStringList>("gone");       // groups removed from memory
        QTest::addColumn<QStringList>("items");      // the refilled list
        QTest::addColumn<int>("selection");          // -1: no item

        QTest::newRow("same bank") << 1 << QStringList{}
                                   << QStringList{"必答题", "抢答题", "风险题"} << 1;
        QTest::newRow("first item") << 0 << QStringList{}
                                    << QStringList{"必答题", "抢答题", "风险题"} << 0;
        // The selection comes back by index, not by text. With 必答题 gone, index 1 now holds 风险题,
        // yet selected_group keeps 抢答题.
        QTest::newRow("a group before it gone: position kept, another group there")
            << 1 << QStringList{"必答题"} << QStringList{"抢答题", "风险题"} << 1;
        QTest::newRow("the picked group itself gone")
            << 0 << QStringList{"必答题"} << QStringList{"抢答题", "风险题"} << 0;
        // The refilled list has two items, so index 2 does not exist and nothing is selected.
        QTest::newRow("position past the end selects nothing")
            << 2 << QStringList{"抢答题"} << QStringList{"必答题", "风险题"} << -1;
        QTest::newRow("every group gone") << 0 << QStringList{"必答题", "抢答题", "风险题"}
                                          << QStringList{} << -1;
    }
    void a_refill_restores_the_position_without_building_a_pool()
    {
        QFETCH(int, pick);
        QFETCH(QStringList, gone);
        QFETCH(QStringList, items);
        QFETCH(int, selection);

        testing::ContestFolder folder;
        testing::Console console(folder);
        QWidget* w = &console.window();
        testing::click(w, QStringLiteral("按钮5"));
        testing::pick_item(w, kGroupList, pick);
        // These snapshots of the pick's results must survive the refill unchanged.
        const QByteArray group = state.selected_group;
        const QList<QByteArray> pool = state.draw_pool;
        QVERIFY(!pool.isEmpty());

        drop_groups_from_memory(gone);
        // The spy is attached after the pick, so it counts only signals sent during the refill. A
        // count of zero shows that the restored selection did not go through the pick path.
        QSignalSpy picks(group_list(w), &platform::ListBox::picked);
        testing::click(w, QStringLiteral("按钮5"));

        QCOMPARE(list_items(group_list(w)), gbk_texts(items));
        QCOMPARE(group_list(w)->selection(), selection);
        QCOMPARE(picks.count(), 0);
        QCOMPARE(state.selected_group, group);
        QCOMPARE(state.draw_pool, pool);
    }

    void a_refill_leaves_the_draw_button_alone()
    {
        testing::ContestFolder folder;
        testing::Console console(folder);
        QWidget* w = &console.window();
        testing::click(w, QStringLiteral("按钮5"));
        // Picking 必答题, dropping its lines and picking it again leaves the button in its exhausted
        // state.
        testing::pick_item(w, kGroupList, 0);
        drop_groups_from_memory({"必答题"});
        testing::pick_item(w, kGroupList, 0);
        QCOMPARE(draw_button(w)->text(), QStringLiteral("题已抽完"));
        QVERIFY(!draw_button(w)->isEnabled());

        // Questions are left in the bank, yet the refill itself neither
        // enables the button nor renames it.
        console::refresh_group_list();
        QCOMPARE(draw_button(w)->text(), QStringLiteral("题已抽完"));
        QVERIFY(!draw_button(w)->isEnabled());

        // Nor does it when the bank is empty.
        testing::pick_item(w, kGroupList, 1);
        QCOMPARE(draw_button(w)->text(), QStringLiteral("随机抽题"));
        state.question_lines.clear();
        // With the bank emptied, the refill clears the list but leaves the caption and the enabled
        // flag as they were.
        console::refresh_group_list();
        QCOMPARE(draw_button(w)->text(), QStringLiteral("随机抽题"));
        QVERIFY(draw_button(w)->isEnabled());
    }

    // --- Removing repeated items ------------------------------------------

    void remove_duplicate_items_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("empty list") << QStringList{} << QStringList{};
        QTest::newRow("one item") << QStringList{"必答题"} << QStringList{"必答题"};
        QTest::newRow("identical items") << QStringList{"抢答题", "抢答题", "抢答题", "抢答题"}
                                         << QStringList{"抢答题"};
        QTest::newRow("no repeats keeps all") << QStringList{"c", "a", "b"}
                                              << QStringList{"c", "a", "b"};
        QTest::newRow("first of each stays, order kept")
            << QStringList{"a", "b", "a", "c", "b", "a", "d"} << QStringList{"a", "b", "c", "d"};
        QTest::newRow("repeats at the end") << QStringList{"a", "b", "b", "b"}
                                            << QStringList{"a", "b"};
        QTest::newRow("blanks and case make different texts")
            << QStringList{"组A", "组A ", "组a", "组A", "组A "} << QStringList{"组A", "组A ", "组a"};
        QTest::newRow("empty texts") << QStringList{"", "x", ""} << QStringList{"", "x"};
    }
    void remove_duplicate_items()
    {
        QFETCH(QStringList, items);
        QFETCH(QStringList, expected);

        // The list stands alone, with no console or state, so only remove_duplicate_items acts on
        // it.
        platform::ListBox list;
        for (const QString& item : items)
            list.add_item(gbk(item));
        console::remove_duplicate_items(&list);
        QCOMPARE(list_items(&list), gbk_texts(expected));
    }

    // Deleting the repeats leaves the items, the selection and the current
    // item as deleting them one at a time, first to last, does.
    void remove_duplicate_items_moves_the_selection_as_single_deletions_do_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("selected");  // -1: none

        const QStringList mixed{"a", "b", "a", "b", "a", "c", "c", "d", "a"};
        QTest::newRow("nothing selected") << mixed << -1;
        QTest::newRow("a first item selected") << mixed << 1;
        QTest::newRow("a lone repeat selected") << QStringList{"a", "b", "a", "c"} << 2;
        QTest::newRow("a repeat inside a run of repeats") << mixed << 3;
        QTest::newRow("a repeat with kept items after it") << mixed << 6;
        QTest::newRow("the last item, a repeat") << mixed << 8;
        QTest::newRow("repeats only after the selection") << QStringList{"a", "b", "c", "a", "b"} << 3;
        QTest::newRow("every item the same") << QStringList{"x", "x", "x", "x"} << 2;
    }
    void remove_duplicate_items_moves_the_selection_as_single_deletions_do()
    {
        QFETCH(QStringList, items);
        QFETCH(int, selected);

        // The two lists hold the same items and the same selection. One goes through
        // remove_duplicate_items, and the other through the reference deletions below.
        platform::ListBox list;
        platform::ListBox one_at_a_time;
        for (platform::ListBox* l : {&list, &one_at_a_time}) {
            for (const QString& item : items)
                l->add_item(gbk(item));
            l->set_selection(selected);
        }
        // The spy listens only on the list that goes through remove_duplicate_items.
        QSignalSpy picks(&list, &platform::ListBox::picked);

        console::remove_duplicate_items(&list);
        QSet<QByteArray> seen;
        // The count is taken before any deletion, so the loop runs once for each original item.
        const int count = one_at_a_time.item_count();
        int removed = 0;
        for (int i = 1; i <= count; ++i) {
            // p maps original position i - 1 to the item's present row after earlier deletions.
            // For a,b,a,c: at i = 3, p = 2 holds the repeated 'a', which is deleted and makes
            // removed 1. At i = 4, p = 2 now holds 'c'.
            const int p = i - 1 - removed;
            const QByteArray text = one_at_a_time.item_text(p);
            if (seen.contains(text)) {
                one_at_a_time.delete_item(p);
                ++removed;
            } else {
                seen.insert(text);
            }
        }

        QCOMPARE(list_items(&list), list_items(&one_at_a_time));
        QCOMPARE(list.selection(), one_at_a_time.selection());
        // The current row is checked on its own, next to the selection.
        QCOMPARE(list.currentRow(), one_at_a_time.currentRow());
        QCOMPARE(picks.count(), 0);
    }
};

// QTEST_MAIN supplies main, which creates the application and runs every test slot. The moc
// include then compiles the meta-object code for this class, since Q_OBJECT is declared in this
// source file.
QTEST_MAIN(QuestionGroupsTest)
#include "test_question_groups.moc"
