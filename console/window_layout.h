#pragma once
// The main window's controls as designed: places, sizes, texts, fonts,
// colours, visibility, stacking, built-in pictures and keyboard focus.

#include "controls.h"

namespace console {

// The face of every transparent label and of the two lists.
inline constexpr QStringView kDisplayFace = u"微软雅黑";

// Creates every control of the window in its designed state and fills in
// their pointers. No event is bound here.
void build_window_controls(QWidget* window, Controls& controls);

// The bytes of a built-in picture, by its resource name ("cover", ...).
QByteArray builtin_picture(QStringView name);

}  // namespace console
