#include "canvas.h"

#include "colour.h"
#include "text_outlines.h"

#include <QPaintEvent>
#include <QTimer>

#include <QPainter>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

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
// How many fonts a canvas keeps made, with the texts laid out in them.
constexpr qsizetype kMostFonts = 8;

// How many operations a drawing ahead puts on its picture at each turn of
// the event loop: about a millisecond's work.
constexpr std::size_t kAheadStep = 150;
// The longest text (in bytes) a drawing ahead lays out: a longer one may
// take more than a turn of the event loop, and is left to the painting.
constexpr qsizetype kLongestQuickText = 1000;

// A text of one line is drawn from its layout, kept; one that breaks its
// line is laid out afresh each time. (A GBK byte that follows a lead byte is
// never a CR or LF, so the bytes tell.)
bool breaks_line(const Text& text)
{
    return text.contains('\n') || text.contains('\r');
}

// A text in a font the toolkit would fill as outlines: it is filled from
// outlines of its own (text_outlines.h), which do not depend on what was
// drawn before it.
bool outlined(const QFont& font)
{
    return font.pixelSize() >= kOutlinedFromPixels;
}

// How far a text's strokes may reach beyond the box of its layout, in
// pixels, at a character height.
int ink_margin(int pixels)
{
    return pixels / 2 + 2;
}

QRgb rgb_from_bgr(int bgr)
{
    return colour_from_bgr(bgr).rgb();
}

// A picture of a size, filled with a colour. Its lines are spaced so that a
// column of pixels does not fall into a few cache sets (as lines of 4096
// bytes, 1024 pixels, would): bars are written column by column.
QImage new_picture(const QSize& size, const QColor& colour)
{
    qsizetype stride = qsizetype(size.width()) * 4;
    if (stride > 0 && stride % 4096 == 0)
        stride += 64;
    auto* data = static_cast<uchar*>(std::malloc(size_t(stride) * size_t(std::max(size.height(), 0))));
    if (!data || size.isEmpty()) {
        std::free(data);
        return QImage(size, QImage::Format_RGB32);
    }
    QImage picture(data, size.width(), size.height(), stride, QImage::Format_RGB32,
                   [](void* bytes) { std::free(bytes); }, data);
    picture.fill(colour);
    return picture;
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

    // A text with its top-left corner at (x, y), its bytes as given.
    int x = 0, y = 0;
    platform::Text text;
    QFont font;
    int font_number = 0;
    QRgb colour = 0;
    // The part of the picture the text is drawn into when later rectangles
    // cover the rest of it (clipped), found before painting.
    bool clipped = false;
    QRect clip;

    // Found before painting: nothing of it shows; for a rectangle, the
    // column range on the picture and, per column, the row where the part
    // that later drawing leaves visible ends.
    bool hidden = false;
    int first_column = 0;
    int first_row = 0;
    std::vector<int> visible_end;
};

// A drawing made ahead, and where it has got to.
struct Canvas::Ahead {
    QByteArray key;
    QSize size;
    int background = 0;
    bool recording = true;
    std::vector<Operation> operations;
    std::size_t painted = 0;  // how many operations are on the picture
    bool hidden_parts_found = false;
    QImage image;
    Settings settings;  // the canvas's drawing settings before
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
    drop_drawing_ahead();
    ++revision_;
    pending_.clear();
    // All background: the picture is made when something is drawn on it.
    image_ = QImage();
    update();
}

