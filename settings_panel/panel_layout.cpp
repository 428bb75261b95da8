/*
 * Builds the settings panel's controls as designed: three groups with their labels, boxes and
 * buttons, a close button on the picture box itself, then the keyboard's tab chain. Every control
 * is made through console::make with its parent, object name and rectangle. Controls inside a
 * group then get the application's default font and colours set on themselves, so the group's red
 * bold caption and beige ground stay on the group. The object names given here are what
 * box_text.cpp shows the operator, with "编辑框" taken off. Only pointers are filled in; no event is
 * bound.
 */
#include "panel_layout.h"

#include "console/window_layout.h"

#include <QApplication>

namespace settings_panel {

namespace {

using console::make;

// The toolkit's default font, every property of it set, so that nothing of
// a group's caption font passes on to the controls inside the group.
QFont default_font()
{
    QFont font = QApplication::font();
    // Marking every property as set keeps Qt from filling unset properties from the parent group's
    // font, which is bold, 16 pixels and a display face.
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

// The toolkit's own colours, set on the control itself, so that none of a
// group's caption or ground colours passes on to it.
void use_default_colours(QWidget* control)
{
    const QPalette defaults = QApplication::palette();
    QPalette pal = control->palette();
    // Six roles in each of the three colour groups are copied from the application palette; any
    // other role keeps what the control's palette already carries.
    for (const auto role : {QPalette::Window, QPalette::WindowText, QPalette::Base,
                            QPalette::Text, QPalette::Button, QPalette::ButtonText})
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            pal.setColor(group, role, defaults.color(group, role));
    control->setPalette(pal);
}

// A control inside a group: the default font and colours.
template <class T>
T* make_inside(QWidget* group, QStringView name, const QRect& place)
{
    T* control = make<T>(group, name, place);
    // Defaults go on first, so the palette changes the callers make afterwards (black labels,
    // black-on-white boxes) land on top of them.
    control->setFont(default_font());
    use_default_colours(control);
    return control;
}

QLabel* make_label(QWidget* group, QStringView name, const QRect& place, QStringView text)
{
    auto* label = make_inside<QLabel>(group, name, place);
    label->setText(text.toString());
    QPalette pal = label->palette();
    // Labels show black text whatever the default window-text colour is.
    pal.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(pal);
    return label;
}

// Black text on white.
template <class T>
void black_on_white(T* box)
{
    QPalette pal = box->palette();
    pal.setColor(QPalette::Text, Qt::black);
    // Base is the box's ground and Text the typed text, so both are fixed and do not follow the
    // theme.
    pal.setColor(QPalette::Base, Qt::white);
    box->setPalette(pal);
}

EditBox* make_edit(QWidget* group, QStringView name, const QRect& place)
{
    auto* box = make_inside<EditBox>(group, name, place);
    black_on_white(box);
    return box;
}

TextArea* make_text_area(QWidget* group, QStringView name, const QRect& place, bool wrap)
{
    auto* box = make_inside<TextArea>(group, name, place);
    black_on_white(box);
    // Only the rules area wraps at its width; the roster and question-bank areas pass false, so
    // each record stays on one screen row and long lines scroll sideways.
    box->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    return box;
}

Button* make_button(QWidget* parent, QStringView name, const QRect& place, QStringView caption)
{
    // Buttons go through make_inside even when their parent is the picture box, as the close
    // button's is, so every button gets the default font and colours.
    auto* button = make_inside<Button>(parent, name, place);
    button->set_caption(caption.toString());
    return button;
}

FrameBox* make_separator(QWidget* group, QStringView name, int top)
{
    // Separators lie 22 pixels from the group's left edge and are 395 wide, the same span as the
    // basic group's save button. They skip make_inside: only their line colour is set.
    auto* frame = make<FrameBox>(group, name, {22, top, 395, 8});
    frame->set_line_colour(kSeparatorColour);
    return frame;
}

// A group: red bold 16-pixel "微软雅黑" caption on the beige ground.
QGroupBox* make_group(QWidget* panel_box, QStringView name, const QRect& place, QStringView caption)
{
    auto* group = make<QGroupBox>(panel_box, name, place);
    group->setTitle(caption.toString());
    QFont font(console::kDisplayFace.toString());
    font.setPixelSize(16);
    font.setBold(true);
    group->setFont(font);
    QPalette pal = group->palette();
    pal.setColor(QPalette::Window, kGroundColour);
    pal.setColor(QPalette::WindowText, kCaptionColour);
    group->setPalette(pal);
    // Without auto-fill the Window colour is not painted, and the group would show the picture box
    // beneath it.
    group->setAutoFillBackground(true);
    return group;
}

void build_basic_group(PictureBox* panel_box, PanelControls& c)
{
    // The groups' places fit together: the basic group ends at x 27+440=467, and the other two
    // start at 492. The roster group ends at y 151+272=423, and the question bank starts at 440.
    // Both columns end at y 743 (151+592 and 440+303).
    QGroupBox* g = c.分组框1 = make_group(panel_box, u"分组框1", {27, 151, 440, 592}, u" 基本设置");
    c.标签3 = make_label(g, u"标签3", {21, 40, 56, 24}, u"比赛名称");
    c.编辑框比赛名称 = make_edit(g, u"编辑框比赛名称", {84, 40, 216, 24});
    c.标签5 = make_label(g, u"标签5", {324, 40, 36, 24}, u"字号");
    c.编辑框主标题字号 = make_edit(g, u"编辑框主标题字号", {364, 40, 49, 24});
    c.标签4 = make_label(g, u"标签4", {21, 82, 56, 24}, u"主办单位");
    c.编辑框主办单位 = make_edit(g, u"编辑框主办单位", {84, 82, 216, 24});
    c.标签6 = make_label(g, u"标签6", {324, 82, 36, 24}, u"字号");
    c.编辑框副标题字号 = make_edit(g, u"编辑框副标题字号", {364, 82, 49, 24});
    c.标签7 = make_label(g, u"标签7", {21, 121, 56, 24}, u"比赛规则");
    // The rules area runs from y 122 to 266, above the separator at 280.
    c.编辑框比赛规则 = make_text_area(g, u"编辑框比赛规则", {84, 122, 330, 144}, true);
    c.外形框3 = make_separator(g, u"外形框3", 280);
    c.标签8 = make_label(g, u"标签8", {21, 293, 56, 24}, u"规则字号");
    c.编辑框规则字号 = make_edit(g, u"编辑框规则字号", {84, 293, 49, 24});
    c.标签9 = make_label(g, u"标签9", {162, 294, 56, 24}, u"问题字号");
    c.编辑框问题字号 = make_edit(g, u"编辑框问题字号", {225, 294, 49, 24});
    c.标签10 = make_label(g, u"标签10", {302, 294, 56, 24}, u"答案字号");
    c.编辑框答案字号 = make_edit(g, u"编辑框答案字号", {365, 294, 49, 24});
    c.外形框4 = make_separator(g, u"外形框4", 331);
    c.标签11 = make_label(g, u"标签11", {21, 338, 387, 24},
                          u"风险题分值（3种，从低到高填写，须与题库分值设置保持一致）");
    c.标签12 = make_label(g, u"标签12", {21, 365, 56, 24}, u"分值1");
    c.编辑框风险题分值1 = make_edit(g, u"编辑框风险题分值1", {84, 365, 49, 24});
    c.标签13 = make_label(g, u"标签13", {162, 366, 56, 24}, u"分值2");
    c.编辑框风险题分值2 = make_edit(g, u"编辑框风险题分值2", {225, 366, 49, 24});
    c.标签14 = make_label(g, u"标签14", {302, 366, 56, 24}, u"分值3");
    c.编辑框风险题分值3 = make_edit(g, u"编辑框风险题分值3", {365, 366, 49, 24});
    c.外形框5 = make_separator(g, u"外形框5", 405);
    c.标签15 = make_label(g, u"标签15", {24, 424, 112, 24}, u"排名柱状图立柱宽度");
    c.编辑框立柱宽度 = make_edit(g, u"编辑框立柱宽度", {150, 424, 49, 24});
    c.标签16 = make_label(g, u"标签16", {245, 425, 115, 24}, u"柱下选手信息字号");
    c.编辑框柱下字号 = make_edit(g, u"编辑框柱下字号", {364, 425, 49, 24});
    c.外形框6 = make_separator(g, u"外形框6", 464);
    c.标签17 = make_label(g, u"标签17", {24, 481, 96, 24}, u"自定义按钮1名称");
    c.编辑框自定义按钮1名称 = make_edit(g, u"编辑框自定义按钮1名称", {127, 481, 70, 24});
    c.标签18 = make_label(g, u"标签18", {245, 482, 91, 24}, u"自定义按钮2名称");
    c.编辑框自定义按钮2名称 = make_edit(g, u"编辑框自定义按钮2名称", {343, 482, 70, 24});
    // The save button runs from y 536 to 576, inside the group's height of 592.
    c.按钮保存基本设置 = make_button(g, u"按钮保存基本设置", {22, 536, 395, 40}, kSaveCaption);
}

void build_roster_group(PictureBox* panel_box, PanelControls& c)
{
    QGroupBox* g = c.分组框2 = make_group(panel_box, u"分组框2", {492, 151, 503, 272}, u" 选手设置 ");
    c.标签19 = make_label(g, u"标签19", {25, 39, 399, 24},
                          u"每个选手一行，最后不要有空行，各要素之间用#隔开，格式如下：");
    c.标签20 = make_label(g, u"标签20", {25, 64, 399, 24},
                          u"序号 # 姓名 # 选手单位或部职别 # 选手照片名称 # 起始分数");
    c.编辑框选手 = make_text_area(g, u"编辑框选手", {25, 100, 453, 100}, false);
    c.按钮保存选手 = make_button(g, u"按钮保存选手", {25, 214, 220, 40}, kSaveCaption);
    c.按钮打开选手文档 = make_button(g, u"按钮打开选手文档", {258, 214, 220, 40}, u"在TXT文档中编辑");
}

void build_question_bank_group(PictureBox* panel_box, PanelControls& c)
{
    QGroupBox* g = c.分组框3 = make_group(panel_box, u"分组框3", {492, 440, 503, 303}, u" 题库维护 ");
    c.标签22 = make_label(g, u"标签22", {24, 41, 399, 24},
                          u"每道题目一行，最后不要有空行，各要素之间用#隔开，格式如下：");
    c.标签21 = make_label(g, u"标签21", {24, 66, 427, 24},
                          u"题号 # 主观题/客观题 # 题型 # 分组 # 分值 # 限时（秒） # 问题 # 答案");
    // The question-bank area is 123 pixels high, 23 more than the roster area's 100.
    c.编辑框题库 = make_text_area(g, u"编辑框题库", {25, 100, 453, 123}, false);
    c.按钮保存题库 = make_button(g, u"按钮保存题库", {25, 245, 220, 40}, kSaveCaption);
    c.按钮打开题库文档 = make_button(g, u"按钮打开题库文档", {258, 245, 220, 40}, u"在TXT文档中编辑");
}

// The basic group row by row, then the roster group, then the question
// bank's box and buttons; the close button last.
void set_tab_order(PanelControls& c)
{
    // Labels, groups and separators are left out of the chain, so Tab steps only between boxes and
    // buttons.
    console::chain_tab_order({
        c.编辑框比赛名称, c.编辑框主标题字号, c.编辑框主办单位, c.编辑框副标题字号,
        c.编辑框比赛规则, c.编辑框规则字号, c.编辑框问题字号, c.编辑框答案字号,
        c.编辑框风险题分值1, c.编辑框风险题分值2, c.编辑框风险题分值3, c.编辑框立柱宽度,
        c.编辑框柱下字号, c.编辑框自定义按钮1名称, c.编辑框自定义按钮2名称, c.按钮保存基本设置,
        c.编辑框选手, c.按钮保存选手, c.按钮打开选手文档, c.编辑框题库, c.按钮保存题库,
        c.按钮打开题库文档, c.按钮21});
}

}  // namespace

void build_panel_controls(PictureBox* panel_box, PanelControls& c)
{
    // The picture box is stored first, so the pointer that settings_panel.cpp compares when the
    // window goes away is set.
    c.图片框后台设置 = panel_box;
    build_basic_group(panel_box, c);
    build_roster_group(panel_box, c);
    build_question_bank_group(panel_box, c);
    // The close button at the right end of the title band.
    c.按钮21 = make_button(panel_box, u"按钮21", {978, 5, 40, 40}, u"关闭");
    // The tab chain comes after every control is made, since it reads all of the pointers filled
    // in above.
    set_tab_order(c);
}

}  // namespace settings_panel
