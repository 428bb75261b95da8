#pragma once
// The ranking screen: a bar chart of every roster line's score on both halves.

namespace console {

// 按钮9 "双击排名": raises the ranking screen on both halves, locks the
// question controls and the player list, and draws the chart of the roster
// as last read: one bar per line in roster order, its height the score
// relative to the highest score, the score at its top and the number and
// name under it. The four canvases are emptied first, so the chart shows
// the current roster and scores only.
void show_ranking_chart();

// Has the chart of the roster as last read drawn ahead, a little at a time
// while the console waits for the operator: the next press then shows it at
// once. Called whenever the roster has been read (the settings are loaded
// only with a read of the roster); nothing of it is seen before the press,
// and a press shows it only when it is exactly what the press would draw
// at once.
void draw_ranking_chart_ahead();

}  // namespace console
