#pragma once

namespace console {

// Flag 1 disables 按钮11, 按钮12, 按钮18, 按钮19 and 列表框题组, in this
// order; any other flag enables the same five. Nothing else changes.
void set_question_controls_locked(int flag);

// Flag 1 disables 列表框选手; any other flag enables it.
void set_player_list_locked(int flag);

}  // namespace console
