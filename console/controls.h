#pragma once
// Every control of the main window, by its name. A display element that the
// audience sees exists twice: the left (monitor) copy and the right
// (audience) copy named "右" + the left name.

#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/edit_box.h"
#include "platform/frame_box.h"
#include "platform/list_box.h"
#include "platform/picture_box.h"
#include "platform/timer.h"
#include "platform/transparent_label.h"

#include <QGroupBox>
#include <QLabel>
#include <QWidget>

namespace console {

using platform::Button;
using platform::Canvas;
using platform::EditBox;
using platform::FrameBox;
using platform::ListBox;
using platform::PictureBox;
using platform::Timer;
using platform::TransparentLabel;

struct Controls {
    QWidget* 窗口 = nullptr;

    // The window's direct children.
    FrameBox* 左屏框 = nullptr;
    FrameBox* 右屏框 = nullptr;
    FrameBox* 外形框锁定右屏 = nullptr;

    // The operator half.
    FrameBox* 监视外形框 = nullptr;
    FrameBox* 界面选择外形框 = nullptr;
    FrameBox* 出题外形框 = nullptr;
    FrameBox* 打分外形框 = nullptr;
    PictureBox* 图片框后台设置 = nullptr;

    // The seven screens.
    PictureBox* 图片框比赛封面 = nullptr;
    PictureBox* 右图片框比赛封面 = nullptr;
    PictureBox* 图片框比赛规则 = nullptr;
    PictureBox* 右图片框比赛规则 = nullptr;
    PictureBox* 图片框选手一览 = nullptr;
    PictureBox* 右图片框选手一览 = nullptr;
    PictureBox* 图片框答题界面 = nullptr;
    PictureBox* 右图片框答题界面 = nullptr;
    PictureBox* 图片框排名界面 = nullptr;
    PictureBox* 右图片框排名界面 = nullptr;
    PictureBox* 图片框自定义界面1 = nullptr;
    PictureBox* 右图片框自定义界面1 = nullptr;
    PictureBox* 图片框自定义界面2 = nullptr;
    PictureBox* 右图片框自定义界面2 = nullptr;

    // Picture boxes inside the screens.
    PictureBox* 图片框选手照片 = nullptr;
    PictureBox* 右图片框选手照片 = nullptr;
    PictureBox* 图片框分数底图 = nullptr;
    PictureBox* 右图片框分数底图 = nullptr;
    PictureBox* 图片框选择分值 = nullptr;
    PictureBox* 右图片框选择分值 = nullptr;
    PictureBox* 图片框问题背景 = nullptr;
    PictureBox* 右图片框问题背景 = nullptr;
    PictureBox* 图片框答案背景 = nullptr;
    PictureBox* 右图片框答案背景 = nullptr;

    // The cover-lock frame's contents (audience half only).
    PictureBox* 右图片框比赛封面1 = nullptr;
    TransparentLabel* 右透明标签比赛名称1 = nullptr;
    TransparentLabel* 右透明标签主办单位1 = nullptr;

    // Transparent labels.
    TransparentLabel* 透明标签比赛名称 = nullptr;
    TransparentLabel* 右透明标签比赛名称 = nullptr;
    TransparentLabel* 透明标签主办单位 = nullptr;
    TransparentLabel* 右透明标签主办单位 = nullptr;
    TransparentLabel* 透明标签比赛规则 = nullptr;
    TransparentLabel* 右透明标签比赛规则 = nullptr;
    TransparentLabel* 透明标签题头标题 = nullptr;
    TransparentLabel* 右透明标签题头标题 = nullptr;
    TransparentLabel* 透明标签选手序号 = nullptr;
    TransparentLabel* 右透明标签选手序号 = nullptr;
    TransparentLabel* 透明标签选手姓名 = nullptr;
    TransparentLabel* 右透明标签选手姓名 = nullptr;
    TransparentLabel* 透明标签选手单位 = nullptr;
    TransparentLabel* 右透明标签选手单位 = nullptr;
    TransparentLabel* 透明标签选手得分 = nullptr;
    TransparentLabel* 右透明标签选手得分 = nullptr;
    TransparentLabel* 透明标签题头标题1 = nullptr;
    TransparentLabel* 右透明标签题头标题1 = nullptr;
    TransparentLabel* 透明标签选手序号1 = nullptr;
    TransparentLabel* 右透明标签选手序号1 = nullptr;
    TransparentLabel* 透明标签选手姓名1 = nullptr;
    TransparentLabel* 右透明标签选手姓名1 = nullptr;
    TransparentLabel* 透明标签选手得分1 = nullptr;
    TransparentLabel* 右透明标签选手得分1 = nullptr;
    TransparentLabel* 透明标签当前题目分值 = nullptr;
    TransparentLabel* 右透明标签当前题目分值 = nullptr;
    TransparentLabel* 透明标签当前题目限时 = nullptr;
    TransparentLabel* 右透明标签当前题目限时 = nullptr;
    TransparentLabel* 透明标签当前题目题组 = nullptr;
    TransparentLabel* 右透明标签当前题目题组 = nullptr;
    TransparentLabel* 透明标签当前题目题型 = nullptr;
    TransparentLabel* 右透明标签当前题目题型 = nullptr;
    TransparentLabel* 透明标签问题 = nullptr;
    TransparentLabel* 右透明标签问题 = nullptr;
    TransparentLabel* 透明标签答案 = nullptr;
    TransparentLabel* 右透明标签答案 = nullptr;
    TransparentLabel* 风险题分值1 = nullptr;
    TransparentLabel* 右风险题分值1 = nullptr;
    TransparentLabel* 风险题分值2 = nullptr;
    TransparentLabel* 右风险题分值2 = nullptr;
    TransparentLabel* 风险题分值3 = nullptr;
    TransparentLabel* 右风险题分值3 = nullptr;

    // The ranking canvases.
    Canvas* 画板1 = nullptr;
    Canvas* 右画板1 = nullptr;
    Canvas* 画板2 = nullptr;
    Canvas* 右画板2 = nullptr;

    // The screen buttons.
    Button* 按钮比赛封面 = nullptr;
    Button* 按钮3 = nullptr;
    Button* 按钮4 = nullptr;
    Button* 按钮5 = nullptr;
    Button* 按钮2 = nullptr;
    Button* 按钮6 = nullptr;
    Button* 按钮10 = nullptr;
    Button* 按钮7 = nullptr;
    Button* 按钮8 = nullptr;
    Button* 按钮9 = nullptr;

    // The question buttons.
    Button* 按钮19 = nullptr;
    Button* 按钮18 = nullptr;
    Button* 按钮11 = nullptr;
    Button* 按钮12 = nullptr;

    // The scoring panel.
    Button* 按钮13 = nullptr;
    EditBox* 编辑框分数 = nullptr;
    Button* 按钮14 = nullptr;
    Button* 按钮17 = nullptr;
    Button* 按钮15 = nullptr;
    FrameBox* 外形框1 = nullptr;
    QLabel* 标签1 = nullptr;
    ListBox* 列表框选手 = nullptr;
    FrameBox* 外形框2 = nullptr;
    QLabel* 标签2 = nullptr;
    ListBox* 列表框题组 = nullptr;
    Timer* 时钟1 = nullptr;
    Timer* 时钟2 = nullptr;
};

// The controls of the main window that exists now. Only valid while a main
// window exists; every operation of the console works on these.
Controls& ui();

}  // namespace console
