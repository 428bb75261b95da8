#include "operator_actions.h"

#include "platform/list_box.h"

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

}  // namespace

const QList<OperatorAction>& operator_actions()
{
    static const QList<OperatorAction> actions{
        button("按钮比赛封面"), button("按钮3"), button("按钮4"), button("按钮5"),
        button("按钮2"),        button("按钮10"), button("按钮7"), button("按钮8"),
        pick("列表框选手"),     pick("列表框题组"), type_score(),
        button("按钮14"),       button("按钮17"), button("按钮15"), button("按钮13"),
    };
    return actions;
}

}  // namespace testing
