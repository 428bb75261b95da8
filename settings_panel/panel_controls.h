#pragma once
// Every control of the back-office settings panel, by its name. The panel is
// the picture box 图片框后台设置 of the operator half; these lie on it.

#include "console/contest_files.h"
#include "platform/button.h"
#include "platform/edit_box.h"
#include "platform/frame_box.h"
#include "platform/picture_box.h"
#include "platform/text_area.h"

#include <QGroupBox>
#include <QLabel>
#include <QList>

namespace settings_panel {

using platform::Button;
using platform::EditBox;
using platform::FrameBox;
using platform::PictureBox;
using platform::TextArea;

struct PanelControls {
    PictureBox* 图片框后台设置 = nullptr;
    Button* 按钮21 = nullptr;

    // The basic settings.
    QGroupBox* 分组框1 = nullptr;
    QLabel* 标签3 = nullptr;
    EditBox* 编辑框比赛名称 = nullptr;
    QLabel* 标签5 = nullptr;
    EditBox* 编辑框主标题字号 = nullptr;
    QLabel* 标签4 = nullptr;
    EditBox* 编辑框主办单位 = nullptr;
    QLabel* 标签6 = nullptr;
    EditBox* 编辑框副标题字号 = nullptr;
    QLabel* 标签7 = nullptr;
    TextArea* 编辑框比赛规则 = nullptr;
    QLabel* 标签8 = nullptr;
    EditBox* 编辑框规则字号 = nullptr;
    QLabel* 标签9 = nullptr;
    EditBox* 编辑框问题字号 = nullptr;
    QLabel* 标签10 = nullptr;
    EditBox* 编辑框答案字号 = nullptr;
    QLabel* 标签11 = nullptr;
    QLabel* 标签12 = nullptr;
    EditBox* 编辑框风险题分值1 = nullptr;
    QLabel* 标签13 = nullptr;
    EditBox* 编辑框风险题分值2 = nullptr;
    QLabel* 标签14 = nullptr;
    EditBox* 编辑框风险题分值3 = nullptr;
    QLabel* 标签15 = nullptr;
    EditBox* 编辑框立柱宽度 = nullptr;
    QLabel* 标签16 = nullptr;
    EditBox* 编辑框柱下字号 = nullptr;
    QLabel* 标签17 = nullptr;
    EditBox* 编辑框自定义按钮1名称 = nullptr;
    QLabel* 标签18 = nullptr;
    EditBox* 编辑框自定义按钮2名称 = nullptr;
    Button* 按钮保存基本设置 = nullptr;
    FrameBox* 外形框3 = nullptr;
    FrameBox* 外形框4 = nullptr;
    FrameBox* 外形框5 = nullptr;
    FrameBox* 外形框6 = nullptr;

    // The roster.
    QGroupBox* 分组框2 = nullptr;
    QLabel* 标签19 = nullptr;
    QLabel* 标签20 = nullptr;
    TextArea* 编辑框选手 = nullptr;
    Button* 按钮保存选手 = nullptr;
    Button* 按钮打开选手文档 = nullptr;

    // The question bank.
    QGroupBox* 分组框3 = nullptr;
    QLabel* 标签22 = nullptr;
    QLabel* 标签21 = nullptr;
    TextArea* 编辑框题库 = nullptr;
    Button* 按钮保存题库 = nullptr;
    Button* 按钮打开题库文档 = nullptr;
};

// One of the fourteen settings values and the box that shows it.
struct SettingBox {
    EditBox* box;
    console::SettingKey setting;
};

// The fourteen values in the order in which the panel fills its boxes and
// writes them.
inline QList<SettingBox> setting_boxes(const PanelControls& p)
{
    using S = console::ContestSettings;
    return {
        {p.编辑框比赛名称, S::contest_name},
        {p.编辑框主办单位, S::organizer},
        {p.编辑框主标题字号, S::title_font_size},
        {p.编辑框副标题字号, S::subtitle_font_size},
        {p.编辑框规则字号, S::rules_font_size},
        {p.编辑框问题字号, S::question_font_size},
        {p.编辑框答案字号, S::answer_font_size},
        {p.编辑框风险题分值1, S::risk_points_1},
        {p.编辑框风险题分值2, S::risk_points_2},
        {p.编辑框风险题分值3, S::risk_points_3},
        {p.编辑框立柱宽度, S::bar_width},
        {p.编辑框柱下字号, S::bar_label_font_size},
        {p.编辑框自定义按钮1名称, S::custom_button_1},
        {p.编辑框自定义按钮2名称, S::custom_button_2},
    };
}

// The controls of the panel of the main window that exists now, built
// first when they are still waiting for the window's first frame. Only
// valid while a main window with its settings panel exists.
PanelControls& panel();

// The caption of the three save buttons, and the one they show while the
// console takes up what was saved.
inline const QString kSaveCaption = QStringLiteral("保存以上设置");
inline const QString kBusyCaption = QStringLiteral("正在更新数据，请稍候……");

}  // namespace settings_panel
