// The settings panel's save and editor buttons: what each writes, where,
// how the console takes it up, the captions and messages, and every failure
// told to the operator with the files left whole.

#include "panel_fixture.h"

#include "console/contest_files.h"
#include "console/contest_state.h"
#include "platform/button.h"
#include "platform/edit_box.h"
#include "platform/gbk.h"
#include "platform/list_box.h"
#include "platform/text_area.h"
#include "platform/visibility.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <optional>
#include <sys/stat.h>

using namespace testing;
using console::state;
using platform::Button;

namespace {

// Expected last entry of the fake's call log after a successful save; failure cases check only its
// "message 提示: " prefix.
const QString kSavedCall = u("message 提示: 保存成功！");
// Order matters: read_files returns the files in this order, so indexes 0 to 3 below mean
// settings, rules, roster and question bank.
const char* const kDataFiles[] = {"\\data\\比赛信息.ini", "\\data\\比赛规则.txt", "\\data\\选手.txt",
                                  "\\data\\题库.txt"};

// Reads each data file under root, turning the backslash paths into slashes, so "\data\选手.txt"
// becomes root + "/data/选手.txt". A file that cannot be opened gives the marker "<missing>" in its
// slot, so a comparison can prove that a file was never made. An example is index 0 under a
// program folder that holds no settings file.
QList<QByteArray> read_files(const QString& root)
{
    QList<QByteArray> files;
    for (const char* f : kDataFiles) {
        QFile file(root + u(f).replace(QLatin1Char('\\'), QLatin1Char('/')));
        files << (file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>"));
    }
    return files;
}

// Creates the parent folders first, so a fresh QTemporaryDir can take "/data/…" paths. A failed
// QVERIFY or QCOMPARE here returns from this helper only, and the test goes on.
void write_file(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Checks that every byte was written, not just that some were.
    QCOMPARE(file.write(bytes), bytes.size());
}

// What a save button reads at each moment that matters: whenever it is
// painted, whenever a list of the console is refilled, and when the message
// box is shown.
class CaptionWatch : public QObject {
public:
    // Waits for the window to be exposed, filters the button's paint events and hooks both console
    // lists. It also assigns the fake's on_message callback, which replaces any earlier one. It
    // captures t by reference, so the watch must not outlive the console.
    CaptionWatch(PanelConsole& t, Button* button) : button_(button)
    {
        // Paint events come only to a window that is on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(t.window()));
        button->installEventFilter(this);
        // rowsInserted fires for each batch of rows added, so a refill of either list records the
        // button's caption at least once.
        for (platform::ListBox* list : {t.c().列表框选手, t.c().列表框题组})
            connect(list->model(), &QAbstractItemModel::rowsInserted, this,
                    [this] { while_refilling << button_->text(); });
        // Records the caption together with the message text, joined by " / ". It also records the
        // contest name the console shows at that moment, which tells whether the reload ran before
        // the message.
        t.fakes().on_message = [this, &t](const QString& text) {
            at_message << button_->text() + u(" / ") + text;
            name_at_message = t.c().透明标签比赛名称->shown_text();
        };
    }
    // Captions seen at each paint of the watched button, in order.
    QStringList painted;
    // One caption per rowsInserted on either console list.
    QStringList while_refilling;
    // One "caption / message" entry per message shown.
    QStringList at_message;
    // The console's contest name label as read at the last message.
    QString name_at_message;

protected:
    // Only records: returning false lets every event, paints included, reach the button as usual.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == button_ && event->type() == QEvent::Paint)
            painted << button_->text();
        return false;
    }

private:
    Button* button_;
};

// Caption a save button shows while the console reloads.
const QString kBusy = u("正在更新数据，请稍候……");
// The save buttons' normal caption, which they must show again before the message appears.
const QString kSave = u("保存以上设置");

// A save that reloads the console: its button read the busy caption at every
// refill of a console list, and there was at least one; it read its own
// caption again when the message was shown.
void check_busy_while_reloading(const CaptionWatch& watch)
{
    // An empty list would make the next comparison pass without any reload having run.
    QVERIFY(!watch.while_refilling.isEmpty());
    // A list of kBusy of the same size checks every refill entry at once, e.g. three refills must
    // read kBusy three times.
    QCOMPARE(watch.while_refilling, QStringList(watch.while_refilling.size(), kBusy));
    // Exactly one message, shown after the caption was put back.
    QCOMPARE(watch.at_message, QStringList{kSave + u(" / 保存成功！")});
}

}  // namespace

// Each slot builds its own PanelConsole t. The slots named with a "_data" suffix supply rows to
// the slot of the same name without it, as QTest pairs them.
class DataSavingTest : public QObject {
    Q_OBJECT

private slots:
    // ---- the basic settings ----------------------------------------------

