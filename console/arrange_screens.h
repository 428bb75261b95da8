#pragma once

namespace console {

// Puts the frames and the fourteen screens in their places, every screen at
// 0,0 of its frame, and the left answer background over the left question
// background. Places only; no size changes.
void arrange_screens();

}  // namespace console
