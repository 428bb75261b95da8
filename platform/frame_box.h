#pragma once
// A plain container; it may draw a thin frame around its area, or a thin
// horizontal line through its middle (a separator).

#include <QWidget>

namespace platform {

class FrameBox : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor lineColour READ line_colour)
    // What the box draws, for Qt's inspection and test tools; the fill
    // colour is invalid when the box is not filled.
    Q_PROPERTY(bool frameDrawn READ frame_drawn)
    Q_PROPERTY(QColor fillColour READ fill_colour)
public:
    explicit FrameBox(QWidget* parent = nullptr);

    void set_frame_drawn(bool drawn);
    bool frame_drawn() const { return frame_drawn_; }
    void set_fill_colour(const QColor& colour);
    // A line two pixels high across the box's middle; an invalid colour: none.
    void set_line_colour(const QColor& colour);
    QColor line_colour() const { return line_; }
    QColor fill_colour() const { return fill_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool frame_drawn_ = false;
    QColor fill_;
    QColor line_;
};

}  // namespace platform
