#pragma once
// The screen buttons: each brings its screen to the top of both halves and
// locks or releases the question controls and the player list.

namespace console {

void show_cover_screen();            // 按钮比赛封面 "比赛封面"
void show_rules_screen();            // 按钮3 "比赛规则"
void show_player_overview_screen();  // 按钮4 "选手一览"
void show_score_tour_screen();       // 按钮8 "轮览得分"
void show_answer_screen();           // 按钮5 "答题界面"
void toggle_point_selection();       // 按钮2 "选分界面"
void show_custom_screen_1();         // 按钮10
void show_custom_screen_2();         // 按钮7

}  // namespace console
