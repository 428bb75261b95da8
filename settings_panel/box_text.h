#pragma once
// The text of a panel box as GBK bytes, for saving. A box holding a
// character that GBK cannot hold is refused with a message to the operator
// naming the box and the character, before anything is written.

#include "panel_controls.h"

#include <optional>

namespace settings_panel {

std::optional<platform::Text> text_to_save(const EditBox* box);
std::optional<platform::Text> text_to_save(const TextArea* box);

// The message for a box whose text GBK cannot hold.
QString non_gbk_message(const QWidget* box, const QString& shown, bool multi_line);

}  // namespace settings_panel
