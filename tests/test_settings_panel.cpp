// The back-office settings panel: its controls as designed, and opening it
// from the cover and closing it again.

#include "panel_fixture.h"

#include "console/contest_files.h"
#include "platform/after_first_frame.h"
#include "platform/button.h"
#include "platform/edit_box.h"
#include "platform/frame_box.h"
#include "platform/gbk.h"
#include "platform/list_box.h"
#include "platform/text_area.h"
#include "platform/visibility.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

using namespace testing;
using platform::EditBox;
using platform::TextArea;

namespace {

// What a control shows as its text.
QString shown_text(QWidget* w)
{
    // A widget matches at most one of these Qt kinds. Frame boxes, the panel itself and any other
    // kind give an empty string, which is what designed rows without text expect.
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return g->title();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* t = qobject_cast<QPlainTextEdit*>(w))
        return t->toPlainText();
    return QString();
}

// The fourteen settings boxes and what each shows.
struct SettingRow {
    // Object name of the single-line box, written in the source's own encoding.
    const char* box;
    // Key whose value console::read_setting returns, to be compared byte for byte with the box.
    console::SettingKey setting;
};
// One entry for each single-line box of the first group. The three multi-line boxes are checked
// against whole files in expect_boxes_show_the_files instead.
const SettingRow kSettingRows[] = {
    {"编辑框比赛名称", console::ContestSettings::contest_name},
    {"编辑框主办单位", console::ContestSettings::organizer},
    {"编辑框主标题字号", console::ContestSettings::title_font_size},
    {"编辑框副标题字号", console::ContestSettings::subtitle_font_size},
    {"编辑框规则字号", console::ContestSettings::rules_font_size},
    {"编辑框问题字号", console::ContestSettings::question_font_size},
    {"编辑框答案字号", console::ContestSettings::answer_font_size},
    {"编辑框风险题分值1", console::ContestSettings::risk_points_1},
    {"编辑框风险题分值2", console::ContestSettings::risk_points_2},
    {"编辑框风险题分值3", console::ContestSettings::risk_points_3},
    {"编辑框立柱宽度", console::ContestSettings::bar_width},
    {"编辑框柱下字号", console::ContestSettings::bar_label_font_size},
    {"编辑框自定义按钮1名称", console::ContestSettings::custom_button_1},
    {"编辑框自定义按钮2名称", console::ContestSettings::custom_button_2},
};

// What can be seen of each named control of the panel, in the panel's order:
// kind, place, flags, text, font, colours and the next control in the tab chain.
QStringList panel_description(QWidget* panel)
{
    // Gives one '|'-joined line per named control, in findChildren order. Two panels compare equal
    // only if they match in every listed property and in the order of their children.
    QStringList lines;
    for (QWidget* w : panel->findChildren<QWidget*>()) {
        // Controls that internal() reports are left out, so the line count equals the count of
        // named controls (50 for a full panel).
        if (internal(w))
            continue;
        QStringList d;
        const QRect g = w->geometry();
        // parentWidget() is never null here, because every widget found is a descendant of the
        // panel.
        d << w->objectName() << QString::fromLatin1(w->metaObject()->className())
          << w->parentWidget()->objectName()
          << QStringLiteral("%1,%2 %3x%4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height())
          << QString::number(platform::visible_flag(w)) << QString::number(w->isEnabled())
          << QString::number(int(w->focusPolicy())) << shown_text(w) << w->font().toString();
        // Six palette roles are written as #rrggbb names, so a colour change in any of them alters
        // the line.
        for (const auto role : {QPalette::Window, QPalette::WindowText, QPalette::Base,
                                QPalette::Text, QPalette::Button, QPalette::ButtonText})
            d << w->palette().color(role).name();
        // The focus chain is circular, so a widget always has a next one. A change in tab order
        // therefore shows up in this field.
        d << w->nextInFocusChain()->objectName();
        lines << d.join(u'|');
    }
    return lines;
}

// Backslash paths in the form the fixture's folder takes.
// closing_without_saving_and_opening_again_shows_the_files_again pairs this array index by index
// with the bytes it reads first, so the order matters.
const char* const kDataFiles[] = {"\\data\\比赛信息.ini", "\\data\\比赛规则.txt", "\\data\\选手.txt",
                                  "\\data\\题库.txt"};

// Every box holds what the current directory's data files hold.
void expect_boxes_show_the_files(PanelConsole& t)
{
    // Each box must hold exactly the bytes the setting reads as, so a box that decodes and
    // re-encodes differently fails even when the visible text looks right.
    for (const SettingRow& row : kSettingRows) {
        auto* box = find<EditBox>(t.window(), u(row.box));
        QCOMPARE(box->text_bytes().value(), console::read_setting(row.setting));
    }
    // The multi-line boxes are compared with the whole file's bytes rather than with one setting.
    const std::pair<const char*, const char*> large[] = {
        {"编辑框比赛规则", "\\data\\比赛规则.txt"},
        {"编辑框选手", "\\data\\选手.txt"},
        {"编辑框题库", "\\data\\题库.txt"}};
    for (const auto& [name, file] : large) {
        auto* box = find<TextArea>(t.window(), u(name));
        const QByteArray bytes = t.folder.read(u(file));
        QCOMPARE(box->text_bytes().value(), bytes);
        // Filling a box from its file must not mark it as edited.
        QVERIFY(!box->edited());
        // Each CR LF line of the file is one line of the box.
        QCOMPARE(box->toPlainText(), platform::from_gbk(bytes).replace(u("\r\n"), u("\n")));
    }
}

}  // namespace