    void unchanged_basic_save_rewrites_the_same_bytes_and_reloads()
    {
        // The console and the panel's boxes are filled from the same files, so this save writes
        // back what was read.
        PanelConsole t;
        const QList<QByteArray> before = read_files(t.folder.root());
        t.open_panel();
        state.question_lines.removeFirst();  // two questions drawn meanwhile
        state.question_lines.removeLast();
        // Anything other than 1, so that a reload resetting the current player is visible below.
        state.current_player_index = 3;
        t.p().按钮保存基本设置->click();

        // Byte-for-byte equal: a save of unedited boxes must not change encoding, line ends or key
        // order.
        QCOMPARE(read_files(t.folder.root()), before);
        // Loading ran: the question bank in memory is the file's again.
        QCOMPARE(state.question_lines, console::split_lines(t.folder.read("\\data\\题库.txt")));
        // The reload reset the current player from 3 back to 1.
        QCOMPARE(state.current_player_index, 1);
        QCOMPARE(t.fakes().messages, QStringList{u("保存成功！")});
        QCOMPARE(t.fakes().calls.last(), kSavedCall);
        QCOMPARE(t.p().按钮保存基本设置->text(), kSave);
        QVERIFY(platform::visible_flag(t.p().图片框后台设置));  // the panel stays open
    }

    void basic_save_writes_the_fourteen_values_as_typed()
    {
        PanelConsole t;
        const QByteArray original = t.folder.read("\\data\\比赛信息.ini");
        t.open_panel();
        auto& p = t.p();
        // The cases include spaces around the organizer, a non-numeric subtitle size ("二十") and an
        // emptied third risk value; each box pairs with keys[i] below by index.
        const std::pair<platform::EditBox*, const char*> typed[] = {
            {p.编辑框比赛名称, "秋季知识竞赛"}, {p.编辑框主办单位, " 工会 "},
            {p.编辑框主标题字号, "36"},          {p.编辑框副标题字号, "二十"},
            {p.编辑框规则字号, "18"},            {p.编辑框问题字号, "30"},
            {p.编辑框答案字号, "28"},            {p.编辑框风险题分值1, "5"},
            {p.编辑框风险题分值2, "15"},         {p.编辑框风险题分值3, ""},
            {p.编辑框立柱宽度, "40"},            {p.编辑框柱下字号, "12"},
            {p.编辑框自定义按钮1名称, "视频"},   {p.编辑框自定义按钮2名称, "颁奖"}};
        for (const auto& [box, text] : typed) {
            // selectAll then insert replaces the whole text in one edit.
            box->selectAll();
            box->insert(u(text));  // as the operator types or pastes it
        }
        p.按钮保存基本设置->click();

        // The bytes of fourteen single writes, the skin kept.
        const QByteArray saved = t.folder.read("\\data\\比赛信息.ini");
        // The original file is restored, and the fourteen single writes are replayed on it to
        // build the expected bytes.
        t.folder.write("\\data\\比赛信息.ini", original);
        const console::SettingKey keys[] = {
            console::ContestSettings::contest_name, console::ContestSettings::organizer,
            console::ContestSettings::title_font_size, console::ContestSettings::subtitle_font_size,
            console::ContestSettings::rules_font_size, console::ContestSettings::question_font_size,
            console::ContestSettings::answer_font_size, console::ContestSettings::risk_points_1,
            console::ContestSettings::risk_points_2, console::ContestSettings::risk_points_3,
            console::ContestSettings::bar_width, console::ContestSettings::bar_label_font_size,
            console::ContestSettings::custom_button_1, console::ContestSettings::custom_button_2};
        // typed[i] and keys[i] must stay in the same order, or the expected file is built from
        // mismatched pairs.
        for (int i = 0; i < 14; ++i)
            QVERIFY(console::write_setting(keys[i], gbk(u(typed[i].second))));
        QCOMPARE(saved, t.folder.read("\\data\\比赛信息.ini"));
        // A key not on the panel, the skin, survives the save unchanged.
        QVERIFY(saved.contains(gbk(u("\r\n界面风格=默认\r\n"))));
        QVERIFY(saved.contains(gbk(u("\r\n分值3=\r\n"))));  // an emptied box: the key with no value
        // Spaces around the value are written, not trimmed.
        QVERIFY(saved.contains(gbk(u("\r\n主办单位= 工会 \r\n"))));

        // The console took the values up at once.
        auto& c = t.c();
        QCOMPARE(c.透明标签比赛名称->shown_text(), u("秋季知识竞赛"));
        // This is the size the console shows for the right-hand contest name after a title size of
        // 36 was typed.
        QCOMPARE(c.右透明标签比赛名称->font_size(), 46);
        QCOMPARE(c.透明标签主办单位->font_size(), 0);  // "二十" reads as 0
        QCOMPARE(c.右风险题分值1->shown_text(), u("5"));
        // An empty saved value shows as an empty label, not as a default.
        QCOMPARE(c.风险题分值3->shown_text(), QString());
        // The first custom button name lands on 按钮10 and the second on 按钮7.
        QCOMPARE(c.按钮10->text(), u("视频"));
        QCOMPARE(c.按钮7->text(), u("颁奖"));
        // Bar width and bar label size go into the shared state, not onto a widget.
        QCOMPARE(state.bar_width, 40);
        QCOMPARE(state.bar_label_font_size, 12);
        QCOMPARE(t.fakes().messages, QStringList{u("保存成功！")});
    }

