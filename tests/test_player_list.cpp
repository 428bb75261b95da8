// The player list on the scoring panel and the current player shown on
// both halves.

#include "contest_fixture.h"

#include "console/contest_state.h"
#include "console/player_list.h"
#include "platform/visibility.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

using namespace testing;
using console::state;

namespace {

// A console on a roster of the given lines, with the player list unlocked
// as the player overview leaves it.
struct RosterConsole {
    explicit RosterConsole(const QStringList& roster)
    {
        // The roster file is written before the Console is built, because the list is already
        // filled when the constructor returns (the first test reads it with no refresh). The click
        // on 按钮4 needs the window, so it comes last.
        folder.write_lines("\\data\\选手.txt", roster);
        console = std::make_unique<Console>(folder);
        click(&console->window(), "按钮4");
    }
    console::Controls& c() { return console->c(); }
    QWidget* window() { return &console->window(); }

    // Members are constructed in declaration order, so the folder exists before the console reads
    // it and is destroyed only after the console.
    ContestFolder folder;
    std::unique_ptr<Console> console;
};

// Three five-field lines. The pick tests rely on the third line having score 80 and photo 03.jpg,
// and on the second having score 90.
const QStringList kThree{"1#甲队#一车间#01.jpg#100", "2#乙队#二车间#02.jpg#90",
                         "3#丙队#三车间#03.jpg#80"};

}  // namespace

class PlayerListTest : public QObject {
    Q_OBJECT

private slots:
    // Each item is the number followed by 号, a space, the name, a space and the score followed by
    // 分, copied as stored. So "0100" and "-5" stay as written, and the padded name in "10# 丁
    // ##x.jpg#7" gives "10号  丁  7分" with its own spaces kept.
    void lists_every_line_in_roster_order()
    {
        RosterConsole t({"1#甲队#一车间#01.jpg#100", "2#乙队#二车间#02.jpg#0100",
                         "3#丙队#三车间#03.jpg#-5", "10# 丁 ##x.jpg#7"});
        QCOMPARE(item_texts(t.window(), "列表框选手"),
                 (QStringList{"1号 甲队 100分", "2号 乙队 0100分", "3号 丙队 -5分", "10号  丁  7分"}));
        QCOMPARE(state.player_count, 4);
    }

    void picking_a_player_shows_that_line_on_both_halves()
    {
        RosterConsole t(kThree);
        auto& c = t.c();
        // List rows count from 0 and the current player index counts from 1, so row 2 makes player
        // 3 current.
        pick_item(t.window(), "列表框选手", 2);
        QCOMPARE(state.current_player_index, 3);
        QCOMPARE(c.编辑框分数->text(), QStringLiteral("80"));
        for (auto* label : {c.透明标签选手姓名, c.右透明标签选手姓名, c.透明标签选手姓名1,
                            c.右透明标签选手姓名1})
            QCOMPARE(label->shown_text(), QStringLiteral("丙队"));
        for (auto* label : {c.透明标签选手单位, c.右透明标签选手单位})
            QCOMPARE(label->shown_text(), QStringLiteral("三车间"));
        for (auto* label : {c.透明标签选手得分, c.右透明标签选手得分, c.透明标签选手得分1,
                            c.右透明标签选手得分1})
            QCOMPARE(label->shown_text(), QStringLiteral("80"));
        QCOMPARE(c.透明标签选手序号->shown_text(), QStringLiteral("3"));
        QCOMPARE(c.右透明标签选手序号1->shown_text(), QStringLiteral("3号选手"));
        const QByteArray photo = t.folder.read("\\选手照片\\03.jpg");
        // A non-empty photo guards the two comparisons below against passing on two empty byte
        // arrays.
        QVERIFY(!photo.isEmpty());
        QCOMPARE(c.图片框选手照片->picture_bytes(), photo);
        QCOMPARE(c.右图片框选手照片->picture_bytes(), photo);
        // The list itself and the screen on top stay as they were.
        QCOMPARE(c.列表框选手->selection(), 2);
        QCOMPARE(top_child(c.右屏框), c.右图片框选手一览);
    }

    // Clicking the item that is already selected makes it current again,
    // e.g. after loading has reset the current player to the first line.
    void picking_the_selected_item_again_shows_it()
    {
        RosterConsole t(kThree);
        pick_item(t.window(), "列表框选手", 1);
        // Setting the index behind the list's back leaves the selection at row 1. The next pick of
        // that same row is therefore the only thing that can bring the index back to 2.
        state.current_player_index = 1;
        pick_item(t.window(), "列表框选手", 1);
        QCOMPARE(state.current_player_index, 2);
        QCOMPARE(t.c().透明标签选手姓名->shown_text(), QStringLiteral("乙队"));
    }

