#pragma once

#include <QWidget>

namespace platform {

// A control's own visible flag: whether it shows whenever its parent does,
// whatever the parent's state.
inline bool visible_flag(const QWidget* control)
{
    const QWidget* parent = control->parentWidget();
    return parent ? control->isVisibleTo(parent) : control->isVisible();
}

}  // namespace platform
