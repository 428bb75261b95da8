#include "canvas.h"

#include "colour.h"

#include <QPaintEvent>

#include <QPainter>
#include <algorithm>

namespace platform {
namespace {

constexpr int kTextRoom = 100000;  // a text is never cut short by its box
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop;

// Sizes beyond this are drawn at this size: a mistyped setting must not make
// the canvas build glyphs of absurd size.
constexpr int kLargestDrawnSize = 1000;

// How many laid-out texts a canvas keeps at most: a whole chart of a large
// contest, twice over.
constexpr qsizetype kMostLaidOut = 8000;

// A text of one line is drawn from its layout, kept; one that breaks its
// line is laid out afresh each time.
bool breaks_line(const QString& text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

QRgb rgb_from_bgr(int bgr)
{
    return colour_from_bgr(bgr).rgb();
}

}  // namespace

// One drawing call, kept until the picture is needed.
struct Canvas::Operation {
    Operation() = default;
    Operation(Operation&&) noexcept = default;  // moved, not copied, as the list grows
    Operation& operator=(Operation&&) noexcept = default;

    enum Kind { Rectangle, Text };
    Kind kind = Rectangle;

    // A rectangle: the pixels [left, right) x [top, bottom), filled when
    // has_brush, outlined pen_width pixels deep inside when pen_width > 0.
    qint64 left = 0, top = 0, right = 0, bottom = 0;
    qint64 pen_width = 0;
    bool has_brush = false;
    QRgb pen = 0;
    QRgb brush = 0;

    // A text with its top-left corner at (x, y).
    int x = 0, y = 0;
    QString text;
    QFont font;
    int font_number = 0;
    QRgb colour = 0;

