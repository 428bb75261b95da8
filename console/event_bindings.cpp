/*
 * Wires the main window's controls to console operations. Clicks of eighteen buttons, picks on the
 * two lists and ticks of 时钟1 each run one parameterless function. Every connection uses the
 * control itself as its context object, so Qt removes the connection when that control is
 * destroyed.
 */
#include "event_bindings.h"

#include "countdown.h"
#include "cover_lock.h"
#include "player_list.h"
#include "question_draw.h"
#include "question_groups.h"
#include "ranking_chart.h"
#include "screen_switching.h"
#include "scoring.h"

namespace console {

namespace {

// The lambda ignores the checked argument of clicked, so any function taking no arguments fits.
void on_click(Button* button, void (*operation)())
{
    QObject::connect(button, &QPushButton::clicked, button, [operation] { operation(); });
}

void on_pick(ListBox* list, void (*operation)())
{
    QObject::connect(list, &ListBox::picked, list, [operation] { operation(); });
}

void on_tick(Timer* timer, void (*operation)())
{
    QObject::connect(timer, &Timer::tick, timer, [operation] { operation(); });
}

}  // namespace

// Call this once per window, because Qt keeps duplicate connections and a second call would make
// every event run its operation twice.
void bind_events(Controls& c)
{
    on_click(c.按钮比赛封面, show_cover_screen);
    on_click(c.按钮3, show_rules_screen);
    on_click(c.按钮4, show_player_overview_screen);
    on_click(c.按钮5, show_answer_screen);
    on_click(c.按钮2, toggle_point_selection);
    on_click(c.按钮10, show_custom_screen_1);
    on_click(c.按钮7, show_custom_screen_2);
    on_click(c.按钮8, show_score_tour_screen);
    on_click(c.按钮14, prepare_add_points);
    on_click(c.按钮17, prepare_deduct_points);
    on_click(c.按钮15, confirm_score);
    on_click(c.按钮13, apply_manual_score);
    on_click(c.按钮19, draw_random_question);
    on_click(c.按钮18, toggle_answer);
    on_click(c.按钮11, start_countdown);
    on_click(c.按钮12, pause_countdown);
    on_click(c.按钮6, toggle_cover_lock);
    on_click(c.按钮9, show_ranking_chart);

    on_pick(c.列表框选手, select_player);
    on_pick(c.列表框题组, build_question_pool);
    on_tick(c.时钟1, countdown_tick);
}

}  // namespace console