    void a_score_with_leading_zeros_is_listed_as_stored_and_shown_as_a_number()
    {
        // With one line the constructor already shows player 1. The item keeps the stored "0100"
        // while the edit box, the label and player_score read it as the number 100.
        RosterConsole t({"1#甲队#一车间#01.jpg#0100"});
        QCOMPARE(item_texts(t.window(), "列表框选手"), QStringList{"1号 甲队 0100分"});
        QCOMPARE(t.c().编辑框分数->text(), QStringLiteral("100"));
        QCOMPARE(t.c().右透明标签选手得分->shown_text(), QStringLiteral("100"));
        QCOMPARE(state.player_score, 100);
    }

    void a_refill_keeps_the_selected_position_without_a_pick()
    {
        RosterConsole t(kThree);
        auto& c = t.c();
        pick_item(t.window(), "列表框选手", 1);
        // The spy starts after the pick, so it counts only signals raised by the refills below.
        QSignalSpy picks(c.列表框选手, &platform::ListBox::picked);

        t.folder.write_lines("\\data\\选手.txt", {"1#甲队#一车间#01.jpg#100",
                                                   "2#乙队#二车间#02.jpg#95", "3#丙队#三车间#03.jpg#80",
                                                   "4#丁队#四车间#04.jpg#70"});
        // The refill rereads the file: row 1 now reads 95 and four players are counted. The
        // selection stays on row 1 without a picked signal, so the edit box still holds the 90
        // shown before.
        console::refresh_player_list();
        QCOMPARE(c.列表框选手->selection(), 1);
        QCOMPARE(item_texts(t.window(), "列表框选手").at(1), QStringLiteral("2号 乙队 95分"));
        QCOMPARE(state.player_count, 4);
        QCOMPARE(picks.count(), 0);
        // The labels and the current player stay until the player is shown again.
        QCOMPARE(c.编辑框分数->text(), QStringLiteral("90"));
        QCOMPARE(state.current_player_index, 2);

        // A shorter roster: the remembered position lies past the end.
        pick_item(t.window(), "列表框选手", 3);
        picks.clear();
        t.folder.write_lines("\\data\\选手.txt", kThree.mid(0, 2));
        console::refresh_player_list();
        QCOMPARE(c.列表框选手->selection(), -1);
        QCOMPARE(picks.count(), 0);
        QCOMPARE(state.current_player_index, 4);
    }

    void a_refill_with_nothing_selected_selects_nothing()
    {
        RosterConsole t(kThree);
        auto& c = t.c();
        // With nothing selected before the refill, the three items come back and the selection
        // stays at -1.
        c.列表框选手->set_selection(-1);
        console::refresh_player_list();
        QCOMPARE(c.列表框选手->selection(), -1);
        QCOMPARE(c.列表框选手->item_count(), 3);
    }

    void a_changed_line_is_shown_anew_at_the_next_show()
    {
        RosterConsole t(kThree);
        auto& c = t.c();
        t.folder.write_lines("\\data\\选手.txt",
                             {"1#甲队改名#新车间#02.jpg#123", kThree.at(1), kThree.at(2)});
        // Writing the file alone changes nothing on screen; the label keeps the name loaded at
        // start-up.
        QCOMPARE(c.透明标签选手姓名->shown_text(), QStringLiteral("甲队"));
        console::show_current_player();
        QCOMPARE(c.透明标签选手姓名->shown_text(), QStringLiteral("甲队改名"));
        QCOMPARE(c.右透明标签选手单位->shown_text(), QStringLiteral("新车间"));
        QCOMPARE(c.编辑框分数->text(), QStringLiteral("123"));
        QCOMPARE(c.图片框选手照片->picture_bytes(), t.folder.read("\\选手照片\\02.jpg"));
        // The list shows the old line until it is refilled.
        QCOMPARE(item_texts(t.window(), "列表框选手").at(0), QStringLiteral("1号 甲队 100分"));
    }

    void picking_hides_the_question_and_the_answer_on_both_halves()
    {
        RosterConsole t(kThree);
        auto& c = t.c();
        // 按钮5 brings up the answering screen. The question labels and answer backgrounds are then
        // shown by hand, so the pick has something to hide.
        click(t.window(), "按钮5");
        for (QWidget* w : std::initializer_list<QWidget*>{c.透明标签问题, c.右透明标签问题,
                                                          c.图片框答案背景, c.右图片框答案背景})
            w->show();
        pick_item(t.window(), "列表框选手", 1);
        for (QWidget* w : std::initializer_list<QWidget*>{c.透明标签问题, c.右透明标签问题,
                                                          c.图片框答案背景, c.右图片框答案背景})
            QVERIFY2(!platform::visible_flag(w), qPrintable(w->objectName()));
        // The answering screen stays on top of the monitor frame, and its name label follows the
        // pick.
        QCOMPARE(top_child(c.监视外形框), c.图片框答题界面);
        QCOMPARE(c.透明标签选手姓名1->shown_text(), QStringLiteral("乙队"));
    }

