#include "text_area.h"

namespace platform {

TextArea::TextArea(QWidget* parent) : QPlainTextEdit(parent)
{
    // The tab key moves on to the next control, as in the one-line boxes.
    setTabChangesFocus(true);
}

void TextArea::set_text(const Text& text)
{
    given_ = text;
    // The box takes CR LF, a lone LF and a lone CR each as one line break.
    setPlainText(from_gbk(text));
    given_shown_ = toPlainText();
}

std::optional<Text> TextArea::text_bytes() const
{
    QString shown = toPlainText();
    if (shown == given_shown_)
        return given_;
    shown.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return to_gbk(shown);
}

bool TextArea::edited() const
{
    return toPlainText() != given_shown_;
}

}  // namespace platform
