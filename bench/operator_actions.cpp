#include "operator_actions.h"

#include "console_driver.h"

#include "console/contest_state.h"
#include "platform/button.h"
#include "platform/edit_box.h"
#include "platform/fake_services.h"
#include "platform/list_box.h"
#include "platform/transparent_label.h"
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

// Whether a control is shown inside its parent (whatever its parent's state).
bool shown(ConsoleDriver& d, const QString& name)
{
    return platform::visible_flag(d.control(name));
}

QString label_text(ConsoleDriver& d, const QString& name)
{
    auto* label = qobject_cast<platform::TransparentLabel*>(d.control(name));
    if (!label)
        throw BenchFailure{QStringLiteral("%1 is not a transparent label").arg(name)};
    return label->shown_text();
}

QString caption(ConsoleDriver& d, const QString& name)
{
    auto* button = qobject_cast<platform::Button*>(d.control(name));
    if (!button)
        throw BenchFailure{QStringLiteral("%1 is not a button").arg(name)};
    return button->text();
}

const QString kCover = QStringLiteral("按钮比赛封面");
const QString kRules = QStringLiteral("按钮3");
const QString kOverview = QStringLiteral("按钮4");
const QString kAnswering = QStringLiteral("按钮5");
const QString kPlayers = QStringLiteral("列表框选手");
const QString kGroups = QStringLiteral("列表框题组");
const QString kDraw = QStringLiteral("按钮19");
const QString kPanel = QStringLiteral("图片框后台设置");
const QString kSaved = QStringLiteral("保存成功！");

// Prepares a pick of a list: the screen button brings the list up, and the
// item to pick this run is scrolled into view.
auto ready_to_pick(const QString& screen, const QString& list_name)
{
    return [screen, list_name](ConsoleDriver& d, int run) {
        d.click(screen);
        d.target = position_for_run(d, list_name, run);
        d.show_item(list_name, d.target);
        d.settle();
    };
}

// Picks the item ready_to_pick chose.
auto pick_target(const QString& list_name)
{
    return [list_name](ConsoleDriver& d, int) { d.pick(list_name, d.target); };
}

// The answering screen is up with a group picked whose pool still holds a
// question, so that the draw button can be pressed.
void ready_to_draw(ConsoleDriver& d, int run)
{
    d.click(kAnswering);
    d.settle();
    for (int attempt = 0; attempt < 8; ++attempt) {
        const int position = position_for_run(d, kGroups, run + attempt);
        d.show_item(kGroups, position);
        d.settle();
        d.pick(kGroups, position);
        d.settle();
        if (!state.draw_pool.isEmpty())
            return;
    }
    throw BenchFailure{QStringLiteral("no group with a question left to draw")};
}

// The answering screen is up with a question drawn: drawn before the first
// run, kept by the runs after it.
void question_drawn_once(ConsoleDriver& d, int run)
{
    if (run != 0)
        return;
    ready_to_draw(d, run);
    d.click(kDraw);
    d.settle();
}

// The monitor shows the cover, under a closed settings panel.
void cover_without_panel(ConsoleDriver& d)
{
    if (shown(d, kPanel)) {
        d.click(QStringLiteral("按钮21"));
        d.settle();
    }
    d.click(kCover);
    d.settle();
}

// The settings panel is open, freshly filled from the data files.
void panel_open(ConsoleDriver& d, int)
{
    cover_without_panel(d);
    d.double_click(QStringLiteral("图片框比赛封面"));
    d.settle();
}

QString expect_saved(ConsoleDriver& d, const QString& button)
{
    if (d.fakes->messages.value(d.fakes->messages.size() - 1) != kSaved)
        return QStringLiteral("the save did not end in %1").arg(kSaved);
    return caption(d, button) == QStringLiteral("保存以上设置")
               ? QString()
               : QStringLiteral("%1 does not read 保存以上设置 again").arg(button);
}

// The time labels show the seconds left.
QString expect_time_shown(ConsoleDriver&  d)
{
    const QString left = QString::number(state.time_left);
    if (label_text(d, QStringLiteral("透明标签当前题目限时")) != left
        || label_text(d, QStringLiteral("右透明标签当前题目限时")) != left)
        return QStringLiteral("the time labels do not show %1").arg(left);
    return {};
}

