// Whatever the two lists of the scoring panel highlight is what the console
// works on: every change of the selection the operator makes, by any mouse
// button or key, runs the list's pick handler once, and nothing the operator
// does leaves a list without a selection.

#include "contest_fixture.h"

#include "console/contest_state.h"
#include "platform/list_box.h"

#include <QSignalSpy>
#include <QTest>
#include <functional>

using namespace testing;
using console::state;

namespace {

const QStringList kRoster{"1#甲队#一车间#01.jpg#100", "2#乙队#二车间#02.jpg#90",
                          "3#丙队#三车间#03.jpg#80",  "4#丁队#四车间#04.jpg#70",
                          "5#戊队#五车间#05.jpg#60",  "6#己队#六车间#06.jpg#50"};

// Six groups "A组" to "F组", two questions each, interleaved.
QStringList bank()
{
    QStringList lines;
    int id = 1;
    for (int round = 0; round < 2; ++round)
        for (char g = 'A'; g <= 'F'; ++g, ++id)
            lines << QStringLiteral("%1#客观题#单选题#%2组#10#30#问题%1#答案%1").arg(id).arg(QChar(g));
    return lines;
}

// What the operator does to a list; the position is that of the item aimed at.
using Action = std::function<void(platform::ListBox*, int selected)>;

QPoint centre_of(platform::ListBox* list, int position)
{
    list->scrollToItem(list->item(position));
    return list->visualItemRect(list->item(position)).center();
}

Action click_on(Qt::MouseButton button, int position, Qt::KeyboardModifiers mods = {})
{
    return [=](platform::ListBox* list, int) {
        QTest::mouseClick(list->viewport(), button, mods, centre_of(list, position));
    };
}

Action click_on_selected(Qt::MouseButton button, Qt::KeyboardModifiers mods = {})
{
    return [=](platform::ListBox* list, int selected) {
        QTest::mouseClick(list->viewport(), button, mods, centre_of(list, selected));
    };
}

Action key(Qt::Key k, Qt::KeyboardModifiers mods = {})
{
    return [=](platform::ListBox* list, int) {
        list->setFocus();
        QTest::keyClick(list, k, mods);
    };
}

Action typed(const QString& text)
{
    return [=](platform::ListBox* list, int) {
        list->setFocus();
        QTest::keyClicks(list, text);
    };
}

}  // namespace

Q_DECLARE_METATYPE(Action)

class ListAgreementTest : public QObject {
    Q_OBJECT

    // The table: what the operator does, starting with item 1 (0-based)
    // picked, the item it must leave highlighted and how often the handler
    // must have run.
    void interactions(const QString& letter_for_item_4)
    {
        QTest::addColumn<Action>("action");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("runs");
        QTest::newRow("left click") << click_on(Qt::LeftButton, 3) << 3 << 1;
        QTest::newRow("right click") << click_on(Qt::RightButton, 3) << 3 << 1;
        QTest::newRow("middle click") << click_on(Qt::MiddleButton, 3) << 3 << 1;
        QTest::newRow("left click, selected") << click_on_selected(Qt::LeftButton) << 1 << 1;
        QTest::newRow("right click, selected") << click_on_selected(Qt::RightButton) << 1 << 1;
        QTest::newRow("ctrl+click, selected")
            << click_on_selected(Qt::LeftButton, Qt::ControlModifier) << 1 << 1;
        QTest::newRow("ctrl+click, other") << click_on(Qt::LeftButton, 4, Qt::ControlModifier) << 4 << 1;
        QTest::newRow("shift+click, other") << click_on(Qt::LeftButton, 4, Qt::ShiftModifier) << 4 << 1;
        QTest::newRow("ctrl+space") << key(Qt::Key_Space, Qt::ControlModifier) << 1 << 0;
        QTest::newRow("space") << key(Qt::Key_Space) << 1 << 0;
        QTest::newRow("down") << key(Qt::Key_Down) << 2 << 1;
        QTest::newRow("up") << key(Qt::Key_Up) << 0 << 1;
        QTest::newRow("home") << key(Qt::Key_Home) << 0 << 1;
        QTest::newRow("end") << key(Qt::Key_End) << 5 << 1;
        QTest::newRow("page down") << key(Qt::Key_PageDown) << 5 << 1;
        QTest::newRow("page up") << key(Qt::Key_PageUp) << 0 << 1;
        QTest::newRow("typed letter") << typed(letter_for_item_4) << 4 << 1;
    }

