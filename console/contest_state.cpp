/*
 * Defines the one contest state and three operations on it: creating its six lists empty,
 * releasing every text and list after the run, and replacing the roster lines so that player_count
 * keeps matching their size.
 */
#include "contest_state.h"

namespace console {

ContestState state;

void create_contest_lists()
{
    // Assigning fresh empty lists drops any entries a list held before.
    state.question_lines = TextLines();
    state.player_lines = TextLines();
    state.player_fields = Fields();
    state.draw_pool = TextLines();
    state.pool_scan_fields = Fields();
    state.question_fields = Fields();
}

void release_contest_state()
{
    state.skin_dir.clear();
    state.question_lines.clear();
    state.player_lines.clear();
    state.player_fields.clear();
    state.player_number.clear();
    state.player_name.clear();
    state.player_unit.clear();
    state.player_photo.clear();
    state.old_player_line.clear();
    state.new_player_line.clear();
    state.player_file_text.clear();
    state.selected_group.clear();
    state.draw_pool.clear();
    state.pool_scan_fields.clear();
    state.question_kind.clear();
    state.question_fields.clear();
    state.question_number.clear();
    state.question_type.clear();
    state.question_group.clear();
    state.question_text.clear();
    state.answer_text.clear();
    // player_count follows player_lines, which is now empty.
    state.player_count = 0;
}

void set_player_lines(TextLines lines)
{
    state.player_lines = std::move(lines);
    // Setting the count here, right after the move, keeps player_count equal to
    // player_lines.size() for every roster replacement.
    state.player_count = static_cast<int>(state.player_lines.size());
}

}  // namespace console