// The four score labels show the current score.
QString expect_score_shown(ConsoleDriver& d)
{
    const QString score = QString::number(state.player_score);
    for (const QString& label : {QStringLiteral("透明标签选手得分"), QStringLiteral("右透明标签选手得分"),
                                 QStringLiteral("透明标签选手得分1"), QStringLiteral("右透明标签选手得分1")})
        if (label_text(d, label) != score)
            return QStringLiteral("%1 does not show the score %2").arg(label, score);
    return {};
}

// The score is the one set, shown on the four labels, and the console said nothing.
QString expect_score_set(ConsoleDriver& d)
{
    if (state.player_score != d.target)
        return QStringLiteral("the score is %1, not %2").arg(state.player_score).arg(d.target);
    if (!d.fakes->messages.isEmpty())
        return QStringLiteral("the console said: %1").arg(d.fakes->messages.last());
    return expect_score_shown(d);
}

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
        ready_to_pick(kOverview, kPlayers), pick_target(kPlayers),
        [](ConsoleDriver& d) {
            return state.current_player_index == d.target + 1
                       ? QString()
                       : QStringLiteral("player %1 is current, not %2")
                             .arg(state.current_player_index)
                             .arg(d.target + 1);
        }};
    actions << OperatorAction{
        QStringLiteral("group pick (列表框题组)"),
        ready_to_pick(kAnswering, kGroups), pick_target(kGroups),
        [](ConsoleDriver& d) {
            const auto selected = d.list(kGroups)->item_text(d.target);
            if (state.selected_group != selected)
                return QStringLiteral("the selected group is not the one picked");
            return state.draw_pool.isEmpty() ? QStringLiteral("the draw pool is empty") : QString();
        }};

    // ---- the question buttons ---------------------------------------------
    actions << OperatorAction{
        QStringLiteral("draw (按钮19)"), ready_to_draw, click(kDraw),
        [](ConsoleDriver& d) {
            if (!shown(d, QStringLiteral("透明标签问题"))
                || label_text(d, QStringLiteral("右透明标签问题")) != platform::from_gbk(state.question_text))
                return QStringLiteral("the drawn question is not shown");
            return state.question_text.isEmpty() ? QStringLiteral("no question was drawn") : QString();
        }};
    actions << OperatorAction{
        QStringLiteral("answer toggle (按钮18)"),
        [](ConsoleDriver& d, int run) {
            question_drawn_once(d, run);
            d.target = shown(d, QStringLiteral("图片框答案背景"));
        },
        click(QStringLiteral("按钮18")),
        [](ConsoleDriver& d) {
            const bool now = shown(d, QStringLiteral("图片框答案背景"));
            return now != bool(d.target) && shown(d, QStringLiteral("右图片框答案背景")) == now
                       ? QString()
                       : QStringLiteral("the answer did not flip on both halves");
        }};
    // A tick of the running countdown; the pauses of the warning flash are
    // those of the recording services, which take no time.
    actions << OperatorAction{
        QStringLiteral("countdown tick (时钟1)"),
        [](ConsoleDriver& d, int run) {
            question_drawn_once(d, run);
            state.time_left = 30;
        },
        [](ConsoleDriver& d, int) { d.tick(QStringLiteral("时钟1")); }, expect_time_shown};
    actions << OperatorAction{
        QStringLiteral("countdown tick with warning, pauses left out (时钟1)"),
        [](ConsoleDriver& d, int run) {
            question_drawn_once(d, run);
            state.time_left = 5;
        },
        [](ConsoleDriver& d, int) { d.tick(QStringLiteral("时钟1")); },
        [](ConsoleDriver& d) {
            if (QString wrong = expect_time_shown(d); !wrong.isEmpty())
                return wrong;
            return d.fakes->sounds.value(d.fakes->sounds.size() - 1).endsWith(QStringLiteral("notice.wav"))
                       ? QString()
                       : QStringLiteral("no warning sound");
        }};

    // ---- scoring -------------------------------------------------------------
    // Adds and deducts take turns, so that the scores stay where they were.
    actions << OperatorAction{
        QStringLiteral("add/deduct preview (按钮14/按钮17)"),
        question_drawn_once,
        [](ConsoleDriver& d, int run) { d.click(run % 2 ? QStringLiteral("按钮17") : QStringLiteral("按钮14")); },
        [](ConsoleDriver&) {
            return state.question_points != 0 ? QString() : QStringLiteral("the question has no points");
        }};
    actions << OperatorAction{
        QStringLiteral("score confirm (按钮15)"),
        [](ConsoleDriver& d, int run) {
            question_drawn_once(d, run);
            d.click(run % 2 ? QStringLiteral("按钮17") : QStringLiteral("按钮14"));
            d.settle();
            d.target = state.player_score + (run % 2 ? -state.question_points : state.question_points);
            d.fakes->messages.clear();
        },
        click(QStringLiteral("按钮15")),
        expect_score_set};
    actions << OperatorAction{
        QStringLiteral("manual score (按钮13)"),
        [](ConsoleDriver& d, int run) {
            question_drawn_once(d, run);
            d.target = 100 + run % 2;
            d.fakes->messages.clear();
            qobject_cast<platform::EditBox*>(d.control(QStringLiteral("编辑框分数")))
                ->setText(QString::number(d.target));
        },
        click(QStringLiteral("按钮13")),
        expect_score_set};

    // ---- the ranking chart and the cover lock -------------------------------
    actions << OperatorAction{
        QStringLiteral("ranking chart (按钮9)"), from_screen(kCover), click(QStringLiteral("按钮9")),
        expect_audience_screen(QStringLiteral("右图片框排名界面"))};
    // As in a contest: a score has changed since the chart was last shown.
    actions << OperatorAction{
        QStringLiteral("ranking chart after a score change (按钮9)"),
        [](ConsoleDriver& d, int run) {
            d.click(kOverview);
            d.settle();
            qobject_cast<platform::EditBox*>(d.control(QStringLiteral("编辑框分数")))
                ->setText(QString::number(200 + run % 2));
            d.click(QStringLiteral("按钮13"));
            d.settle();
            d.click(kCover);
        },
        click(QStringLiteral("按钮9")),
        expect_audience_screen(QStringLiteral("右图片框排名界面"))};
    actions << OperatorAction{
        QStringLiteral("cover lock (按钮6)"),
        [](ConsoleDriver& d, int) { d.target = shown(d, QStringLiteral("外形框锁定右屏")); },
        click(QStringLiteral("按钮6")),
        [](ConsoleDriver& d) {
            return shown(d, QStringLiteral("外形框锁定右屏")) != bool(d.target)
                       ? QString()
                       : QStringLiteral("the cover lock did not flip");
        }};

    // ---- the settings panel --------------------------------------------------
    actions << OperatorAction{
        QStringLiteral("settings panel opening (double click on 图片框比赛封面)"),
        // The operator's first click ends the preparation; the pause that
        // follows is the time until the second (shorter than the double
        // click's longest interval), which makes it a double click.
        [](ConsoleDriver& d, int) {
            cover_without_panel(d);
            d.first_click(QStringLiteral("图片框比赛封面"));
        },
        [](ConsoleDriver& d, int) { d.double_click(QStringLiteral("图片框比赛封面")); },
        [](ConsoleDriver& d) {
            return shown(d, kPanel) ? QString() : QStringLiteral("the settings panel is not shown");
        }};
    actions << OperatorAction{
        QStringLiteral("settings panel closing (按钮21)"), panel_open, click(QStringLiteral("按钮21")),
        [](ConsoleDriver& d) {
            return shown(d, kPanel) ? QStringLiteral("the settings panel is still shown") : QString();
        }};
    // Each save ends in the message "保存成功！", which the recording services
    // note and return from at once.
    for (const QString& button : {QStringLiteral("按钮保存基本设置"), QStringLiteral("按钮保存选手"),
                                  QStringLiteral("按钮保存题库")})
        actions << OperatorAction{
            QStringLiteral("save (%1)").arg(button),
            [](ConsoleDriver& d, int run) {
                if (!shown(d, kPanel))
                    panel_open(d, run);
                d.fakes->messages.clear();
            },
            click(button), [button](ConsoleDriver& d) { return expect_saved(d, button); }};
    return actions;
}

}  // namespace bench
