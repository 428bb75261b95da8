#pragma once

namespace console {

// The process entry: creates the contest lists, arranges their release at
// exit, creates and shows the main window (which starts the console), runs
// the event loop and ends the process with its result.
int program_entry(int argc, char** argv);

}  // namespace console
