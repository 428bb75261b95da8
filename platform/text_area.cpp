#include "text_area.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QTextDocument>

namespace platform {

namespace {

// A text of more bytes than this goes into the box a part at a time.
constexpr qsizetype kLargeText = 32 * 1024;
// What goes in first: whole lines enough to fill the box, so that it shows
// filled at once; at most about so many bytes, and no more than
// TextArea::kFirstLines lines.
constexpr qsizetype kFirstPart = 8 * 1024;
// About how many bytes go in at a time after that: whole lines of a
// millisecond's or two's work for the text document.
constexpr qsizetype kFillPart = 64 * 1024;
// The rest of a large text starts going in this long after its first lines,
// once the box showing them has been painted.
constexpr int kFillDelayMs = 50;

// Where the part of a text that starts at a byte ends: after the first LF
// at least a part's length on, or at the text's end. A part ends only after
// an LF, so that a CR LF is never cut in two; and as no GBK character holds
// the byte of an LF, each part is converted as it is in the whole text.
qsizetype part_end(const Text& text, qsizetype from, qsizetype part = kFillPart)
{
    if (text.size() - from <= part)
        return text.size();
    const qsizetype lf = text.indexOf('\n', from + part - 1);
    return lf < 0 ? text.size() : lf + 1;
}

// Where the first part of a large text ends.
qsizetype first_part_end(const Text& text)
{
    const qsizetype end = part_end(text, 0, kFirstPart);
    qsizetype line_end = 0;
    for (int lines = 0; lines < TextArea::kFirstLines; ++lines) {
        const qsizetype lf = text.indexOf('\n', line_end);
        if (lf < 0 || lf + 1 >= end)
            return end;
        line_end = lf + 1;
    }
    return line_end;
}

}  // namespace

TextArea::TextArea(QWidget* parent) : QPlainTextEdit(parent)
{
    // The tab key moves on to the next control, as in the one-line boxes.
    setTabChangesFocus(true);
    text_changed_ = connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!appending_)
            changed_ = true;
    });
    contents_change_ = connect(document(), &QTextDocument::contentsChange, this,
                               [this](int position, int removed, int added) {
                                   if (!appending_ && filling())
                                       content_changed_elsewhere(position, removed, added);
                               });
    connect(&fill_timer_, &QTimer::timeout, this, [this] {
        fill_timer_.setInterval(0);
        append_filling(part_end(fill_text_, fill_at_));
    });
}

TextArea::~TextArea()
{
    // The text document goes after this part of the box.
    fill_timer_.stop();
    disconnect(text_changed_);
    disconnect(contents_change_);
}

void TextArea::set_text(const Text& text)
{
    if (!changed_ && text == given_) {
        show_from_start();
        return;
    }
    stop_filling();
    given_ = text;
    given_shown_known_ = false;
    // The box takes CR LF, a lone LF and a lone CR each as one line break.
    appending_ = true;
    if (text.size() > kLargeText) {
        // The first lines now, enough to show the box filled; the rest on
        // the next turns of the event loop.
        fill_text_ = text;
        fill_at_ = first_part_end(fill_text_);
        setPlainText(from_gbk(fill_text_.left(fill_at_)));
        if (filling())
            fill_timer_.start(kFillDelayMs);
        else
            stop_filling();
    } else {
        setPlainText(from_gbk(text));
    }
    appending_ = false;
    changed_ = false;
}

void TextArea::append_filling(qsizetype end)
{
    if (!filling())
        return;
    end = std::min(end, fill_text_.size());
    // The text goes in after everything in the box; a cursor of the
    // operator's at the box's end stays where it is, before it.
    int position = 0;
    int anchor = 0;
    {
        const QTextCursor operators = textCursor();
        position = operators.position();
        anchor = operators.anchor();
    }
    QTextDocument* doc = document();
    const bool undo = doc->isUndoRedoEnabled();
    const bool modified = doc->isModified();
    appending_ = true;
    doc->setUndoRedoEnabled(false);
    QTextCursor at_end(doc);
    at_end.movePosition(QTextCursor::End);
    at_end.insertText(from_gbk(fill_text_.mid(fill_at_, end - fill_at_)));
    doc->setUndoRedoEnabled(undo);
    doc->setModified(modified);
    appending_ = false;
    fill_at_ = end;
    if (!filling())
        stop_filling();
    if (textCursor().position() != position || textCursor().anchor() != anchor) {
        QTextCursor kept(doc);
        kept.setPosition(anchor);
        kept.setPosition(position, QTextCursor::KeepAnchor);
        setTextCursor(kept);
    }
}

void TextArea::finish_filling()
{
    append_filling(fill_text_.size());
}

void TextArea::stop_filling()
{
    fill_timer_.stop();
    fill_text_ = Text();
    fill_at_ = 0;
}

void TextArea::content_changed_elsewhere(int position, int, int added)
{
    // A change that left nothing of what was in the box (a new text, the
    // box emptied, everything selected and typed over) replaces the whole
    // text: the rest is not to follow. Any other change lies within the
    // lines already in, which keep their place when the rest follows.
    if (position == 0 && document()->characterCount() - added <= 1)
        stop_filling();
}

bool TextArea::event(QEvent* e)
{
    // A key may reach anywhere in the text (the end, everything selected):
    // the whole text is put in first.
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
        finish_filling();
        break;
    default:
        break;
    }
    return QPlainTextEdit::event(e);
}

bool TextArea::viewportEvent(QEvent* e)
{
    // A click only puts the cursor among the lines shown; what inserts text
    // (a drop, the middle button's paste) or offers to select everything
    // (the context menu) finds the whole text in, so that it can be undone
    // as any edit can.
    switch (e->type()) {
    case QEvent::ContextMenu:
    case QEvent::Drop:
        finish_filling();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(e)->button() == Qt::MiddleButton)
            finish_filling();
        break;
    default:
        break;
    }
    return QPlainTextEdit::viewportEvent(e);
}

QString TextArea::toPlainText() const
{
    const_cast<TextArea*>(this)->finish_filling();
    return QPlainTextEdit::toPlainText();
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
