#pragma once
// A multi-line text field for a whole text file. A text given as GBK bytes
// comes back as the same bytes as long as the operator has not changed it,
// so that a box that only shows a file never alters it. Each line of the
// file (ended by CR LF) shows as one line of the box; a text the operator
// changed comes back with every line break as CR LF, and no line end added
// after the last line or taken from it.

#include "gbk.h"

#include <QPlainTextEdit>
#include <optional>

namespace platform {

class TextArea : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TextArea(QWidget* parent = nullptr);

    // Shows a text as setPlainText() does: the view at its start, the
    // cursor before the first character, no undo history. Giving again the
    // very text the box holds unchanged keeps its lines as they are, which
    // spares building them anew for a large file.
    void set_text(const Text& text);
    // The text as GBK bytes, or nothing when the operator typed a character
    // that GBK cannot hold.
    std::optional<Text> text_bytes() const;
    // Whether the operator changed the text since it was last given.
    bool edited() const;

private:
    // What toPlainText() gives for the text last given.
    const QString& given_shown() const;
    // Puts the view and the cursor where setPlainText() leaves them.
    void show_from_start();

    Text given_;
    mutable QString given_shown_;
    mutable bool given_shown_known_ = true;
    // Whether the box's text may differ from the text last given: set by
    // every change of the box's content.
    bool changed_ = false;
};

// The text a plain-text box shows a text as, read back with toPlainText():
// each CR LF, lone CR, lone LF and paragraph or line separator is one line
// break ("\n"), and a no-break space reads as a space.
QString shown_plain_text(const QString& text);

}  // namespace platform
