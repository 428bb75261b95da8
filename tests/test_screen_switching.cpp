// The screen buttons: which screen stands on top of both halves after each
// press, which operator controls are usable, and what else each press shows,
// hides, fills or reloads, driven through the real buttons of the window.

#include "contest_fixture.h"

#include "console/contest_state.h"
#include "console/startup.h"
#include "platform/button.h"
#include "platform/list_box.h"
#include "platform/picture_box.h"
#include "platform/timer.h"
#include "platform/transparent_label.h"
#include "platform/visibility.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using console::state;
using testing::find;
using testing::gbk;
using testing::picture_file;

namespace {

const QString kBank = QStringLiteral("\\data\\题库.txt");
const QString kRoster = QStringLiteral("\\data\\选手.txt");
const QString kSettings = QStringLiteral("\\data\\比赛信息.ini");
const QString kCustom1 = QStringLiteral("\\自定义界面\\自定义界面1.jpg");
const QString kCustom2 = QStringLiteral("\\自定义界面\\自定义界面2.jpg");

// -1 in a table: the press must leave the value as it was.
constexpr int kKeep = -1;

// The question controls, in the order the lock names them.
const QStringList kQuestionControls = {
    QStringLiteral("按钮11"), QStringLiteral("按钮12"), QStringLiteral("按钮18"),
    QStringLiteral("按钮19"), QStringLiteral("列表框题组"),
};
// The player list is kept apart from kQuestionControls because its enabled state follows its own
// "players" column, not the "questions" one.
const QString kPlayerList = QStringLiteral("列表框选手");

// After a press, each of these boxes and its right copy is still expected to be visible. A screen
// change is therefore checked only through stacking order, with top_name, never through hiding.
const QStringList kScreens = {
    QStringLiteral("图片框比赛封面"),    QStringLiteral("图片框比赛规则"),
    QStringLiteral("图片框选手一览"),    QStringLiteral("图片框答题界面"),
    QStringLiteral("图片框自定义界面1"), QStringLiteral("图片框自定义界面2"),
    QStringLiteral("图片框排名界面"),
};

// What the answering screen shows of a drawn question (left names; the
// right copies bear "右" in front).
const QStringList kQuestionDisplay = {
    QStringLiteral("图片框答案背景"),       QStringLiteral("透明标签问题"),
    QStringLiteral("透明标签当前题目分值"), QStringLiteral("透明标签当前题目限时"),
    QStringLiteral("透明标签当前题目题组"), QStringLiteral("透明标签当前题目题型"),
};

// Both the plain and the "1" name labels, left and right. A press that shows the current player
// again must write the same name into all four.
const QStringList kPlayerNameLabels = {
    QStringLiteral("透明标签选手姓名"),  QStringLiteral("右透明标签选手姓名"),
    QStringLiteral("透明标签选手姓名1"), QStringLiteral("右透明标签选手姓名1"),
};

// Pairs a left object name with its right-half copy by prefixing "右". For example, both("图片框比赛封面")
// yields {"图片框比赛封面", "右图片框比赛封面"}. Each helper that takes left names goes through this, so the two
// halves are always set and checked together.
QStringList both(const QString& left)
{
    return {left, QStringLiteral("右") + left};
}

// Looks a child up under w by object name. The typed lookups below use the same find with a
// platform class.
QWidget* widget(QWidget* w, const QString& name)
{
    return find<QWidget>(w, name);
}

// The visibility flag is read through platform::visible_flag, so the test sees whatever that
// helper reports for the named widget.
bool shown(QWidget* w, const QString& name)
{
    return platform::visible_flag(widget(w, name));
}

// Sets visibility on each listed left name and on its right copy. This lets the set-up put a whole
// pair into the state a press must change.
void set_shown(QWidget* w, const QStringList& lefts, bool visible)
{
    for (const QString& left : lefts)
        for (const QString& name : both(left))
            widget(w, name)->setVisible(visible);
}

// Returns the object name of the child that testing::top_child reports as uppermost inside parent.
// It returns an empty string when there is none, so a comparison then fails against any screen
// name.
QString top_name(QWidget* w, const QString& parent)
{
    QWidget* top = testing::top_child(widget(w, parent));
    return top ? top->objectName() : QString();
}

// The left half's frame. Whichever screen box is on top inside it is the screen the left half
// shows.
QString left_top(QWidget* w)
{
    return top_name(w, QStringLiteral("监视外形框"));
}

// The right half's frame, checked the same way, where the expected name carries the "右" prefix.
QString right_top(QWidget* w)
{
    return top_name(w, QStringLiteral("右屏框"));
}

// Label text comes back as raw bytes. Callers compare it with gbk(...) values, which matches how
// set_label stores text through gbk.
QByteArray label_text(QWidget* w, const QString& name)
{
    return find<platform::TransparentLabel>(w, name)->text();
}

void set_label(QWidget* w, const QString& name, const QString& text)
{
    find<platform::TransparentLabel>(w, name)->set_text(gbk(text));
}

// The bytes the picture box was handed, compared directly with file contents read through the
// fixture.
QByteArray picture_of(QWidget* w, const QString& name)
{
    return find<platform::PictureBox>(w, name)->picture_bytes();
}

bool enabled(QWidget* w, const QString& name)
{
    return widget(w, name)->isEnabled();
}

// 按钮19 is the draw button. It is also one of kQuestionControls, so its enabled state is checked
// both in that loop and on its own.
platform::Button* draw_button(QWidget* w)
{
    return find<platform::Button>(w, QStringLiteral("按钮19"));
}

// Goes through testing::click, so the button's own handler runs, just as it would for an operator.
void press(QWidget* w, const QString& button)
{
    testing::click(w, button);
}

void press_all(QWidget* w, const QStringList& buttons)
{
    for (const QString& b : buttons)
        testing::click(w, b);
}

}  // namespace

