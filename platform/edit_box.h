#pragma once
// A one-line text field. A text given as GBK bytes comes back as the same
// bytes as long as the operator has not changed it, so that a box that only
// shows a file's value never alters it.

#include "gbk.h"

#include <QLineEdit>
#include <optional>

namespace platform {

class EditBox : public QLineEdit {
    Q_OBJECT
public:
    explicit EditBox(QWidget* parent = nullptr);

    void set_text(const Text& text);
    // The text as GBK bytes, or nothing when the operator typed a character
    // that GBK cannot hold.
    std::optional<Text> text_bytes() const;

private:
    Text given_;
    QString given_shown_;
};

}  // namespace platform
