#pragma once
// The panel's two editor buttons: each hands a data file to the program the
// desktop associates with it, without waiting for it.

namespace settings_panel {

// 按钮打开选手文档: the roster under the program's own folder.
void open_roster_in_editor();

// 按钮打开题库文档: the question bank under the program's own folder.
void open_question_bank_in_editor();

}  // namespace settings_panel
