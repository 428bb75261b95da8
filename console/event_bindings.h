#pragma once

#include "controls.h"

namespace console {

// Connects each control's event to the operation it runs.
void bind_events(Controls& controls);

}  // namespace console
