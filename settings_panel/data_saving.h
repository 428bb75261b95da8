#pragma once
// The panel's three save buttons: each writes what the operator edited into
// a data file and has the console take it up.

namespace settings_panel {

// 按钮保存基本设置: the fourteen settings values into the current
// directory's settings file (and an edited rules text into the program's
// own folder), then the console reloads its settings.
void save_basic_settings();

// 按钮保存选手: the roster box as the whole roster file under the program's
// own folder, then the player list is refilled.
void save_roster();

// 按钮保存题库: the question-bank box as the whole question-bank file under
// the program's own folder, then the question-group list is refilled from
// the bank in memory.
void save_question_bank();

}  // namespace settings_panel