QImage& Canvas::fitted_image()
{
    if (image_.size() != size()) {
        ++revision_;
        flush();  // what was drawn at the old size stays as it was drawn
        QImage fitted = new_picture(size(), colour_from_bgr(background_));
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
    const QSize bounds = drawn_size();
    if (op.right <= 0 || op.bottom <= 0 || op.left >= bounds.width() || op.top >= bounds.height())
        return;  // wholly off the picture
    add(std::move(op));
}

void Canvas::draw_text(int x, int y, const Text& text)
{
    const QSize bounds = drawn_size();
    // A text grows to the right and downward from its corner, and never
    // further than its box: one that starts beyond the picture or ends
    // before it shows nothing.
    if (font_size_ <= 0 || text.isEmpty() || x >= bounds.width() || y >= bounds.height()
        || x <= -kTextRoom || y <= -kTextRoom)
        return;
    if (font_stale_) {
        // The same face, size and weight are always the same font, with the
        // same number, so that texts laid out in it are found again.
        const int pixels = std::min(font_size_, kLargestDrawnSize);
        const auto made = std::find_if(fonts_.cbegin(), fonts_.cend(), [&](const MadeFont& f) {
            return f.pixels == pixels && f.bold == bold_ && f.face == face_;
        });
        if (made != fonts_.cend()) {
            font_ = made->font;
            font_number_ = made->number;
        } else {
            if (qsizetype(fonts_.size()) >= kMostFonts) {
                fonts_.clear();
                laid_out_.clear();
                outlines_.clear();
            }
            font_ = QFont(face_);
            font_.setPixelSize(pixels);
            font_.setBold(bold_);
            font_number_ = ++fonts_made_;
            fonts_.push_back({face_, pixels, bold_, font_, font_number_});
        }
        font_stale_ = false;
    }
    Operation op;
    op.kind = Operation::Text;
    op.x = x;
    op.y = y;
    op.text = text;
    op.font = font_;
    op.font_number = font_number_;
    op.colour = rgb_from_bgr(text_colour_);
    add(std::move(op));
}

QSize Canvas::drawn_size()
{
    // Drawing ahead leaves the canvas's own picture alone; any other drawing
    // goes onto that picture, made at the canvas's size.
    return recording_ahead() ? ahead_->size : fitted_image().size();
}

bool Canvas::recording_ahead() const
{
    return ahead_ && ahead_->recording;
}

void Canvas::drop_drawing_ahead()
{
    if (ahead_ && !ahead_->recording)
        ahead_.reset();
}

void Canvas::add(Operation&& op)
{
    if (recording_ahead()) {
        ahead_->operations.push_back(std::move(op));
        return;
    }
    drop_drawing_ahead();
    ++revision_;
    // One repaint shows everything collected since the picture was last made.
    if (pending_.empty())
        update();
    pending_.push_back(std::move(op));
}

// ---- drawing ahead ------------------------------------------------------------


Canvas::Settings Canvas::settings() const
{
    return {pen_kind_, pen_width_, pen_colour_, brush_kind_, brush_colour_, text_colour_,
            face_,     bold_,      font_size_,  font_,      font_stale_,   font_number_};
}

void Canvas::restore(const Settings& s)
{
    pen_kind_ = s.pen_kind;
    pen_width_ = s.pen_width;
    pen_colour_ = s.pen_colour;
    brush_kind_ = s.brush_kind;
    brush_colour_ = s.brush_colour;
    text_colour_ = s.text_colour;
    face_ = s.face;
    bold_ = s.bold;
    font_size_ = s.font_size;
    font_ = s.font;
    font_stale_ = s.font_stale;
    font_number_ = s.font_number;
}

void Canvas::begin_drawing_ahead(const QByteArray& key)
{
    auto ahead = std::make_unique<Ahead>();
    ahead->key = key;
    ahead->size = size();
    ahead->background = background_;
    ahead->settings = settings();
    ahead_ = std::move(ahead);
}

void Canvas::end_drawing_ahead()
{
    if (!ahead_ || !ahead_->recording)
        return;
    ahead_->recording = false;
    restore(ahead_->settings);
    // A text too long to lay out within a turn of the event loop is left to
    // the drawing itself, and so is the whole drawing: the waiting console
    // must never be held up.
    for (const Operation& op : ahead_->operations)
        if (op.kind == Operation::Text && op.text.size() > kLongestQuickText) {
            ahead_.reset();
            return;
        }
    queue_ahead_step();
}

void Canvas::queue_ahead_step()
{
    // One step at a time is waiting, whichever drawing ahead it finds: one
    // that replaces another goes on with the step already queued.
    if (ahead_step_queued_)
        return;
    ahead_step_queued_ = true;
    QTimer::singleShot(0, this, [this] {
        ahead_step_queued_ = false;
        draw_ahead(kAheadStep);
    });
}

bool Canvas::draw_ahead(std::size_t operations)
{
    if (!ahead_ || ahead_->recording)
        return false;
    Ahead& a = *ahead_;
    if (a.image.isNull()) {
        a.image = new_picture(a.size.expandedTo(QSize(1, 1)), colour_from_bgr(a.background));
    }
    if (!a.hidden_parts_found) {
        find_hidden_parts(a.image, a.operations);
        a.hidden_parts_found = true;
    }
    // Counted from what is left, so that any number of operations asked
    // for, the largest too, ends at the last one.
    const std::size_t end = a.painted + std::min(operations, a.operations.size() - a.painted);
    paint(a.image, a.operations, a.painted, end);
    a.painted = end;
    if (a.painted < a.operations.size()) {
        queue_ahead_step();
        return false;
    }
    a.operations.clear();
    a.operations.shrink_to_fit();
    a.painted = 0;  // of none left
    return true;
}

bool Canvas::take_drawn_ahead(const QByteArray& key)
{
    if (!ahead_ || ahead_->recording)
        return false;
    if (ahead_->key != key || ahead_->size != size() || ahead_->background != background_
        || size().isEmpty()) {
        ahead_.reset();
        return false;
    }
    // What is left of it is drawn now.
    draw_ahead(std::numeric_limits<std::size_t>::max());
    pending_.clear();
    image_ = ahead_->image;
    ahead_.reset();
    ++revision_;
    remember_drawing(key);
    update();
    return true;
}

bool Canvas::drawing_ahead(const QByteArray& key) const
{
    return ahead_ && ahead_->key == key;
}

void Canvas::remember_drawing(const QByteArray& key)
{
    remembered_key_ = key;
    remembered_revision_ = revision_;
}

bool Canvas::shows_drawing(const QByteArray& key) const
{
    return !key.isEmpty() && key == remembered_key_ && revision_ == remembered_revision_;
}

bool Canvas::find_hidden_parts(const QImage& image, std::vector<Operation>& operations)
{
    const int width = image.width();
    const int height = image.height();
    bool covering = false;  // whether a filled rectangle comes later
    // Per column, the rows from cover[x] down to the bottom that later
    // filled rectangles paint over whole. Texts are always painted.
    std::vector<int> cover(std::size_t(width), height);
    bool any_shown = false;

    for (auto op = operations.rbegin(); op != operations.rend(); ++op) {
        if (op->kind == Operation::Text) {
            op->hidden = false;
            op->clipped = false;
            if (covering && !breaks_line(op->text)) {
                // Only the part of the text that no later rectangle covers
                // is drawn; a text covered whole is not drawn at all.
                const QSizeF box = laid_out(*op).size();
                const int margin = ink_margin(op->font.pixelSize());
                const auto within = [](qint64 v, int high) { return int(std::clamp<qint64>(v, 0, high)); };
                const int left = within(qint64(op->x) - margin, width);
                const int right = within(qint64(op->x) + qint64(std::ceil(box.width())) + margin, width);
                const int top = within(qint64(op->y) - margin, height);
                const int bottom = within(qint64(op->y) + qint64(std::ceil(box.height())) + margin, height);
                int first = -1, last = -1, end = top;
                for (int x = left; x < right; ++x) {
                    const int c = cover[std::size_t(x)];
                    if (c > top) {
                        if (first < 0)
                            first = x;
                        last = x;
                        end = std::max(end, std::min(bottom, c));
                    }
                }
                if (first < 0) {
                    op->hidden = true;
                    continue;
                }
                op->clipped = first > left || last < right - 1 || end < bottom;
                op->clip = QRect(first, top, last - first + 1, end - top);
            }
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
        covering = covering || op->has_brush;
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
    const std::pair<int, Text> key(op.font_number, op.text);
    const auto found = laid_out_.constFind(key);
    if (found != laid_out_.constEnd())
        return *found;
    if (laid_out_.size() >= kMostLaidOut)
        laid_out_.clear();
    QStaticText text(from_gbk(op.text));
    text.setTextFormat(Qt::PlainText);
    text.prepare(QTransform(), op.font);
    return *laid_out_.insert(key, text);
}

void Canvas::make_outlines(const std::vector<Operation>& operations, std::size_t first,
                           std::size_t end)
{
    // A full store is emptied before the texts are looked up, never after:
    // every text of this part of the drawing then finds its outline.
    if (outlines_.size() >= kMostLaidOut)
        outlines_.clear();
    QList<OutlinedText> wanted;
    QList<std::pair<int, Text>> keys;
    QSet<std::pair<int, Text>> asked;
    for (std::size_t i = first; i < end; ++i) {
        const Operation& op = operations[i];
        if (op.kind != Operation::Text || op.hidden || !outlined(op.font))
            continue;
        std::pair<int, Text> key(op.font_number, op.text);
        if (outlines_.contains(key) || asked.contains(key))
            continue;
        asked.insert(key);
        wanted.append(OutlinedText::in_font(op.font, from_gbk(op.text), QSizeF(kTextRoom, kTextRoom),
                                            kTextFlags));
        keys.append(std::move(key));
    }
    if (wanted.isEmpty())
        return;
    const QList<TextOutline> made = text_outlines(wanted);
    for (qsizetype i = 0; i < keys.size() && i < made.size(); ++i)
        outlines_.insert(keys[i], made[i]);
}

void Canvas::flush()
{
    if (pending_.empty())
        return;
    if (!image_.isNull() && find_hidden_parts(image_, pending_))
        paint(image_, pending_, 0, pending_.size());
    pending_.clear();
}

void Canvas::paint(QImage& image, const std::vector<Operation>& operations, std::size_t first,
                   std::size_t end)
{
    // Rectangles are written straight into the pixels, texts through a
    // painter on the same pixels; the picture is detached from any copy
    // before either starts.
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    auto fill_column = [&](int x, qint64 from, qint64 to, QRgb colour) {
        for (qint64 y = from; y < to; ++y)
            reinterpret_cast<QRgb*>(bits + y * stride)[x] = colour;
    };

    make_outlines(operations, first, end);
    QPainter painter;
    int painter_font = -1;
    QRgb painter_colour = 0;
    bool painter_coloured = false;

    for (std::size_t i = first; i < end; ++i) {
        const Operation& op = operations[i];
        if (op.hidden)
            continue;
        if (op.kind == Operation::Text) {
            if (!painter.isActive())
                painter.begin(&image);
            if (op.font_number != painter_font) {
                painter.setFont(op.font);
                painter_font = op.font_number;
            }
            if (!painter_coloured || op.colour != painter_colour) {
                painter.setPen(QColor::fromRgb(op.colour));
                painter_colour = op.colour;
                painter_coloured = true;
            }
            if (op.clipped)
                painter.setClipRect(op.clip);
            else if (painter.hasClipping())
                painter.setClipping(false);
            if (outlined(op.font)) {
                // As the toolkit fills large glyphs: smoothed at the edges,
                // and only the glyphs that reach into the part drawn.
                const TextOutline outline = outlines_.value({op.font_number, op.text});
                painter.setRenderHint(QPainter::Antialiasing, true);
                painter.translate(op.x, op.y);
                painter.fillPath(op.clipped ? outline.within(QRectF(op.clip).translated(-op.x, -op.y))
                                            : outline.whole(),
                                 painter.pen().color());
                painter.translate(-op.x, -op.y);
                painter.setRenderHint(QPainter::Antialiasing, false);
            } else if (breaks_line(op.text))
                painter.drawText(QRect(op.x, op.y, kTextRoom, kTextRoom), kTextFlags, from_gbk(op.text));
            else
                painter.drawStaticText(op.x, op.y, laid_out(op));
            continue;
        }
        // The rectangle's pixels in each column, down to where its visible
        // part ends: the outline's pixels in the pen colour, the others in
        // the brush colour.
        const qint64 w = op.pen_width;
        for (std::size_t c = 0; c < op.visible_end.size(); ++c) {
            const int x = op.first_column + int(c);
            const qint64 from = op.first_row;
            const qint64 to = op.visible_end[c];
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