    void basic_save_shows_the_busy_caption_while_the_console_reloads()
    {
        PanelConsole t;
        t.open_panel();
        // The watch is made after the panel is open; its constructor waits for the window to be
        // exposed.
        CaptionWatch watch(t, t.p().按钮保存基本设置);
        t.p().编辑框比赛名称->setText(u("新名称"));
        t.p().按钮保存基本设置->click();

        check_busy_while_reloading(watch);
        // The busy caption was actually painted, not only set; on failure the painted captions are
        // printed joined by "|".
        QVERIFY2(watch.painted.contains(kBusy), qPrintable(watch.painted.join(u("|"))));
        QCOMPARE(watch.name_at_message, u("新名称"));  // the message comes after the reload
    }

    void basic_save_writes_an_edited_rules_text_where_the_screens_read_it()
    {
        PanelConsole t;
        t.open_panel();
        // The box holds LF line breaks.
        t.p().编辑框比赛规则->setPlainText(u("第一条\n第二条\n"));
        t.p().按钮保存基本设置->click();
        // Each LF is written as CRLF; the two console rules labels hold the same encoded bytes as
        // the file.
        QCOMPARE(t.folder.read("\\data\\比赛规则.txt"), gbk(u("第一条\r\n第二条\r\n")));
        QCOMPARE(t.c().透明标签比赛规则->text(), gbk(u("第一条\r\n第二条\r\n")));
        QCOMPARE(t.c().右透明标签比赛规则->text(), gbk(u("第一条\r\n第二条\r\n")));
        QCOMPARE(t.fakes().messages, QStringList{u("保存成功！")});
    }

    // ---- the roster and the question bank ---------------------------------

    void roster_save_replaces_the_file_and_refills_the_list_at_once()
    {
        PanelConsole t;
        auto& c = t.c();
        // The console is moved off its default current player before the panel opens.
        click(t.window(), u("按钮4"));  // the current player on the screens
        click(t.window(), u("按钮比赛封面"));
        t.open_panel();
        CaptionWatch watch(t, t.p().按钮保存选手);
        QString roster = t.p().编辑框选手->toPlainText();
        // Player 1's score field goes from 100 to 150 in the box only.
        roster.replace(u("1#先锋队#第一车间#01.jpg#100"), u("1#先锋队#第一车间#01.jpg#150"));
        t.p().编辑框选手->setPlainText(roster);
        t.p().按钮保存选手->click();

        // QString::replace changes roster in place, so the box text with LF turned into CRLF must
        // equal the file.
        QCOMPARE(t.folder.read("\\data\\选手.txt"), gbk(roster.replace(u("\n"), u("\r\n"))));
        // The list shows the new 150 at once.
        QCOMPARE(item_texts(t.window(), u("列表框选手")).first(), u("1号 先锋队 150分"));
        // The score box and the score labels keep the old score.
        QCOMPARE(c.编辑框分数->text(), u("100"));
        QCOMPARE(c.透明标签选手得分->shown_text(), u("100"));
        QCOMPARE(c.右透明标签选手得分1->shown_text(), u("100"));
        // The roster save reloads while showing the busy caption, like the basic save.
        check_busy_while_reloading(watch);
        QVERIFY(watch.painted.contains(kBusy));
        QCOMPARE(t.p().按钮保存选手->text(), kSave);
    }

