#pragma once
// Where work handed to a worker thread runs, beside the window's thread.
//
// Linux starts a new thread on the core of the thread that started it and
// moves it to an idle core only after a while. A worker that decodes a
// picture or reads a file while the window's thread builds or paints can
// so take turns with that thread on one core while another core stands
// idle. A job made for running beside the window's thread therefore keeps
// off the core that thread was on when the job was handed over, and leaves
// the worker as it found it when done. With one core allowed, nothing
// changes.

#include <sched.h>

namespace platform {

// The core the calling thread runs on; -1 when unknown.
int current_core();

// For the life of the guard, the calling thread runs on any of its allowed
// cores but `core`, when it is allowed at least one other; afterwards on
// the cores allowed before.
class AwayFromCore {
public:
    explicit AwayFromCore(int core);
    ~AwayFromCore();
    AwayFromCore(const AwayFromCore&) = delete;
    AwayFromCore& operator=(const AwayFromCore&) = delete;

    // Whether the guard took the core away from the thread.
    bool moved() const { return moved_; }

private:
    bool moved_ = false;
    cpu_set_t allowed_before_;
};

}  // namespace platform
