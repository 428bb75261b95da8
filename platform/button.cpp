/*
 * Builds the Button, passing its parent to QPushButton; its caption and disabling setters are
 * inline in the class.
 */
#include "button.h"

namespace platform {

Button::Button(QWidget* parent) : QPushButton(parent) {}

}  // namespace platform
