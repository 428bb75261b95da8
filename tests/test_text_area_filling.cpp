// A large text put into a multi-line box a part at a time: whatever reads
// the box, and whatever the operator does meanwhile, meets the whole text,
// exactly as if it had been put in at once.

#include "panel_fixture.h"

#include "platform/text_area.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTest>

using namespace testing;
using platform::TextArea;

namespace {

// A question bank of about `bytes` bytes: CR LF lines of GBK text.
QByteArray large_bank(qsizetype bytes, const char* question = "问题内容")
{
    QStringList lines;
    qsizetype size = 0;
    for (int i = 1; size < bytes; ++i) {
        const QString line = u("%1#客观题#单选题#第%2组#10#30#%3第%1题，请从四个选项中选出正确的一项#答案%1")
                                 .arg(i)
                                 .arg(i % 20 + 1)
                                 .arg(u(question));
        size += gbk(line).size() + 2;
        lines << line;
    }
    return gbk_lines(lines);
}

// A large text with every kind of line end and bytes that are not GBK, some
// of them right before an LF, where a part may end.
QByteArray odd_large_text()
{
    QByteArray text;
    for (int i = 0; text.size() < 600 * 1024; ++i) {
        text += gbk(u("第%1行 比赛").arg(i));
        switch (i % 7) {
        case 0: text += "\r\n"; break;
        case 1: text += "\n"; break;
        case 2: text += "\r"; break;
        case 3: text += "\x81\n"; break;   // a lead byte with no trail
        case 4: text += "\xFF\r\n"; break;
        case 5: text += "\r\r\n\n"; break;
        default: text += "\xB1\n"; break;
        }
    }
    return text + "no line end";
}

// The text a box shows a text as once it is all in.
QString shown(const QByteArray& text)
{
    return platform::shown_plain_text(platform::from_gbk(text));
}

// What the box holds, read without asking it to finish.
QString held(const TextArea& box)
{
    return static_cast<const QPlainTextEdit&>(box).toPlainText();
}

void wait_until_filled(TextArea& box)
{
    QTRY_VERIFY_WITH_TIMEOUT(!box.filling(), 20000);
}

// A text that takes many turns of the event loop to go in.
const QByteArray& many_parts()
{
    static const QByteArray text = large_bank(6 * 1024 * 1024);
    return text;
}

// Waits until part of the rest is in, the box still filling.
void wait_for_some_filling(TextArea& box)
{
    const qsizetype first = held(box).size();
    QTRY_VERIFY_WITH_TIMEOUT(held(box).size() > first, 20000);
    QVERIFY(box.filling());
}

// Runs the event loop until a box given a large text now has taken in a
// part of it after its first lines: by then any part that another box was
// to take in since before now has come too.
void let_a_filling_turn_pass()
{
    TextArea witness;
    witness.set_text(large_bank(200 * 1024));
    const qsizetype first = held(witness).size();
    QTRY_VERIFY_WITH_TIMEOUT(held(witness).size() > first, 20000);
}

}  // namespace

