#include "text_area.h"

#include <QScrollBar>
#include <QTextDocument>

namespace platform {

TextArea::TextArea(QWidget* parent) : QPlainTextEdit(parent)
{
    // The tab key moves on to the next control, as in the one-line boxes.
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] { changed_ = true; });
}

void TextArea::set_text(const Text& text)
{
    if (!changed_ && text == given_) {
        show_from_start();
        return;
    }
    given_ = text;
    given_shown_known_ = false;
    // The box takes CR LF, a lone LF and a lone CR each as one line break.
    setPlainText(from_gbk(text));
    changed_ = false;
}

void TextArea::show_from_start()
{
    setTextCursor(QTextCursor(document()));
    document()->clearUndoRedoStacks();
    document()->setModified(false);
    horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
}

const QString& TextArea::given_shown() const
{
    if (!given_shown_known_) {
        given_shown_ = shown_plain_text(from_gbk(given_));
        given_shown_known_ = true;
    }
    return given_shown_;
}

std::optional<Text> TextArea::text_bytes() const
{
    if (!changed_)
        return given_;
    QString shown = toPlainText();
    if (shown == given_shown())
        return given_;
    shown.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return to_gbk(shown);
}

bool TextArea::edited() const
{
    return changed_ && toPlainText() != given_shown();
}

QString shown_plain_text(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = text.at(i).unicode();
        switch (c) {
        case u'\r':
            if (i + 1 < size && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            shown += QLatin1Char('\n');
            break;
        case u'\n':
        case QChar::ParagraphSeparator:
        case QChar::LineSeparator:
        case 0xFDD0:  // the beginning and end of a frame
        case 0xFDD1:
            shown += QLatin1Char('\n');
            break;
        case QChar::Nbsp:
            shown += QLatin1Char(' ');
            break;
        default:
            shown += QChar(c);
        }
    }
    return shown;
}

}  // namespace platform
