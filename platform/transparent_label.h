#pragma once
// A text drawn over whatever lies beneath it, with no background of its own.
// The text is kept as the GBK bytes it was given and shown converted.

#include "gbk.h"
#include "text_outlines.h"

#include <QColor>
#include <QWidget>

namespace platform {

class TransparentLabel : public QWidget {
    Q_OBJECT
    // What the label shows, for Qt's inspection and test tools.
    Q_PROPERTY(QString text READ shown_text)
    Q_PROPERTY(QString fontFace READ font_face)
    Q_PROPERTY(int fontSize READ font_size)
    Q_PROPERTY(bool bold READ bold)
    Q_PROPERTY(bool italic READ italic)
    Q_PROPERTY(QColor textColour READ text_qcolour)
    Q_PROPERTY(int horizontalAlignment READ horizontal_alignment)
    Q_PROPERTY(int verticalAlignment READ vertical_alignment)
    Q_PROPERTY(Qt::Alignment alignment READ alignment)
    Q_PROPERTY(bool wordWrap READ word_wrap)
public:
    enum Horizontal { Left = 0, HCentre = 1 };
    enum Vertical { Top = 0, VCentre = 1 };

    explicit TransparentLabel(QWidget* parent = nullptr);

    void set_text(const Text& text);
    const Text& text() const { return text_; }
    // The text as shown.
    QString shown_text() const;

    void set_font_face(const QString& face);
    QString font_face() const { return face_; }
    // The character height in pixels.
    void set_font_size(int pixels);
    int font_size() const { return size_; }
    void set_bold(bool bold);
    bool bold() const { return bold_; }
    void set_italic(bool italic);
    bool italic() const { return italic_; }

    // The text colour as a 0x00BBGGRR value.
    void set_text_colour(int bgr);
    int text_colour() const { return colour_; }
    QColor text_qcolour() const;

    // 0 left, 1 centred (any other value counts as centred).
    void set_horizontal_alignment(int alignment);
    int horizontal_alignment() const { return horizontal_; }
    // 0 top, 1 centred (any other value counts as centred).
    void set_vertical_alignment(int alignment);
    int vertical_alignment() const { return vertical_; }
    void set_word_wrap(bool wrap);
    bool word_wrap() const { return wrap_; }
    // The two alignment switches as the toolkit's flags.
    Qt::Alignment alignment() const;

    // The font the text is drawn in.
    QFont text_font() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The outline of the text as shown in a font of outlined size, kept
    // while the text, the font, the size and the flags stay as they are.
    const TextOutline& outline(const QFont& font, int flags);

    Text text_;
    QString shown_;
    QString face_;
    int size_ = 12;
    bool bold_ = false;
    bool italic_ = false;
    int colour_ = 0;
    int horizontal_ = Left;
    int vertical_ = Top;
    bool wrap_ = false;
    bool outline_made_ = false;
    OutlinedText outlined_;
    TextOutline outline_;
};

}  // namespace platform