// Qt Test class whose private slots are the test cases. Each slot that ends in _data fills the
// rows for the slot of the same name without that suffix. Every case builds its own ContestFolder
// and Console.
class ScreenSwitchingTest : public QObject {
    Q_OBJECT

private slots:
    // One press of each screen button, after the presses given. Before the
    // press every value that the press must set is put to the opposite, and
    // every value that it must keep to something other than its start value,
    // so that both what it does and what it leaves alone show.
    void each_screen_button_data()
    {
        // The int columns hold 1, 0 or kKeep. Each bool column says whether the press must change
        // that text or list: true means it must be filled or copied, false means the planted old
        // value must survive.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("screen");      // left box on top; empty: as before
        QTest::addColumn<int>("questions");       // question controls enabled
        QTest::addColumn<int>("players");         // player list enabled
        QTest::addColumn<int>("plates");          // score plates shown
        QTest::addColumn<int>("overlays");        // point-selection overlays shown
        QTest::addColumn<int>("question_shown");  // answer background, question, current-question labels
        QTest::addColumn<bool>("overview_title"); // overview titles set to the contest name
        QTest::addColumn<bool>("answering_title");
        QTest::addColumn<bool>("groups");         // group list refilled
        QTest::addColumn<bool>("player");         // current player shown again
        QTest::addColumn<bool>("custom1");        // custom picture 1 loaded into both boxes
        QTest::addColumn<bool>("custom2");

        const QString cover = QStringLiteral("图片框比赛封面");
        const QString rules = QStringLiteral("图片框比赛规则");
        const QString overview = QStringLiteral("图片框选手一览");
        const QString answering = QStringLiteral("图片框答题界面");
        const QString custom1 = QStringLiteral("图片框自定义界面1");
        const QString custom2 = QStringLiteral("图片框自定义界面2");
        // Short alias so each row of the table fits on two lines.
        const int K = kKeep;

        // clang-format off
        QTest::newRow("比赛封面 after start-up") << "按钮比赛封面" << QStringList{} << "比赛封面"
            << cover << 0 << 0 << K << K << K << false << false << false << false << false << false;
        // Same expectations as the start-up row. This shows the cover press does not depend on
        // which screen was up before.
        QTest::newRow("比赛封面 after 答题界面") << "按钮比赛封面" << QStringList{"按钮5"} << "比赛封面"
            << cover << 0 << 0 << K << K << K << false << false << false << false << false << false;
        QTest::newRow("比赛规则 after start-up") << "按钮3" << QStringList{} << "比赛规则"
            << rules << 0 << 0 << K << K << K << false << false << false << false << false << false;
        // 比赛规则 from the overview: no control is left enabled and nothing else is touched, just as
        // after start-up.
        QTest::newRow("比赛规则 after 选手一览") << "按钮3" << QStringList{"按钮4"} << "比赛规则"
            << rules << 0 << 0 << K << K << K << false << false << false << false << false << false;
        // The overview hides the score plates (0) and enables only the player list. It also copies
        // the contest name into the overview titles and shows the current player again.
        QTest::newRow("选手一览 after 答题界面") << "按钮4" << QStringList{"按钮5"} << "选手一览"
            << overview << 0 << 1 << 0 << K << K << true << false << false << true << false << false;
        // The score tour differs from the plain overview only in showing the plates (1). It lands
        // on the same overview screen.
        QTest::newRow("轮览得分 after start-up") << "按钮8" << QStringList{} << "轮览得分"
            << overview << 0 << 1 << 1 << K << K << true << false << false << true << false << false;
        QTest::newRow("轮览得分 after 答题界面") << "按钮8" << QStringList{"按钮5"} << "轮览得分"
            << overview << 0 << 1 << 1 << K << K << true << false << false << true << false << false;
        // The answering screen enables all question controls and the player list, and hides the
        // overlays and the question display. It copies the contest name into the answering titles
        // and refills the group list.
        QTest::newRow("答题界面 after start-up") << "按钮5" << QStringList{} << "答题界面"
            << answering << 1 << 1 << K << 0 << 0 << false << true << true << false << false << false;
        QTest::newRow("答题界面 after 轮览得分") << "按钮5" << QStringList{"按钮8"} << "答题界面"
            << answering << 1 << 1 << K << 0 << 0 << false << true << true << false << false << false;
        // An empty screen column means 按钮2 must leave both halves on whatever screen they showed.
        // It only shows the overlays and enables the controls.
        QTest::newRow("选分界面 on 答题界面") << "按钮2" << QStringList{"按钮5"} << "选分界面"
            << QString() << 1 << 1 << K << 1 << K << false << false << false << false << false << false;
        // Even on the rules screen, 按钮2 switches nothing and still enables the question controls
        // and player list.
        QTest::newRow("选分界面 on 比赛规则") << "按钮2" << QStringList{"按钮3"} << "选分界面"
            << QString() << 1 << 1 << K << 1 << K << false << false << false << false << false << false;
        // The button caption differs from the screen name. Only the custom-1 picture is loaded,
        // and every other value is kept.
        QTest::newRow("自定义1 on 答题界面") << "按钮10" << QStringList{"按钮5"} << "颁奖典礼"
            << custom1 << K << K << K << K << K << false << false << false << false << true << false;
        QTest::newRow("自定义1 on 比赛封面") << "按钮10" << QStringList{"按钮比赛封面"} << "颁奖典礼"
            << custom1 << K << K << K << K << K << false << false << false << false << true << false;
        QTest::newRow("自定义2 on 答题界面") << "按钮7" << QStringList{"按钮5"} << "现场互动"
            << custom2 << K << K << K << K << K << false << false << false << false << false << true;
        QTest::newRow("自定义2 on 选手一览") << "按钮7" << QStringList{"按钮4"} << "现场互动"
            << custom2 << K << K << K << K << K << false << false << false << false << false << true;
        // After 自定义1, the custom-1 boxes were emptied in set-up. The 按钮7 press must not reload
        // them, so they stay empty.
        QTest::newRow("自定义2 after 自定义1") << "按钮7" << QStringList{"按钮5", "按钮10"} << "现场互动"
            << custom2 << K << K << K << K << K << false << false << false << false << false << true;
        // clang-format on
    }
    // Runs one table row. It brings every checked value to the opposite of what the press must
    // produce, presses, and then compares each one.
    void each_screen_button()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, before);
        QFETCH(QString, caption);
        QFETCH(QString, screen);
        QFETCH(int, questions);
        QFETCH(int, players);
        QFETCH(int, plates);
        QFETCH(int, overlays);
        QFETCH(int, question_shown);
        QFETCH(bool, overview_title);
        QFETCH(bool, answering_title);
        QFETCH(bool, groups);
        QFETCH(bool, player);
        QFETCH(bool, custom1);
        QFETCH(bool, custom2);

        // A fresh contest folder and console per row, so earlier rows' presses leave nothing
        // behind in the window.
        testing::ContestFolder folder;
        testing::Console console(folder);
        QWidget* w = &console.window();
        // The presses listed in "before" run with the real handlers before any value is forced.
        press_all(w, before);

        // Put everything the press may change into a recognisable state.
        if (!screen.isEmpty()) {
            widget(w, QStringLiteral("图片框排名界面"))->raise();
            widget(w, QStringLiteral("右图片框排名界面"))->raise();
        }
        // Opposite of the expected state: questions 1 disables the controls before the press, and
        // 0 enables them.
        if (questions != kKeep)
            for (const QString& name : kQuestionControls)
                widget(w, name)->setEnabled(!questions);
        if (players != kKeep)
            widget(w, kPlayerList)->setEnabled(!players);
        // For kKeep the pair is shown, and check_shown later expects it still shown. Otherwise it
        // is set opposite, for example plates 0 means shown now and hidden after.
        set_shown(w, {QStringLiteral("图片框分数底图")}, plates == kKeep ? true : !plates);
        set_shown(w, {QStringLiteral("图片框选择分值")}, overlays == kKeep ? true : !overlays);
        set_shown(w, kQuestionDisplay, question_shown == kKeep ? true : !question_shown);
        // Both title pairs get "旧标题", so a copy of the contest name is distinguishable from no
        // copy.
        for (const QString& name : both(QStringLiteral("透明标签题头标题")) + both(QStringLiteral("透明标签题头标题1")))
            set_label(w, name, QStringLiteral("旧标题"));
        for (const QString& name : kPlayerNameLabels)
            set_label(w, name, QStringLiteral("旧名"));
        for (const QString& name : both(QStringLiteral("透明标签选手得分")))
            set_label(w, name, QStringLiteral("旧分"));
        // Custom boxes are emptied, so a load shows up as the file's bytes, and a non-load as
        // empty bytes.
        for (const QString& name : both(QStringLiteral("图片框自定义界面1")) + both(QStringLiteral("图片框自定义界面2")))
            find<platform::PictureBox>(w, name)->set_picture(QByteArray());
        // An empty group list makes a refill visible. A row with groups false must leave it empty.
        find<platform::ListBox>(w, QStringLiteral("列表框题组"))->clear_items();
        // The exhausted caption is planted here. With questions still in the bank, no press may
        // rename it, which is checked after the press.
        draw_button(w)->set_caption(QStringLiteral("题已抽完"));

        // Captured after the forced state, as the reference for rows with an empty screen or kKeep
        // columns.
        const QString top_before = left_top(w);
        const QString right_top_before = right_top(w);
        QMap<QString, bool> enabled_before;
        for (const QString& name : kQuestionControls + QStringList{kPlayerList})
            enabled_before[name] = enabled(w, name);

        // Confirms the row's button name points at the button whose caption the row names, before
        // it is pressed.
        QCOMPARE(find<platform::Button>(w, button)->text(), caption);
        press(w, button);

        // The screen on top, the same on both halves.
        const QString left_expected = screen.isEmpty() ? top_before : screen;
        const QString right_expected =
            screen.isEmpty() ? right_top_before : QStringLiteral("右") + screen;
        QCOMPARE(left_top(w), left_expected);
        QCOMPARE(right_top(w), right_expected);
        // Every screen box stays visible after the press. This matches switching by raise rather
        // than by hiding.
        for (const QString& s : kScreens)
            for (const QString& name : both(s))
                QVERIFY2(shown(w, name), qPrintable(name + " hidden"));
        for (const QString& name : both(QStringLiteral("图片框问题背景")))
            QVERIFY2(shown(w, name), qPrintable(name + " hidden"));

        // The operator controls.
        for (const QString& name : kQuestionControls) {
            // kKeep compares against the state recorded before the press, which was not forced, so
            // any change fails.
            const bool expected = questions == kKeep ? enabled_before[name] : bool(questions);
            QVERIFY2(enabled(w, name) == expected, qPrintable(name));
        }
        {
            const bool expected = players == kKeep ? enabled_before[kPlayerList] : bool(players);
            QCOMPARE(enabled(w, kPlayerList), expected);
        }
        // With questions in the bank no press renames the draw button.
        QCOMPARE(draw_button(w)->text(), QStringLiteral("题已抽完"));

        // Shown and hidden elements, each pair together.
        const auto check_shown = [&](const QStringList& lefts, int expected) {
            // kKeep expects shown, because the set-up showed those pairs when the column was
            // kKeep.
            for (const QString& left : lefts)
                for (const QString& name : both(left))
                    QVERIFY2(shown(w, name) == (expected == kKeep ? true : bool(expected)),
                             qPrintable(name));
        };
        check_shown({QStringLiteral("图片框分数底图")}, plates);
        check_shown({QStringLiteral("图片框选择分值")}, overlays);
        check_shown(kQuestionDisplay, question_shown);

        // Texts.
        const QByteArray contest_name = label_text(w, QStringLiteral("透明标签比赛名称"));
        // The contest name loaded from the fixture's settings. The titles are compared against
        // these bytes.
        QCOMPARE(contest_name, gbk("安全生产知识竞赛"));
        // Titles equal the contest name only when the row says the press copies it. Otherwise they
        // keep the planted "旧标题".
        for (const QString& name : both(QStringLiteral("透明标签题头标题")))
            QCOMPARE(label_text(w, name), overview_title ? contest_name : gbk("旧标题"));
        for (const QString& name : both(QStringLiteral("透明标签题头标题1")))
            QCOMPARE(label_text(w, name), answering_title ? contest_name : gbk("旧标题"));
        // When the press shows the current player again, the fixture's data puts "先锋队" and score
        // "100" into these labels. Otherwise the planted values remain.
        for (const QString& name : kPlayerNameLabels)
            QCOMPARE(label_text(w, name), gbk(player ? "先锋队" : "旧名"));
        for (const QString& name : both(QStringLiteral("透明标签选手得分")))
            QCOMPARE(label_text(w, name), gbk(player ? "100" : "旧分"));
        // The three groups in this order when refilled from the bank in memory. Otherwise the list
        // stays as cleared.
        const QStringList expected_groups =
            groups ? QStringList{"必答题", "抢答题", "风险题"} : QStringList{};
        QCOMPARE(testing::item_texts(w, QStringLiteral("列表框题组")), expected_groups);

        // Custom pictures.
        for (const QString& name : both(QStringLiteral("图片框自定义界面1")))
            QCOMPARE(picture_of(w, name), custom1 ? folder.read(kCustom1) : QByteArray());
        for (const QString& name : both(QStringLiteral("图片框自定义界面2")))
            QCOMPARE(picture_of(w, name), custom2 ? folder.read(kCustom2) : QByteArray());
    }

    // Without any forced state, the overview hides the plates, disables the question controls and
    // enables only the player list. The draw button keeps its designed caption "随机出题".
    void player_overview_right_after_start_up()
    {
        testing::ContestFolder folder;
        testing::Console console(folder);
        QWidget* w = &console.window();

        press(w, QStringLiteral("按钮4"));
        QCOMPARE(left_top(w), QStringLiteral("图片框选手一览"));
        QCOMPARE(right_top(w), QStringLiteral("右图片框选手一览"));
        for (const QString& name : both(QStringLiteral("图片框分数底图")))
            QVERIFY(!shown(w, name));
        for (const QString& name : kQuestionControls)
            QVERIFY2(!enabled(w, name), qPrintable(name));
        QVERIFY(enabled(w, kPlayerList));
        QCOMPARE(draw_button(w)->text(), QStringLiteral("随机出题"));
    }

    // The score tour re-reads the roster at every press, from any screen,
    // and shows the plates; the plain overview hides them again.
    void score_tour_shows_the_plates_with_the_stored_score_data()
    {
        // Each row starts the score tour from a different screen, including a second press of 按钮8
        // itself.
        QTest::addColumn<QStringList>("before");
        QTest::newRow("from start-up") << QStringList{};
        QTest::newRow("from 比赛规则") << QStringList{"按钮3"};
        QTest::newRow("from 答题界面 with the overlay") << QStringList{"按钮5", "按钮2"};
        QTest::newRow("from 自定义1") << QStringList{"按钮10"};
        QTest::newRow("from 轮览得分") << QStringList{"按钮8"};
    }
    // Rewrites the roster after the "before" presses. Scores shown after 按钮8 can only come from a
    // read made by that press.
    void score_tour_shows_the_plates_with_the_stored_score()
    {
        QFETCH(QStringList, before);

        testing::ContestFolder folder;
        testing::Console console(folder);
        QWidget* w = &console.window();
        press_all(w, before);

        // Lines are '#'-separated. The labels checked below show the second field as the name and
        // the last field as the score, so the first line gives "250".
        QStringList roster = {"1#先锋队#第一车间#01.jpg#250", "2#雄鹰队#第二车间#02.jpg#100"};
        folder.write_lines(kRoster, roster);
        press(w, QStringLiteral("按钮8"));
        QCOMPARE(left_top(w), QStringLiteral("图片框选手一览"));
        QCOMPARE(right_top(w), QStringLiteral("右图片框选手一览"));
        for (const QString& name : both(QStringLiteral("图片框分数底图")))
            QVERIFY2(shown(w, name), qPrintable(name));
        for (const QString& name : both(QStringLiteral("透明标签选手得分")))
            QCOMPARE(label_text(w, name), gbk("250"));

        // The roster changes between two presses: the second shows the new line.
        roster[0] = "1#先锋之队#第一车间#01.jpg#-35";
        folder.write_lines(kRoster, roster);
        press(w, QStringLiteral("按钮8"));
        for (const QString& name : both(QStringLiteral("透明标签选手得分")))
            QCOMPARE(label_text(w, name), gbk("-35"));
        for (const QString& name : both(QStringLiteral("透明标签选手姓名")))
            QCOMPARE(label_text(w, name), gbk("先锋之队"));
        for (const QString& name : both(QStringLiteral("图片框分数底图")))
            QVERIFY2(shown(w, name), qPrintable(name));

        // The plain overview stays on the same screen but hides the plates that the tour showed.
        press(w, QStringLiteral("按钮4"));
        QCOMPARE(left_top(w), QStringLiteral("图片框选手一览"));
        QCOMPARE(right_top(w), QStringLiteral("右图片框选手一览"));
        for (const QString& name : both(QStringLiteral("图片框分数底图")))
            QVERIFY2(!shown(w, name), qPrintable(name));
    }

    // 按钮2 on the answering screen toggles the overlays' visibility. Each press also raises them
    // inside the answering box, and the answering box stays on top of both halves throughout.
    void point_selection_toggles_both_overlays_on_the_answering_screen()
    {
        testing::ContestFolder folder;
        testing::Console console(folder);
        QWidget* w = &console.window();
        // Reaching the answering screen first, so 按钮2 acts on the screen that holds the overlays.
        press(w, QStringLiteral("按钮5"));
        // The answer and question backgrounds lie above the overlay, as they
        // may after a question was shown.
        for (const QString& name : both(QStringLiteral("图片框问题背景")) + both(QStringLiteral("图片框答案背景")))
            widget(w, name)->raise();

        // True only when, in both halves, the uppermost child of the answering box is that half's
        // overlay.
        const auto overlays_on_top = [&] {
            return top_name(w, QStringLiteral("图片框答题界面")) == QStringLiteral("图片框选择分值")
                && top_name(w, QStringLiteral("右图片框答题界面")) == QStringLiteral("右图片框选择分值");
        };

        // First press: overlays shown and lifted above the raised backgrounds.
        press(w, QStringLiteral("按钮2"));
        for (const QString& name : both(QStringLiteral("图片框选择分值")))
            QVERIFY2(shown(w, name), qPrintable(name));
        QVERIFY(overlays_on_top());
        // The overlay press does not change which screen is on top.
        QCOMPARE(left_top(w), QStringLiteral("图片框答题界面"));
        QCOMPARE(right_top(w), QStringLiteral("右图片框答题界面"));
        // The three point values stand on both overlays.
        QCOMPARE(label_text(w, QStringLiteral("右风险题分值3")), gbk("30"));

        // The backgrounds come up again; the second press hides the overlays
        // and still raises them.
        for (const QString& name : both(QStringLiteral("图片框答案背景")))
            widget(w, name)->raise();
        // Second press: hidden, yet still raised above the answer backgrounds that were lifted
        // again just before.
        press(w, QStringLiteral("按钮2"));
        for (const QString& name : both(QStringLiteral("图片框选择分值")))
            QVERIFY2(!shown(w, name), qPrintable(name));
        QVERIFY(overlays_on_top());
        QCOMPARE(left_top(w), QStringLiteral("图片框答题界面"));

        // Shown once more, then hidden by the answering button.
        press(w, QStringLiteral("按钮2"));
        // A third press shows them again, so the toggle keeps alternating.
        for (const QString& name : both(QStringLiteral("图片框选择分值")))
            QVERIFY2(shown(w, name), qPrintable(name));
        // The answering button hides the overlays, whatever state they were in.
        press(w, QStringLiteral("按钮5"));
        for (const QString& name : both(QStringLiteral("图片框选择分值")))
            QVERIFY2(!shown(w, name), qPrintable(name));
    }

    void point_selection_from_another_screen_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::newRow("on the cover after start-up") << QStringList{};
        QTest::newRow("on 比赛规则") << QStringList{"按钮3"};
        QTest::newRow("on 选手一览") << QStringList{"按钮4"};
        QTest::newRow("on 轮览得分") << QStringList{"按钮8"};
        QTest::newRow("on 自定义2 after 比赛封面") << QStringList{"按钮比赛封面", "按钮7"};
    }
    // 按钮2 away from the answering screen leaves both halves where they were, but still enables
    // every question control and the player list. A later 按钮5 switches screens and leaves the
    // overlays hidden.
    void point_selection_from_another_screen()
    {
        QFETCH(QStringList, before);

        testing::ContestFolder folder;
        testing::Console console(folder);
        QWidget* w = &console.window();
        press_all(w, before);
        const QString left = left_top(w);
        const QString right = right_top(w);
        // Precondition: the row really starts off the answering screen, otherwise the no-switch
        // check proves nothing.
        QVERIFY(left != QStringLiteral("图片框答题界面"));

        press(w, QStringLiteral("按钮2"));
        QCOMPARE(left_top(w), left);
        QCOMPARE(right_top(w), right);
        for (const QString& name : kQuestionControls + QStringList{kPlayerList})
            QVERIFY2(enabled(w, name), qPrintable(name));

        // Whatever 按钮2 did to the overlays off-screen, 按钮5 must bring up the answering screen with
        // them hidden.
        press(w, QStringLiteral("按钮5"));
        QCOMPARE(left_top(w), QStringLiteral("图片框答题界面"));
        QCOMPARE(right_top(w), QStringLiteral("右图片框答题界面"));
        for (const QString& name : both(QStringLiteral("图片框选择分值")))
            QVERIFY2(!shown(w, name), qPrintable(name));
    }

    // With no question left in memory both question-screen buttons mark the
    // draw button as exhausted and disable it, and release everything else.
    void an_empty_bank_in_memory_data()
    {
        // from_file true empties the bank file and reloads the settings. False clears the lines in
        // memory directly.
        QTest::addColumn<bool>("from_file");  // empty file loaded, or the lines cleared
        QTest::addColumn<QString>("button");
        QTest::newRow("empty bank file, 答题界面") << true << "按钮5";
        QTest::newRow("empty bank file, 选分界面") << true << "按钮2";
        QTest::newRow("all lines gone, 答题界面") << false << "按钮5";
        QTest::newRow("all lines gone, 选分界面") << false << "按钮2";
    }
    // Picking the first group after 按钮5 gives the draw button the caption "随机抽题". 按钮3 then leaves
    // the answering screen before the bank is emptied.
    void an_empty_bank_in_memory()
    {
        QFETCH(bool, from_file);
        QFETCH(QString, button);

        testing::ContestFolder folder;
        testing::Console console(folder);
        QWidget* w = &console.window();
        press(w, QStringLiteral("按钮5"));
        testing::pick_item(w, QStringLiteral("列表框题组"), 0);
        QCOMPARE(draw_button(w)->text(), QStringLiteral("随机抽题"));
        press(w, QStringLiteral("按钮3"));

        // Both branches must end with state.question_lines empty, which the next line confirms
        // before the press.
        if (from_file) {
            folder.write(kBank, QByteArray());
            console::load_contest_settings();
        } else {
            state.question_lines.clear();
        }
        QVERIFY(state.question_lines.isEmpty());

        // With nothing in memory, the press sets the exhausted caption and disables the draw
        // button. It enables the other question controls and the player list.
        press(w, button);
        QCOMPARE(draw_button(w)->text(), QStringLiteral("题已抽完"));
        QVERIFY(!draw_button(w)->isEnabled());
        for (const QString& name : {QStringLiteral("按钮11"), QStringLiteral("按钮12"),
                                    QStringLiteral("按钮18"), QStringLiteral("列表框题组"), kPlayerList})
            QVERIFY2(enabled(w, name), qPrintable(name));
        // 按钮5 refills the group list from memory, so an empty bank gives an empty list. 按钮2 does
        // not refill it.
        if (button == QStringLiteral("按钮5"))
            QCOMPARE(testing::item_texts(w, QStringLiteral("列表框题组")), QStringList{});
    }

    // While questions are left in memory the question-screen buttons enable
    // the draw button but leave its caption, also "题已抽完" after the
    // chosen group ran out, and the designed caption before any pick.
    void the_draw_button_caption_stands_data()
    {
        QTest::addColumn<bool>("exhaust");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::newRow("group used up, 答题界面") << true << "按钮5" << "题已抽完";
        QTest::newRow("group used up, 选分界面") << true << "按钮2" << "题已抽完";
        QTest::newRow("no group chosen, 答题界面") << false << "按钮5" << "随机出题";
        QTest::newRow("no group chosen, 选分界面") << false << "按钮2" << "随机出题";
    }
    // When exhaust is set, all lines of the first group are removed from memory and the group is
    // picked again. That turns the draw button to "题已抽完" and disables it before leaving through
    // the cover.
    void the_draw_button_caption_stands()
    {
        QFETCH(bool, exhaust);
        QFETCH(QString, button);
        QFETCH(QString, caption);

        testing::ContestFolder folder;
        testing::Console console(folder);
        QWidget* w = &console.window();
        press(w, QStringLiteral("按钮5"));
        if (exhaust) {
            testing::pick_item(w, QStringLiteral("列表框题组"), 0);
            // Field 3 of a bank line, split on '#', holds the group name. Removing every line for
            // the first group leaves that group with no question.
            state.question_lines.removeIf(
                [](const QByteArray& line) { return line.split('#').value(3) == gbk("必答题"); });
            testing::pick_item(w, QStringLiteral("列表框题组"), 0);
            QCOMPARE(draw_button(w)->text(), QStringLiteral("题已抽完"));
            QVERIFY(!draw_button(w)->isEnabled());
        }
        press(w, QStringLiteral("按钮比赛封面"));

        press(w, button);
        // With lines still in memory, either button enables the draw button again but keeps its
        // caption. That caption is the exhausted one after a used-up group, or the designed one
        // when nothing was picked.
        QVERIFY(draw_button(w)->isEnabled());
        QCOMPARE(draw_button(w)->text(), caption);
        if (exhaust) {
            // The group list is refilled by 答题界面 only.
            const QStringList items = testing::item_texts(w, QStringLiteral("列表框题组"));
            // After the removal only two groups remain in memory, which 按钮5 shows. 按钮2 leaves the
            // list filled by the first 按钮5.
            if (button == QStringLiteral("按钮5"))
                QCOMPARE(items, (QStringList{"抢答题", "风险题"}));
            else
                QCOMPARE(items, (QStringList{"必答题", "抢答题", "风险题"}));
        }
    }

    // 答题界面 refills the group list from the bank in memory, not from the file.
    void the_answering_screen_refills_from_memory()
    {
        testing::ContestFolder folder;
        testing::Console console(folder);
        QWidget* w = &console.window();
        press(w, QStringLiteral("按钮5"));

        state.question_lines.removeIf(
            [](const QByteArray& line) { return line.split('#').value(3) == gbk("抢答题"); });
        folder.write_lines(kBank, {"1#客观题#单选题#文件组#10#30#问#答"});
        press(w, QStringLiteral("按钮5"));
        QCOMPARE(testing::item_texts(w, QStringLiteral("列表框题组")),
                 (QStringList{"必答题", "风险题"}));
        // The press also brings state.question_number and state.time_left to the values checked
        // here.
        QCOMPARE(state.question_number, gbk("36"));
        QCOMPARE(state.time_left, 60);
    }

    // Timer 时钟1 is given a 1000 ms period after reaching the answering screen. Each press in the
    // list, including repeated 按钮2 and a final 按钮5, must leave that period unchanged.
    void no_press_stops_a_running_countdown()
    {
        testing::ContestFolder folder;
        testing::Console console(folder);
        QWidget* w = &console.window();
        // Looked up before any press, so the same timer object is checked throughout.
        auto* timer = find<platform::Timer>(w, QStringLiteral("时钟1"));
        press(w, QStringLiteral("按钮5"));
        timer->set_period(1000);

        const QStringList presses = {"按钮比赛封面", "按钮3",  "按钮4",  "按钮8", "按钮5",
                                     "按钮2",        "按钮2",  "按钮10", "按钮7", "按钮5"};
        for (const QString& button : presses) {
            press(w, button);
            QVERIFY2(timer->period() == 1000, qPrintable(button));
        }
    }

    // Each custom screen reads its own file at every press and hands the
    // bytes to exactly its two boxes.
    void custom_pictures_are_read_at_every_press()
    {
        // Each custom screen rereads only its own file, and only when its own button is pressed. A
        // missing file yields empty bytes while the screen still switches.
        testing::ContestFolder folder;
        testing::Console console(folder);
        QWidget* w = &console.window();
        // Three 16x12 solid images in different colours, so each file's bytes differ from the
        // others.
        const QByteArray red = picture_file({16, 12}, Qt::red);
        const QByteArray blue = picture_file({16, 12}, Qt::blue);
        const QByteArray green = picture_file({16, 12}, Qt::green);

        folder.write(kCustom1, red);
        press(w, QStringLiteral("按钮10"));
        for (const QString& name : both(QStringLiteral("图片框自定义界面1"))) {
            QCOMPARE(picture_of(w, name), red);
            // The boxes also decode the bytes: the picture built from them is not null.
            QVERIFY(!find<platform::PictureBox>(w, name)->picture().isNull());
        }

        // Both files change, but only 按钮7 is pressed. Custom 2 shows the new green bytes, while
        // custom 1 keeps the red bytes from its last read.
        folder.write(kCustom1, blue);
        folder.write(kCustom2, green);
        press(w, QStringLiteral("按钮7"));
        QCOMPARE(left_top(w), QStringLiteral("图片框自定义界面2"));
        QCOMPARE(right_top(w), QStringLiteral("右图片框自定义界面2"));
        for (const QString& name : both(QStringLiteral("图片框自定义界面2")))
            QCOMPARE(picture_of(w, name), green);
        for (const QString& name : both(QStringLiteral("图片框自定义界面1")))
            QCOMPARE(picture_of(w, name), red);

        // Now 按钮10 reads the blue file, and custom 2 keeps green from its last press.
        press(w, QStringLiteral("按钮10"));
        QCOMPARE(left_top(w), QStringLiteral("图片框自定义界面1"));
        QCOMPARE(right_top(w), QStringLiteral("右图片框自定义界面1"));
        for (const QString& name : both(QStringLiteral("图片框自定义界面1")))
            QCOMPARE(picture_of(w, name), blue);
        for (const QString& name : both(QStringLiteral("图片框自定义界面2")))
            QCOMPARE(picture_of(w, name), green);

        // A missing file hands empty bytes to both boxes.
        folder.remove(kCustom2);
        // With the file removed, the boxes get empty bytes, yet the custom-2 screen still comes to
        // the top of both halves.
        press(w, QStringLiteral("按钮7"));
        for (const QString& name : both(QStringLiteral("图片框自定义界面2")))
            QCOMPARE(picture_of(w, name), QByteArray());
        QCOMPARE(left_top(w), QStringLiteral("图片框自定义界面2"));
        QCOMPARE(right_top(w), QStringLiteral("右图片框自定义界面2"));
    }

    // The custom pictures and the roster come from the process's current
    // directory, asked for anew at every press; the program's own folder
    // plays no part in them.
    void screens_read_from_the_current_directory()
    {
        // Files are planted in a separate temporary directory. Switching the fake current folder
        // and program folder shows which of the two each press reads from.
        testing::ContestFolder folder;
        testing::Console console(folder);
        QWidget* w = &console.window();
        QTemporaryDir elsewhere;
        QVERIFY(elsewhere.isValid());
        // Turns the backslash path into slashes, appends it to the temporary directory and creates
        // the parent folders before writing the bytes.
        const auto put = [&](const QString& relative, const QByteArray& bytes) {
            const QString path = elsewhere.path() + QString(relative).replace('\\', '/');
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        const QByteArray red = picture_file({16, 12}, Qt::red);
        const QByteArray green = picture_file({16, 12}, Qt::green);
        put(kCustom1, red);
        put(kCustom2, green);
        // A one-line roster whose score "999" cannot come from the fixture's own roster.
        put(kRoster, testing::gbk_lines({"1#别处队#别处车间#01.jpg#999"}));

        // Only the current folder is moved. Each of the three presses must then show the planted
        // data.
        folder.fakes().current_folder = elsewhere.path();
        press(w, QStringLiteral("按钮10"));
        for (const QString& name : both(QStringLiteral("图片框自定义界面1")))
            QCOMPARE(picture_of(w, name), red);
        press(w, QStringLiteral("按钮7"));
        for (const QString& name : both(QStringLiteral("图片框自定义界面2")))
            QCOMPARE(picture_of(w, name), green);
        press(w, QStringLiteral("按钮8"));
        for (const QString& name : both(QStringLiteral("透明标签选手得分")))
            QCOMPARE(label_text(w, name), gbk("999"));

        // Current folder back to the contest root and program folder moved away. The presses must
        // again show the fixture's own picture, score "100" and name "先锋队".
        folder.fakes().current_folder = folder.root();
        folder.fakes().program_folder = elsewhere.path();
        press(w, QStringLiteral("按钮10"));
        for (const QString& name : both(QStringLiteral("图片框自定义界面1")))
            QCOMPARE(picture_of(w, name), folder.read(kCustom1));
        press(w, QStringLiteral("按钮8"));
        for (const QString& name : both(QStringLiteral("透明标签选手得分")))
            QCOMPARE(label_text(w, name), gbk("100"));
        for (const QString& name : both(QStringLiteral("透明标签选手姓名")))
            QCOMPARE(label_text(w, name), gbk("先锋队"));
    }

    // A new contest name reaches the overview and answering titles only at
    // the next press of a button that copies it.
    void a_new_contest_name_reaches_the_titles_at_the_next_press_data()
    {
        // overview true means the button writes the new name into the overview titles. False means
        // it writes it into the answering titles instead.
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("overview");  // which titles take the new name
        QTest::newRow("选手一览") << "按钮4" << true;
        QTest::newRow("轮览得分") << "按钮8" << true;
        QTest::newRow("答题界面") << "按钮5" << false;
    }
    // 按钮4, 按钮5 and the cover first put the old contest name into both title pairs. The settings
    // file is then rewritten and reloaded.
    void a_new_contest_name_reaches_the_titles_at_the_next_press()
    {
        QFETCH(QString, button);
        QFETCH(bool, overview);

        testing::ContestFolder folder;
        testing::Console console(folder);
        QWidget* w = &console.window();
        press_all(w, {"按钮4", "按钮5", "按钮比赛封面"});
        const QByteArray old_name = gbk("安全生产知识竞赛");
        const QByteArray new_name = gbk("第二届消防知识竞赛");
        const QStringList overview_titles = both(QStringLiteral("透明标签题头标题"));
        const QStringList answering_titles = both(QStringLiteral("透明标签题头标题1"));
        for (const QString& name : overview_titles + answering_titles)
            QCOMPARE(label_text(w, name), old_name);

        // The old name must be in the settings bytes, or the replace would leave the file
        // unchanged and the test would prove nothing.
        QByteArray settings = folder.read(kSettings);
        QVERIFY(settings.contains(old_name));
        folder.write(kSettings, settings.replace(old_name, new_name));
        // Reloading updates the contest name label at once, but the titles keep the old name until
        // a copying button is pressed.
        console::load_contest_settings();
        QCOMPARE(label_text(w, QStringLiteral("透明标签比赛名称")), new_name);
        for (const QString& name : overview_titles + answering_titles)
            QCOMPARE(label_text(w, name), old_name);

        // Screens that copy no title leave them alone.
        press_all(w, {"按钮3", "按钮10", "按钮比赛封面"});
        for (const QString& name : overview_titles + answering_titles)
            QCOMPARE(label_text(w, name), old_name);

        // Only the pressed button's title pair takes the new name. The other pair keeps the old
        // one.
        press(w, button);
        for (const QString& name : overview_titles)
            QCOMPARE(label_text(w, name), overview ? new_name : old_name);
        for (const QString& name : answering_titles)
            QCOMPARE(label_text(w, name), overview ? old_name : new_name);
    }
};

// QTEST_MAIN builds main to run every slot of the class. The .moc include is required because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(ScreenSwitchingTest)
#include "test_screen_switching.moc"