    void showing_a_player_leaves_the_score_plates_alone()
    {
        RosterConsole t(kThree);
        auto& c = t.c();
        // The plates start hidden. A pick leaves both hidden while the score label is still
        // updated.
        QVERIFY(!platform::visible_flag(c.图片框分数底图));
        pick_item(t.window(), "列表框选手", 2);
        QVERIFY(!platform::visible_flag(c.图片框分数底图));
        QVERIFY(!platform::visible_flag(c.右图片框分数底图));
        QCOMPARE(c.右透明标签选手得分->shown_text(), QStringLiteral("80"));
    }

    void short_lines_and_missing_photos_do_not_break_the_display()
    {
        // "1#甲队" has two fields and "" has none, so missing fields read as empty: an empty score
        // lists as "分" and an empty number as "号". The stored "x" is listed as written but shown
        // as score 0, and a missing photo file gives a null picture.
        RosterConsole t({"1#甲队", "", "3#丙队#三车间#nothere.jpg#x"});
        auto& c = t.c();
        QCOMPARE(item_texts(t.window(), "列表框选手"),
                 (QStringList{"1号 甲队 分", "号  分", "3号 丙队 x分"}));
        QCOMPARE(c.透明标签选手姓名->shown_text(), QStringLiteral("甲队"));
        QCOMPARE(c.透明标签选手单位->shown_text(), QString());
        QCOMPARE(c.编辑框分数->text(), QStringLiteral("0"));
        QVERIFY(c.图片框选手照片->picture().isNull());

        pick_item(t.window(), "列表框选手", 2);
        QCOMPARE(c.透明标签选手单位->shown_text(), QStringLiteral("三车间"));
        QCOMPARE(c.编辑框分数->text(), QStringLiteral("0"));
        QVERIFY(c.右图片框选手照片->picture_bytes().isEmpty());
    }

    // The roster lost lines while a later player was current.
    void a_current_player_past_the_end_shows_no_player()
    {
        RosterConsole t(kThree);
        auto& c = t.c();
        // Player 3 is current when the roster shrinks to one line. The next show counts one
        // player, finds no line for index 3, and shows empty fields: score 0, no name, and the
        // number label reduced to its suffix.
        pick_item(t.window(), "列表框选手", 2);
        t.folder.write_lines("\\data\\选手.txt", kThree.mid(0, 1));
        console::show_current_player();
        QCOMPARE(state.player_count, 1);
        QCOMPARE(state.player_score, 0);
        QCOMPARE(c.编辑框分数->text(), QStringLiteral("0"));
        QCOMPARE(c.透明标签选手姓名->shown_text(), QString());
        QCOMPARE(c.右透明标签选手序号1->shown_text(), QStringLiteral("号选手"));
        QVERIFY(c.图片框选手照片->picture().isNull());
    }

    void a_locked_list_cannot_be_picked()
    {
        // No RosterConsole here, so 按钮4 is never clicked and the list starts disabled. A real
        // mouse click on the centre of row 2 replaces pick_item, so only the disabled state can
        // stop the pick. Player 1 and row 0 remain.
        ContestFolder folder;
        Console console(folder);
        auto& c = console.c();
        QVERIFY(!c.列表框选手->isEnabled());
        const QPoint centre = c.列表框选手->visualItemRect(c.列表框选手->item(2)).center();
        QTest::mouseClick(c.列表框选手->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        QCOMPARE(state.current_player_index, 1);
        QCOMPARE(c.列表框选手->selection(), 0);
    }

    // The contest folder deleted while the console runs: the pick reads
    // nothing and nothing is written anywhere else (not under the root).
    void a_contest_folder_removed_during_the_run()
    {
        RosterConsole t(kThree);
        const QString root = t.folder.root();
        // Removing the root before the pick means the roster read finds no file, giving a count of
        // 0 and score 0.
        QVERIFY(QDir(root).removeRecursively());
        pick_item(t.window(), "列表框选手", 1);
        QCOMPARE(state.player_count, 0);
        QCOMPARE(t.c().编辑框分数->text(), QStringLiteral("0"));
        QVERIFY(!QFileInfo::exists(root));
        // The two absolute checks cover the roster's backslash path resolved against the
        // filesystem root and against the working directory.
        QVERIFY(!QFileInfo::exists("/data/选手.txt"));
        QVERIFY(!QFileInfo::exists(QDir::currentPath() + "/data/选手.txt"));
    }
};

// QTEST_MAIN supplies main(). The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(PlayerListTest)
#include "test_player_list.moc"
