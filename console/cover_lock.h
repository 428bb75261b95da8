#pragma once
// The cover lock: a frame over the whole audience half that shows the
// contest cover while the operator works on the monitor.

namespace console {

// 按钮6 "封面锁定": shows 外形框锁定右屏 when hidden and hides it when
// shown. Every press places it over the audience half, fills its cover
// picture from the skin and its name and organizer (with their font sizes)
// from the settings file as it is now, and locks the question controls and
// the player list.
void toggle_cover_lock();

}  // namespace console
