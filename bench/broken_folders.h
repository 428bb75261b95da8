#pragma once
// The broken contest folders of the tests (tests/bad_folders.cpp) against
// the operator's time limits: on each folder the console starts and every
// operator action runs in the order the tests run them, each timed as the
// tests run it (the handler and a repaint of the window).

#include <QStringList>

namespace bench {

// Prints a row per folder: its start-up and its slowest action. Returns a
// line for each start-up over `start_limit_ms` and each action over
// `action_limit_ms`.
QStringList run_broken_folders(double start_limit_ms, double action_limit_ms);

}  // namespace bench
