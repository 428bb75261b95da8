#pragma once

#include "main_window.h"

namespace console {

// The process entry: creates the contest lists, arranges their release at
// exit, creates and shows the main window with its further part (which
// starts the console), runs the event loop and ends the process with its
// result.
int program_entry(int argc, char** argv, WindowPart further_part);

}  // namespace console
