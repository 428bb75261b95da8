// Scoring: the add and deduct previews, the confirmed and the manual score,
// the write-back into the player's roster line, and every way the score can
// fail to be stored, each told to the operator with the file left whole.

#include "contest_fixture.h"

#include "console/contest_state.h"
#include "console/roster_write_back.h"
#include "platform/gbk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <optional>
#include <sys/stat.h>

using namespace testing;
using console::state;

namespace {

// The roster's path inside the contest folder, written with backslashes because that is the form
// folder.write, folder.read and folder.path take. Every test compares the bytes read back from
// this path, never the console's memory.
const QString kRoster = QStringLiteral("\\data\\选手.txt");

// Two players; the question bank's last line carries 10 points, which the
// answering screen's group-list refill makes the current question's points.
const QByteArray kTwo = gbk("1#甲#一班#1.jpg#100\r\n2#乙#二班#2.jpg#5");
// With the 10 points from the last line, a 加分 on player 1's 100 previews "100+10" and confirms
// 110, and a deducting confirm gives 90. The scoring rows expect exactly these values.
const QByteArray kBank =
    gbk("1#客观题#判断题#必答题#20#30#问一#对\r\n2#主观题#简答题#必答题#10#60#问二#答二");

// A console on a small contest folder of a roster and a question bank, with
// the player list unlocked as the player overview leaves it.
struct ScoringConsole {
    // Both files are written before the Console is built, so the console starts on them; the
    // folder member is initialised first because console is declared after it.
    explicit ScoringConsole(const QByteArray& roster, const QByteArray& bank = kBank)
        : folder(false)
    {
        folder.write(kRoster, roster);
        folder.write("\\data\\题库.txt", bank);
        console = std::make_unique<Console>(folder);
        // The folder has no settings file, which start-up tells; what
        // follows is about scores alone.
        folder.fakes().messages.clear();
        // Clicks the button that step() names 选手一览. The click comes after the start-up messages
        // are cleared, so any message it gives stays in messages(), which most tests require to be
        // empty or to hold exactly their own count.
        click(window(), "按钮4");
    }
    console::Controls& c() { return console->c(); }
    QWidget* window() { return &console->window(); }
    // Reads the file from disk at each call, so a test sees what a click stored, not what the
    // screens show.
    QByteArray roster() const { return folder.read(kRoster); }
    // A copy of the fakes' recorded messages; tests compare its size before and after steps to
    // count new messages.
    QStringList messages() { return folder.fakes().messages; }

    // Types into the score box as the operator does, over what it holds.
    void type_score(const QString& text)
    {
        // The score box by its control name; step("type X") and the manual-score tests go through
        // it.
        auto* box = c().编辑框分数;
        // Emptied first so the typed text replaces whatever a preview left, such as "100+10",
        // instead of adding to it.
        box->clear();
        for (const QChar ch : text) {
            if (ch.unicode() < 0x80)
                QTest::keyClick(box, ch.toLatin1());
            else
                box->insert(ch);  // what the keyboard cannot send is put in as typed
        }
    }

    // Runs one step of a scenario: a button by its caption, "pick N" (the
    // player list's item N), "points N" (the current question's points, as a
    // draw sets them) or "type X" (the score box's text).
    void step(const QString& step)
    {
        // Captions of the data rows mapped to the buttons' object names. 答题界面 opens the answering
        // screen, whose refill sets the question's points from the bank.
        static const QHash<QString, QString> buttons{{"答题界面", "按钮5"}, {"加分", "按钮14"},
                                                     {"扣分", "按钮17"}, {"确认分数", "按钮15"},
                                                     {"手动改分", "按钮13"}, {"选手一览", "按钮4"}};
        // A caption is looked up first, then the prefixes. "pick N" uses the list's 0-based index,
        // so "pick 1" is 乙. "points N" sets console::state.question_points directly. An unknown
        // step ends the whole run through qFatal, so a mistyped row cannot pass silently.
        if (buttons.contains(step))
            click(window(), buttons.value(step));
        else if (step.startsWith("pick "))
            pick_item(window(), "列表框选手", step.mid(5).toInt());
        else if (step.startsWith("points "))
            state.question_points = step.mid(7).toInt();
        else if (step.startsWith("type "))
            type_score(step.mid(5));
        else
            qFatal("unknown step %s", qPrintable(step));
    }

