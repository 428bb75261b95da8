/*
 * Paints an optional fill, then a middle line, then a grey frame. Each setter stores its value and
 * asks for a repaint.
 */
#include "frame_box.h"

#include <QPainter>

namespace platform {

FrameBox::FrameBox(QWidget* parent) : QWidget(parent) {}

void FrameBox::set_frame_drawn(bool drawn)
{
    frame_drawn_ = drawn;
    update();
}

void FrameBox::set_fill_colour(const QColor& colour)
{
    fill_ = colour;
    update();
}

void FrameBox::set_line_colour(const QColor& colour)
{
    line_ = colour;
    update();
}

void FrameBox::paintEvent(QPaintEvent*)
{
    // With nothing to draw, no painter is opened.
    if (!fill_.isValid() && !frame_drawn_ && !line_.isValid())
        return;
    QPainter painter(this);
    if (fill_.isValid())
        painter.fillRect(rect(), fill_);
    if (line_.isValid())
        painter.fillRect(QRect(0, height() / 2 - 1, width(), 2), line_);
    if (frame_drawn_) {
        painter.setPen(QColor(128, 128, 128));
        // Shrunk by one so the frame's right and bottom edges fall inside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

}  // namespace platform