class TextAreaFillingTest : public QObject {
    Q_OBJECT

private slots:
    // Left alone, the box fills on the event loop's turns and ends holding
    // what a box given the whole text at once holds; meanwhile its bytes are
    // the text's, unedited.
    void a_large_text_fills_as_if_given_at_once_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("question bank") << large_bank(700 * 1024);
        QTest::newRow("odd line ends and bytes") << odd_large_text();
        QStringList roster;
        for (int i = 1; i <= 3000; ++i)
            roster << u("%1#选手%1#第%2代表队#%1.jpg#%3").arg(i).arg(i % 30 + 1).arg(i % 200);
        QTest::newRow("a roster's short lines") << gbk_lines(roster);
    }
    void a_large_text_fills_as_if_given_at_once()
    {
        QFETCH(QByteArray, text);
        QPlainTextEdit whole;
        whole.setPlainText(platform::from_gbk(text));

        TextArea box;
        box.setLineWrapMode(QPlainTextEdit::NoWrap);
        box.resize(453, 123);
        box.show();
        box.set_text(text);
        QVERIFY(box.filling());
        QVERIFY(held(box).size() < whole.toPlainText().size());
        QCOMPARE(box.text_bytes(), std::optional<QByteArray>(text));
        QVERIFY(!box.edited());
        QVERIFY(box.filling());

        wait_until_filled(box);
        QCOMPARE(held(box), whole.toPlainText());
        QCOMPARE(held(box), shown(text));
        QCOMPARE(box.blockCount(), whole.blockCount());
        QCOMPARE(box.text_bytes(), std::optional<QByteArray>(text));
        QVERIFY(!box.edited());
        QVERIFY(!box.document()->isModified());
        QVERIFY(!box.document()->isUndoAvailable());
        QCOMPARE(box.textCursor().position(), 0);
        QCOMPARE(box.verticalScrollBar()->value(), 0);
    }

    // Reading the box's text puts the rest in at once.
    void reading_the_text_finds_it_whole()
    {
        const QByteArray text = odd_large_text();
        TextArea box;
        box.set_text(text);
        QVERIFY(box.filling());
        QCOMPARE(box.toPlainText(), shown(text));
        QVERIFY(!box.filling());
    }

    // The operator's keys meet the whole text: a key at the start, and the
    // end of the text reached with Ctrl+End, are where they would be in a
    // text given at once.
    void keys_meet_the_whole_text()
    {
        const QByteArray text = large_bank(500 * 1024);
        TextArea box;
        box.resize(453, 123);
        box.show();
        box.set_text(text);
        QVERIFY(box.filling());
        QTest::keyClicks(&box, QStringLiteral("X"));
        QVERIFY(!box.filling());
        QTest::keyClick(&box, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(&box, QStringLiteral("Y"));
        QVERIFY(box.edited());
        QCOMPARE(box.text_bytes(), std::optional<QByteArray>("X" + text + "Y"));

        // Everything selected and typed over.
        box.set_text(text);
        QVERIFY(box.filling());
        QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&box, QStringLiteral("Z"));
        QCOMPARE(box.text_bytes(), std::optional<QByteArray>("Z"));
        let_a_filling_turn_pass();
        QCOMPARE(held(box), QStringLiteral("Z"));
    }

    // A cursor the operator put at the end of the lines already in (a click
    // below the last of them) stays there as the rest comes in.
    void the_operators_cursor_keeps_its_place()
    {
        const QByteArray text = large_bank(400 * 1024);
        TextArea box;
        box.set_text(text);
        QVERIFY(box.filling());
        QTextCursor at_end(box.document());
        at_end.movePosition(QTextCursor::End);
        const int position = at_end.position();
        box.setTextCursor(at_end);
        wait_until_filled(box);
        QCOMPARE(box.textCursor().position(), position);
        QVERIFY(box.textCursor().position() < box.document()->characterCount() - 1);
    }

    // Given a text while still filling with another: the new text alone,
    // whether it is large, small or the same again.
    void a_new_text_while_filling()
    {
        const QByteArray& first = many_parts();
        const QByteArray second = large_bank(300 * 1024, "另一题库");
        TextArea box;
        box.set_text(first);
        wait_for_some_filling(box);
        box.set_text(second);
        QCOMPARE(box.text_bytes(), std::optional<QByteArray>(second));
        wait_until_filled(box);
        QCOMPARE(held(box), shown(second));

        box.set_text(first);
        box.set_text(QByteArray("small\r\ntext"));
        QVERIFY(!box.filling());
        let_a_filling_turn_pass();
        QCOMPARE(held(box), QStringLiteral("small\ntext"));

        // The same text again keeps filling where it was, from the start of
        // the view.
        box.resize(200, 80);
        box.set_text(first);
        box.verticalScrollBar()->setValue(5);
        QCOMPARE(box.verticalScrollBar()->value(), 5);
        box.set_text(first);
        QVERIFY(box.filling());
        QCOMPARE(box.verticalScrollBar()->value(), 0);
        wait_until_filled(box);
        QCOMPARE(held(box), shown(first));
        QCOMPARE(box.text_bytes(), std::optional<QByteArray>(first));
    }

    // A new text set on the box itself (not through set_text) replaces the
    // whole text: the rest of the old one does not follow it.
    void a_text_set_directly_is_not_followed_by_the_rest()
    {
        TextArea box;
        box.set_text(large_bank(400 * 1024));
        QVERIFY(box.filling());
        box.setPlainText(QStringLiteral("typed"));
        QVERIFY(!box.filling());
        let_a_filling_turn_pass();
        QCOMPARE(held(box), QStringLiteral("typed"));
        QCOMPARE(box.text_bytes(), std::optional<QByteArray>("typed"));
    }

    // The box, or the window holding it, may go while it fills.
    void destroyed_while_filling()
    {
        auto* window = new QWidget;
        auto* box = new TextArea(window);
        window->show();
        box->set_text(many_parts());
        wait_for_some_filling(*box);
        QPointer<TextArea> watched(box);
        delete window;
        QVERIFY(watched.isNull());
        let_a_filling_turn_pass();

        auto* alone = new TextArea;
        alone->set_text(many_parts());
        delete alone;
        let_a_filling_turn_pass();
    }

    // ---- in the settings panel -------------------------------------------

    // An edit made while the question bank box fills, then saved: the whole
    // bank with the edit.
    void an_edit_while_filling_is_saved_with_the_whole_bank()
    {
        const QByteArray bank = large_bank(600 * 1024);
        PanelConsole t([&](ContestFolder& f) { f.write("\\data\\题库.txt", bank); });
        t.open_panel();
        TextArea* box = t.p().编辑框题库;
        QVERIFY(box->filling());
        QTest::keyClicks(box, QStringLiteral("9"));
        QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Return);
        t.p().按钮保存题库->click();
        QCOMPARE(t.folder.read("\\data\\题库.txt"), "9" + bank + "\r\n");
        QCOMPARE(t.fakes().messages, QStringList{u("保存成功！")});
    }

    // Saved unedited while it fills: the file stays byte for byte.
    void a_bank_only_shown_is_saved_whole_while_filling()
    {
        const QByteArray bank = large_bank(600 * 1024) + "\r\n";
        PanelConsole t([&](ContestFolder& f) { f.write("\\data\\题库.txt", bank); });
        t.open_panel();
        QVERIFY(t.p().编辑框题库->filling());
        t.p().按钮保存题库->click();
        QCOMPARE(t.folder.read("\\data\\题库.txt"), bank);
        QVERIFY(!t.p().编辑框题库->edited());
    }

    // Closed and opened again while it fills: the box holds the file once.
    void reopened_while_filling()
    {
        const QByteArray bank = large_bank(600 * 1024);
        const QByteArray roster = gbk_lines({u("1#甲队#一车间#01.jpg#100")});
        PanelConsole t([&](ContestFolder& f) {
            f.write("\\data\\题库.txt", bank);
            f.write("\\data\\选手.txt", roster);
        });
        t.open_panel();
        TextArea* box = t.p().编辑框题库;
        QVERIFY(box->filling());
        click(t.window(), u("按钮21"));
        t.open_panel();
        QVERIFY(box->filling());
        wait_until_filled(*box);
        QCOMPARE(held(*box), shown(bank));
        QCOMPARE(box->text_bytes(), std::optional<QByteArray>(bank));

        // A bank changed on disk meanwhile is shown as it now is.
        const QByteArray changed = large_bank(500 * 1024, "新题");
        click(t.window(), u("按钮21"));
        t.folder.write("\\data\\题库.txt", changed);
        t.open_panel();
        QVERIFY(box->filling());
        QCOMPARE(box->text_bytes(), std::optional<QByteArray>(changed));
        wait_until_filled(*box);
        QCOMPARE(held(*box), shown(changed));
        QCOMPARE(box->text_bytes(), std::optional<QByteArray>(changed));
    }
};

QTEST_MAIN(TextAreaFillingTest)
#include "test_text_area_filling.moc"