// Tests that only inspect the panel, or that open it and close it again, share one lazily built
// console. Tests that need fresh files or state build their own PanelConsole. Every shared test
// that opens the panel closes it with 按钮21, so the next one finds it hidden again.
class SettingsPanelTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PanelConsole> shared_;
    // The first test that asks builds the console, and later tests reuse it with whatever state
    // earlier slots left behind.
    PanelConsole& shared()
    {
        if (!shared_)
            shared_ = std::make_unique<PanelConsole>();
        return *shared_;
    }

private slots:
    // Destroys the shared console after the last test, while the QApplication that QTEST_MAIN made
    // still exists.
    void cleanupTestCase() { shared_.reset(); }

    // ---- the controls as designed -----------------------------------------

    void designed_controls_data()
    {
        // There is one data row per named control, and the row's tag is the control's name.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("text");
        // text defaults to empty for controls whose shown_text must be empty when this slot runs.
        // QTest runs slots in declaration order, so this happens before any later shared test
        // opens the panel.
        const auto row = [](const char* name, const char* kind, const char* parent, QRect place,
                            const char* text = "") {
            QTest::newRow(name) << u(name) << QString::fromLatin1(kind) << u(parent) << place << u(text);
        };
        // Expected class names are compared with metaObject()->className(), so a subclass with its
        // own Q_OBJECT would not match.
        const char* group = "QGroupBox";
        const char* label = "QLabel";
        const char* edit = "platform::EditBox";
        const char* area = "platform::TextArea";
        const char* button = "platform::Button";
        const char* frame = "platform::FrameBox";
        // The groups and the close button are direct children of the panel. The controls listed
        // below them are children of their group, and their rects are relative to it.
        const char* panel = "图片框后台设置";

        row("分组框1", group, panel, {27, 151, 440, 592}, " 基本设置");
        row("分组框2", group, panel, {492, 151, 503, 272}, " 选手设置 ");
        row("分组框3", group, panel, {492, 440, 503, 303}, " 题库维护 ");
        // Close button at the top right: 978 + 40 = 1018, inside the panel's 1024 width.
        row("按钮21", button, panel, {978, 5, 40, 40}, "关闭");

        const char* g1 = "分组框1";
        row("标签3", label, g1, {21, 40, 56, 24}, "比赛名称");
        row("编辑框比赛名称", edit, g1, {84, 40, 216, 24});
        row("标签5", label, g1, {324, 40, 36, 24}, "字号");
        row("编辑框主标题字号", edit, g1, {364, 40, 49, 24});
        row("标签4", label, g1, {21, 82, 56, 24}, "主办单位");
        row("编辑框主办单位", edit, g1, {84, 82, 216, 24});
        row("标签6", label, g1, {324, 82, 36, 24}, "字号");
        row("编辑框副标题字号", edit, g1, {364, 82, 49, 24});
        row("标签7", label, g1, {21, 121, 56, 24}, "比赛规则");
        row("编辑框比赛规则", area, g1, {84, 122, 330, 144});
        row("标签8", label, g1, {21, 293, 56, 24}, "规则字号");
        row("编辑框规则字号", edit, g1, {84, 293, 49, 24});
        row("标签9", label, g1, {162, 294, 56, 24}, "问题字号");
        row("编辑框问题字号", edit, g1, {225, 294, 49, 24});
        row("标签10", label, g1, {302, 294, 56, 24}, "答案字号");
        row("编辑框答案字号", edit, g1, {365, 294, 49, 24});
        row("标签11", label, g1, {21, 338, 387, 24}, "风险题分值（3种，从低到高填写，须与题库分值设置保持一致）");
        row("标签12", label, g1, {21, 365, 56, 24}, "分值1");
        row("编辑框风险题分值1", edit, g1, {84, 365, 49, 24});
        row("标签13", label, g1, {162, 366, 56, 24}, "分值2");
        row("编辑框风险题分值2", edit, g1, {225, 366, 49, 24});
        row("标签14", label, g1, {302, 366, 56, 24}, "分值3");
        row("编辑框风险题分值3", edit, g1, {365, 366, 49, 24});
        row("标签15", label, g1, {24, 424, 112, 24}, "排名柱状图立柱宽度");
        row("编辑框立柱宽度", edit, g1, {150, 424, 49, 24});
        row("标签16", label, g1, {245, 425, 115, 24}, "柱下选手信息字号");
        row("编辑框柱下字号", edit, g1, {364, 425, 49, 24});
        row("标签17", label, g1, {24, 481, 96, 24}, "自定义按钮1名称");
        row("编辑框自定义按钮1名称", edit, g1, {127, 481, 70, 24});
        row("标签18", label, g1, {245, 482, 91, 24}, "自定义按钮2名称");
        row("编辑框自定义按钮2名称", edit, g1, {343, 482, 70, 24});
        row("按钮保存基本设置", button, g1, {22, 536, 395, 40}, "保存以上设置");
        // The separators are 8 pixels high. separators_are_thin_light_grey_lines looks for the
        // line in their middle rows.
        row("外形框3", frame, g1, {22, 280, 395, 8});
        row("外形框4", frame, g1, {22, 331, 395, 8});
        row("外形框5", frame, g1, {22, 405, 395, 8});
        row("外形框6", frame, g1, {22, 464, 395, 8});

        const char* g2 = "分组框2";
        row("标签19", label, g2, {25, 39, 399, 24}, "每个选手一行，最后不要有空行，各要素之间用#隔开，格式如下：");
        row("标签20", label, g2, {25, 64, 399, 24}, "序号 # 姓名 # 选手单位或部职别 # 选手照片名称 # 起始分数");
        row("编辑框选手", area, g2, {25, 100, 453, 100});
        row("按钮保存选手", button, g2, {25, 214, 220, 40}, "保存以上设置");
        row("按钮打开选手文档", button, g2, {258, 214, 220, 40}, "在TXT文档中编辑");

        const char* g3 = "分组框3";
        row("标签22", label, g3, {24, 41, 399, 24}, "每道题目一行，最后不要有空行，各要素之间用#隔开，格式如下：");
        row("标签21", label, g3, {24, 66, 427, 24}, "题号 # 主观题/客观题 # 题型 # 分组 # 分值 # 限时（秒） # 问题 # 答案");
        row("编辑框题库", area, g3, {25, 100, 453, 123});
        row("按钮保存题库", button, g3, {25, 245, 220, 40}, "保存以上设置");
        row("按钮打开题库文档", button, g3, {258, 245, 220, 40}, "在TXT文档中编辑");
    }
    // The name must match exactly one widget anywhere in the window, so a duplicate name fails as
    // surely as a missing one. visible_flag is checked rather than isVisible, because the panel is
    // hidden here and Qt reports every child of a hidden widget as not visible.
    void designed_controls()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, parent);
        QFETCH(QRect, place);
        QFETCH(QString, text);
        const QList<QWidget*> found = shared().window()->findChildren<QWidget*>(name);
        QCOMPARE(found.size(), qsizetype(1));
        QWidget* w = found.first();
        QCOMPARE(QString::fromLatin1(w->metaObject()->className()), kind);
        QCOMPARE(w->parentWidget()->objectName(), parent);
        QCOMPARE(w->geometry(), place);
        QCOMPARE(shown_text(w), text);
        QVERIFY(platform::visible_flag(w));
        QVERIFY(w->isEnabled());
    }

    // The data rows list 4 + 36 + 5 + 5 = 50 controls. Together with designed_controls, which
    // finds each of them once, a count of 50 means the panel holds nothing else.
    void panel_holds_exactly_the_designed_controls()
    {
        QWidget* panel = find<QWidget>(shared().window(), u("图片框后台设置"));
        // The panel fills its parent 左屏框 from the origin at 1024x768.
        QCOMPARE(panel->parentWidget()->objectName(), u("左屏框"));
        QCOMPARE(panel->geometry(), QRect(0, 0, 1024, 768));
        QVERIFY(!platform::visible_flag(panel));  // hidden from start-up on
        int named = 0;
        for (QWidget* w : panel->findChildren<QWidget*>())
            named += !internal(w);
        QCOMPARE(named, 50);
    }

    // Opens the shared panel so that it paints, grabs it and checks each group's font, colours and
    // painted pixels. It then closes the panel again for the tests that follow.
    void groups_have_red_bold_captions_on_beige()
    {
        PanelConsole& t = shared();
        t.open_panel();
        // Group positions are relative to the panel, so they can index this grab directly.
        const QImage grab = t.p().图片框后台设置->grab().toImage();
        for (QGroupBox* g : {t.p().分组框1, t.p().分组框2, t.p().分组框3}) {
            QCOMPARE(g->font().family(), u("微软雅黑"));
            QCOMPARE(g->font().pixelSize(), 16);
            QVERIFY(g->font().bold());
            QCOMPARE(g->palette().color(QPalette::WindowText), QColor(255, 0, 0));
            QCOMPARE(g->palette().color(QPalette::Window), QColor(243, 242, 214));
            QVERIFY(g->autoFillBackground());
            // The caption is painted red at the top left of the group.
            int red = 0;
            // A 120x24 area at the group's top left, where the caption sits. For 分组框1 that is x
            // 27..146 and y 151..174 of the grab.
            const QRect caption(g->x(), g->y(), 120, 24);
            for (int y = caption.top(); y <= caption.bottom(); ++y)
                for (int x = caption.left(); x <= caption.right(); ++x) {
                    const QColor c = grab.pixelColor(x, y);
                    // Counts clearly red pixels. More than 20 out of 2880 lets antialiased glyph
                    // edges through while still proving red text is painted.
                    red += c.red() > 180 && c.green() < 110 && c.blue() < 110;
                }
            QVERIFY2(red > 20, qPrintable(g->objectName()));
            // The ground inside the group, away from every control, is beige.
            // (the style may shade the inside of the frame a little).
            const QColor inside = grab.pixelColor(g->geometry().bottomLeft() + QPoint(8, -8));
            QVERIFY2(near(inside, QColor(243, 242, 214), 4), qPrintable(inside.name()));
        }
        t.p().按钮21->click();
    }

    // Qt passes a parent's font and palette on to children that do not set their own. This test
    // therefore shows that the bold red caption style stops at the groups. Groups and frame boxes
    // are skipped because they carry their own look.
    void controls_inside_the_groups_use_the_default_font_and_colours()
    {
        PanelConsole& t = shared();
        const QFont standard = QApplication::font();
        for (QWidget* w : t.p().图片框后台设置->findChildren<QWidget*>()) {
            if (internal(w) || qobject_cast<QGroupBox*>(w) || qobject_cast<platform::FrameBox*>(w))
                continue;
            QCOMPARE(w->font().family(), standard.family());
            // Point size and pixel size are both compared, because a font set in pixels reports -1
            // for points and the other way round.
            QCOMPARE(w->font().pointSizeF(), standard.pointSizeF());
            QCOMPARE(w->font().pixelSize(), standard.pixelSize());
            QCOMPARE(w->font().bold(), false);
            if (qobject_cast<QLabel*>(w))
                QCOMPARE(w->palette().color(QPalette::WindowText), QColor(Qt::black));
            // Both single-line and multi-line boxes must have black text on white, whatever the
            // group's beige Window colour is.
            if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w)) {
                QCOMPARE(w->palette().color(QPalette::Text), QColor(Qt::black));
                QCOMPARE(w->palette().color(QPalette::Base), QColor(Qt::white));
            }
        }
    }

    // The frames are 395x8. At x = 200, rows 3 and 4 must carry the line colour and the edge rows
    // 0 and 7 must not. This bounds the line to the frame's middle rows.
    void separators_are_thin_light_grey_lines()
    {
        PanelConsole& t = shared();
        for (auto* frame : {t.p().外形框3, t.p().外形框4, t.p().外形框5, t.p().外形框6}) {
            // The colour is read from a dynamic property as well as from the pixels, so a wrong
            // property fails even if painting matches by chance.
            QCOMPARE(frame->property("lineColour").value<QColor>(), QColor(192, 192, 192));
            const QImage image = frame->grab().toImage();
            QCOMPARE(image.pixelColor(200, 3), QColor(192, 192, 192));
            QCOMPARE(image.pixelColor(200, 4), QColor(192, 192, 192));
            QVERIFY(image.pixelColor(200, 0) != QColor(192, 192, 192));
            QVERIFY(image.pixelColor(200, 7) != QColor(192, 192, 192));
        }
    }

    // Opens the shared panel to walk its tab chain and to press Tab in the rules box, then closes
    // it again.
    void tab_order_runs_row_by_row_then_roster_then_question_bank()
    {
        PanelConsole& t = shared();
        t.open_panel();
        QWidget* panel = t.p().图片框后台设置;
        QStringList order;
        QWidget* next = t.p().编辑框比赛名称;
        // The focus chain is circular. The 200-step cap ends the walk if fewer than 21 panel
        // widgets take Tab focus. The walk stops at 21, so the controls after 按钮保存题库 are not
        // checked.
        for (int i = 0; i < 200 && order.size() < 21; ++i, next = next->nextInFocusChain())
            if ((next->focusPolicy() & Qt::TabFocus) && panel->isAncestorOf(next))
                order << next->objectName();
        QStringList expected;
        for (const char* n : {"编辑框比赛名称", "编辑框主标题字号", "编辑框主办单位", "编辑框副标题字号",
                              "编辑框比赛规则", "编辑框规则字号", "编辑框问题字号", "编辑框答案字号",
                              "编辑框风险题分值1", "编辑框风险题分值2", "编辑框风险题分值3",
                              "编辑框立柱宽度", "编辑框柱下字号", "编辑框自定义按钮1名称",
                              "编辑框自定义按钮2名称", "按钮保存基本设置", "编辑框选手", "按钮保存选手",
                              "按钮打开选手文档", "编辑框题库", "按钮保存题库"})
            expected << u(n);
        QCOMPARE(order, expected);

        // The tab key leaves a multi-line box for the next control.
        QApplication::setActiveWindow(t.window());
        t.p().编辑框比赛规则->setFocus();
        QTest::keyClick(t.p().编辑框比赛规则, Qt::Key_Tab);
        QCOMPARE(t.window()->focusWidget(), t.p().编辑框规则字号);
        // Tab must move focus, not type a tab into the rules text.
        QVERIFY(!t.p().编辑框比赛规则->toPlainText().contains(QLatin1Char('\t')));
        t.p().按钮21->click();
    }

    // Roster and question-bank records must each stay on one visual row, so they do not wrap. The
    // rules text wraps at the box width.
    void multi_line_boxes_keep_records_on_one_row_each()
    {
        PanelConsole& t = shared();
        QCOMPARE(t.p().编辑框选手->lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(t.p().编辑框题库->lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(t.p().编辑框比赛规则->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    }

    // ---- opening and closing ------------------------------------------

    void double_click_on_the_cover_opens_the_panel_filled_from_the_files()
    {
        // A console of its own, so the files and state are the fixture's defaults.
        PanelConsole t;
        auto& c = t.c();
        QApplication::setActiveWindow(t.window());
        t.open_panel();
        QWidget* panel = t.p().图片框后台设置;
        QVERIFY(platform::visible_flag(panel));
        QCOMPARE(top_child(c.左屏框), panel);
        // Over the monitor and the three control panels, and nothing of the audience half.
        for (const QPoint at : {QPoint(400, 300), QPoint(900, 300), QPoint(400, 700), QPoint(900, 700)})
            QVERIFY(panel->isAncestorOf(t.window()->childAt(at)) || t.window()->childAt(at) == panel);
        // Opening the panel leaves the right half showing the cover.
        QCOMPARE(top_child(c.右屏框), c.右图片框比赛封面);
        QCOMPARE(t.window()->focusWidget(), t.p().编辑框比赛名称);
        QCOMPARE(t.p().按钮保存基本设置->text(), u("保存以上设置"));
        expect_boxes_show_the_files(t);
        // Values held by the fixture's default files.
        QCOMPARE(t.p().编辑框比赛名称->text(), u("安全生产知识竞赛"));
        QCOMPARE(t.p().编辑框风险题分值3->text(), u("30"));
        // Opening the panel must not show any message.
        QVERIFY(t.fakes().messages.isEmpty());
    }

    // Before each close, the save button's caption is changed and focus is moved to the question
    // bank. Each of the three openings must restore both.
    void every_opening_resets_the_caption_and_the_focus()
    {
        PanelConsole t;
        QApplication::setActiveWindow(t.window());
        for (int opening = 0; opening < 3; ++opening) {
            t.open_panel();
            QCOMPARE(t.window()->focusWidget(), t.p().编辑框比赛名称);
            QCOMPARE(t.p().按钮保存基本设置->text(), u("保存以上设置"));
            t.p().按钮保存基本设置->set_caption(u("别的字"));
            t.p().编辑框题库->setFocus();
            t.p().按钮21->click();
            QVERIFY(!platform::visible_flag(t.p().图片框后台设置));
        }
    }

    // Snapshots all four files, the roster list and the shown contest name. It then edits every
    // kind of box, closes without saving and checks that none of these changed.
    void closing_without_saving_and_opening_again_shows_the_files_again()
    {
        PanelConsole t;
        auto& c = t.c();
        QList<QByteArray> files;
        for (const char* f : kDataFiles)
            files << t.folder.read(u(f));
        const QStringList players = item_texts(t.window(), u("列表框选手"));
        const QString name = c.透明标签比赛名称->shown_text();

        t.open_panel();
        // end(false) moves the cursor to the end without selecting, so the insert appends one
        // character.
        t.p().编辑框比赛名称->end(false);
        t.p().编辑框比赛名称->insert(u("改"));
        t.p().编辑框风险题分值1->clear();
        t.p().编辑框比赛规则->appendPlainText(u("新的一条"));
        t.p().编辑框选手->setPlainText(u("9#新队#新车间#09.jpg#1"));
        t.p().编辑框题库->clear();
        t.p().按钮21->click();

        QVERIFY(!platform::visible_flag(t.p().图片框后台设置));
        // Closing saved nothing and changed nothing in the console.
        for (int i = 0; i < files.size(); ++i)
            QCOMPARE(t.folder.read(u(kDataFiles[i])), files.at(i));
        QCOMPARE(item_texts(t.window(), u("列表框选手")), players);
        QCOMPARE(c.透明标签比赛名称->shown_text(), name);
        // The boxes keep the edits until the next opening, which shows the files again.
        QCOMPARE(t.p().编辑框选手->toPlainText(), u("9#新队#新车间#09.jpg#1"));
        t.open_panel();
        expect_boxes_show_the_files(t);
        QVERIFY(t.fakes().messages.isEmpty());
    }

    // Variant 0 rewrites the settings file without a risk-points section, variant 1 removes the
    // question bank and variant 2 removes all four data files.
    void missing_files_and_keys_open_empty_boxes_data()
    {
        QTest::addColumn<int>("variant");
        QTest::newRow("settings without the section 风险题分值") << 0;
        QTest::newRow("missing question bank") << 1;
        QTest::newRow("no data files at all") << 2;
    }
    void missing_files_and_keys_open_empty_boxes()
    {
        QFETCH(int, variant);
        // The lambda changes the folder before the console starts, so start-up already sees the
        // altered files.
        PanelConsole t([variant](ContestFolder& f) {
            if (variant == 0)
                f.write_lines("\\data\\比赛信息.ini",
                              {"[比赛信息]", "比赛名称=春季赛", "主办单位=工会", "界面风格=默认",
                               "[字号]", "主标题字号=40", "副标题字号=30", "比赛规则字号=20",
                               "问题字号=24", "答案字号=24", "柱下字号=14", "[柱宽]", "柱宽=50",
                               "[自定义按钮名称]", "自定义按钮1=甲", "自定义按钮2=乙"});
            if (variant == 1)
                f.remove("\\data\\题库.txt");
            if (variant == 2)
                for (const char* file : kDataFiles)
                    f.remove(u(file));
        });
        // Start-up may have told of the missing files; the panel says nothing.
        const qsizetype told_at_start = t.fakes().messages.size();
        t.open_panel();
        QVERIFY(platform::visible_flag(t.p().图片框后台设置));
        expect_boxes_show_the_files(t);
        // The risk boxes have text only in variant 1, where the settings file is untouched.
        // Variant 0 lacks the section and variant 2 lacks the file.
        for (auto* risk : {t.p().编辑框风险题分值1, t.p().编辑框风险题分值2, t.p().编辑框风险题分值3})
            QCOMPARE(risk->text().isEmpty(), variant != 1);
        // The bank box is empty in variants 1 and 2, where its file is gone, and holds text in
        // variant 0.
        QCOMPARE(t.p().编辑框题库->toPlainText().isEmpty(), variant != 0);
        // The roster file is only removed in variant 2.
        QCOMPARE(t.p().编辑框选手->toPlainText().isEmpty(), variant == 2);
        if (variant == 0) {
            QCOMPARE(t.p().编辑框比赛名称->text(), u("春季赛"));
            QCOMPARE(t.p().编辑框立柱宽度->text(), u("50"));
            QCOMPARE(t.p().编辑框自定义按钮2名称->text(), u("乙"));
        }
        // The count is compared with the count after start-up, so only messages from opening the
        // panel would fail.
        QCOMPARE(t.fakes().messages.size(), told_at_start);
    }

    // Each row writes bytes to one file and expects the box to show the given number of lines and
    // to give back exactly those bytes.
    void stored_texts_are_shown_unchanged_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("lines");
        QTest::newRow("roster with an empty last line")
            << u("\\data\\选手.txt") << u("编辑框选手")
            << gbk_lines({"1#甲队#一车间#01.jpg#100", "2#乙队#二车间#02.jpg#90", ""}) << 3;
        QTest::newRow("roster ending in CR LF, then an empty line")
            << u("\\data\\选手.txt") << u("编辑框选手")
            << gbk_lines({"1#甲队#一车间#01.jpg#100", "", ""}) << 3;
        QTest::newRow("question line with fewer than eight fields")
            << u("\\data\\题库.txt") << u("编辑框题库")
            << gbk_lines({"1#客观题#单选题#必答题#10", "2#主观题#简答题#必答题#10#30#问#答"}) << 2;
        QTest::newRow("blanks around values and fields")
            << u("\\data\\选手.txt") << u("编辑框选手") << gbk_lines({" 1 # 甲队 #一车间#01.jpg# 100 "}) << 1;
        QTest::newRow("bytes that are not GBK") << u("\\data\\比赛规则.txt") << u("编辑框比赛规则")
                                                << QByteArray("abc\xFF\x80\r\n\xB1\xC8\r\nend") << 3;
        QTest::newRow("lone LF and lone CR")
            << u("\\data\\比赛规则.txt") << u("编辑框比赛规则") << QByteArray("one\ntwo\rthree\r\n") << 4;
    }
    void stored_texts_are_shown_unchanged()
    {
        QFETCH(QString, file);
        QFETCH(QString, box);
        QFETCH(QByteArray, bytes);
        QFETCH(int, lines);
        PanelConsole t;
        t.folder.write(file, bytes);
        t.open_panel();
        auto* area = find<TextArea>(t.window(), box);
        // Both checks together require an exact round trip: the shown lines, and the bytes
        // text_bytes gives back, which must equal what was written.
        QCOMPARE(area->blockCount(), lines);
        QCOMPARE(area->text_bytes().value(), bytes);
        QVERIFY(t.fakes().messages.isEmpty());
    }

    // Every "=52" in the settings file becomes "=abc" and every "=10" loses its value. The boxes
    // must show the stored strings as they are, with no number check and no default filled in.
    void settings_values_are_shown_as_stored()
    {
        PanelConsole t([](ContestFolder& f) {
            QByteArray ini = f.read("\\data\\比赛信息.ini");
            ini.replace("=52", "=abc");
            ini.replace("=10", "=");
            f.write("\\data\\比赛信息.ini", ini);
        });
        t.open_panel();
        QCOMPARE(t.p().编辑框主标题字号->text(), u("abc"));
        QCOMPARE(t.p().编辑框风险题分值1->text(), QString());
    }

    // The program folder is pointed at a temporary directory whose data files name the contest 别处.
    // The panel must still read the current directory's files and show the default name.
    void panel_shows_the_current_directory_when_the_program_folder_differs()
    {
        QTemporaryDir program;
        PanelConsole t;
        QDir().mkpath(program.path() + u("/data"));
        t.fakes().program_folder = program.path();
        for (const char* file : kDataFiles) {
            // Backslashes are turned into '/' so the path works under QFile on every platform.
            QFile f(program.path() + u(file).replace(QLatin1Char('\\'), QLatin1Char('/')));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(gbk(u("[比赛信息]\r\n比赛名称=别处\r\n")));
        }
        t.open_panel();
        expect_boxes_show_the_files(t);
        QCOMPARE(t.p().编辑框比赛名称->text(), u("安全生产知识竞赛"));
    }

    // ---- where a double click opens the panel ----------------------------

    void only_the_cover_on_top_of_the_monitor_opens_the_panel()
    {
        // After 按钮3, the rules screen lies over the cover, and a double click at (400, 300) must
        // not open the panel.
        PanelConsole t;
        click(t.window(), u("按钮3"));  // the rules screen covers the cover
        t.double_click_at({400, 300});
        QVERIFY(!platform::visible_flag(t.p().图片框后台设置));

        click(t.window(), u("按钮比赛封面"));
        // The contest name label lies over the cover at this point, and a double click on it still
        // opens the panel.
        t.double_click_at({400, 230});  // on the contest name over the cover
        QVERIFY(platform::visible_flag(t.p().图片框后台设置));

        // While the panel is shown, a double click there does not open it again.
        t.p().编辑框比赛名称->setText(u("未保存的名称"));
        t.double_click_at({400, 60});
        t.double_click_at({60, 400});
        QCOMPARE(t.p().编辑框比赛名称->text(), u("未保存的名称"));
    }

    // After one click and a 50 ms pause, the panel is still hidden, the monitor still shows the
    // cover and no message has appeared.
    void a_single_click_on_the_cover_leaves_the_panel_closed()
    {
        // The first click of the operator's double click, and the pause
        // before the second: the panel stays closed until the second.
        PanelConsole t;
        auto& c = t.c();
        t.click_at({400, 300});
        QTest::qWait(50);
        QVERIFY(!platform::visible_flag(t.p().图片框后台设置));
        QCOMPARE(top_child(c.监视外形框), c.图片框比赛封面);
        QVERIFY(t.fakes().messages.isEmpty());
    }

    void the_panel_shows_its_picture_around_its_groups()
    {
        PanelConsole t;
        // A first click before open_panel, as an operator's double click would start.
        t.click_at({400, 300});  // the double click's first click
        t.open_panel();
        QVERIFY(t.p().图片框后台设置->has_picture());
        const QImage shown = t.window()->grab(QRect(0, 0, 1024, 768)).toImage();
        // (500, 60) lies above all three groups (they start at y 151) and left of the close
        // button, so the window there shows the panel's own picture.
        QCOMPARE(shown.pixelColor(500, 60), t.p().图片框后台设置->picture().pixelColor(500, 60));
    }

    // ---- built after the window's first frame, as the program does it -------

    void panel_built_after_the_first_frame_is_the_same_panel()
    {
        // A panel built at once is described and destroyed first. Its 50 lines are the reference
        // for a panel built the way the program does it.
        QStringList at_once;
        {
            PanelConsole built_at_once;
            at_once = panel_description(built_at_once.p().图片框后台设置);
        }
        QCOMPARE(at_once.size(), 50);

        PanelConsole t(PanelConsole::AsTheProgram{});
        QWidget* panel = find<QWidget>(t.window(), u("图片框后台设置"));
        // Built as the program does it, the panel has no children until the window's first frame.
        QVERIFY(panel->findChildren<QWidget*>().isEmpty());  // nothing of it before the first frame
        QVERIFY(QTest::qWaitForWindowExposed(t.window()));
        // QTRY_VERIFY keeps polling until the deferred build has added the children or its timeout
        // runs out.
        QTRY_VERIFY(!panel->findChildren<QWidget*>().isEmpty());
        QCOMPARE(panel_description(panel), at_once);
        // The deferred build must leave the panel hidden.
        QVERIFY(!platform::visible_flag(panel));

        QApplication::setActiveWindow(t.window());
        t.open_panel();
        expect_boxes_show_the_files(t);
        QCOMPARE(t.window()->focusWidget(), t.p().编辑框比赛名称);
        t.p().按钮21->click();
        QVERIFY(!platform::visible_flag(panel));
    }

    // An operator quicker than the first frame finds the panel all the same,
    // and the turn after the frame builds nothing twice.
    void double_click_before_the_first_frame_opens_the_whole_panel()
    {
        // Opening before the first frame must build the whole panel itself. The deferred build
        // after the frame must then add nothing: one 按钮21, the same PanelControls address, the
        // same button and 50 controls, with the panel still shown.
        PanelConsole t(PanelConsole::AsTheProgram{});
        QVERIFY(!t.window()->findChild<QWidget*>(u("按钮21")));
        QApplication::setActiveWindow(t.window());
        t.open_panel();
        expect_boxes_show_the_files(t);
        QCOMPARE(t.window()->focusWidget(), t.p().编辑框比赛名称);
        settings_panel::PanelControls* const built = &t.p();
        QWidget* const close = t.p().按钮21;

        QVERIFY(QTest::qWaitForWindowExposed(t.window()));
        // A job put after the first frame now runs after the panel's own.
        bool turn_after_the_frame = false;
        // A job queued now runs after the one the panel queued, so once it has run, the panel's
        // deferred build has had its turn.
        platform::after_first_frame(t.window(), t.window(), [&] { turn_after_the_frame = true; });
        QTRY_VERIFY(turn_after_the_frame);
        QCOMPARE(t.window()->findChildren<QWidget*>(u("按钮21")).size(), qsizetype(1));
        QCOMPARE(&t.p(), built);
        QCOMPARE(t.p().按钮21, close);
        QCOMPARE(panel_description(t.p().图片框后台设置).size(), 50);
        QVERIFY(platform::visible_flag(t.p().图片框后台设置));
        close->setFocus();
        // Space on the focused close button closes the panel, just as a mouse click does.
        QTest::keyClick(close, Qt::Key_Space);
        QVERIFY(!platform::visible_flag(t.p().图片框后台设置));
    }

    void opening_and_closing_leave_the_console_as_it_was()
    {
        PanelConsole t;
        auto& c = t.c();
        // Sets up a non-default state first: 按钮4, item 2 of 列表框选手, then back to the cover. The
        // snapshot then has real values to lose.
        click(t.window(), u("按钮4"));
        pick_item(t.window(), u("列表框选手"), 2);
        click(t.window(), u("按钮比赛封面"));
        // Captures which screens are on top, the roster list and its selection, the shown player
        // name, the score, the current player index and whether two controls are enabled.
        const auto snapshot = [&] {
            QStringList s;
            s << top_child(c.右屏框)->objectName() << top_child(c.监视外形框)->objectName()
              << item_texts(t.window(), u("列表框选手")) << QString::number(c.列表框选手->selection())
              << c.透明标签选手姓名->shown_text() << c.编辑框分数->text()
              << QString::number(console::state.current_player_index)
              << QString::number(c.列表框选手->isEnabled()) << QString::number(c.按钮19->isEnabled());
            return s;
        };
        const QStringList before = snapshot();
        // The fakes' call log before opening. Any sound, message or document call during open or
        // close would lengthen it.
        const QStringList calls = t.fakes().calls;
        t.open_panel();
        QCOMPARE(snapshot(), before);
        t.p().按钮21->click();
        QCOMPARE(snapshot(), before);
        QCOMPARE(t.fakes().calls, calls);  // no sound, message or document
    }
};

// QTEST_MAIN builds the QApplication and runs the private slots in declaration order. The moc
// include is needed because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(SettingsPanelTest)
#include "test_settings_panel.moc"
