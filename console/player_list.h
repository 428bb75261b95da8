#pragma once
// The player list on the scoring panel and the current player on the screens.

namespace console {

// Re-reads the roster and refills 列表框选手, one item per line
// ("<序号>号 <姓名> <分数>分"), keeping the selected position. Changes
// neither the current player nor any label, and runs no selection handler.
void refresh_player_list();

// refresh_player_list without the reading: refills 列表框选手 from
// player_lines as they are.
void fill_player_list();

// Re-reads the roster and shows line current_player_index on the player
// overview and the answering screen of both halves and in the score box.
// A position outside the roster shows an empty player with the score 0.
void show_current_player();

// The operator picked an item of 列表框选手: hides the question and the
// answer on both halves and makes the picked line the current player.
void select_player();

}  // namespace console
