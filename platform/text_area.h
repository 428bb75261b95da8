#pragma once
// A multi-line text field for a whole text file. A text given as GBK bytes
// comes back as the same bytes as long as the operator has not changed it,
// so that a box that only shows a file never alters it. Each line of the
// file (ended by CR LF) shows as one line of the box; a text the operator
// changed comes back with every line break as CR LF, and no line end added
// after the last line or taken from it.
//
// A large text goes into the box a part at a time: its first lines at once,
// the rest on the following turns of the event loop, so that the window
// stays responsive while a large file is shown. Whatever reads the box
// (its bytes, whether it was edited, its text) meets the whole text, and
// the operator's keys reach it only once the whole text is in.

#include "gbk.h"

#include <QPlainTextEdit>
#include <QTimer>
#include <optional>

namespace platform {

class TextArea : public QPlainTextEdit {
    Q_OBJECT
public:
    // A text larger than a few pages goes into the box a part at a time;
    // its first part, in at once, is at most this many lines: a few more
    // than the panel's boxes show at once. The box lays out the
    // lines it shows and, for its scroll range, those that end its text so
    // far; with the first part that short, those are mostly the same.
    static constexpr int kFirstLines = 12;

    explicit TextArea(QWidget* parent = nullptr);
    ~TextArea() override;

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
    // What QPlainTextEdit::toPlainText() gives once the whole text is in
    // the box: a text still going in is put in whole first.
    QString toPlainText() const;

    // Whether part of the text last given is still to go into the box.
    bool filling() const { return fill_at_ < fill_text_.size(); }
    // Puts what is left of the text last given into the box at once.
    void finish_filling();

protected:
    bool event(QEvent* e) override;
    bool viewportEvent(QEvent* e) override;

private:
    // What toPlainText() gives for the text last given.
    const QString& given_shown() const;
    // Puts the view and the cursor where setPlainText() leaves them.
    void show_from_start();
    // Appends the text still to go in up to a position of it.
    void append_filling(qsizetype end);
    void stop_filling();
    // A change of the box's content that was not the filling's own.
    void content_changed_elsewhere(int position, int removed, int added);

    Text given_;
    mutable QString given_shown_;
    mutable bool given_shown_known_ = true;
    // Whether the box's text may differ from the text last given: set by
    // every change of the box's content.
    bool changed_ = false;

    // The text going into the box, and how many of its bytes are in.
    Text fill_text_;
    qsizetype fill_at_ = 0;
    QTimer fill_timer_;
    // Whether the box's content is being changed by giving it its text.
    bool appending_ = false;
    QMetaObject::Connection text_changed_;
    QMetaObject::Connection contents_change_;
};

// The text a plain-text box shows a text as, read back with toPlainText():
// each CR LF, lone CR, lone LF and paragraph or line separator is one line
// break ("\n"), and a no-break space reads as a space.
QString shown_plain_text(const QString& text);

}  // namespace platform
