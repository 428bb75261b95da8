#include "transparent_label.h"

#include "colour.h"
#include "font_hinting.h"

#include <QPainter>
#include <algorithm>

namespace platform {
namespace {

// Sizes beyond this are drawn at this size: a mistyped setting must not
// make the window build glyphs of absurd size.
constexpr int kLargestDrawnSize = 1000;

// From kOutlinedFromPixels up the font engine draws glyphs as outlines and
// a face without a bold cut loses its made-up boldness; such text is
// thickened by drawing it again slightly shifted.
// Beyond this the shifted copies add nothing visible, only painting time.
constexpr int kMostThickening = 8;

}  // namespace

TransparentLabel::TransparentLabel(QWidget* parent) : QWidget(parent) {}

void TransparentLabel::set_text(const Text& text)
{
    text_ = text;
    shown_ = from_gbk(text);
    shown_.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    update();
}

QString TransparentLabel::shown_text() const { return shown_; }

void TransparentLabel::set_font_face(const QString& face)
{
    face_ = face;
    update();
}

void TransparentLabel::set_font_size(int pixels)
{
    size_ = pixels;
    update();
}

void TransparentLabel::set_bold(bool bold)
{
    bold_ = bold;
    update();
}

void TransparentLabel::set_italic(bool italic)
{
    italic_ = italic;
    update();
}

void TransparentLabel::set_text_colour(int bgr)
{
    colour_ = bgr;
    update();
}

void TransparentLabel::set_horizontal_alignment(int alignment)
{
    horizontal_ = alignment == Left ? Left : HCentre;
    update();
}

void TransparentLabel::set_vertical_alignment(int alignment)
{
    vertical_ = alignment == Top ? Top : VCentre;
    update();
}

void TransparentLabel::set_word_wrap(bool wrap)
{
    wrap_ = wrap;
    update();
}

QColor TransparentLabel::text_qcolour() const { return colour_from_bgr(colour_); }

Qt::Alignment TransparentLabel::alignment() const
{
    return (horizontal_ == Left ? Qt::AlignLeft : Qt::AlignHCenter)
           | (vertical_ == Top ? Qt::AlignTop : Qt::AlignVCenter);
}

QFont TransparentLabel::text_font() const
{
    QFont font(face_);
    font.setPixelSize(std::clamp(size_, 1, kLargestDrawnSize));
    set_glyph_fitting(font);
    font.setBold(bold_);
    font.setItalic(italic_);
    return font;
}

const TextOutline& TransparentLabel::outline(const QFont& font, int flags)
{
    OutlinedText text = OutlinedText::in_font(font, shown_, QSizeF(size()), flags);
    if (!outline_made_ || text != outlined_) {
        outline_ = text_outlines({text}).value(0);
        outlined_ = std::move(text);
        outline_made_ = true;
    }
    return outline_;
}

void TransparentLabel::paintEvent(QPaintEvent*)
{
    if (shown_.isEmpty() || size_ <= 0)
        return;
    QPainter painter(this);
    painter.setFont(text_font());
    painter.setPen(colour_from_bgr(colour_));
    int flags = alignment();
    if (wrap_)
        flags |= Qt::TextWordWrap;
    const int pixels = painter.font().pixelSize();
    if (pixels < kOutlinedFromPixels) {
        painter.drawText(rect(), flags, shown_);
        return;
    }
    // Glyphs this large are filled from outlines of their own, which come
    // out the same whatever was drawn before (text_outlines.h), smoothed at
    // the edges as the toolkit fills them.
    const TextOutline& text = outline(painter.font(), flags);
    const QPainterPath glyphs = text.whole();
    const auto fill = [&](QPainter& on, QPoint at) {
        on.setRenderHint(QPainter::Antialiasing);
        if (text.beyond_box)
            on.setClipRect(QRect(at, size()), Qt::IntersectClip);
        on.translate(at);
        on.fillPath(glyphs, on.pen().color());
    };
    const int thickening = bold_ ? std::min(pixels / 24, kMostThickening) : 0;
    if (thickening == 0) {
        fill(painter, QPoint());
        return;
    }
    // The text is drawn once on a layer, which is laid down at each shift.
    // The layer reaches past the top left by the largest shift, so that what
    // a shift brings into the label is on it.
    const QPoint reach(thickening, thickening / 2);
    const qreal ratio = devicePixelRatioF();
    QImage layer((QSizeF(size() + QSize(reach.x(), reach.y())) * ratio).toSize(),
                 QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(ratio);
    layer.fill(Qt::transparent);
    {
        QPainter on_layer(&layer);
        on_layer.setPen(painter.pen());
        fill(on_layer, reach);
    }
    for (int dy = 0; dy <= thickening / 2; ++dy)
        for (int dx = 0; dx <= thickening; ++dx)
            painter.drawImage(QPoint(dx, dy) - reach, layer);
}

}  // namespace platform
