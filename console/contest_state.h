#pragma once
// The contest state: module-level values shared by the operations of the
// contest console for the whole run. Three kinds of value: integers (0 at
// start), texts (GBK bytes, empty at start) and lists of texts (empty at
// start, entries counted from 1 by the operations, stored 0-based here).
// Texts and lists are values: storing one stores a copy.

#include "contest_files.h"

namespace console {

struct ContestState {
    Text skin_dir;                // "\skin\" + 界面风格 + "\"
    int bar_width = 0;            // ranking bar width on the monitor
    int bar_label_font_size = 0;  // font size of the texts under the bars
    int current_player_index = 0; // 1-based line of the current player
    TextLines question_lines;     // the question bank in play
    TextLines player_lines;       // the roster as last read
    int player_count = 0;         // always player_lines.size()
    Fields player_fields;         // fields of the current player's line
    Text player_number;
    Text player_name;
    Text player_unit;
    Text player_photo;
    int player_score = 0;         // the current player's score as shown
    int stored_player_score = 0;  // and as the roster file holds it: the
                                  // line a score write-back looks for
    Text old_player_line;         // the roster line a score write-back replaces
    Text new_player_line;         // that line with the new score
    Text player_file_text;        // the roster text being rewritten
    int question_points = 0;
    int score_add_mode = 0;       // 1 after "加分", 0 after "扣分"
    Text selected_group;
    TextLines draw_pool;          // lines of selected_group not yet drawn
    Fields pool_scan_fields;      // scratch while the pool is built
    Text question_kind;
    Fields question_fields;
    Text question_number;
    Text question_type;
    Text question_group;
    int time_left = 0;            // seconds left on the countdown
    Text question_text;
    Text answer_text;
};

// The one contest state of the program.
extern ContestState state;

// Creates the six lists empty: question_lines, player_lines, player_fields,
// draw_pool, pool_scan_fields, question_fields.
void create_contest_lists();

// Releases every text and list of the state, in declaration order. Runs once
// the event loop has ended.
void release_contest_state();

// Replaces player_lines by the lines given, and player_count with it.
void set_player_lines(TextLines lines);

}  // namespace console
