#pragma once
// The back-office settings panel: laid over the operator half on a double
// click of the monitor's cover, it shows the settings, the rules text, the
// roster and the question bank for editing and saves them.

#include "console/controls.h"

namespace settings_panel {

// Builds the panel's controls on 图片框后台设置 and binds its events: a
// double click on 图片框比赛封面 opens the panel, 按钮21 closes it, and the
// five buttons save or open the data files. The window's further part.
void add_settings_panel(console::Controls& controls);

// The same panel, its controls built only at the turn of the event loop
// after the window's first frame, so that they do not hold that frame up
// (the panel is hidden until the operator opens it); at once when the panel
// is wanted earlier. What opens it is bound from the start. The program's
// further part.
void add_settings_panel_after_first_frame(console::Controls& controls);

// Double click on 图片框比赛封面: shows the panel over the operator half,
// filled anew from the data files of the current directory, the keyboard
// focus in 编辑框比赛名称.
void open_settings_panel();

// 按钮21 "关闭": hides the panel; nothing is read, saved or reloaded.
void close_settings_panel();

}  // namespace settings_panel
