#include "canvas.h"

#include "colour.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

namespace platform {
namespace {

constexpr int kTextRoom = 100000;  // a text is never cut short by its box

}  // namespace

Canvas::Canvas(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Canvas::set_background_colour(int bgr)
{
    background_ = bgr;
    // Nothing drawn: the drawing is made when something is drawn on it.
    image_ = QImage();
    update();
}

QImage& Canvas::fitted_image()
{
    if (image_.size() != size()) {
        QImage fitted(size(), QImage::Format_RGB32);
        fitted.fill(colour_from_bgr(background_));
        if (!image_.isNull()) {
            QPainter painter(&fitted);
            painter.drawImage(0, 0, image_);
        }
        image_ = fitted;
    }
    return image_;
}

const QImage& Canvas::drawing()
{
    return fitted_image();
}

QColor Canvas::background_qcolour() const { return colour_from_bgr(background_); }
QColor Canvas::pen_qcolour() const { return colour_from_bgr(pen_colour_); }
QColor Canvas::brush_qcolour() const { return colour_from_bgr(brush_colour_); }
QColor Canvas::text_qcolour() const { return colour_from_bgr(text_colour_); }

void Canvas::set_pen(int kind, int width, int bgr)
{
    pen_kind_ = kind;
    pen_width_ = width;
    pen_colour_ = bgr;
}

void Canvas::set_brush(int kind, int bgr)
{
    brush_kind_ = kind;
    brush_colour_ = bgr;
}

void Canvas::set_text_colour(int bgr) { text_colour_ = bgr; }
void Canvas::set_font_face(const QString& face) { face_ = face; }
void Canvas::set_font_bold(bool bold) { bold_ = bold; }
void Canvas::set_font_size(int pixels) { font_size_ = pixels; }

void Canvas::fill_rectangle(int x1, int y1, int x2, int y2)
{
    // The pixels from the lesser to the greater corner, the greater excluded,
    // whichever way round the corners are given.
    const QRect area(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1));
    if (area.isEmpty())
        return;
    QPainter painter(&fitted_image());
    if (brush_kind_ != NoBrush)
        painter.fillRect(area, colour_from_bgr(brush_colour_));
    if (pen_kind_ != NoPen) {
        // The outline lies inside the area; a width of 0 draws one pixel.
        const int w = std::clamp(pen_width_, 1, std::min(area.width(), area.height()));
        const QColor colour = colour_from_bgr(pen_colour_);
        painter.fillRect(QRect(area.left(), area.top(), area.width(), w), colour);
        painter.fillRect(QRect(area.left(), area.bottom() - w + 1, area.width(), w), colour);
        painter.fillRect(QRect(area.left(), area.top(), w, area.height()), colour);
        painter.fillRect(QRect(area.right() - w + 1, area.top(), w, area.height()), colour);
    }
    update();
}

void Canvas::draw_text(int x, int y, const Text& text)
{
    if (font_size_ <= 0)
        return;
    QPainter painter(&fitted_image());
    QFont font(face_);
    font.setPixelSize(std::min(font_size_, 1000));
    font.setBold(bold_);
    painter.setFont(font);
    painter.setPen(colour_from_bgr(text_colour_));
    painter.drawText(QRect(x, y, kTextRoom, kTextRoom), Qt::AlignLeft | Qt::AlignTop,
                     from_gbk(text));
    update();
}

void Canvas::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (image_.isNull())
        painter.fillRect(event->rect(), colour_from_bgr(background_));
    else
        painter.drawImage(event->rect().topLeft(), fitted_image(), event->rect());
}

}  // namespace platform