    // Declared before console, so it is built first and destroyed last: the console never outlives
    // its folder.
    ContestFolder folder;
    std::unique_ptr<Console> console;
};

// The four score labels' shown text in a fixed order. Tests compare it with QStringList(4, x), so
// all four labels must agree.
QStringList score_labels(console::Controls& c)
{
    QStringList shown;
    for (auto* label : {c.透明标签选手得分1, c.透明标签选手得分, c.右透明标签选手得分1,
                        c.右透明标签选手得分})
        shown << label->shown_text();
    return shown;
}

// The identity of a file on its disk: an atomic replacement gives a new one.
ino_t inode(const QString& path)
{
    // Zeroed, and 0 is returned when stat fails. A roster absent both before and after a click
    // therefore compares equal, which the "removed" and "no data folder" rows rely on.
    struct stat info {};
    // QFile::encodeName turns the path into the local 8-bit form that ::stat expects.
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

}  // namespace

// Tests of scoring, from console::replace_player_line alone up to the real buttons, the labels,
// the list and the roster on disk; each data row builds its own ScoringConsole.
class ScoringTest : public QObject {
    Q_OBJECT

private slots:
    // The line replacement by itself, on texts that show each rule.
    void line_replacement_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("old_line");
        QTest::addColumn<QByteArray>("new_line");
        QTest::addColumn<QByteArray>("expected");
        // The count of lines that console::replace_player_line reports it changed.
        QTest::addColumn<int>("replaced");
        // The two lines differ only in their last field, 10 against 20.
        const QByteArray o = "1#a#b#c#10";
        const QByteArray n = "1#a#b#c#20";
        // An empty text has no line to match: it stays empty, with a count of 0.
        QTest::newRow("empty text") << QByteArray() << o << n << QByteArray() << 0;
        QTest::newRow("only line, no line end") << o << o << n << n << 1;
        QTest::newRow("only line, CR LF kept") << o + "\r\n" << o << n << n + "\r\n" << 1;
        QTest::newRow("first of three") << o + "\r\nx\r\ny" << o << n << n + "\r\nx\r\ny" << 1;
        QTest::newRow("middle line") << "x\r\n" + o + "\r\ny\r\n" << o << n
                                     << "x\r\n" + n + "\r\ny\r\n" << 1;
        QTest::newRow("last line without line end") << "x\r\n" + o << o << n << "x\r\n" + n << 1;
        QTest::newRow("further fields kept") << "x\r\n" + o + "#note#\r\n" << o << n
                                             << "x\r\n" + n + "#note#\r\n" << 1;
        QTest::newRow("an empty further field kept") << o + "#" << o << n << n + "#" << 1;
        // "1#a#b#c#100" begins with o's bytes and "11#a#b#c#10" ends with them. Neither is
        // replaced: only a line that is o, or o followed by a further '#' field, counts.
        QTest::newRow("a longer score is another line")
            << "1#a#b#c#100\r\n11#a#b#c#10\r\n" + o << o << n
            << "1#a#b#c#100\r\n11#a#b#c#10\r\n" + n << 1;
        // A line that is a prefix of o, one score digit short, is not a match either.
        QTest::newRow("a shorter line") << QByteArray("1#a#b#c#1\r\n") << o << n
                                        << QByteArray("1#a#b#c#1\r\n") << 0;
        // Every matching line is replaced, and the count says how many: here 2.
        QTest::newRow("two identical lines") << o + "\r\nx\r\n" + o << o << n
                                             << n + "\r\nx\r\n" + n << 2;
        QTest::newRow("letter case counts") << QByteArray("1#A#b#c#10") << o << n
                                            << QByteArray("1#A#b#c#10") << 0;
        QTest::newRow("the line must begin with it") << " " + o << o << n << " " + o << 0;
        // An LF ends a line, and a CR just before it belongs to the line end. That is why "\r\n"
        // and "\n" both delimit o here.
        QTest::newRow("a lone LF ends a line too") << "x\n" + o + "\ny" << o << n
                                                   << "x\n" + n + "\ny" << 1;
        // A lone CR stays inside the line, so o+"\rx" is a different line and nothing changes.
        QTest::newRow("a lone CR does not") << o + "\rx\r\n" << o << n << o + "\rx\r\n" << 0;
        // In "\r\r\n" only the last CR belongs to the line end. The line is o+"\r", which does not
        // match.
        QTest::newRow("CR before CR LF belongs to the line") << o + "\r\r\n" << o << n
                                                             << o + "\r\r\n" << 0;
        QTest::newRow("empty lines and line ends kept")
            << "\r\n\r\n" + o + "\r\n\n\r\n" << o << n << "\r\n\r\n" + n + "\r\n\n\r\n" << 1;
        // Lines are compared and copied as raw bytes, so bytes that are not GBK in another line
        // come through unchanged.
        QTest::newRow("bytes that are not GBK kept")
            << QByteArray("9#\xFF\x80#\x81#x#1\r\n") + o << o << n
            << QByteArray("9#\xFF\x80#\x81#x#1\r\n") + n << 1;
        QTest::newRow("a GBK line") << gbk("1#甲#一班#1.jpg#100\r\n2#乙#二班#2.jpg#5")
                                    << gbk("2#乙#二班#2.jpg#5") << gbk("2#乙#二班#2.jpg#-5")
                                    << gbk("1#甲#一班#1.jpg#100\r\n2#乙#二班#2.jpg#-5") << 1;
        // Replacing a line with itself still counts as one replacement, with the text unchanged.
        QTest::newRow("the same line again") << o + "\r\n" << o << o << o + "\r\n" << 1;
    }
    void line_replacement()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, old_line);
        QFETCH(QByteArray, new_line);
        QFETCH(QByteArray, expected);
        QFETCH(int, replaced);
        // The function returns the new text together with the count; both are checked.
        const console::ReplacedLines result = console::replace_player_line(text, old_line, new_line);
        QCOMPARE(result.text, expected);
        QCOMPARE(result.replaced, replaced);
    }

    // Previews, confirms and manual scores through the real buttons: the
    // score box, the four score labels, the roster file and the list item.
    void scoring_data()
    {
        QTest::addColumn<QByteArray>("roster");
        QTest::addColumn<QStringList>("steps");
        // The score box's text after the steps, which may be a preview such as "100+10".
        QTest::addColumn<QString>("box");
        // The one text that each of the four score labels must show.
        QTest::addColumn<QString>("labels");
        // The roster's bytes on disk afterwards.
        QTest::addColumn<QByteArray>("stored");
        // The text of the list item that is selected afterwards.
        QTest::addColumn<QString>("item");

        // A preview only writes "100+10" into the box. The labels keep 100 and the file keeps its
        // bytes.
        QTest::newRow("加分 previews 100+10 and changes nothing else")
            << kTwo << QStringList{"答题界面", "加分"} << "100+10" << "100" << kTwo << "1号 甲 100分";
        QTest::newRow("扣分 previews 5-10")
            << kTwo << QStringList{"pick 1", "答题界面", "扣分"} << "5-10" << "5" << kTwo
            << "2号 乙 5分";
        // Confirm after 加分: 100 + 10 = 110, written into player 1's line.
        QTest::newRow("100 + 10")
            << kTwo << QStringList{"答题界面", "加分", "确认分数"} << "110" << "110"
            << gbk("1#甲#一班#1.jpg#110\r\n2#乙#二班#2.jpg#5") << "1号 甲 110分";
        QTest::newRow("5 - 10 gives -5")
            << kTwo << QStringList{"pick 1", "答题界面", "扣分", "确认分数"} << "-5" << "-5"
            << gbk("1#甲#一班#1.jpg#100\r\n2#乙#二班#2.jpg#-5") << "2号 乙 -5分";
        // The mode set by 加分 stays, so each confirm adds again: 100 + 10 + 10 = 120.
        QTest::newRow("two confirms after one 加分")
            << kTwo << QStringList{"答题界面", "加分", "确认分数", "确认分数"} << "120" << "120"
            << gbk("1#甲#一班#1.jpg#120\r\n2#乙#二班#2.jpg#5") << "1号 甲 120分";
        // Without the answering screen and without a preview, the confirm leaves 100 and the
        // file's bytes as they were.
        QTest::newRow("confirm before any preview or points keeps the score")
            << kTwo << QStringList{"确认分数"} << "100" << "100" << kTwo << "1号 甲 100分";
        QTest::newRow("扣分 after 加分: the confirm deducts")
            << kTwo << QStringList{"答题界面", "加分", "扣分", "确认分数"} << "90" << "90"
            << gbk("1#甲#一班#1.jpg#90\r\n2#乙#二班#2.jpg#5") << "1号 甲 90分";
        // A confirm with no preview before it deducts: 100 − 10 = 90.
        QTest::newRow("confirm without a preview deducts")
            << kTwo << QStringList{"答题界面", "确认分数"} << "90" << "90"
            << gbk("1#甲#一班#1.jpg#90\r\n2#乙#二班#2.jpg#5") << "1号 甲 90分";
        // The confirm applies to the player selected at that moment: 乙's 5 + 10 = 15, while 甲
        // keeps 100.
        QTest::newRow("a player picked between 加分 and confirm gets the points")
            << kTwo << QStringList{"答题界面", "加分", "pick 1", "确认分数"} << "15" << "15"
            << gbk("1#甲#一班#1.jpg#100\r\n2#乙#二班#2.jpg#15") << "2号 乙 15分";
        // The points held at the confirm are used, not those of the preview: 100 + 30 = 130.
        QTest::newRow("the points at the confirm count, not the preview's")
            << kTwo << QStringList{"答题界面", "加分", "points 30", "确认分数"} << "130" << "130"
            << gbk("1#甲#一班#1.jpg#130\r\n2#乙#二班#2.jpg#5") << "1号 甲 130分";
        // The preview prints the negative points as they are, giving "100+-5".
        QTest::newRow("negative points")
            << kTwo << QStringList{"points -5", "加分"} << "100+-5" << "100" << kTwo << "1号 甲 100分";
        QTest::newRow("手动改分 85")
            << kTwo << QStringList{"type 85", "手动改分"} << "85" << "85"
            << gbk("1#甲#一班#1.jpg#85\r\n2#乙#二班#2.jpg#5") << "1号 甲 85分";
        // The manual score sets 50 and keeps the adding mode from 加分, so the confirm then gives 50
        // + 10 = 60.
        QTest::newRow("手动改分 keeps the mode: the confirm after it adds")
            << kTwo << QStringList{"答题界面", "加分", "type 50", "手动改分", "确认分数"} << "60" << "60"
            << gbk("1#甲#一班#1.jpg#60\r\n2#乙#二班#2.jpg#5") << "1号 甲 60分";
        // The box keeps "085" as typed, while the labels and the file get the parsed value 85.
        QTest::newRow("手动改分 085 keeps the box as typed")
            << kTwo << QStringList{"type 085", "手动改分"} << "085" << "85"
            << gbk("1#甲#一班#1.jpg#85\r\n2#乙#二班#2.jpg#5") << "1号 甲 85分";
        // Blanks around a signed number are accepted: the box keeps " -7 " and the score becomes
        // -7.
        QTest::newRow("手动改分 with blanks and a sign")
            << kTwo << QStringList{"pick 1", "type  -7 ", "手动改分"} << " -7 " << "-7"
            << gbk("1#甲#一班#1.jpg#100\r\n2#乙#二班#2.jpg#-7") << "2号 乙 -7分";
        // The largest and the smallest 32-bit values are both stored as written, without the plus
        // sign.
        QTest::newRow("手动改分 +2147483647")
            << kTwo << QStringList{"type +2147483647", "手动改分"} << "+2147483647" << "2147483647"
            << gbk("1#甲#一班#1.jpg#2147483647\r\n2#乙#二班#2.jpg#5") << "1号 甲 2147483647分";
        QTest::newRow("手动改分 -2147483648")
            << kTwo << QStringList{"type -2147483648", "手动改分"} << "-2147483648" << "-2147483648"
            << gbk("1#甲#一班#1.jpg#-2147483648\r\n2#乙#二班#2.jpg#5") << "1号 甲 -2147483648分";

        // Lines that only look like the current player's stay as they are.
        QTest::newRow("lines that begin alike are other players")
            << gbk("11#甲#一班#1.jpg#100\r\n1#甲#一班#1.jpg#100\r\n1#甲#一班#1.jpg#10")
            << QStringList{"pick 2", "答题界面", "加分", "确认分数"} << "20" << "20"
            << gbk("11#甲#一班#1.jpg#100\r\n1#甲#一班#1.jpg#100\r\n1#甲#一班#1.jpg#20")
            << "1号 甲 20分";
        // A field after the score, 备注, is kept when the score is replaced.
        QTest::newRow("a further field stays")
            << gbk("1#甲#一班#1.jpg#10#备注\r\n2#乙#二班#2.jpg#5")
            << QStringList{"答题界面", "加分", "确认分数"} << "20" << "20"
            << gbk("1#甲#一班#1.jpg#20#备注\r\n2#乙#二班#2.jpg#5") << "1号 甲 20分";
        // Both identical lines of 甲 change together, as replace_player_line does.
        QTest::newRow("two identical lines both change")
            << gbk("1#甲#一班#1.jpg#100\r\n2#乙#二班#2.jpg#5\r\n1#甲#一班#1.jpg#100\r\n")
            << QStringList{"答题界面", "加分", "确认分数"} << "110" << "110"
            << gbk("1#甲#一班#1.jpg#110\r\n2#乙#二班#2.jpg#5\r\n1#甲#一班#1.jpg#110\r\n")
            << "1号 甲 110分";
        // The roster's last line has no CR LF, and it still has none after the write.
        QTest::newRow("a last line without CR LF stays so")
            << kTwo << QStringList{"pick 1", "答题界面", "加分", "确认分数"} << "15" << "15"
            << gbk("1#甲#一班#1.jpg#100\r\n2#乙#二班#2.jpg#15") << "2号 乙 15分";
        QTest::newRow("a last CR LF stays")
            << kTwo + "\r\n" << QStringList{"pick 1", "答题界面", "加分", "确认分数"} << "15" << "15"
            << gbk("1#甲#一班#1.jpg#100\r\n2#乙#二班#2.jpg#15\r\n") << "2号 乙 15分";
        // LF-only rosters are written back with LF endings.
        QTest::newRow("lines ended by a lone LF, as the list reads them")
            << gbk("1#甲#一班#1.jpg#100\n2#乙#二班#2.jpg#5\n")
            << QStringList{"pick 1", "答题界面", "加分", "确认分数"} << "15" << "15"
            << gbk("1#甲#一班#1.jpg#100\n2#乙#二班#2.jpg#15\n") << "2号 乙 15分";
        // The third line's bytes, including its "0100" score and its blanks, are copied through
        // untouched.
        QTest::newRow("other lines' bytes stay, GBK or not")
            << kTwo + QByteArray("\r\n3#\xFF\x80#\x81 #x.jpg #0100")
            << QStringList{"答题界面", "加分", "确认分数"} << "110" << "110"
            << gbk("1#甲#一班#1.jpg#110\r\n2#乙#二班#2.jpg#5") + QByteArray("\r\n3#\xFF\x80#\x81 #x.jpg #0100")
            << "1号 甲 110分";
    }
    void scoring()
    {
        QFETCH(QByteArray, roster);
        QFETCH(QStringList, steps);
        QFETCH(QString, box);
        QFETCH(QString, labels);
        QFETCH(QByteArray, stored);
        QFETCH(QString, item);

        // A fresh console for each row, so the mode and points of one row never reach the next.
        ScoringConsole t(roster);
        for (const QString& s : steps)
            t.step(s);
        QCOMPARE(t.c().编辑框分数->text(), box);
        QCOMPARE(score_labels(t.c()), QStringList(4, labels));
        QCOMPARE(t.roster(), stored);
        const int selected = t.c().列表框选手->selection();
        // The list's selection is 0-based while state.current_player_index counts from 1.
        QCOMPARE(selected, state.current_player_index - 1);
        QCOMPARE(item_texts(t.window(), "列表框选手").at(selected), item);
        // None of these rows may produce any message to the operator.
        QCOMPARE(t.messages(), QStringList());
        // Nothing is left beside the roster.
        QCOMPARE(QDir(t.folder.path("\\data")).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{"选手.txt", "题库.txt"}));
    }

    // A confirm keeps everything of the player but the score: the labels of
    // number, name, unit and photo and the list's selection.
    void a_confirm_changes_only_the_score()
    {
        ScoringConsole t(kTwo);
        auto& c = t.c();
        t.step("pick 1");
        // The photo bytes are taken before the roster changes on disk, so the comparison later
        // shows the photo was not reloaded.
        const QByteArray photo = c.图片框选手照片->picture_bytes();
        // The file changes under the console; the confirm must not show it.
        t.folder.write(kRoster, kTwo + gbk("\r\n3#丙#三班#3.jpg#0"));
        // The third player is added to the file after the pick, so the console's shown player 乙
        // comes from the earlier read.
        t.step("答题界面");
        t.step("加分");
        t.step("确认分数");
        QCOMPARE(c.透明标签选手姓名->shown_text(), QStringLiteral("乙"));
        QCOMPARE(c.右透明标签选手序号1->shown_text(), QStringLiteral("2号选手"));
        QCOMPARE(c.透明标签选手单位->shown_text(), QStringLiteral("二班"));
        QCOMPARE(c.图片框选手照片->picture_bytes(), photo);
        QCOMPARE(c.列表框选手->selection(), 1);
        // The count is 3, so the player count follows the line added on disk, while the labels
        // keep 乙 and the photo keeps its bytes.
        QCOMPARE(state.player_count, 3);
        QCOMPARE(state.score_add_mode, 1);
        // The line searched for and the line written in its place: only the score field differs, 5
        // against 15.
        QCOMPARE(state.old_player_line, gbk("2#乙#二班#2.jpg#5"));
        QCOMPARE(state.new_player_line, gbk("2#乙#二班#2.jpg#15"));
        // The third line, added under the console, survives the write-back.
        QCOMPARE(t.roster(), gbk("1#甲#一班#1.jpg#100\r\n2#乙#二班#2.jpg#15\r\n3#丙#三班#3.jpg#0"));
    }

    // Whatever keeps a score from being stored is told at once, naming the
    // roster, and the roster stays as it was (or absent, as it was).
    void a_score_that_cannot_be_stored_is_told_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("told");
        // A list left empty by a fault row has no roster to show.
        QTest::addColumn<QStringList>("list");  // the player list afterwards: what is stored
        const QString confirm = QStringLiteral("确认分数");
        const QString manual = QStringLiteral("手动改分");
        // The message for a roster whose line for the player cannot be found.
        const QString not_found = QStringLiteral("选手文件中找不到该选手的这一行");
        const QStringList stored{"1号 甲 100分", "2号 乙 5分"};
        // The file is changed to 105 after the list has shown 100, so the line the confirm looks
        // for is no longer there.
        QTest::newRow("line edited since shown")
            << "edited" << confirm << not_found << QStringList{"1号 甲 105分", "2号 乙 5分"};
        // The list shows 0100 as stored, yet the confirm reports the line as not found.
        QTest::newRow("score stored with a leading zero")
            << "leading zero" << confirm << not_found << QStringList{"1号 甲 0100分", "2号 乙 5分"};
        QTest::newRow("score stored with a blank")
            << "blank" << manual << not_found << QStringList{"1号 甲 100 分", "2号 乙 5分"};
        QTest::newRow("roster removed") << "removed" << confirm << "找不到选手文件" << QStringList();
        QTest::newRow("data folder removed") << "no data folder" << manual << "找不到选手文件" << QStringList();
        QTest::newRow("roster unreadable (a folder)") << "folder" << confirm << "选手文件无法读取" << QStringList();
        QTest::newRow("roster unreadable (a symlink loop)")
            << "loop" << manual << "选手文件无法读取" << QStringList();
        // The write is refused while the file itself stays readable, so the list still shows the
        // stored 100 and 5.
        QTest::newRow("write refused") << "no space" << confirm << "选手文件无法写入" << stored;
        QTest::newRow("write refused, manual score") << "no space" << manual << "选手文件无法写入" << stored;
        // Only the fake current folder changes, to a path that does not exist; the files on disk
        // stay.
        QTest::newRow("contest folder gone") << "folder gone" << confirm << "比赛文件夹已不存在" << QStringList();
    }
    void a_score_that_cannot_be_stored_is_told()
    {
        QFETCH(QString, fault);
        QFETCH(QString, button);
        QFETCH(QString, told);
        QFETCH(QStringList, list);
        // Holds the bytes the file must still have at the end. The "edited" row reassigns it after
        // start-up.
        QByteArray roster = kTwo;
        // These two rosters are written before the console starts, so the list shows their odd
        // scores.
        if (fault == "leading zero")
            roster = gbk("1#甲#一班#1.jpg#0100\r\n2#乙#二班#2.jpg#5");
        else if (fault == "blank")
            roster = gbk("1#甲#一班#1.jpg#100 \r\n2#乙#二班#2.jpg#5");
        ScoringConsole t(roster);
        const QString path = t.folder.path(kRoster);
        // These faults happen after start-up, with the console already showing player 1's 100.
        if (fault == "edited") {
            roster = gbk("1#甲#一班#1.jpg#105\r\n2#乙#二班#2.jpg#5");
            t.folder.write(kRoster, roster);
        } else if (fault == "removed") {
            t.folder.remove(kRoster);
        } else if (fault == "no data folder") {
            QVERIFY(QDir(t.folder.path("\\data")).removeRecursively());
        } else if (fault == "folder") {
            QVERIFY(t.folder.replace_with_folder(kRoster));
        } else if (fault == "loop") {
            // The roster becomes a link that points at its own path, a loop that cannot be read.
            QVERIFY(t.folder.replace_with_link(kRoster, path));
        } else if (fault == "folder gone") {
            t.folder.fakes().current_folder = t.folder.root() + "/gone";
        }
        // Recorded before the click, so the checks afterwards can show that the same file, link or
        // folder is still there.
        const ino_t before = inode(path);
        const bool symlink = QFileInfo(path).isSymLink();
        const bool folder = QFileInfo(path).isDir();

        // Both buttons aim at 110: 加分 previews 100+10, and the manual route then types 110 into
        // the box.
        t.step("答题界面");
        t.step("加分");
        if (button == QStringLiteral("手动改分"))
            t.step("type 110");
        {
            // The limit, when set, exists only for the click, inside this inner block, so the
            // reads that follow are not affected by it.
            std::optional<FileSizeLimit> tiny;
            if (fault == "no space")
                tiny.emplace();
            t.step(button);
        }

        // Exactly one message, naming the fault and the score 110 that could not be stored.
        QCOMPARE(t.messages().size(), 1);
        const QString message = t.messages().first();
        QVERIFY2(message.contains(told), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("110")), qPrintable(message));
        // With the contest folder gone there is no roster path to name, so only the other rows
        // check for it.
        if (fault != "folder gone")
            QVERIFY2(message.contains(QDir::toNativeSeparators(path)), qPrintable(message));
        // The message is also the last call recorded by the fakes, with the 提示 title.
        QVERIFY(t.folder.fakes().calls.last().startsWith(QStringLiteral("message 提示: ")));

        // The file is as it was: the same bytes in the same file, or none,
        // and nothing is left beside it.
        QCOMPARE(inode(path), before);
        // A link stays a link and a folder stays a folder.
        QCOMPARE(QFileInfo(path).isSymLink(), symlink);
        QCOMPARE(QFileInfo(path).isDir(), folder);
        // In these two rows the roster must still be missing afterwards.
        const bool absent = fault == "removed" || fault == "no data folder";
        if (absent)
            QVERIFY(!QFileInfo::exists(path));
        else if (!symlink && !folder)
            QCOMPARE(t.roster(), roster);
        // Without the data folder there is nothing to list. In every other row nothing was left
        // beside the roster, not even a hidden entry.
        if (fault != "no data folder")
            QCOMPARE(QDir(t.folder.path("\\data"))
                         .entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                    | QDir::NoDotAndDotDot),
                     (absent ? QStringList{"题库.txt"} : QStringList{"选手.txt", "题库.txt"}));
        // The labels show the new score, which the message says the file
        // does not hold; the list shows what is stored.
        QCOMPARE(score_labels(t.c()), QStringList(4, "110"));
        // The message says that the 110 on the screen is not yet in the roster.
        QVERIFY2(message.contains(QStringLiteral("屏幕上显示的分数 110 还不在选手文件中")), qPrintable(message));
        // The list shows what the file holds, not the labels' 110.
        QCOMPARE(item_texts(t.window(), "列表框选手"), list);
    }

    // After a score the roster could not take, the next change, once the
    // file can be written, stores the score the screens show: the player's
    // line is looked for as the file still holds it.
    void the_change_after_a_failed_write_stores_the_shown_score_data()
    {
        // "full: X" runs X while a FileSizeLimit is in force, so that write fails.
        QTest::addColumn<QStringList>("steps");  // "full: X" runs step X on a full disk
        QTest::addColumn<QString>("labels");
        QTest::addColumn<QByteArray>("stored");

        // The failed confirm shows 110. The next confirm adds 10 again, gives 120, and finds the
        // line still holding 100.
        QTest::newRow("confirm, then confirm again")
            << QStringList{"答题界面", "加分", "full: 确认分数", "确认分数"} << "120"
            << gbk("1#甲#一班#1.jpg#120\r\n2#乙#二班#2.jpg#5");
        // The box holds 110 after the failed confirm, and the manual score stores that 110.
        QTest::newRow("confirm, then the manual score of the box")
            << QStringList{"答题界面", "加分", "full: 确认分数", "手动改分"} << "110"
            << gbk("1#甲#一班#1.jpg#110\r\n2#乙#二班#2.jpg#5");
        QTest::newRow("manual score, then again")
            << QStringList{"type 42", "full: 手动改分", "手动改分"} << "42"
            << gbk("1#甲#一班#1.jpg#42\r\n2#乙#二班#2.jpg#5");
        // 答题界面 without 加分 leaves the deducting mode, so the confirm gives 42 − 10 = 32.
        QTest::newRow("manual score, then a deducting confirm")
            << QStringList{"答题界面", "type 42", "full: 手动改分", "确认分数"} << "32"
            << gbk("1#甲#一班#1.jpg#32\r\n2#乙#二班#2.jpg#5");
        // 110 and 120 both fail; the third confirm stores 130 over the line that still holds 100.
        QTest::newRow("two failures, then a confirm")
            << QStringList{"答题界面", "加分", "full: 确认分数", "full: 确认分数", "确认分数"} << "130"
            << gbk("1#甲#一班#1.jpg#130\r\n2#乙#二班#2.jpg#5");
    }
    void the_change_after_a_failed_write_stores_the_shown_score()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, labels);
        QFETCH(QByteArray, stored);

        ScoringConsole t(kTwo);
        int failures = 0;
        for (const QString& s : steps) {
            if (!s.startsWith("full: ")) {
                t.step(s);
                continue;
            }
            {
                // The limit lasts only for this one step, by this inner block.
                FileSizeLimit tiny;
                t.step(s.mid(6));
            }
            ++failures;
            // After each failure the file keeps its original bytes and the list still shows 100.
            QCOMPARE(t.roster(), kTwo);
            QCOMPARE(item_texts(t.window(), "列表框选手").first(), QStringLiteral("1号 甲 100分"));
            // Each failure adds exactly one message.
            QCOMPARE(t.messages().size(), failures);
            QVERIFY2(t.messages().last().contains(QStringLiteral("还不在选手文件中")),
                     qPrintable(t.messages().last()));
        }
        // No further message came, so the final non-full step was stored.
        QCOMPARE(t.messages().size(), failures);  // the last change was stored
        QCOMPARE(t.roster(), stored);
        QCOMPARE(score_labels(t.c()), QStringList(4, labels));
        QCOMPARE(item_texts(t.window(), "列表框选手").first(), QStringLiteral("1号 甲 %1分").arg(labels));
        // And from there on as ever.
        t.step("type 7");
        t.step("手动改分");
        QCOMPARE(t.roster(), gbk("1#甲#一班#1.jpg#7\r\n2#乙#二班#2.jpg#5"));
        QCOMPARE(t.messages().size(), failures);
    }

    // A data folder no file can be made in, with a roster that can be
    // written: each score is written over the roster itself.
    void a_read_only_data_folder_takes_scores_in_place_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QStringList>("list");
        QTest::newRow("confirm") << QStringList{"答题界面", "加分", "确认分数"}
                                 << gbk("1#甲#一班#1.jpg#110\r\n2#乙#二班#2.jpg#5")
                                 << QStringList{"1号 甲 110分", "2号 乙 5分"};
        // 7 is shorter than 100, so the file gets shorter without a new file being made.
        QTest::newRow("a shorter line") << QStringList{"type 7", "手动改分"}
                                        << gbk("1#甲#一班#1.jpg#7\r\n2#乙#二班#2.jpg#5")
                                        << QStringList{"1号 甲 7分", "2号 乙 5分"};
        // -123456 is longer than 5, so the file grows.
        QTest::newRow("a longer line") << QStringList{"pick 1", "type -123456", "手动改分"}
                                       << gbk("1#甲#一班#1.jpg#100\r\n2#乙#二班#2.jpg#-123456")
                                       << QStringList{"1号 甲 100分", "2号 乙 -123456分"};
    }
    void a_read_only_data_folder_takes_scores_in_place()
    {
        QFETCH(QStringList, steps);
        QFETCH(QByteArray, stored);
        QFETCH(QStringList, list);
        ScoringConsole t(kTwo);
        const QString path = t.folder.path(kRoster);
        // The roster is made writable by all, so only the folder refuses new files.
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0666), 0);
        const ino_t before = inode(path);
        {
            // The data folder refuses new entries while the block lasts; the steps run inside it.
            ReadOnlyFolder read_only(t.folder.path("\\data"));
            // The test is skipped, with the reason given, when the folder cannot be made read-only
            // here.
            if (!read_only.why_not().isEmpty())
                QSKIP(qPrintable(read_only.why_not()));
            for (const QString& s : steps)
                t.step(s);
        }
        QCOMPARE(t.messages(), QStringList());
        QCOMPARE(t.roster(), stored);
        // The same inode shows the roster was written over in place, not replaced.
        QCOMPARE(inode(path), before);  // the same file, written over
        QCOMPARE(QDir(t.folder.path("\\data")).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{"选手.txt", "题库.txt"}));
        QCOMPARE(item_texts(t.window(), "列表框选手"), list);
    }

    // A manual score must be a whole number in the 32-bit range; any other
    // text changes nothing and tells the operator.
    void a_manual_score_must_be_a_whole_number_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("box");
        // "type " with nothing after it leaves the box empty.
        QTest::newRow("empty box") << QStringList{"type "} << "";
        // The preview text "100+10" is not a whole number either.
        QTest::newRow("a preview still in the box") << QStringList{"答题界面", "加分"} << "100+10";
        QTest::newRow("letters") << QStringList{"type abc"} << "abc";
        QTest::newRow("digits then letters") << QStringList{"type 12abc"} << "12abc";
        QTest::newRow("a blank inside") << QStringList{"type 8 5"} << "8 5";
        QTest::newRow("a sign alone") << QStringList{"type -"} << "-";
        QTest::newRow("a blank after the sign") << QStringList{"type - 5"} << "- 5";
        QTest::newRow("two signs") << QStringList{"type --5"} << "--5";
        QTest::newRow("a decimal point") << QStringList{"type 8.5"} << "8.5";
        // Full-width digits are refused, though they look like 12.
        QTest::newRow("full-width digits") << QStringList{"type １２"} << "１２";
        // One past the largest 32-bit value is refused, as is one past the smallest.
        QTest::newRow("above the 32-bit range") << QStringList{"type 2147483648"} << "2147483648";
        QTest::newRow("below the 32-bit range") << QStringList{"type -2147483649"} << "-2147483649";
        QTest::newRow("far beyond it")
            << QStringList{"type 99999999999999999999999"} << "99999999999999999999999";
        // A character the GBK code has no place for, between two digits.
        QTest::newRow("a character GBK cannot hold") << QStringList{"type 8\u01055"} << "8\u01055";
    }
    void a_manual_score_must_be_a_whole_number()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, box);
        ScoringConsole t(kTwo);
        // Taken before the steps, to show that the roster file is not replaced.
        const ino_t before = inode(t.folder.path(kRoster));
        for (const QString& s : steps)
            t.step(s);
        // Each row ends with the manual-score click, over whatever text the steps left in the box.
        t.step("手动改分");
        QCOMPARE(t.messages().size(), 1);
        QVERIFY2(t.messages().first().contains(QStringLiteral("分数框中须是一个整数")),
                 qPrintable(t.messages().first()));
        // The bad text stays in the box as typed.
        QCOMPARE(t.c().编辑框分数->text(), box);
        QCOMPARE(score_labels(t.c()), QStringList(4, "100"));
        // The score held in the console's state stays 100, like the labels and the file.
        QCOMPARE(state.player_score, 100);
        QCOMPARE(t.roster(), kTwo);
        QCOMPARE(inode(t.folder.path(kRoster)), before);
    }

    // A change that would carry the score beyond the 32-bit range is refused.
    void a_score_beyond_the_32_bit_range_is_refused_data()
    {
        QTest::addColumn<QByteArray>("roster");
        QTest::addColumn<QString>("preview");
        QTest::addColumn<int>("points");
        // 2147483640 + 10 would be 2147483650, above the largest 32-bit value 2147483647.
        QTest::newRow("above") << gbk("1#甲#一班#1.jpg#2147483640") << "加分" << 10;
        // -2147483640 − 10 would be -2147483650, below -2147483648.
        QTest::newRow("below") << gbk("1#甲#一班#1.jpg#-2147483640") << "扣分" << 10;
        // Adding -10 reaches the same value as deducting 10, and is refused the same way.
        QTest::newRow("below by negative points") << gbk("1#甲#一班#1.jpg#-2147483640") << "加分" << -10;
    }
    void a_score_beyond_the_32_bit_range_is_refused()
    {
        QFETCH(QByteArray, roster);
        QFETCH(QString, preview);
        QFETCH(int, points);
        ScoringConsole t(roster);
        const QStringList before = score_labels(t.c());
        // The points are set before the preview, so they are the ones the confirm uses.
        t.step(QStringLiteral("points %1").arg(points));
        t.step(preview);
        t.step("确认分数");
        QCOMPARE(t.messages().size(), 1);
        // The one message says the score would go beyond the range (超出).
        QVERIFY2(t.messages().first().contains(QStringLiteral("超出")), qPrintable(t.messages().first()));
        QCOMPARE(score_labels(t.c()), before);
        QCOMPARE(t.roster(), roster);
    }

    // Each stored score is what the next show of the player reads back, and
    // it is in the file the moment the click returns.
    void a_stored_score_is_shown_again_from_the_file()
    {
        // Each step's score is written before the next one starts.
        ScoringConsole t(kTwo);
        t.step("答题界面");
        t.step("加分");
        t.step("确认分数");
        // 甲 gets 110 from the confirm; then 乙 is picked and given 42 by hand.
        t.step("pick 1");
        t.step("type 42");
        t.step("手动改分");
        // Picking 甲 again fills the box with 110, the value written to the file.
        t.step("pick 0");
        QCOMPARE(t.c().编辑框分数->text(), QStringLiteral("110"));
        t.step("pick 1");
        QCOMPARE(t.c().编辑框分数->text(), QStringLiteral("42"));
        // Both scores are in the file, each in its own player's line.
        QCOMPARE(t.roster(), gbk("1#甲#一班#1.jpg#110\r\n2#乙#二班#2.jpg#42"));
    }
};

// QTEST_MAIN makes the application object that the console's window needs.
QTEST_MAIN(ScoringTest)
#include "test_scoring.moc"
