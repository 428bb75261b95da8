/*
 * Keeps given GBK bytes with their decoded form, so an unedited text comes back byte for byte.
 */
#include "edit_box.h"

namespace platform {

EditBox::EditBox(QWidget* parent) : QLineEdit(parent) {}

void EditBox::set_text(const Text& text)
{
    given_ = text;
    given_shown_ = from_gbk(text);
    setText(given_shown_);
}

std::optional<Text> EditBox::text_bytes() const
{
    const QString shown = text();
    // Bytes shown as substitutes still come back as given.
    if (shown == given_shown_)
        return given_;
    return to_gbk(shown);
}

}  // namespace platform
