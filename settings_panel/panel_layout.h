#pragma once
// The settings panel's controls as designed: places, sizes, texts, fonts,
// colours and the keyboard's tab order.

#include "panel_controls.h"

namespace settings_panel {

// The ground of the three groups, the colour of the panel's picture below
// its title band.
inline const QColor kGroundColour(243, 242, 214);
inline const QColor kCaptionColour(255, 0, 0);
inline const QColor kSeparatorColour(192, 192, 192);

// Creates every control of the panel on the picture box 图片框后台设置 in
// its designed state and fills in their pointers. No event is bound here.
void build_panel_controls(PictureBox* panel_box, PanelControls& controls);

}  // namespace settings_panel
