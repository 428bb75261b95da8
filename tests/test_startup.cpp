// Start-up and loading: the console opens on a contest folder in its
// starting state, and loading again takes up the folder's current contents.

#include "contest_fixture.h"

#include "console/contest_state.h"
#include "console/startup.h"
#include "platform/visibility.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace testing;
using console::state;

// Each slot builds its own ContestFolder and Console, then reads the global console state and the
// widgets that console.c() exposes. A slot that runs load_contest_settings() again works on the
// same state the constructor filled.
class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void starts_on_the_cover_with_the_first_player()
    {
        ContestFolder folder;
        Console console(folder);
        auto& c = console.c();

        // top_child reports which child is on top of a frame, so these checks show the cover
        // picture in front on the monitor half and on the right screen.
        QCOMPARE(top_child(c.监视外形框), c.图片框比赛封面);
        QCOMPARE(top_child(c.右屏框), c.右图片框比赛封面);
        QVERIFY(!platform::visible_flag(c.外形框锁定右屏));
        QVERIFY(!platform::visible_flag(c.图片框后台设置));

        // The list selection is zero-based while state.current_player_index counts from 1.
        // Selection 0 here goes with index 1 a few lines below, and selection 2 later goes with
        // index 3.
        QCOMPARE(c.列表框选手->selection(), 0);
        QCOMPARE(c.列表框选手->item_count(), 8);
        // QVERIFY2 passes the object name as the message, so a failure names the widget that is
        // still enabled.
        for (QWidget* w : std::initializer_list<QWidget*>{c.按钮11, c.按钮12, c.按钮18, c.按钮19,
                                                          c.列表框题组, c.列表框选手})
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        QVERIFY(c.按钮5->isEnabled());
        QCOMPARE(c.按钮19->text(), QStringLiteral("随机出题"));
        QCOMPARE(c.列表框题组->item_count(), 0);

        // The first roster line on both halves and in the score box.
        QCOMPARE(state.current_player_index, 1);
        QCOMPARE(state.player_count, 8);
        QCOMPARE(state.player_lines.size(), 8);
        // The score box holds the first roster line's score, which the score labels below show
        // again on both halves.
        QCOMPARE(c.编辑框分数->text(), QStringLiteral("100"));
        for (auto* label : {c.透明标签选手序号, c.右透明标签选手序号})
            QCOMPARE(label->shown_text(), QStringLiteral("1"));
        for (auto* label : {c.透明标签选手序号1, c.右透明标签选手序号1})
            QCOMPARE(label->shown_text(), QStringLiteral("1号选手"));
        for (auto* label : {c.透明标签选手姓名, c.右透明标签选手姓名, c.透明标签选手姓名1,
                            c.右透明标签选手姓名1})
            QCOMPARE(label->shown_text(), QStringLiteral("先锋队"));
        for (auto* label : {c.透明标签选手单位, c.右透明标签选手单位})
            QCOMPARE(label->shown_text(), QStringLiteral("第一车间"));
        for (auto* label : {c.透明标签选手得分, c.右透明标签选手得分, c.透明标签选手得分1,
                            c.右透明标签选手得分1})
            QCOMPARE(label->shown_text(), QStringLiteral("100"));
        // The photo is compared byte for byte with the fixture's 01.jpg, and the non-empty check
        // keeps the comparison from passing on two empty arrays.
        const QByteArray photo = folder.read("\\选手照片\\01.jpg");
        QVERIFY(!photo.isEmpty());
        QCOMPARE(c.图片框选手照片->picture_bytes(), photo);
        QCOMPARE(c.右图片框选手照片->picture_bytes(), photo);

        // The bank in memory, the chart values and the skin folder.
        QCOMPARE(state.question_lines.size(), 36);
        // The chart values are checked straight after start-up, before any ranking is drawn.
        QCOMPARE(state.bar_width, 60);
        QCOMPARE(state.bar_label_font_size, 16);
        // skin_dir is compared with GBK bytes, not a QString, and is built as "\skin\" + name +
        // "\", so the default skin gives the path shown.
        QCOMPARE(state.skin_dir, gbk("\\skin\\默认\\"));
        // The current question stays unset until a refill or a draw.
        QCOMPARE(state.question_points, 0);
        QVERIFY(state.question_kind.isEmpty());
    }

    void loading_carries_the_settings_onto_both_halves()
    {
        ContestFolder folder;
        Console console(folder);
        auto& c = console.c();

        QCOMPARE(c.透明标签比赛名称->shown_text(), QStringLiteral("安全生产知识竞赛"));
        QCOMPARE(c.右透明标签比赛名称->shown_text(), QStringLiteral("安全生产知识竞赛"));
        QCOMPARE(c.透明标签主办单位->shown_text(), QStringLiteral("榕曦科技有限公司工会"));
        QCOMPARE(c.右透明标签主办单位->shown_text(), QStringLiteral("榕曦科技有限公司工会"));
        // Each right-half size is the left size times 1.28 with the fraction dropped: 52 gives
        // 66.56 and so 66, 32 gives 40, 22 gives 28, and 26 gives 33.
        const QPair<platform::TransparentLabel*, int> sizes[] = {
            {c.透明标签比赛名称, 52}, {c.右透明标签比赛名称, 66}, {c.透明标签主办单位, 32},
            {c.右透明标签主办单位, 40}, {c.透明标签比赛规则, 22}, {c.右透明标签比赛规则, 28},
            {c.透明标签问题, 26}, {c.右透明标签问题, 33}, {c.透明标签答案, 26},
            {c.右透明标签答案, 33}};
        for (const auto& [label, size] : sizes)
            QVERIFY2(label->font_size() == size, qPrintable(label->objectName()));

        const QStringList risks{"10", "20", "30"};
        // Each row pairs a left label with its right copy, and both copies must show the same risk
        // value.
        const platform::TransparentLabel* risk_labels[][2] = {{c.风险题分值1, c.右风险题分值1},
                                                              {c.风险题分值2, c.右风险题分值2},
                                                              {c.风险题分值3, c.右风险题分值3}};
        for (int i = 0; i < 3; ++i)
            for (auto* label : risk_labels[i])
                QCOMPARE(label->shown_text(), risks[i]);

        QCOMPARE(c.按钮10->text(), QStringLiteral("颁奖典礼"));
        QCOMPARE(c.按钮7->text(), QStringLiteral("现场互动"));

        // The rules labels are checked through text() against the file's raw bytes, while the
        // other labels are checked through shown_text() against decoded strings.
        const QByteArray rules = folder.read("\\data\\比赛规则.txt");
        QCOMPARE(c.透明标签比赛规则->text(), rules);
        QCOMPARE(c.右透明标签比赛规则->text(), rules);
    }

    void skin_pictures_come_from_the_skin_folder()
    {
        // The two custom-interface pictures are reused as skin pictures, which gives the test
        // distinct bytes it already knows.
        ContestFolder folder;
        // Another skin, named in the settings file, with a cover of its own.
        const QByteArray cover = folder.read("\\自定义界面\\自定义界面1.jpg");
        const QByteArray ranking = folder.read("\\自定义界面\\自定义界面2.jpg");
        folder.write("\\skin\\夜空\\比赛封面.jpg", cover);
        folder.write("\\skin\\夜空\\排名背景.jpg", ranking);
        QByteArray ini = folder.read("\\data\\比赛信息.ini");
        // The settings file is edited as GBK bytes, so both the search text and its replacement
        // must go through gbk() to match.
        ini.replace(gbk("界面风格=默认"), gbk("界面风格=夜空"));
        folder.write("\\data\\比赛信息.ini", ini);

        Console console(folder);
        auto& c = console.c();
        QCOMPARE(state.skin_dir, gbk("\\skin\\夜空\\"));
        QCOMPARE(c.图片框比赛封面->picture_bytes(), cover);
        QCOMPARE(c.右图片框比赛封面->picture_bytes(), cover);
        QCOMPARE(c.图片框排名界面->picture_bytes(), ranking);
        QCOMPARE(c.右图片框排名界面->picture_bytes(), ranking);
        // The skin has no rules picture: the boxes are blank, not broken.
        QVERIFY(c.图片框比赛规则->picture().isNull());
        QVERIFY(c.右图片框比赛规则->picture_bytes().isEmpty());
    }

    // An empty or "." skin name: the path "\skin\" + name + "\" names the
    // skin folder itself, and the pictures come from there.
    void an_empty_or_dot_skin_name_reads_the_skin_folder_itself_data()
    {
        // The "no key" row replaces the whole setting with nothing, so the key is gone. An empty
        // or missing name gives "\skin\\" and "." gives "\skin\.\", and each of these paths names
        // the skin folder.
        QTest::addColumn<QString>("line");
        QTest::newRow("empty") << "界面风格=";
        QTest::newRow("dot") << "界面风格=.";
        QTest::newRow("no key") << "";
    }
    void an_empty_or_dot_skin_name_reads_the_skin_folder_itself()
    {
        QFETCH(QString, line);
        ContestFolder folder;
        const QByteArray cover = folder.read("\\自定义界面\\自定义界面1.jpg");
        const QByteArray answering = folder.read("\\自定义界面\\自定义界面2.jpg");
        // Only the cover and answering pictures are placed directly in the skin folder, which is
        // the folder every row should read from.
        folder.write("\\skin\\比赛封面.jpg", cover);
        folder.write("\\skin\\答题背景.jpg", answering);
        QByteArray ini = folder.read("\\data\\比赛信息.ini");
        ini.replace(gbk("界面风格=默认"), gbk(line));
        folder.write("\\data\\比赛信息.ini", ini);

        Console console(folder);
        auto& c = console.c();
        QCOMPARE(c.图片框比赛封面->picture_bytes(), cover);
        QCOMPARE(c.右图片框比赛封面->picture_bytes(), cover);
        QCOMPARE(c.图片框答题界面->picture_bytes(), answering);
        QCOMPARE(c.右图片框答题界面->picture_bytes(), answering);
        QVERIFY(!c.图片框比赛封面->picture().isNull());
    }

    void right_copies_take_the_size_times_1_28_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        // Each right size is setting times 1.28 with the fraction dropped: 12 gives 15.36 and so
        // 15, 36 gives 46, and 48 gives 61.
        QTest::newRow("12") << "12" << 12 << 15;
        QTest::newRow("36") << "36" << 36 << 46;
        QTest::newRow("48") << "48" << 48 << 61;
        // A leading zero still reads as 48. An empty value gives 0 on the left and 0 times 1.28 on
        // the right, so both halves get 0.
        QTest::newRow("leading zero") << "048" << 48 << 61;
        QTest::newRow("missing value") << "" << 0 << 0;
    }
    void right_copies_take_the_size_times_1_28()
    {
        QFETCH(QString, setting);
        QFETCH(int, left);
        QFETCH(int, right);
        ContestFolder folder;
        QByteArray ini = folder.read("\\data\\比赛信息.ini");
        ini.replace(gbk("主标题字号=52"), gbk("主标题字号=" + setting));
        folder.write("\\data\\比赛信息.ini", ini);
        Console console(folder);
        QCOMPARE(console.c().透明标签比赛名称->font_size(), left);
        QCOMPARE(console.c().右透明标签比赛名称->font_size(), right);
    }

    void a_missing_key_leaves_an_empty_caption()
    {
        ContestFolder folder;
        QByteArray ini = folder.read("\\data\\比赛信息.ini");
        // The removal includes the CRLF line ending, so the whole line goes and the next key stays
        // intact.
        ini.replace(gbk("自定义按钮1=颁奖典礼\r\n"), "");
        folder.write("\\data\\比赛信息.ini", ini);
        Console console(folder);
        QCOMPARE(console.c().按钮10->text(), QString());
        QCOMPARE(console.c().按钮7->text(), QStringLiteral("现场互动"));
    }

    // The rules shown on the screens come from the program's own folder;
    // everything else from the current directory.
    void the_rules_text_comes_from_the_program_folder()
    {
        // The temporary directory stands as the program folder, and only its data\比赛规则.txt is
        // written. Every other file still comes from the fixture folder.
        QTemporaryDir program;
        QVERIFY(QDir().mkpath(program.path() + "/data"));
        QFile rules(program.path() + "/data/比赛规则.txt");
        QVERIFY(rules.open(QIODevice::WriteOnly));
        rules.write(gbk("程序目录的规则"));
        rules.close();
        ContestFolder folder;
        // fakes().program_folder must be set before the Console is built, because loading reads
        // the rules during construction.
        folder.fakes().program_folder = program.path();
        Console console(folder);
        QCOMPARE(console.c().透明标签比赛规则->shown_text(), QStringLiteral("程序目录的规则"));
        QCOMPARE(console.c().右透明标签比赛规则->shown_text(), QStringLiteral("程序目录的规则"));
        QCOMPARE(state.player_count, 8);  // the roster from the current directory
    }

    void loading_again_brings_drawn_questions_back()
    {
        ContestFolder folder;
        Console console(folder);
        // Two questions drawn since loading.
        state.question_lines.removeFirst();
        state.question_lines.removeLast();
        console::load_contest_settings();
        QCOMPARE(state.question_lines.size(), 36);
        QCOMPARE(state.question_lines, console::read_text_lines(folder.path("\\data\\题库.txt")));
    }

    void loading_again_resets_the_index_but_not_the_screens()
    {
        ContestFolder folder;
        Console console(folder);
        auto& c = console.c();
        // Clicking 按钮4 and picking row 2 moves the monitor to the player overview and makes the
        // third roster line current.
        click(&console.window(), "按钮4");
        pick_item(&console.window(), "列表框选手", 2);
        QCOMPARE(state.current_player_index, 3);
        QCOMPARE(c.透明标签选手姓名->shown_text(), QStringLiteral("启航队"));

        // Reloading sets the index back to 1. The list keeps selection 2, the monitor stays on the
        // overview, and the labels keep the third player, so the screens are not refreshed by a
        // reload.
        console::load_contest_settings();
        QCOMPARE(state.current_player_index, 1);
        QCOMPARE(c.列表框选手->selection(), 2);
        QCOMPARE(top_child(c.监视外形框), c.图片框选手一览);
        QVERIFY(c.列表框选手->isEnabled());
        for (auto* label : {c.透明标签选手姓名, c.右透明标签选手姓名, c.透明标签选手姓名1})
            QCOMPARE(label->shown_text(), QStringLiteral("启航队"));
        QCOMPARE(c.编辑框分数->text(), QStringLiteral("100"));
    }

    void loading_picks_up_a_changed_roster_count()
    {
        ContestFolder folder;
        Console console(folder);
        // Roster lines hold '#'-separated fields. Two lines written after start-up must give a
        // count of 2 once the settings are reloaded.
        folder.write_lines("\\data\\选手.txt", {"1#甲#A#a.jpg#5", "2#乙#B#b.jpg#6"});
        console::load_contest_settings();
        QCOMPARE(state.player_count, 2);
        QCOMPARE(console.c().列表框选手->item_count(), 2);
    }

    // A roster that has no line, or is missing, still opens the console.
    void an_empty_roster_opens_with_no_player()
    {
        // An empty file and a missing file are each checked with a fresh folder and console, and
        // both must give the same empty state.
        for (bool missing : {false, true}) {
            ContestFolder folder;
            if (missing)
                folder.remove("\\data\\选手.txt");
            else
                folder.write("\\data\\选手.txt", QByteArray());
            Console console(folder);
            auto& c = console.c();
            QCOMPARE(state.player_count, 0);
            QCOMPARE(c.列表框选手->item_count(), 0);
            // An empty list reports selection -1, and the score box shows "0" instead of staying
            // blank.
            QCOMPARE(c.列表框选手->selection(), -1);
            QCOMPARE(c.编辑框分数->text(), QStringLiteral("0"));
            QCOMPARE(c.透明标签选手姓名->shown_text(), QString());
            // With no player number, the number label shows only the fixed 号选手 suffix.
            QCOMPARE(c.右透明标签选手序号1->shown_text(), QStringLiteral("号选手"));
            QVERIFY(c.图片框选手照片->picture().isNull());
            QCOMPARE(top_child(c.右屏框), c.右图片框比赛封面);
        }
    }

    void an_empty_contest_folder_opens()
    {
        // A folder built with false gives no questions, no contest name, size 0 and no cover
        // below, and the console must still open on it.
        ContestFolder folder(false);
        Console console(folder);
        auto& c = console.c();
        QCOMPARE(state.question_lines.size(), 0);
        QCOMPARE(c.透明标签比赛名称->shown_text(), QString());
        QCOMPARE(c.透明标签比赛名称->font_size(), 0);
        QVERIFY(c.图片框比赛封面->picture().isNull());
        // With no skin name, the path keeps both separators and so gives "\skin\\".
        QCOMPARE(state.skin_dir, gbk("\\skin\\\\"));
        (void)console.window().grab();  // paints with empty texts and size 0
    }
};

// QTEST_MAIN supplies main() to run every private slot. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(StartupTest)
#include "test_startup.moc"