    // Ctrl with a navigation key may move the toolkit's current item without
    // selecting it; the list must then keep highlighting what the console
    // works on, whatever it does.
    void ctrl_navigation_rows()
    {
        QTest::addColumn<Action>("action");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("runs");
        QTest::newRow("ctrl+down") << key(Qt::Key_Down, Qt::ControlModifier) << -1 << -1;
        QTest::newRow("ctrl+end") << key(Qt::Key_End, Qt::ControlModifier) << -1 << -1;
    }

private slots:
    void player_list_data()
    {
        interactions("5");
        ctrl_navigation_rows();
    }
    void player_list()
    {
        QFETCH(Action, action);
        QFETCH(int, expected);
        QFETCH(int, runs);
        ContestFolder folder;
        folder.write_lines("\\data\\选手.txt", kRoster);
        Console console(folder);
        auto& c = console.c();
        click(&console.window(), "按钮4");
        pick_item(&console.window(), "列表框选手", 1);
        QSignalSpy picks(c.列表框选手, &platform::ListBox::picked);

        action(c.列表框选手, 1);

        const int shown = c.列表框选手->selection();
        if (expected >= 0) {
            QCOMPARE(shown, expected);
            QCOMPARE(picks.count(), runs);
        } else {
            QVERIFY(picks.count() <= 1);
        }
        // The highlighted item is the current player, on both halves.
        QVERIFY(shown >= 0);
        QCOMPARE(state.current_player_index, shown + 1);
        const auto fields = kRoster[shown].split('#');
        QCOMPARE(c.透明标签选手姓名->shown_text(), fields[1]);
        QCOMPARE(c.右透明标签选手姓名->shown_text(), fields[1]);
        QCOMPARE(c.透明标签选手姓名1->shown_text(), fields[1]);
        QCOMPARE(c.右透明标签选手姓名1->shown_text(), fields[1]);
        QCOMPARE(c.编辑框分数->text(), fields[4]);
    }

    void group_list_data()
    {
        interactions("E");
        ctrl_navigation_rows();
    }
    void group_list()
    {
        QFETCH(Action, action);
        QFETCH(int, expected);
        QFETCH(int, runs);
        ContestFolder folder;
        folder.write_lines("\\data\\题库.txt", bank());
        Console console(folder);
        auto& c = console.c();
        click(&console.window(), "按钮5");
        QCOMPARE(c.列表框题组->item_count(), 6);
        pick_item(&console.window(), "列表框题组", 1);
        QSignalSpy picks(c.列表框题组, &platform::ListBox::picked);

        action(c.列表框题组, 1);

        const int shown = c.列表框题组->selection();
        if (expected >= 0) {
            QCOMPARE(shown, expected);
            QCOMPARE(picks.count(), runs);
        } else {
            QVERIFY(picks.count() <= 1);
        }
        // The highlighted group is the one the draw draws from.
        QVERIFY(shown >= 0);
        const QString group = QStringLiteral("%1组").arg(QChar('A' + shown));
        QCOMPARE(state.selected_group, gbk(group));
        QCOMPARE(state.draw_pool.size(), 2);
        for (const QByteArray& entry : state.draw_pool)
            QCOMPARE(entry.split('#').value(3), gbk(group));
    }

    // A refill the program makes keeps the position and runs no handler;
    // an operator's pick after a refill that selected nothing works as ever.
    void program_writes_run_no_handler()
    {
        ContestFolder folder;
        folder.write_lines("\\data\\选手.txt", kRoster);
        Console console(folder);
        auto& c = console.c();
        click(&console.window(), "按钮5");
        QSignalSpy player_picks(c.列表框选手, &platform::ListBox::picked);
        QSignalSpy group_picks(c.列表框题组, &platform::ListBox::picked);
        pick_item(&console.window(), "列表框题组", 2);
        click(&console.window(), "按钮5");  // refills the group list
        c.列表框选手->set_selection(4);
        QCOMPARE(group_picks.count(), 1);
        QCOMPARE(player_picks.count(), 0);
        QCOMPARE(c.列表框题组->selection(), 2);

        // Nothing selected, then a key: the operator's change is a pick.
        c.列表框选手->set_selection(-1);
        c.列表框选手->setFocus();
        QTest::keyClick(c.列表框选手, Qt::Key_Down);
        QVERIFY(c.列表框选手->selection() >= 0);
        QCOMPARE(player_picks.count(), 1);
        QCOMPARE(state.current_player_index, c.列表框选手->selection() + 1);
    }
};

QTEST_MAIN(ListAgreementTest)
#include "test_list_agreement.moc"
