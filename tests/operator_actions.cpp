#include "operator_actions.h"

#include "platform/list_box.h"
#include "platform/picture_box.h"
#include "platform/text_area.h"
#include "platform/timer.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace testing {

namespace {

// Clicks the button if the operator could: enabled and on screen.
void press(Console& console, const QString& name)
{
    auto* button = find<QAbstractButton>(&console.window(), name);
    if (button->isEnabled() && button->isVisible())
        button->click();
}

OperatorAction button(const QString& name)
{
    return {name, [name](Console& console, QRandomGenerator&) { press(console, name); }};
}

// Picks a random item of a list, the way the operator does, if the list can
// be used and has items.
OperatorAction pick(const QString& list_name)
{
    return {list_name, [list_name](Console& console, QRandomGenerator& random) {
                auto* list = find<platform::ListBox>(&console.window(), list_name);
                if (!list->isEnabled() || !list->isVisible() || list->count() == 0)
                    return;
                pick_item(&console.window(), list_name, int(random.bounded(list->count())));
            }};
}

OperatorAction type_score()
{
    return {"编辑框分数", [](Console& console, QRandomGenerator& random) {
                static const QStringList texts{"85", "085", "-20", "", "abc", "100+10",
                                               "99999999999", " 7 ", "0"};
                find<QLineEdit>(&console.window(), "编辑框分数")
                    ->setText(texts[int(random.bounded(texts.size()))]);
            }};
}

// One tick of the countdown's timer, as if its second had passed.
OperatorAction countdown_tick()
{
    return {"时钟1", [](Console& console, QRandomGenerator&) {
                auto* timer = find<platform::Timer>(&console.window(), "时钟1");
                if (timer->period() > 0)
                    emit timer->tick();
            }};
}

// A double click on the monitor's cover, which opens the settings panel
// while the cover is the monitor's top screen.
OperatorAction open_panel()
{
    return {"图片框比赛封面", [](Console& console, QRandomGenerator&) {
                auto* cover = find<platform::PictureBox>(&console.window(), "图片框比赛封面");
                if (top_child(cover->parentWidget()) == cover)
                    QTest::mouseDClick(cover, Qt::LeftButton, {}, {400, 100});
            }};
}

// Types into one of the panel's one-line boxes while the panel is shown.
OperatorAction edit_panel_setting()
{
    return {"编辑框 (panel)", [](Console& console, QRandomGenerator& random) {
                static const QStringList boxes{"编辑框比赛名称", "编辑框主标题字号", "编辑框规则字号",
                                               "编辑框问题字号", "编辑框立柱宽度", "编辑框柱下字号",
                                               "编辑框风险题分值2", "编辑框自定义按钮1名称"};
                static const QStringList texts{"36", "0", "-5", "", "abc", "99999", "春季赛", "60"};
                auto* box = find<QLineEdit>(&console.window(), boxes[int(random.bounded(boxes.size()))]);
                if (box->isVisible())
                    box->setText(texts[int(random.bounded(texts.size()))]);
            }};
}

}  // namespace

const QList<OperatorAction>& operator_actions()
{
    static const QList<OperatorAction> actions{
        button("按钮比赛封面"), button("按钮3"), button("按钮4"), button("按钮5"),
        button("按钮2"),        button("按钮10"), button("按钮7"), button("按钮8"),
        pick("列表框选手"),     pick("列表框题组"), type_score(),
        button("按钮14"),       button("按钮17"), button("按钮15"), button("按钮13"),
        button("按钮19"),       button("按钮18"), button("按钮11"), button("按钮12"),
        countdown_tick(),       button("按钮9"),  button("按钮6"),
        open_panel(),           edit_panel_setting(), button("按钮保存基本设置"),
        button("按钮保存选手"), button("按钮保存题库"), button("按钮打开选手文档"),
        button("按钮打开题库文档"), button("按钮21"),
    };
    return actions;
}

}  // namespace testing
