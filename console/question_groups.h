#pragma once
// The question groups of the bank in play and the draw pool of the group
// the operator picks.

#include "platform/gbk.h"

namespace platform {
class ListBox;
}

namespace console {

// Refills 列表框题组 with each group of question_lines once, in order of
// first occurrence, and restores the selected position without building a
// pool. Also sets the current question's values from the bank's last line.
void refresh_group_list();

// Walks question_lines and leaves the current question's values set from the
// last line; an empty bank leaves them as they were.
void scan_question_bank();

// Makes a question-bank line (or draw-pool entry) the current question:
// its fields, number, kind, type, group, points, time limit, text, answer.
void set_current_question(const platform::Text& line);

// Deletes every item whose text (byte for byte) an earlier item has.
void remove_duplicate_items(platform::ListBox* list);

// The operator picked a group: its lines still in the bank become the draw
// pool, and the draw button tells whether anything is left to draw.
void build_question_pool();

// The draw button says whether the draw pool holds anything: "随机抽题" and
// enabled, or "题已抽完" and disabled.
void show_whether_anything_is_left();

}  // namespace console
