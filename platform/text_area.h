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

    void set_text(const Text& text);
    // The text as GBK bytes, or nothing when the operator typed a character
    // that GBK cannot hold.
    std::optional<Text> text_bytes() const;
    // Whether the operator changed the text since it was last given.
    bool edited() const;

private:
    Text given_;
    QString given_shown_;
};

}  // namespace platform
