#pragma once
// Work that may wait until a window is on the screen. What the operator
// does not see at once (a hidden panel, say) need not hold up the window's
// first frame: it is done at the turn of the event loop that follows it.

#include <QWidget>
#include <functional>

namespace platform {

// Runs `job` once, at the first turn of the event loop after `window` has
// been exposed and painted for the first time; on the next turn when the
// window is on the screen already. Nothing runs when `context` is gone by
// then. Work that is needed before that must not rely on it having run.
void after_first_frame(QWidget* window, QObject* context, std::function<void()> job);

}  // namespace platform