    void saved_text_has_a_crlf_for_every_line_break_and_no_more_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("file");
        // No line break at the end gives no CRLF at the end of the file.
        QTest::newRow("two lines") << u("编辑框选手") << u("1#甲#乙#1.jpg#1\n2#丙#丁#2.jpg#2")
                                   << QByteArray("1#\xBC\xD7#\xD2\xD2#1.jpg#1\r\n2#\xB1\xFB#\xB6\xA1#2.jpg#2");
        QTest::newRow("a line break after the last line") << u("编辑框选手") << u("1#a#b#c#1\n")
                                                           << QByteArray("1#a#b#c#1\r\n");
        // Empty lines, a leading one included, are each written as a bare CRLF.
        QTest::newRow("empty lines kept") << u("编辑框题库") << u("\n1#a\n\n") << QByteArray("\r\n1#a\r\n\r\n");
        // An empty box writes a file of zero bytes.
        QTest::newRow("empty box") << u("编辑框题库") << QString() << QByteArray();
    }
    void saved_text_has_a_crlf_for_every_line_break_and_no_more()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QByteArray, file);
        PanelConsole t;
        t.open_panel();
        // The box is looked up by its object name from the row.
        find<platform::TextArea>(t.window(), box)->setPlainText(typed);
        // The data has only these two boxes, so any box but the roster box is saved by the bank
        // button.
        const bool roster = box == u("编辑框选手");
        (roster ? t.p().按钮保存选手 : t.p().按钮保存题库)->click();
        QCOMPARE(t.folder.read(roster ? u("\\data\\选手.txt") : u("\\data\\题库.txt")), file);
        QCOMPARE(t.fakes().messages, QStringList{u("保存成功！")});
    }

    void a_box_only_shown_is_saved_byte_for_byte()
    {
        PanelConsole t;
        // Contains bytes that no text encoding need read back, LF and CRLF line ends mixed, and a
        // trailing blank line.
        const QByteArray odd("1#\xFF\x80#x#y#1\n2#a#b#c#2\r\n\r\n");
        t.folder.write("\\data\\选手.txt", odd);
        t.open_panel();
        // Saved without any edit to the box.
        t.p().按钮保存选手->click();
        // The unedited box is written exactly as read, with no re-encoding and no line-end change.
        QCOMPARE(t.folder.read("\\data\\选手.txt"), odd);
        QCOMPARE(t.fakes().messages, QStringList{u("保存成功！")});
    }

    void question_bank_save_lists_a_new_group_only_after_the_next_load()
    {
        PanelConsole t;
        click(t.window(), u("按钮5"));  // fills the question-group list
        const QStringList groups = item_texts(t.window(), u("列表框题组"));
        // Precondition: the group must be new for the later checks to mean anything.
        QVERIFY(!groups.contains(u("加赛题")));
        click(t.window(), u("按钮比赛封面"));
        t.open_panel();
        CaptionWatch watch(t, t.p().按钮保存题库);
        t.p().编辑框题库->appendPlainText(u("99#主观题#简答题#加赛题#50#60#新问题#新答案"));
        t.p().按钮保存题库->click();

        // The appended line follows a CRLF, since the box's last line had no line break of its
        // own.
        QVERIFY(t.folder.read("\\data\\题库.txt").endsWith(gbk(u("\r\n99#主观题#简答题#加赛题#50#60#新问题#新答案"))));
        // The group list is not refilled from the new bank by the save itself.
        QCOMPARE(item_texts(t.window(), u("列表框题组")), groups);
        check_busy_while_reloading(watch);

        // The next load reads the bank; the next refill lists the group.
        t.p().按钮保存基本设置->click();
        QCOMPARE(item_texts(t.window(), u("列表框题组")), groups);
        t.p().按钮21->click();
        // Refilling the list after 按钮21 brings the new group in at the end.
        click(t.window(), u("按钮5"));
        QCOMPARE(item_texts(t.window(), u("列表框题组")), groups + QStringList{u("加赛题")});
        // The refill set the current question from the bank's last line.
        QCOMPARE(state.question_points, 50);
    }

    void question_bank_save_drops_a_group_drawn_to_the_end()
    {
        PanelConsole t;
        click(t.window(), u("按钮5"));
        const QStringList groups = item_texts(t.window(), u("列表框题组"));
        // At least two groups are needed, so that dropping the first still leaves a list to
        // compare.
        QVERIFY(groups.size() > 1);
        // Every question of the first group has been drawn.
        state.question_lines.removeIf([&](const QByteArray& line) {
            return console::field(console::split_fields(line), 4) == gbk(groups.first());
        });
        click(t.window(), u("按钮比赛封面"));
        t.open_panel();
        // The bank file is saved unchanged and still holds the first group's questions.
        t.p().按钮保存题库->click();
        // Even so, the refilled list leaves out the group none of whose questions remain in
        // memory.
        QCOMPARE(item_texts(t.window(), u("列表框题组")), groups.mid(1));
    }

    // ---- the program's own folder ----------------------------------------

    void saves_and_editors_use_the_program_folder_when_it_differs()
    {
        // Stands for the program's own folder, which differs from the current directory in
        // t.folder.
        QTemporaryDir program;
        PanelConsole t;
        const QString p_root = program.path();
        // The program folder gets its own roster, a one-byte bank and rules text, so reads from it
        // are told apart.
        const QByteArray p_roster = gbk_lines({"7#别处队#别处#07.jpg#7"});
        write_file(p_root + u("/data/选手.txt"), p_roster);
        write_file(p_root + u("/data/题库.txt"), "x");
        write_file(p_root + u("/data/比赛规则.txt"), gbk(u("别处的规则")));
        // From here on the fake reports the program folder as p_root.
        t.fakes().program_folder = p_root;
        const QList<QByteArray> current_before = read_files(t.folder.root());
        const QStringList players = item_texts(t.window(), u("列表框选手"));

        t.open_panel();
        t.p().编辑框选手->appendPlainText(u("9#新队#新车间#09.jpg#0"));
        t.p().按钮保存选手->click();
        // Written under the program's folder; the list re-reads the current directory's roster.
        QCOMPARE(read_files(p_root)[2], current_before[2] + "\r\n" + gbk(u("9#新队#新车间#09.jpg#0")));
        // The current directory's roster is left as it was.
        QCOMPARE(read_files(t.folder.root())[2], current_before[2]);
        QCOMPARE(item_texts(t.window(), u("列表框选手")), players);

        t.p().按钮保存题库->click();
        // The bank save replaces the program folder's "x" with the box text, which was read from
        // the current directory.
        QCOMPARE(read_files(p_root)[3], current_before[3]);

        t.p().编辑框比赛规则->setPlainText(u("新规则"));
        t.p().编辑框比赛名称->setText(u("新名称"));
        t.p().按钮保存基本设置->click();
        // The rules text goes to the program folder.
        QCOMPARE(read_files(p_root)[1], gbk(u("新规则")));
        QCOMPARE(read_files(p_root)[0], QByteArray("<missing>"));  // settings: current directory
        // The console shows the new rules at once.
        QCOMPARE(t.c().透明标签比赛规则->shown_text(), u("新规则"));
        const QList<QByteArray> current_after = read_files(t.folder.root());
        // Only the settings file in the current directory changed.
        QVERIFY(current_after[0] != current_before[0]);
        QCOMPARE(current_after.mid(1), current_before.mid(1));

        t.p().按钮打开选手文档->click();
        t.p().按钮打开题库文档->click();
        // Both editor buttons open the program folder's files, not the current directory's.
        QCOMPARE(t.fakes().opened, (QStringList{p_root + u("/data/选手.txt"), p_root + u("/data/题库.txt")}));
        // One success message for each of the three saves.
        QCOMPARE(t.fakes().messages, QStringList(3, u("保存成功！")));
    }

    void an_unchanged_rules_box_is_not_copied_to_the_program_folder()
    {
        QTemporaryDir program;
        PanelConsole t;
        write_file(program.path() + u("/data/比赛规则.txt"), gbk(u("别处的规则")));
        t.fakes().program_folder = program.path();
        t.open_panel();
        t.p().按钮保存基本设置->click();
        // An unedited rules box does not overwrite the program folder's own rules text.
        QCOMPARE(read_files(program.path())[1], gbk(u("别处的规则")));
        // The console shows the program folder's rules, not the text from the current directory.
        QCOMPARE(t.c().透明标签比赛规则->shown_text(), u("别处的规则"));
    }

    // ---- the editor buttons ----------------------------------------------

    void editor_buttons_hand_the_files_to_the_desktop()
    {
        PanelConsole t;
        t.open_panel();
        // An unsaved edit must not be written or discarded by opening an editor.
        t.p().编辑框选手->setPlainText(u("未保存"));
        const QList<QByteArray> before = read_files(t.folder.root());
        t.p().按钮打开选手文档->click();
        t.p().按钮打开题库文档->click();
        // Each button hands over its file's full path, roster first and bank second.
        QCOMPARE(t.fakes().opened, (QStringList{t.folder.path(u("\\data\\选手.txt")),
                                                t.folder.path(u("\\data\\题库.txt"))}));
        // Success shows no message.
        QVERIFY(t.fakes().messages.isEmpty());
        QCOMPARE(read_files(t.folder.root()), before);
        QCOMPARE(t.p().编辑框选手->toPlainText(), u("未保存"));
        QVERIFY(platform::visible_flag(t.p().图片框后台设置));
    }

    void editor_button_that_cannot_open_tells_the_operator_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("missing");
        QTest::newRow("roster, no program for it") << u("按钮打开选手文档") << u("\\data\\选手.txt") << false;
        QTest::newRow("bank, no program for it") << u("按钮打开题库文档") << u("\\data\\题库.txt") << false;
        // With missing set, the file is deleted before the click.
        QTest::newRow("roster missing") << u("按钮打开选手文档") << u("\\data\\选手.txt") << true;
        QTest::newRow("bank missing") << u("按钮打开题库文档") << u("\\data\\题库.txt") << true;
    }
    void editor_button_that_cannot_open_tells_the_operator()
    {
        QFETCH(QString, button);
        QFETCH(QString, file);
        QFETCH(bool, missing);
        PanelConsole t;
        t.open_panel();
        // The file is deleted before the fake is told to fail.
        if (missing)
            t.folder.remove(file);
        t.fakes().open_succeeds = false;
        click(t.window(), button);
        // A missing file is never handed to the desktop, yet a message is still shown.
        QCOMPARE(t.fakes().opened, missing ? QStringList() : QStringList{t.folder.path(file)});
        QCOMPARE(t.fakes().messages.size(), 1);
        QVERIFY(t.fakes().calls.last().startsWith(u("message 提示: ")));
        // The message names the file's full path.
        QVERIFY(t.fakes().messages.first().contains(t.folder.path(file)));
    }

    // ---- failed writes ---------------------------------------------------

    void failed_write_is_told_and_leaves_the_files_whole_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("unsaved");  // the file the message names
        // "full" caps file size during the click. "folder" turns the target file into a folder.
        // "elsewhere" points the program folder at an empty temporary folder with no data folder.
        QTest::newRow("settings, full disk") << u("按钮保存基本设置") << u("full") << u("\\data\\比赛信息.ini");
        QTest::newRow("settings, file is a folder") << u("按钮保存基本设置") << u("folder") << u("\\data\\比赛信息.ini");
        QTest::newRow("rules, no data folder in the program's folder")
            << u("按钮保存基本设置") << u("elsewhere") << u("\\data\\比赛规则.txt");
        QTest::newRow("roster, full disk") << u("按钮保存选手") << u("full") << u("\\data\\选手.txt");
        QTest::newRow("roster, no data folder in the program's folder")
            << u("按钮保存选手") << u("elsewhere") << u("\\data\\选手.txt");
        QTest::newRow("bank, full disk") << u("按钮保存题库") << u("full") << u("\\data\\题库.txt");
        QTest::newRow("bank, no data folder in the program's folder")
            << u("按钮保存题库") << u("elsewhere") << u("\\data\\题库.txt");
    }
    // The save goes on as a save does: the console takes up whatever the
    // files hold, and only the message differs.
    void failed_write_is_told_and_leaves_the_files_whole()
    {
        QFETCH(QString, button);
        QFETCH(QString, how);
        QFETCH(QString, unsaved);
        QTemporaryDir program;  // no data folder in it
        PanelConsole t;
        auto& p = t.p();
        click(t.window(), u("按钮5"));  // fills the question-group list
        const QStringList groups = item_texts(t.window(), u("列表框题组"));
        click(t.window(), u("按钮比赛封面"));
        t.open_panel();
        // Since the console read them: every question of the first group
        // drawn, another player made current, and the roster edited outside.
        state.question_lines.removeIf([&](const QByteArray& line) {
            // The same removal as in the group-drop test: every question of the first group is
            // drawn.
            return console::field(console::split_fields(line), 4) == gbk(groups.first());
        });
        // Differs from 1, so a reload shows by resetting it.
        state.current_player_index = 3;
        QByteArray roster = t.folder.read("\\data\\选手.txt");
        // The roster file is edited outside the panel, so the list shows whether the roster was
        // reread.
        roster.replace(gbk(u("#01.jpg#100")), gbk(u("#01.jpg#150")));
        t.folder.write("\\data\\选手.txt", roster);
        CaptionWatch watch(t, find<Button>(t.window(), button));
        // Every box is edited, so a write of any of them would show in the files.
        p.编辑框比赛名称->setText(u("新名称"));
        p.编辑框比赛规则->setPlainText(u("新规则"));
        p.编辑框选手->setPlainText(u("9#新队#新车间#09.jpg#0"));
        p.编辑框题库->setPlainText(u("9#主观题#简答题#新组#10#30#问#答"));
        if (how == u("elsewhere"))
            t.fakes().program_folder = program.path();
        if (how == u("folder")) {
            // The file named in the row becomes a folder, so it cannot be opened for writing.
            QVERIFY(t.folder.replace_with_folder(unsaved));
        }
        // The snapshot is taken after the outside edit and the folder swap, so it is what the
        // files hold just before the click.
        const QList<QByteArray> before = read_files(t.folder.root());
        const QString name = t.c().透明标签比赛名称->shown_text();
        // The folder under which the message must name the unsaved file.
        const QString base = how == u("elsewhere") ? program.path() : t.folder.root();
        {
            // The limit lives only in this block, so it is gone before the files are read back.
            std::optional<FileSizeLimit> limit;
            if (how == u("full"))
                limit.emplace();
            click(t.window(), button);
        }

        QCOMPARE(t.fakes().messages.size(), 1);
        const QString message = t.fakes().messages.first();
        QVERIFY(!message.contains(u("保存成功")));
        // The message names the absolute path of the file that was not saved.
        QVERIFY2(message.contains(base + QString(unsaved).replace(QLatin1Char('\\'), QLatin1Char('/'))),
                 qPrintable(message));
        QVERIFY(t.fakes().calls.last().startsWith(u("message 提示: ")));
        // No row ever creates data files in the program folder, the "elsewhere" rows included.
        QCOMPARE(read_files(program.path()), QList<QByteArray>(4, "<missing>"));
        // Nothing was lost: the boxes keep the operator's text.
        QCOMPARE(p.编辑框比赛名称->text(), u("新名称"));
        QCOMPARE(p.编辑框比赛规则->toPlainText(), u("新规则"));
        QCOMPARE(p.编辑框选手->toPlainText(), u("9#新队#新车间#09.jpg#0"));
        QCOMPARE(p.编辑框题库->toPlainText(), u("9#主观题#简答题#新组#10#30#问#答"));
        QCOMPARE(find<Button>(t.window(), button)->text(), kSave);
        if (unsaved == u("\\data\\比赛规则.txt")) {
            // The settings were written and taken up; only the rules text failed.
            QVERIFY(message.contains(u("其余基本设置已保存")));
            const QList<QByteArray> after = read_files(t.folder.root());
            // The settings file changed while the other three files did not.
            QVERIFY(after[0] != before[0]);
            QCOMPARE(after.mid(1), before.mid(1));
            QCOMPARE(t.c().透明标签比赛名称->shown_text(), u("新名称"));
        } else {
            // Every file is byte-identical to before the click.
            QCOMPARE(read_files(t.folder.root()), before);
        }

        // The reload or refresh ran on what the files hold, while the button
        // read the busy caption, and the message came after it.
        QVERIFY(!watch.while_refilling.isEmpty());
        QCOMPARE(watch.while_refilling, QStringList(watch.while_refilling.size(), kBusy));
        QCOMPARE(watch.at_message, QStringList{kSave + u(" / ") + message});
        // The basic and roster saves reread the roster file and show the outside edit (150); the
        // bank save does not (100).
        const bool roster_read = button != u("按钮保存题库");
        QCOMPARE(item_texts(t.window(), u("列表框选手")).first(),
                 roster_read ? u("1号 先锋队 150分") : u("1号 先锋队 100分"));
        if (button == u("按钮保存基本设置")) {
            // The basic save's reload reads the bank file again and resets the current player to
            // 1.
            QCOMPARE(state.question_lines, console::split_lines(t.folder.read("\\data\\题库.txt")));
            QCOMPARE(state.current_player_index, 1);
            // With the settings file replaced by a folder, the reload finds no contest name; with
            // a full disk, the file is intact and the old name stays.
            if (how == u("folder"))  // no settings file to read
                QCOMPARE(t.c().透明标签比赛名称->shown_text(), QString());
            else if (how == u("full"))
                QCOMPARE(t.c().透明标签比赛名称->shown_text(), name);
        } else {
            // The roster and bank saves leave the current player as it was.
            QCOMPARE(state.current_player_index, 3);
        }
        if (button == u("按钮保存题库"))
            QCOMPARE(item_texts(t.window(), u("列表框题组")), groups.mid(1));
    }

    // A data folder in which no file can be made, with data files that can
    // be written: each save writes over its file, and is saved.
    void saves_into_a_read_only_data_folder_write_the_files_over()
    {
        PanelConsole t;
        // Inode numbers, to prove later that each file was written in place and not replaced.
        QList<ino_t> inodes;
        for (const char* f : kDataFiles) {
            const QByteArray path = QFile::encodeName(t.folder.path(u(f)));
            // The files themselves are made writable, so only the folder blocks new files.
            QCOMPARE(::chmod(path.constData(), 0666), 0);
            struct stat info {};
            QCOMPARE(::stat(path.constData(), &info), 0);
            inodes << info.st_ino;
        }
        // Hidden files are listed too, so a leftover temporary or backup file would show up.
        const QStringList entries = QDir(t.folder.path(u("\\data"))).entryList(QDir::Files | QDir::Hidden);
        t.open_panel();
        auto& p = t.p();
        p.编辑框比赛名称->setText(u("只读文件夹里的比赛"));
        p.编辑框比赛规则->setPlainText(u("新规则"));
        p.编辑框选手->appendPlainText(u("9#新队#新车间#09.jpg#0"));
        p.编辑框题库->appendPlainText(u("99#主观题#简答题#加赛题#50#60#新问题#新答案"));
        const QList<QByteArray> before = read_files(t.folder.root());
        {
            // The folder is read-only only inside this block, for the three saves.
            ReadOnlyFolder read_only(t.folder.path(u("\\data")));
            // Skipped where a read-only folder cannot be set up.
            if (!read_only.why_not().isEmpty())
                QSKIP(qPrintable(read_only.why_not()));
            p.按钮保存基本设置->click();
            p.按钮保存选手->click();
            p.按钮保存题库->click();
        }

        // All three saves succeed even though no file can be made in the folder.
        QCOMPARE(t.fakes().messages, QStringList(3, u("保存成功！")));
        const QList<QByteArray> after = read_files(t.folder.root());
        QByteArray settings = before[0];
        // The expected settings differ from before only in the contest name key.
        console::set_setting_in(settings, u"比赛信息", u"比赛名称", gbk(u("只读文件夹里的比赛")));
        QCOMPARE(after[0], settings);
        QCOMPARE(after[1], gbk(u("新规则")));
        QCOMPARE(after[2], before[2] + gbk(u("\r\n9#新队#新车间#09.jpg#0")));
        // The roster and bank lines are appended after a CRLF.
        QCOMPARE(after[3], before[3] + gbk(u("\r\n99#主观题#简答题#加赛题#50#60#新问题#新答案")));
        for (int i = 0; i < 4; ++i) {
            struct stat info {};
            QCOMPARE(::stat(QFile::encodeName(t.folder.path(u(kDataFiles[i]))).constData(), &info), 0);
            QCOMPARE(info.st_ino, inodes[i]);  // the same files, written over
        }
        // No file was added to or removed from the folder.
        QCOMPARE(QDir(t.folder.path(u("\\data"))).entryList(QDir::Files | QDir::Hidden), entries);
        QCOMPARE(t.c().透明标签比赛名称->shown_text(), u("只读文件夹里的比赛"));
        // The roster list was refilled with the new player.
        QCOMPARE(item_texts(t.window(), u("列表框选手")).last(), u("9号 新队 0分"));
    }

    // ---- text that GBK cannot hold ---------------------------------------

    void text_gbk_cannot_hold_is_refused_before_anything_is_written_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("named");
        // The two characters are built from UTF-8 bytes; the expected messages give them as
        // U+1F600 and U+0105.
        const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
        const QString ogonek = QString::fromUtf8("\xC4\x85");
        QTest::newRow("emoji in the contest name")
            << u("编辑框比赛名称") << u("决赛") + smile << u("按钮保存基本设置")
            << u("“比赛名称”一栏中的字符“") + smile + u("”（U+1F600）");
        QTest::newRow("letter outside GBK in a risk value")
            << u("编辑框风险题分值2") << u("2") + ogonek + smile << u("按钮保存基本设置")
            << u("“风险题分值2”一栏中的字符“") + ogonek + u("”（U+0105）");
        QTest::newRow("emoji on the rules' second line")
            << u("编辑框比赛规则") << u("一\n二") + smile << u("按钮保存基本设置")
            << u("“比赛规则”一栏第2行中的字符“") + smile + u("”");
        QTest::newRow("emoji in the roster") << u("编辑框选手") << u("1#甲#乙#1.jpg#1\n\n3#") + smile
                                             << u("按钮保存选手") << u("“选手”一栏第3行中的字符“") + smile;
        QTest::newRow("emoji in the bank") << u("编辑框题库") << smile << u("按钮保存题库")
                                           << u("“题库”一栏第1行中的字符“") + smile;
    }
    void text_gbk_cannot_hold_is_refused_before_anything_is_written()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, button);
        QFETCH(QString, named);
        PanelConsole t;
        t.open_panel();
        // Other boxes of the same save were edited too; none of them is written.
        t.p().编辑框主办单位->setText(u("新单位"));
        t.p().编辑框比赛规则->setPlainText(u("新规则"));
        QWidget* edited = find<QWidget>(t.window(), box);
        // The box is either a single-line EditBox or a TextArea, and each is set through its own
        // API.
        if (auto* line = qobject_cast<platform::EditBox*>(edited))
            line->setText(text);
        else
            qobject_cast<platform::TextArea*>(edited)->setPlainText(text);
        const QList<QByteArray> before = read_files(t.folder.root());
        // The watch is made after every edit, so it sees only this click.
        CaptionWatch watch(t, find<Button>(t.window(), button));
        click(t.window(), button);

        // No file was written.
        QCOMPARE(read_files(t.folder.root()), before);
        QCOMPARE(t.fakes().messages.size(), 1);
        QVERIFY2(t.fakes().messages.first().contains(named), qPrintable(t.fakes().messages.first()));
        QVERIFY(t.fakes().calls.last().startsWith(u("message 提示: ")));
        // Unlike a failed write, a refused save runs no reload or refill.
        QVERIFY(watch.while_refilling.isEmpty());
        // The busy caption was never painted.
        QVERIFY(!watch.painted.contains(kBusy));
        const QString kept = qobject_cast<platform::EditBox*>(edited)
                                 ? qobject_cast<platform::EditBox*>(edited)->text()
                                 : qobject_cast<platform::TextArea*>(edited)->toPlainText();
        // The refused text stays in the box for the operator to fix.
        QCOMPARE(kept, text);
    }
};

// Builds main() to run every slot. The moc include below is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_MAIN(DataSavingTest)
#include "test_data_saving.moc"