    // Found before painting: nothing of it shows; for a rectangle, the
    // column range on the picture and, per column, the row where the part
    // that later drawing leaves visible ends.
    bool hidden = false;
    int first_column = 0;
    int first_row = 0;
    std::vector<int> visible_end;
};

Canvas::Canvas(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

Canvas::~Canvas() = default;

void Canvas::set_background_colour(int bgr)
{
    background_ = bgr;
    clear_to_background();
}

void Canvas::clear_to_background()
{
    pending_.clear();
    // All background: the picture is made when something is drawn on it.
    image_ = QImage();
    update();
}

QImage& Canvas::fitted_image()
{
    if (image_.size() != size()) {
        flush();  // what was drawn at the old size stays as it was drawn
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
    fitted_image();
    flush();
    return image_;
}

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

void Canvas::set_font_face(const QString& face)
{
    if (face != face_)
        font_stale_ = true;
    face_ = face;
}

void Canvas::set_font_bold(bool bold)
{
    if (bold != bold_)
        font_stale_ = true;
    bold_ = bold;
}

void Canvas::set_font_size(int pixels)
{
    if (pixels != font_size_)
        font_stale_ = true;
    font_size_ = pixels;
}

void Canvas::fill_rectangle(int x1, int y1, int x2, int y2)
{
    // In 64 bits: corners anywhere in the int range neither overflow nor
    // reach the painter outside the picture.
    Operation op;
    op.kind = Operation::Rectangle;
    op.left = std::min<qint64>(x1, x2);
    op.right = std::max<qint64>(x1, x2);
    op.top = std::min<qint64>(y1, y2);
    op.bottom = std::max<qint64>(y1, y2);
    if (op.left == op.right || op.top == op.bottom)
        return;
    op.has_brush = brush_kind_ != NoBrush;
    if (pen_kind_ != NoPen) {
        // A width of 0 draws one pixel; the outline never leaves the area.
        op.pen_width = std::clamp<qint64>(pen_width_, 1,
                                          std::min(op.right - op.left, op.bottom - op.top));
    }
    if (!op.has_brush && op.pen_width == 0)
        return;
    op.pen = rgb_from_bgr(pen_colour_);
    op.brush = rgb_from_bgr(brush_colour_);
    const QImage& image = fitted_image();
    if (op.right <= 0 || op.bottom <= 0 || op.left >= image.width() || op.top >= image.height())
        return;  // wholly off the picture
    pending_.push_back(std::move(op));
    update();
}

void Canvas::draw_text(int x, int y, const Text& text)
{
    const QImage& image = fitted_image();
    // A text grows to the right and downward from its corner, and never
    // further than its box: one that starts beyond the picture or ends
    // before it shows nothing.
    if (font_size_ <= 0 || text.isEmpty() || x >= image.width() || y >= image.height()
        || x <= -kTextRoom || y <= -kTextRoom)
        return;
    if (font_stale_) {
        font_ = QFont(face_);
        font_.setPixelSize(std::min(font_size_, kLargestDrawnSize));
        font_.setBold(bold_);
        font_stale_ = false;
        ++font_number_;
    }
    Operation op;
    op.kind = Operation::Text;
    op.x = x;
    op.y = y;
    op.text = from_gbk(text);
    op.font = font_;
    op.font_number = font_number_;
    op.colour = rgb_from_bgr(text_colour_);
    pending_.push_back(std::move(op));
    update();
}

bool Canvas::find_hidden_parts()
{
    const int width = image_.width();
    const int height = image_.height();
    // Per column, the rows from cover[x] down to the bottom that later
    // filled rectangles paint over whole. Texts are always painted.
    std::vector<int> cover(std::size_t(width), height);
    bool any_shown = false;

    for (auto op = pending_.rbegin(); op != pending_.rend(); ++op) {
        if (op->kind == Operation::Text) {
            op->hidden = false;
            any_shown = true;
            continue;
        }
        const int left = int(std::clamp<qint64>(op->left, 0, width));
        const int right = int(std::clamp<qint64>(op->right, 0, width));
        const int top = int(std::clamp<qint64>(op->top, 0, height));
        const int bottom = int(std::clamp<qint64>(op->bottom, 0, height));
        op->first_column = left;
        op->first_row = top;
        op->visible_end.assign(std::size_t(std::max(right - left, 0)), top);
        op->hidden = true;
        if (top >= bottom)
            continue;
        for (int x = left; x < right; ++x) {
            const int end = std::min(bottom, cover[std::size_t(x)]);
            op->visible_end[std::size_t(x - left)] = end;
            if (end > top)
                op->hidden = false;
        }
        any_shown = any_shown || !op->hidden;
        // A filled rectangle hides what lies beneath it; where it reaches
        // the part of a column already hidden, the two join.
        if (op->has_brush)
            for (int x = left; x < right; ++x) {
                int& c = cover[std::size_t(x)];
                if (bottom >= c && top < c)
                    c = top;
            }
    }
    return any_shown;
}

const QStaticText& Canvas::laid_out(const Operation& op)
{
    if (op.font_number != laid_out_font_ || laid_out_.size() >= kMostLaidOut) {
        laid_out_.clear();
        laid_out_font_ = op.font_number;
    }
    auto found = laid_out_.constFind(op.text);
    if (found == laid_out_.constEnd()) {
        QStaticText text(op.text);
        text.setTextFormat(Qt::PlainText);
        text.prepare(QTransform(), op.font);
        found = laid_out_.insert(op.text, text);
    }
    return *found;
}

void Canvas::flush()
{
    if (pending_.empty())
        return;
    if (image_.isNull() || !find_hidden_parts()) {
        pending_.clear();
        return;
    }

    // Rectangles are written straight into the pixels, texts through a
    // painter on the same pixels; the picture is detached from any copy
    // before either starts.
    uchar* const bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    auto fill_column = [&](int x, qint64 from, qint64 to, QRgb colour) {
        for (qint64 y = from; y < to; ++y)
            reinterpret_cast<QRgb*>(bits + y * stride)[x] = colour;
    };

    QPainter painter;
    int painter_font = -1;
    QRgb painter_colour = 0;
    bool painter_coloured = false;

    for (const Operation& op : pending_) {
        if (op.hidden)
            continue;
        if (op.kind == Operation::Text) {
            if (!painter.isActive())
                painter.begin(&image_);
            if (op.font_number != painter_font) {
                painter.setFont(op.font);
                painter_font = op.font_number;
            }
            if (!painter_coloured || op.colour != painter_colour) {
                painter.setPen(QColor::fromRgb(op.colour));
                painter_colour = op.colour;
                painter_coloured = true;
            }
            if (breaks_line(op.text))
                painter.drawText(QRect(op.x, op.y, kTextRoom, kTextRoom), kTextFlags, op.text);
            else
                painter.drawStaticText(op.x, op.y, laid_out(op));
            continue;
        }
        // The rectangle's pixels in each column, down to where its visible
        // part ends: the outline's pixels in the pen colour, the others in
        // the brush colour.
        const qint64 w = op.pen_width;
        for (std::size_t i = 0; i < op.visible_end.size(); ++i) {
            const int x = op.first_column + int(i);
            const qint64 from = op.first_row;
            const qint64 to = op.visible_end[i];
            if (from >= to)
                continue;
            if (w > 0 && (x < op.left + w || x >= op.right - w)) {
                fill_column(x, from, to, op.pen);
                continue;
            }
            const qint64 inner_top = std::clamp(op.top + w, from, to);
            const qint64 inner_bottom = std::clamp(op.bottom - w, inner_top, to);
            if (w > 0) {
                fill_column(x, from, inner_top, op.pen);
                fill_column(x, inner_bottom, to, op.pen);
            }
            if (op.has_brush)
                fill_column(x, inner_top, inner_bottom, op.brush);
        }
    }
    if (painter.isActive())
        painter.end();
    pending_.clear();
}

QColor Canvas::background_qcolour() const { return colour_from_bgr(background_); }
QColor Canvas::pen_qcolour() const { return colour_from_bgr(pen_colour_); }
QColor Canvas::brush_qcolour() const { return colour_from_bgr(brush_colour_); }
QColor Canvas::text_qcolour() const { return colour_from_bgr(text_colour_); }

void Canvas::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (image_.isNull() && pending_.empty())
        painter.fillRect(event->rect(), colour_from_bgr(background_));
    else
        painter.drawImage(event->rect().topLeft(), drawing(), event->rect());
}

}  // namespace platform
