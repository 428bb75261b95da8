#include "operator_actions.h"

#include "console_driver.h"

#include "console/contest_state.h"
#include "platform/list_box.h"
#include "platform/visibility.h"

namespace bench {
namespace {

using console::state;

// ---- building blocks -------------------------------------------------------

auto click(const QString& button)
{
    return [button](ConsoleDriver& d, int) { d.click(button); };
}

// Prepares a screen button: another screen than its own is on top.
auto from_screen(const QString& button)
{
    return [button](ConsoleDriver& d, int) {
        d.click(button);
        d.settle();
    };
}

auto expect_audience_screen(const QString& screen)
{
    return [screen](ConsoleDriver& d) {
        const QString shown = d.audience_screen();
        return shown == screen ? QString()
                               : QStringLiteral("the audience half shows %1, not %2").arg(shown, screen);
    };
}

// A position of a list to pick at this run: spread over the list, never
// the selected one.
int position_for_run(ConsoleDriver& d, const QString& list_name, int run)
{
    platform::ListBox* list = d.list(list_name);
    const int count = list->item_count();
    if (count < 2)
        throw BenchFailure{QStringLiteral("%1 holds too few items to pick from").arg(list_name)};
    int position = int((qint64(run) * 7919 + count / 2) % count);
    if (position == list->selection())
        position = (position + 1) % count;
    return position;
}

const QString kCover = QStringLiteral("按钮比赛封面");
const QString kRules = QStringLiteral("按钮3");
const QString kOverview = QStringLiteral("按钮4");
const QString kAnswering = QStringLiteral("按钮5");
const QString kPlayers = QStringLiteral("列表框选手");
const QString kGroups = QStringLiteral("列表框题组");

}  // namespace

QList<OperatorAction> operator_actions()
{
    QList<OperatorAction> actions;

    // ---- the screen buttons ------------------------------------------------
    actions << OperatorAction{
        QStringLiteral("比赛封面 (按钮比赛封面)"), from_screen(kRules), click(kCover),
        expect_audience_screen(QStringLiteral("右图片框比赛封面"))};
    actions << OperatorAction{
        QStringLiteral("比赛规则 (按钮3)"), from_screen(kCover), click(kRules),
        expect_audience_screen(QStringLiteral("右图片框比赛规则"))};
    actions << OperatorAction{
        QStringLiteral("选手一览 (按钮4)"), from_screen(kCover), click(kOverview),
        expect_audience_screen(QStringLiteral("右图片框选手一览"))};
    actions << OperatorAction{
        QStringLiteral("答题界面 (按钮5): group list refill"), from_screen(kCover), click(kAnswering),
        [](ConsoleDriver& d) {
            if (QString wrong = expect_audience_screen(QStringLiteral("右图片框答题界面"))(d);
                !wrong.isEmpty())
                return wrong;
            return d.list(kGroups)->item_count() > 0 ? QString()
                                                     : QStringLiteral("the group list is empty");
        }};
    actions << OperatorAction{
        QStringLiteral("选分界面 (按钮2)"), from_screen(kAnswering), click(QStringLiteral("按钮2")),
        [](ConsoleDriver& d) {
            // Each press flips the overlay; whichever way, it lies on top.
            QWidget* overlay = d.control(QStringLiteral("右图片框选择分值"));
            return overlay->parentWidget()->children().last() == overlay
                       ? QString()
                       : QStringLiteral("the point-selection overlay is not on top");
        }};
    actions << OperatorAction{
        QStringLiteral("自定义1 (按钮10)"), from_screen(kCover), click(QStringLiteral("按钮10")),
        expect_audience_screen(QStringLiteral("右图片框自定义界面1"))};
    actions << OperatorAction{
        QStringLiteral("自定义2 (按钮7)"), from_screen(kCover), click(QStringLiteral("按钮7")),
        expect_audience_screen(QStringLiteral("右图片框自定义界面2"))};
    actions << OperatorAction{
        QStringLiteral("轮览得分 (按钮8)"), from_screen(kCover), click(QStringLiteral("按钮8")),
        [](ConsoleDriver& d) {
            return platform::visible_flag(d.control(QStringLiteral("右图片框分数底图")))
                       ? QString()
                       : QStringLiteral("the score plate is hidden");
        }};

    // ---- the lists ---------------------------------------------------------
    actions << OperatorAction{
        QStringLiteral("player pick (列表框选手)"),
        [](ConsoleDriver& d, int run) {
            d.click(kOverview);
            d.target = position_for_run(d, kPlayers, run);
            d.show_item(kPlayers, d.target);
            d.settle();
        },
        [](ConsoleDriver& d, int) { d.pick(kPlayers, d.target); },
        [](ConsoleDriver& d) {
            return state.current_player_index == d.target + 1
                       ? QString()
                       : QStringLiteral("player %1 is current, not %2")
                             .arg(state.current_player_index)
                             .arg(d.target + 1);
        }};
    actions << OperatorAction{
        QStringLiteral("group pick (列表框题组)"),
        [](ConsoleDriver& d, int run) {
            d.click(kAnswering);
            d.target = position_for_run(d, kGroups, run);
            d.show_item(kGroups, d.target);
            d.settle();
        },
        [](ConsoleDriver& d, int) { d.pick(kGroups, d.target); },
        [](ConsoleDriver& d) {
            const auto selected = d.list(kGroups)->item_text(d.target);
            if (state.selected_group != selected)
                return QStringLiteral("the selected group is not the one picked");
            return state.draw_pool.isEmpty() ? QStringLiteral("the draw pool is empty") : QString();
        }};

    // The operations that are still to come get their rows here as they are
    // built: the draw (按钮19), the answer (按钮18), a countdown tick (时钟1),
    // scoring (按钮14/按钮17 then 按钮15, with and without the disk flush; 按钮13),
    // the ranking chart (按钮9), the cover lock (按钮6), and the settings panel's
    // opening (a double click on 图片框比赛封面) and each of its saves.
    return actions;
}

}  // namespace bench
