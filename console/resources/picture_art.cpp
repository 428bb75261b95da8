/*
 * Draws the console's built-in pictures and sounds entirely in code: full-screen skins, the score
 * plate, the question and answer sheets, custom screens, the point-selection and settings images,
 * placeholder player photos, and short tones packed as WAV bytes. Each picture starts from blank
 * and prepare, then layers private helpers on top: grounds, panels, rules, emblems and text. Later
 * layers cover earlier ones, so the order of the calls is the order seen on screen. Colours come
 * from a Palette, so the same drawing code serves both palettes. The only randomness is the seeded
 * Scatter, so every run gives the same pixels.
 */
#include "picture_art.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace console::art {

// Its corner_note is empty, so cover paints no corner badge for this palette, since cover tests
// corner_note.isEmpty().
Palette builtin_palette()
{
    return {
        .deep = QColor(14, 44, 102),
        .accent = QColor(35, 88, 176),
        .soft = QColor(221, 232, 248),
        .trim = QColor(222, 178, 74),
        .paper = QColor(253, 250, 240),
        .paper_alt = QColor(234, 246, 230),
        .corner_note = QString(),
    };
}

// The same colour roles as builtin_palette in reds. Its non-empty corner_note makes cover paint
// the rounded badge at (836, 708) with that text.
Palette demo_palette()
{
    return {
        .deep = QColor(92, 12, 14),
        .accent = QColor(166, 30, 34),
        .soft = QColor(248, 228, 216),
        .trim = QColor(235, 186, 56),
        .paper = QColor(255, 250, 238),
        .paper_alt = QColor(252, 236, 204),
        .corner_note = QStringLiteral("演示比赛"),
    };
}

namespace {

// Full screens are 1024x768. The title band, waves, bands and clip areas of those screens are laid
// out against these two constants.
constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
// Height of the dark band painted by paint_title_band; answering also starts its left column at
// this y so the column meets the band.
constexpr qreal kTitleBandHeight = 110;

// ---- colours and fonts ---------------------------------------------------

QColor mix(const QColor& a, const QColor& b, qreal t)
{
    // Linear interpolation per channel, alpha included, in floating point: t = 0 gives a and t = 1
    // gives b. For example, mix(fill, white, 0.4) moves each channel 40% of the way to white.
    // Callers here pass t between 0 and 1.
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QColor with_alpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

QFont ui_font(int pixels, bool bold = false, bool italic = false)
{
    // Sizes are set in pixels, not points, so a text's size is measured in image pixels whatever
    // the screen's resolution. kFontFamily is a UTF-8 byte string and is converted here.
    QFont font(QString::fromUtf8(kFontFamily));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// The font made smaller, when needed, until the text fits the width.
QFont fitted(QFont font, const QString& text, qreal width)
{
    // Shrinks one pixel at a time while the single-line advance is too wide. It stops at 8 px even
    // if the text still does not fit, so a very long text can overflow its area at 8 px.
    while (font.pixelSize() > 8 && QFontMetricsF(font).horizontalAdvance(text) > width)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

// ---- canvas --------------------------------------------------------------

QImage blank(int width, int height, const QColor& fill)
{
    // RGB32 has no alpha channel; the fill is the opaque colour that every later translucent layer
    // blends onto.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

void prepare(QPainter& p)
{
    // Render hints belong to a painter, not to the image, so every picture calls this on its own
    // fresh painter before drawing.
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                     | QPainter::SmoothPixmapTransform);
}

// Glyphs from this pixel size up are drawn as outlines, and outlines lose
// the face's synthesised bold; such bold text is thickened by hand.
constexpr int kOutlinedGlyphSize = 64;

// One line of large bold text as a filled outline thickened by a stroke as
// wide as the face's own synthesised bold, placed in the area like drawText.
void draw_outlined_bold(QPainter& p, const QRectF& area, const QString& text, const QFont& font,
                        const QColor& colour, int flags)
{
    // QPainterPath::addText takes a baseline point, so the alignment drawText would do is computed
    // here. Without AlignLeft or AlignRight the text is centred across the area's width.
    const QFontMetricsF metrics(font);
    const qreal width = metrics.horizontalAdvance(text);
    qreal x = area.left() + (area.width() - width) / 2;
    if (flags & Qt::AlignLeft)
        x = area.left();
    else if (flags & Qt::AlignRight)
        x = area.right() - width;
    // Vertical centring places the middle of the glyph box (ascent above, descent below) on the
    // area's centre. For example, an area from y 0 to 88 with ascent 60 and descent 12 gives
    // baseline 44 + 24 = 68. AlignTop and AlignBottom put the ascent or descent on the edge
    // instead.
    qreal baseline = area.center().y() + (metrics.ascent() - metrics.descent()) / 2;
    if (flags & Qt::AlignTop)
        baseline = area.top() + metrics.ascent();
    else if (flags & Qt::AlignBottom)
        baseline = area.bottom() - metrics.descent();
    // The outline is taken from the non-bold face and the weight is added back by the stroke. For
    // example, an 88 px font gets a pen 88/24 ≈ 3.7 px wide, half of which lies outside each glyph
    // edge.
    QFont plain = font;
    plain.setBold(false);
    QPainterPath outline;
    outline.addText(QPointF(x, baseline), plain, text);
    // save/restore keep the caller's pen and brush unchanged after the stroked and filled path is
    // drawn.
    p.save();
    p.setPen(QPen(colour, font.pixelSize() / 24.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(colour);
    p.drawPath(outline);
    p.restore();
}

// Text in a rectangle, with an optional drop shadow under it.
void draw_text(QPainter& p, const QRectF& area, const QString& text, const QFont& font,
               const QColor& colour, int flags = Qt::AlignCenter,
               const QColor& shadow = QColor(), qreal shadow_offset = 2)
{
    // Bold text at kOutlinedGlyphSize or more takes the outline route, and everything smaller goes
    // through drawText. In both routes the shadow is drawn first, offset down and right, so the
    // main text lies over it. The default QColor() is invalid, which means no shadow.
    if (font.bold() && font.pixelSize() >= kOutlinedGlyphSize) {
        if (shadow.isValid())
            draw_outlined_bold(p, area.translated(shadow_offset, shadow_offset), text, font,
                               shadow, flags);
        draw_outlined_bold(p, area, text, font, colour, flags);
        return;
    }
    // The font and pen are set inside save/restore so the caller's painter state survives the
    // call.
    p.save();
    p.setFont(font);
    if (shadow.isValid()) {
        p.setPen(shadow);
        p.drawText(area.translated(shadow_offset, shadow_offset), flags, text);
    }
    p.setPen(colour);
    p.drawText(area, flags, text);
    p.restore();
}

// A caption written downwards, one character under the other.
void draw_vertical_text(QPainter& p, const QRectF& area, const QString& text, const QFont& font,
                        const QColor& colour)
{
    // Characters are stacked 0.92 of the font's line height apart so they sit a little tighter
    // than normal lines. The whole column is centred on the area: n characters take n·step,
    // starting step·n/2 above the centre, and each one is centred in its own cell by draw_text.
    const qreal step = QFontMetricsF(font).height() * 0.92;
    const qreal top = area.center().y() - step * text.size() / 2;
    for (int i = 0; i < text.size(); ++i)
        draw_text(p, QRectF(area.left(), top + i * step, area.width(), step), text.mid(i, 1),
                  font, colour);
}

// ---- shapes --------------------------------------------------------------

QPainterPath star(const QPointF& centre, qreal outer, qreal inner, int points = 5)
{
    // Builds 2·points corners alternating between the outer and inner radius, starting straight up
    // at −π/2, with π/points between neighbours. Five points give ten corners 36° apart; four
    // points, used for sparkles, give eight corners 45° apart.
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const qreal radius = i % 2 == 0 ? outer : inner;
        const qreal angle = -M_PI / 2 + i * M_PI / points;
        const QPointF corner = centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
        if (i == 0)
            path.moveTo(corner);
        else
            path.lineTo(corner);
    }
    path.closeSubpath();
    return path;
}

QPainterPath diamond(const QPointF& centre, qreal half_width, qreal half_height)
{
    // The four tips in turn are top, right, bottom and left; the half sizes let the same shape be
    // squat (9x6 at a rule's middle) or square.
    QPainterPath path;
    path.moveTo(centre + QPointF(0, -half_height));
    path.lineTo(centre + QPointF(half_width, 0));
    path.lineTo(centre + QPointF(0, half_height));
    path.lineTo(centre + QPointF(-half_width, 0));
    path.closeSubpath();
    return path;
}

// A deterministic scatter of values in 0..1, so that every run draws the
// same sparkles and confetti.
class Scatter {
public:
    // The same seed always gives the same sequence, so each caller picks its own fixed seed (7,
    // 11, 23, 31, 41, 97) and gets its own pattern.
    explicit Scatter(quint32 seed) : state_(seed) {}
    qreal next()
    {
        // A linear congruential step. quint32 arithmetic wraps modulo 2^32, and the wrap is part
        // of the recurrence.
        state_ = state_ * 1664525u + 1013904223u;
        // Only the top 24 bits are kept, because the low bits of a power-of-two-modulus
        // congruential generator repeat with short periods. Dividing by 2^24 gives a value in [0,
        // 1) that never reaches 1.
        return qreal(state_ >> 8) / qreal(1u << 24);
    }

private:
    quint32 state_;
};

// A horizontal ornamental rule: a fading line with a diamond at its middle
// and small diamonds at its ends.
void paint_rule(QPainter& p, const QPointF& from, const QPointF& to, const QColor& colour)
{
    // The gradient runs from alpha 40 at each end to the full colour in the middle, so the line
    // fades out. A 9x6 diamond marks the midpoint and 4x4 diamonds cap both ends.
    p.save();
    QLinearGradient fade(from, to);
    fade.setColorAt(0, with_alpha(colour, 40));
    fade.setColorAt(0.5, colour);
    fade.setColorAt(1, with_alpha(colour, 40));
    p.setPen(QPen(QBrush(fade), 2.5));
    p.drawLine(from, to);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(diamond((from + to) / 2, 9, 6));
    p.drawPath(diamond(from, 4, 4));
    p.drawPath(diamond(to, 4, 4));
    p.restore();
}

// The round emblem of the contest: a trim rim, a deep field with a ring of
// dots and a five-pointed star.
void paint_emblem(QPainter& p, const QPointF& centre, qreal radius, const Palette& palette)
{
    // Layers from bottom to top: a shadow offset (2, 3); the trim rim lit from its upper left; the
    // accent-to-deep field at 0.84 of the radius; a ring of dots at 0.72; and a star with radii
    // 0.52 and 0.21, set a little below centre. Each fill covers the middle of the one before it.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawEllipse(centre + QPointF(2, 3), radius, radius);
    QRadialGradient rim(centre - QPointF(radius, radius) * 0.35, radius * 1.5);
    rim.setColorAt(0, palette.trim.lighter(140));
    rim.setColorAt(0.6, palette.trim);
    rim.setColorAt(1, palette.trim.darker(140));
    p.setBrush(rim);
    p.drawEllipse(centre, radius, radius);
    QRadialGradient field(centre - QPointF(radius, radius) * 0.2, radius);
    field.setColorAt(0, palette.accent);
    field.setColorAt(1, palette.deep);
    p.setBrush(field);
    p.drawEllipse(centre, radius * 0.84, radius * 0.84);
    p.setBrush(palette.trim.lighter(115));
    // 24 dots at 15° steps. Each dot's radius is 3.5% of the emblem radius, so for radius 66 a dot
    // is about 2.3 px across its half width.
    for (int i = 0; i < 24; ++i) {
        const qreal angle = i * 2 * M_PI / 24;
        p.drawEllipse(centre + QPointF(std::cos(angle), std::sin(angle)) * radius * 0.72,
                      radius * 0.035, radius * 0.035);
    }
    QLinearGradient shine(centre - QPointF(0, radius * 0.5), centre + QPointF(0, radius * 0.5));
    shine.setColorAt(0, QColor(255, 255, 255));
    shine.setColorAt(1, palette.trim.lighter(125));
    p.setBrush(shine);
    p.drawPath(star(centre + QPointF(0, radius * 0.04), radius * 0.52, radius * 0.21));
    p.restore();
}

// A soft shadow under a rounded shape.
void paint_shadow(QPainter& p, const QRectF& shape, qreal radius, int spread = 6)
{
    // Each of the `spread` layers is a rounded rectangle at alpha 12, shifted down 3 px and grown
    // by i px on every side. The middle is covered by every layer and the outer ring by only the
    // largest, so the shadow darkens toward the shape and fades outward.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 12));
    for (int i = spread; i >= 1; --i)
        p.drawRoundedRect(shape.translated(0, 3).adjusted(-i, -i, i, i), radius + i, radius + i);
    p.restore();
}

// A light panel: shadow, a trim rim, the body and a fine inner line.
void paint_panel(QPainter& p, const QRectF& area, const QColor& fill, const Palette& palette,
                 qreal radius = 14, qreal inner_inset = 8)
{
    // The trim rim fills the whole area, the body is inset 4 px with the radius reduced by 3, and
    // the accent line sits inner_inset in. The body gradient starts 40% toward white at its top
    // edge and darkens to `fill` at its bottom.
    paint_shadow(p, area, radius);
    p.save();
    p.setPen(Qt::NoPen);
    QLinearGradient rim(area.topLeft(), area.bottomRight());
    rim.setColorAt(0, palette.trim.lighter(130));
    rim.setColorAt(0.5, palette.trim);
    rim.setColorAt(1, palette.trim.darker(125));
    p.setBrush(rim);
    p.drawRoundedRect(area, radius, radius);
    QLinearGradient body(area.topLeft(), area.bottomLeft());
    body.setColorAt(0, mix(fill, Qt::white, 0.4));
    body.setColorAt(1, fill);
    p.setBrush(body);
    p.drawRoundedRect(area.adjusted(4, 4, -4, -4), radius - 3, radius - 3);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(with_alpha(palette.accent, 140), 1.5));
    p.drawRoundedRect(area.adjusted(inner_inset, inner_inset, -inner_inset, -inner_inset),
                      radius - inner_inset / 2, radius - inner_inset / 2);
    p.restore();
}

// A light box of the answering column: a thin trim rim around a light body.
void paint_box(QPainter& p, const QRectF& area, const QColor& fill, const Palette& palette)
{
    // Like paint_panel but smaller: a 3-layer shadow, a solid trim rim and a body inset only 2.5
    // px, with no inner line.
    paint_shadow(p, area, 6, 3);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(palette.trim);
    p.drawRoundedRect(area, 6, 6);
    QLinearGradient body(area.topLeft(), area.bottomLeft());
    body.setColorAt(0, mix(fill, Qt::white, 0.5));
    body.setColorAt(1, fill);
    p.setBrush(body);
    p.drawRoundedRect(area.adjusted(2.5, 2.5, -2.5, -2.5), 4, 4);
    p.restore();
}

// A panel with a coloured caption tab at its left end and a light body.
void paint_labelled_panel(QPainter& p, const QRectF& body, qreal tab_width,
                          const QString& caption, const Palette& palette)
{
    // `body` is the light part; the tab widens the whole shape to the left by tab_width. The tab,
    // paper and seam are plain rectangles, so they are clipped to the rim's inner rounded path to
    // take the rounded corners.
    const QRectF whole = body.adjusted(-tab_width, 0, 0, 0);
    const qreal radius = 12;
    paint_shadow(p, whole, radius);
    p.save();
    p.setPen(Qt::NoPen);
    QLinearGradient rim(whole.topLeft(), whole.bottomRight());
    rim.setColorAt(0, palette.trim.lighter(125));
    rim.setColorAt(1, palette.trim.darker(120));
    p.setBrush(rim);
    p.drawRoundedRect(whole, radius, radius);
    QPainterPath inner;
    inner.addRoundedRect(whole.adjusted(3, 3, -3, -3), radius - 2, radius - 2);
    p.setClipPath(inner);
    QLinearGradient tab(whole.topLeft(), whole.bottomLeft());
    tab.setColorAt(0, palette.accent);
    tab.setColorAt(1, palette.deep);
    p.fillRect(QRectF(whole.left(), whole.top(), tab_width, whole.height()), tab);
    QLinearGradient paper(body.topLeft(), body.bottomLeft());
    paper.setColorAt(0, mix(palette.paper, Qt::white, 0.5));
    paper.setColorAt(1, palette.paper);
    p.fillRect(body, paper);
    // A 3 px trim strip straddles the seam between tab and paper, one pixel over the tab.
    p.fillRect(QRectF(body.left() - 1, body.top(), 3, body.height()), palette.trim);
    p.setClipping(false);
    p.restore();
    // The caption is drawn after restore, so it is not clipped; it is centred in the tab's column
    // over the body's height.
    draw_vertical_text(p, QRectF(whole.left(), body.top(), tab_width, body.height()), caption,
                       ui_font(24, true), Qt::white);
}

// ---- grounds -------------------------------------------------------------

// The rich ground of the full screens: a vertical sweep from the deep accent
// through the accent and back, faint rays and a glow around a point.
void paint_rich_ground(QPainter& p, const QRectF& area, const Palette& palette,
                       const QPointF& glow_centre)
{
    // The whole ground is clipped to `area`, because the ray wedges reach far beyond it. The sweep
    // runs deep, accent, deep from top to bottom.
    p.save();
    p.setClipRect(area);
    QLinearGradient sweep(area.topLeft(), area.bottomLeft());
    sweep.setColorAt(0, palette.deep);
    sweep.setColorAt(0.5, palette.accent);
    sweep.setColorAt(1, palette.deep);
    p.fillRect(area, sweep);
    p.setPen(Qt::NoPen);
    // A reach of 1600 exceeds the 1024x768 screen's diagonal of 1280 from any glow centre on the
    // screen, so every wedge runs off the edges.
    const qreal reach = 1600;
    const QRectF circle(glow_centre - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach));
    constexpr int kRays = 40;
    // Every second of 40 slices is filled, giving 20 rays of 9° each at alpha 13. The i + 0.5
    // start shifts them half a slice from the horizontal.
    for (int i = 0; i < kRays; i += 2) {
        QPainterPath wedge;
        wedge.moveTo(glow_centre);
        wedge.arcTo(circle, (i + 0.5) * 360.0 / kRays, 360.0 / kRays);
        wedge.closeSubpath();
        p.fillPath(wedge, QColor(255, 255, 255, 13));
    }
    // A soft-colour glow fades from alpha 120 at the centre to nothing at radius 560, over the
    // rays.
    QRadialGradient glow(glow_centre, 560);
    glow.setColorAt(0, with_alpha(palette.soft, 120));
    glow.setColorAt(1, with_alpha(palette.soft, 0));
    p.fillRect(area, glow);
    p.restore();
}

// The pale ground behind light screens: a soft diagonal sweep with fine
// diagonal hatching.
void paint_pale_ground(QPainter& p, const QRectF& area, const QColor& base, const Palette& palette)
{
    // The sweep goes from `base` at the top left to 65% toward white at the bottom right. The
    // hatching is then drawn at alpha 16 over it, clipped to the area.
    p.save();
    p.setClipRect(area);
    QLinearGradient sweep(area.topLeft(), area.bottomRight());
    sweep.setColorAt(0, base);
    sweep.setColorAt(1, mix(base, Qt::white, 0.65));
    p.fillRect(area, sweep);
    p.setPen(QPen(with_alpha(palette.accent, 16), 2));
    // Each line rises by the area's height over the same horizontal distance, so it runs at 45°.
    // Starting one height left of the area fills the lower-left corner; lines are 24 px apart.
    for (qreal x = area.left() - area.height(); x < area.right(); x += 24)
        p.drawLine(QPointF(x, area.bottom()), QPointF(x + area.height(), area.top()));
    p.restore();
}

// Layered waves along the bottom of a screen.
void paint_waves(QPainter& p, const QRectF& band, const Palette& palette)
{
    // Three layers, trim, accent and deep, with alpha rising from 110 to 220 toward the front.
    // Each layer is drawn over the one before it, so the deepest and most opaque wave is in front.
    p.save();
    p.setPen(Qt::NoPen);
    const QColor colours[3] = {with_alpha(palette.trim, 110), with_alpha(palette.accent, 170),
                               with_alpha(palette.deep, 220)};
    for (int layer = 0; layer < 3; ++layer) {
        // For example, a band 128 high starting at 640 gives baselines 659.2, 691.2 and 723.2 and
        // an amplitude of 15.36. The phase moves 1.9 rad per layer, so the crests do not line up.
        const qreal base = band.top() + band.height() * (0.15 + 0.25 * layer);
        const qreal amplitude = band.height() * 0.12;
        const qreal phase = layer * 1.9;
        QPainterPath wave;
        wave.moveTo(band.left(), band.bottom() + 1);
        // The polyline steps 8 px and runs up to 8 px past the right edge, so the last segment
        // leaves no gap. The path is closed one pixel below the band so its bottom edge is filled
        // too.
        for (qreal x = band.left(); x <= band.right() + 8; x += 8)
            wave.lineTo(x, base + amplitude * std::sin(x / 170.0 + phase));
        wave.lineTo(band.right() + 8, band.bottom() + 1);
        wave.closeSubpath();
        p.fillPath(wave, colours[layer]);
    }
    p.restore();
}

// Small four-pointed sparkles scattered over an area.
void paint_sparkles(QPainter& p, const QRectF& area, int count, const QColor& colour, quint32 seed)
{
    // Each sparkle takes four values from the scatter in a fixed order: x, y, size (3..10) and
    // alpha (90..229). So a seed and count always give the same pattern, and changing that order
    // would change every picture's sparkles.
    p.save();
    p.setPen(Qt::NoPen);
    Scatter scatter(seed);
    for (int i = 0; i < count; ++i) {
        const QPointF at(area.left() + scatter.next() * area.width(),
                         area.top() + scatter.next() * area.height());
        const qreal size = 3 + scatter.next() * 7;
        p.setBrush(with_alpha(colour, 90 + int(scatter.next() * 140)));
        p.drawPath(star(at, size, size * 0.28, 4));
    }
    p.restore();
}

// The dark band across the top of a screen that carries the program's white
// title (x182..991, y24..96), with the emblem at its left end.
void paint_title_band(QPainter& p, const Palette& palette)
{
    // Over the shaded band go faint white diagonal stripes, 14 px wide and 48 px apart, then a 4
    // px trim line at y 104..108 and a 2 px dark line at 108..110. The emblem is painted last,
    // after restore, at (92, 54) with radius 40.
    p.save();
    const QRectF band(0, 0, kScreenWidth, kTitleBandHeight);
    QLinearGradient shade(band.topLeft(), band.bottomLeft());
    shade.setColorAt(0, palette.deep.darker(125));
    shade.setColorAt(0.6, palette.deep);
    shade.setColorAt(1, mix(palette.deep, palette.accent, 0.4));
    p.fillRect(band, shade);
    p.setPen(QPen(QColor(255, 255, 255, 10), 14));
    for (qreal x = 140; x < kScreenWidth + 120; x += 48)
        p.drawLine(QPointF(x, kTitleBandHeight), QPointF(x + 90, 0));
    p.fillRect(QRectF(0, kTitleBandHeight - 6, kScreenWidth, 4), palette.trim);
    p.fillRect(QRectF(0, kTitleBandHeight - 2, kScreenWidth, 2), palette.trim.darker(160));
    p.restore();
    paint_emblem(p, QPointF(92, 54), 40, palette);
}

// ---- shared sheets -------------------------------------------------------

// A 763x646 sheet: a light paper panel for the text (x59,y102 w645,h480)
// under a heading tab.
QImage text_sheet(const Palette& palette, const QString& heading, const QColor& paper,
                  const QColor& tab_colour)
{
    // The 135 px tab at x 314 is centred on the 763 px sheet (314 + 67.5 = 381.5), and the two
    // rules at y 66 meet it at its vertical middle (42 + 24).
    QImage image = blank(763, 646, paper);
    QPainter p(&image);
    prepare(p);
    paint_pale_ground(p, image.rect(), mix(palette.soft, paper, 0.5), palette);
    paint_panel(p, QRectF(28, 26, 707, 594), paper, palette, 18, 9);
    paint_rule(p, QPointF(80, 66), QPointF(292, 66), palette.trim);
    paint_rule(p, QPointF(471, 66), QPointF(683, 66), palette.trim);
    const QRectF tab(314, 42, 135, 48);
    paint_shadow(p, tab, 24, 3);
    p.setPen(Qt::NoPen);
    QLinearGradient fill(tab.topLeft(), tab.bottomLeft());
    fill.setColorAt(0, tab_colour.lighter(120));
    fill.setColorAt(1, tab_colour);
    p.setBrush(fill);
    p.drawRoundedRect(tab, 24, 24);
    p.setPen(QPen(palette.trim, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(tab.adjusted(3, 3, -3, -3), 21, 21);
    draw_text(p, tab, heading, ui_font(28, true), Qt::white);
    return image;
}

// A head-and-shoulders silhouette filling a portrait area.
void paint_silhouette(QPainter& p, const QRectF& area, const QColor& body, const QColor& rim)
{
    // Every point is a fraction of the area, so the figure scales to any portrait box. The
    // shoulders curve up from the bottom corners to a neck from 0.43 to 0.57 of the width at 0.52
    // of the height.
    const qreal w = area.width();
    const qreal h = area.height();
    const QPointF o = area.topLeft();
    QPainterPath figure;
    figure.moveTo(o + QPointF(w * 0.06, h));
    figure.cubicTo(o + QPointF(w * 0.08, h * 0.74), o + QPointF(w * 0.28, h * 0.63),
                   o + QPointF(w * 0.42, h * 0.61));
    figure.lineTo(o + QPointF(w * 0.43, h * 0.52));
    figure.lineTo(o + QPointF(w * 0.57, h * 0.52));
    figure.lineTo(o + QPointF(w * 0.58, h * 0.61));
    figure.cubicTo(o + QPointF(w * 0.72, h * 0.63), o + QPointF(w * 0.92, h * 0.74),
                   o + QPointF(w * 0.94, h));
    figure.closeSubpath();
    QPainterPath head;
    // The head is an ellipse 0.40 wide and 0.35 high; its lower part overlaps the neck.
    head.addEllipse(QRectF(o + QPointF(w * 0.30, h * 0.20), QSizeF(w * 0.40, h * 0.35)));
    p.save();
    p.setPen(QPen(rim, 3));
    p.setBrush(body);
    // The figure is united with the head into one outline, so the rim pen traces only the outside
    // and no line crosses the neck where the two shapes overlap.
    p.drawPath(figure.united(head));
    p.restore();
}

}  // namespace

// ---- skin pictures -------------------------------------------------------

QImage cover(const Palette& palette)
{
    // Layers: rich ground glowing at the centre, white sparkles in the top strip, trim sparkles
    // above the waves, then waves along the bottom 128 px.
    QImage image = blank(kScreenWidth, kScreenHeight, palette.deep);
    QPainter p(&image);
    prepare(p);
    paint_rich_ground(p, image.rect(), palette, QPointF(512, 370));
    paint_sparkles(p, QRectF(20, 10, 984, 180), 46, Qt::white, 7);
    paint_sparkles(p, QRectF(20, 550, 984, 90), 24, palette.trim, 11);
    paint_waves(p, QRectF(0, 640, kScreenWidth, 128), palette);

    paint_rule(p, QPointF(150, 112), QPointF(420, 112), palette.trim);
    paint_rule(p, QPointF(604, 112), QPointF(874, 112), palette.trim);
    // The emblem straddles the two rules; they stop 92 px either side of its centre (420 and 604),
    // leaving room for its radius of 66.
    paint_emblem(p, QPointF(512, 108), 66, palette);

    // The centre panel behind the title (y246..339) and organizer (y412..504).
    const QRectF panel(58, 204, 908, 340);
    paint_panel(p, panel, palette.paper, palette, 18, 10);
    // Corner brackets inside the panel's fine line.
    p.setPen(QPen(palette.trim.darker(110), 3, Qt::SolidLine, Qt::SquareCap));
    // Brackets sit 18 px inside the panel. Each arm points inward; for example, the top-left
    // corner (76, 222) gets lines to (98, 222) and to (76, 244).
    const QRectF inner = panel.adjusted(18, 18, -18, -18);
    const qreal arm = 22;
    for (const QPointF& corner : {inner.topLeft(), inner.topRight(), inner.bottomLeft(),
                                  inner.bottomRight()}) {
        const qreal dx = corner.x() < panel.center().x() ? arm : -arm;
        const qreal dy = corner.y() < panel.center().y() ? arm : -arm;
        p.drawLine(corner, corner + QPointF(dx, 0));
        p.drawLine(corner, corner + QPointF(0, dy));
    }
    paint_rule(p, QPointF(330, 376), QPointF(694, 376), palette.trim);

    // Only a palette with a corner note gets the badge, so builtin_palette's cover has none.
    if (!palette.corner_note.isEmpty()) {
        const QRectF note(836, 708, 164, 42);
        paint_shadow(p, note, 21, 3);
        p.setPen(QPen(palette.paper, 2));
        p.setBrush(palette.trim);
        p.drawRoundedRect(note, 21, 21);
        draw_text(p, note, palette.corner_note, ui_font(22, true), palette.deep);
    }
    return image;
}

QImage rules(const Palette& palette)
{
    // Rules screen: the glow sits near the top at (512, 40), and sparkles run along the heading
    // strip.
    QImage image = blank(kScreenWidth, kScreenHeight, palette.deep);
    QPainter p(&image);
    prepare(p);
    paint_rich_ground(p, image.rect(), palette, QPointF(512, 40));
    paint_sparkles(p, QRectF(20, 6, 984, 96), 26, Qt::white, 23);
    paint_waves(p, QRectF(0, 690, kScreenWidth, 78), palette);
    // At 56 px this title is below kOutlinedGlyphSize, so drawText draws it with a shadow offset 3
    // px.
    draw_text(p, QRectF(0, 12, kScreenWidth, 88), QStringLiteral("比赛规则"), ui_font(56, true),
              Qt::white, Qt::AlignCenter, with_alpha(palette.deep.darker(150), 200), 3);
    paint_rule(p, QPointF(210, 58), QPointF(370, 58), palette.trim);
    paint_rule(p, QPointF(654, 58), QPointF(814, 58), palette.trim);
    // The panel of the rules text (x51..942, y122..706).
    paint_panel(p, QRectF(36, 111, 920, 608), palette.paper, palette, 16, 7);
    return image;
}

QImage overview(const Palette& palette)
{
    // Overview screen: a pale ground with the title band, a framed photo area on the left, and the
    // number disc and two labelled panels on the right.
    QImage image = blank(kScreenWidth, kScreenHeight, palette.soft);
    QPainter p(&image);
    prepare(p);
    paint_pale_ground(p, image.rect(), palette.soft, palette);
    paint_waves(p, QRectF(0, 712, kScreenWidth, 56), palette);
    paint_title_band(p, palette);

    // The photo frame around the photo (x87,y231 w300,h400).
    const QRectF photo(87, 231, 300, 400);
    const QRectF frame = photo.adjusted(-14, -14, 14, 14);
    paint_shadow(p, frame, 10, 7);
    p.setPen(Qt::NoPen);
    QLinearGradient gold(frame.topLeft(), frame.bottomRight());
    gold.setColorAt(0, palette.trim.lighter(135));
    gold.setColorAt(0.5, palette.trim);
    gold.setColorAt(1, palette.trim.darker(135));
    p.setBrush(gold);
    p.drawRoundedRect(frame, 10, 10);
    p.setBrush(QColor(255, 255, 255));
    p.drawRect(photo.adjusted(-8, -8, 8, 8));
    p.setPen(QPen(palette.accent, 1.5));
    p.drawRect(photo.adjusted(-4, -4, 4, 4));
    p.fillRect(photo, mix(palette.soft, QColor(200, 200, 200), 0.5));
    paint_silhouette(p, photo, with_alpha(palette.accent, 60), with_alpha(palette.accent, 90));

    // The number disc (x461,y218 w113,h113) with its caption above it; the
    // score plate, when shown, lies to its right (x611..969, y164..356).
    const QPointF centre(517.5, 274.5);
    draw_text(p, QRectF(441, 160, 153, 40), QStringLiteral("编号"), ui_font(24, true),
              palette.deep, Qt::AlignHCenter | Qt::AlignVCenter);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawEllipse(centre + QPointF(0, 4), 70, 70);
    p.setBrush(gold);
    p.drawEllipse(centre, 69, 69);
    p.setBrush(palette.accent);
    p.drawEllipse(centre, 63, 63);
    QRadialGradient face(centre - QPointF(16, 20), 70);
    face.setColorAt(0, QColor(255, 255, 255));
    face.setColorAt(1, palette.paper);
    p.setBrush(face);
    p.drawEllipse(centre, 59, 59);

    // The name panel (x461,y378 w500,h113) and the unit panel (x460,y527 w500,h113).
    paint_labelled_panel(p, QRectF(454, 366, 518, 137), 46, QStringLiteral("名称"), palette);
    paint_labelled_panel(p, QRectF(454, 515, 518, 137), 46, QStringLiteral("单位"), palette);
    return image;
}

QImage answering(const Palette& palette)
{
    // Answering screen: the pale ground with title band, and a shaded column 262 px wide under the
    // band holding the value boxes.
    QImage image = blank(kScreenWidth, kScreenHeight, palette.soft);
    QPainter p(&image);
    prepare(p);
    paint_pale_ground(p, image.rect(), palette.soft, palette);
    paint_title_band(p, palette);

    // The left column of boxes.
    const QRectF column(0, kTitleBandHeight, 262, kScreenHeight - kTitleBandHeight);
    QLinearGradient shade(column.topLeft(), column.bottomRight());
    shade.setColorAt(0, palette.accent);
    shade.setColorAt(1, palette.deep);
    p.fillRect(column, shade);
    // Sparkles fill the column's lowest part, from 610 px below its top down to the screen's
    // bottom.
    paint_sparkles(p, column.adjusted(10, 610, -10, 0), 10, palette.trim, 31);
    p.fillRect(QRectF(261, kTitleBandHeight, 4, column.height()), palette.trim);

    struct Box {
        QRectF text;  // where the program writes the value
        QString caption;
        bool vertical;
    };
    // Vertical-caption boxes get 5 px of padding on every side, horizontal ones 5 px across and 3
    // px down. The score box alone is tinted 22% toward the trim.
    const Box boxes[] = {
        {QRectF(81, 149, 143, 31), QStringLiteral("编号"), false},
        {QRectF(81, 189, 143, 31), QStringLiteral("名称"), false},
        {QRectF(70, 251, 160, 70), QStringLiteral("得分"), true},
        {QRectF(83, 358, 105, 60), QStringLiteral("分值"), true},
        {QRectF(86, 460, 104, 60), QStringLiteral("限时"), true},
        {QRectF(79, 563, 143, 60), QStringLiteral("题组"), true},
        {QRectF(79, 663, 143, 60), QStringLiteral("题型"), true},
    };
    for (const Box& box : boxes) {
        const QRectF area = box.vertical ? box.text.adjusted(-5, -5, 5, 5)
                                         : box.text.adjusted(-5, -3, 5, 3);
        const bool score = box.caption == QStringLiteral("得分");
        paint_box(p, area, score ? mix(palette.paper, palette.trim, 0.22) : palette.paper,
                  palette);
        // Vertical captions stand in a 30 px strip ending 6 px left of the box. Horizontal ones
        // are right-aligned in a 56 px strip that also ends 6 px before the box.
        if (box.vertical)
            draw_vertical_text(p, QRectF(area.left() - 36, area.top(), 30, area.height()),
                               box.caption, ui_font(20, true), Qt::white);
        else
            draw_text(p, QRectF(area.left() - 62, area.top(), 56, area.height()), box.caption,
                      ui_font(17, true), Qt::white, Qt::AlignRight | Qt::AlignVCenter);
    }
    return image;
}

QImage ranking(const Palette& palette)
{
    // Ranking screen: glow from the top centre, waves at the bottom, and a heading band; the
    // middle stays clear for the chart.
    QImage image = blank(kScreenWidth, kScreenHeight, palette.deep);
    QPainter p(&image);
    prepare(p);
    paint_rich_ground(p, image.rect(), palette, QPointF(512, 0));
    paint_waves(p, QRectF(0, 690, kScreenWidth, 78), palette);
    // The heading band in the top 49 pixels.
    QLinearGradient band(0, 0, 0, 49);
    band.setColorAt(0, palette.deep.darker(130));
    band.setColorAt(1, palette.deep);
    p.fillRect(QRectF(0, 0, kScreenWidth, 49), band);
    p.fillRect(QRectF(0, 45, kScreenWidth, 3), palette.trim);
    paint_rule(p, QPointF(250, 23), QPointF(420, 23), palette.trim);
    paint_rule(p, QPointF(604, 23), QPointF(774, 23), palette.trim);
    draw_text(p, QRectF(0, 0, kScreenWidth, 45), QStringLiteral("成绩排名"), ui_font(34, true),
              Qt::white, Qt::AlignCenter, QColor(0, 0, 0, 160), 2);
    return image;
}

QImage score_plate(const Palette& palette)
{
    // Score plate: gold rim, accent ring inset 5, cream face inset 8 and a fine line inset 13. The
    // 1 px margin around `plate` keeps the antialiased rim inside the 358x192 image.
    QImage image = blank(358, 192, palette.deep);
    QPainter p(&image);
    prepare(p);
    const QRectF plate(1, 1, 356, 190);
    p.setPen(Qt::NoPen);
    QLinearGradient gold(plate.topLeft(), plate.bottomRight());
    gold.setColorAt(0, palette.trim.lighter(140));
    gold.setColorAt(0.45, palette.trim);
    gold.setColorAt(0.55, palette.trim.darker(115));
    gold.setColorAt(1, palette.trim.lighter(120));
    p.setBrush(gold);
    p.drawRoundedRect(plate, 22, 22);
    p.setBrush(palette.accent);
    p.drawRoundedRect(plate.adjusted(5, 5, -5, -5), 18, 18);
    const QRectF face = plate.adjusted(8, 8, -8, -8);
    QRadialGradient cream(face.center() - QPointF(0, 30), face.width() * 0.6);
    cream.setColorAt(0, QColor(255, 255, 255));
    cream.setColorAt(0.7, palette.paper);
    cream.setColorAt(1, mix(palette.paper, palette.trim, 0.3));
    p.setBrush(cream);
    p.drawRoundedRect(face, 15, 15);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(with_alpha(palette.accent, 170), 1.5));
    p.drawRoundedRect(plate.adjusted(13, 13, -13, -13), 11, 11);
    p.setPen(Qt::NoPen);
    p.setBrush(palette.trim.darker(110));
    // Four small four-pointed stars sit 26 px in from each corner, inside the fine line.
    for (const QPointF& at : {QPointF(26, 26), QPointF(332, 26), QPointF(26, 166), QPointF(332, 166)})
        p.drawPath(star(at, 7, 2.5, 4));
    return image;
}

QImage question_background(const Palette& palette)
{
    // Question and answer sheets share text_sheet and differ only in heading text, paper colour
    // and tab colour.
    return text_sheet(palette, QStringLiteral("题目"), palette.paper, palette.accent);
}

QImage answer_background(const Palette& palette)
{
    return text_sheet(palette, QStringLiteral("答案"), palette.paper_alt, palette.trim.darker(165));
}

// ---- other screens -------------------------------------------------------

namespace {

// A centred banner carrying a screen's name.
void paint_banner(QPainter& p, const QRectF& area, const QString& text, const QColor& fill,
                  const QColor& ink, const Palette& palette)
{
    // The banner font starts at 64 px bold and shrinks to fit 60 px less than the banner's width.
    // While it stays at 64 px or more, draw_text takes the outline route.
    paint_panel(p, area, fill, palette, 20, 10);
    draw_text(p, area, text, fitted(ui_font(64, true), text, area.width() - 60), ink);
}

QImage placeholder_one(const Palette& palette)
{
    QImage image = blank(kScreenWidth, kScreenHeight, palette.deep);
    QPainter p(&image);
    prepare(p);
    paint_rich_ground(p, image.rect(), palette, QPointF(512, 384));
    p.setBrush(Qt::NoBrush);
    // Nine rings 62 px apart around the centre, their alpha falling by 10 from 110 to 30 going
    // outward.
    for (int ring = 1; ring <= 9; ++ring) {
        p.setPen(QPen(with_alpha(palette.trim, 120 - ring * 10), 3));
        p.drawEllipse(QPointF(512, 384), ring * 62.0, ring * 62.0);
    }
    paint_sparkles(p, image.rect(), 60, Qt::white, 41);
    paint_waves(p, QRectF(0, 660, kScreenWidth, 108), palette);
    paint_banner(p, QRectF(192, 304, 640, 160), QStringLiteral("自定义界面一"), palette.paper,
                 palette.deep, palette);
    return image;
}

QImage placeholder_two(const Palette& palette)
{
    QImage image = blank(kScreenWidth, kScreenHeight, palette.soft);
    QPainter p(&image);
    prepare(p);
    paint_pale_ground(p, image.rect(), mix(palette.soft, palette.trim, 0.25), palette);
    // A honeycomb of outlined hexagons.
    p.setPen(QPen(with_alpha(palette.accent, 60), 2));
    p.setBrush(Qt::NoBrush);
    // Hexagon corners at 30° + k·60° make point-up cells. Rows are 1.5·r apart, columns r·√3
    // apart, and odd rows are shifted half a column, which tiles them. Each cell is drawn at r −
    // 4, leaving a gap of about 8 px.
    const qreal r = 44;
    const qreal dx = r * std::sqrt(3.0);
    // Row and column start at −1 and run one cell past the far edges, so partial cells cover every
    // border. row % 2 is −1 for row −1, so that row is shifted too.
    for (int row = -1; row * r * 1.5 < kScreenHeight + r; ++row) {
        for (int col = -1; col * dx < kScreenWidth + dx; ++col) {
            const QPointF c(col * dx + (row % 2 != 0 ? dx / 2 : 0), row * r * 1.5);
            QPolygonF hex;
            for (int k = 0; k < 6; ++k) {
                const qreal a = M_PI / 6 + k * M_PI / 3;
                hex << c + QPointF(std::cos(a), std::sin(a)) * (r - 4);
            }
            p.drawPolygon(hex);
        }
    }
    // A shaded band across y 292..476 with 6 px trim lines above and below it.
    const QRectF band(0, 292, kScreenWidth, 184);
    QLinearGradient shade(band.topLeft(), band.bottomLeft());
    shade.setColorAt(0, palette.accent);
    shade.setColorAt(1, palette.deep);
    p.fillRect(band, shade);
    p.fillRect(QRectF(0, band.top() - 6, kScreenWidth, 6), palette.trim);
    p.fillRect(QRectF(0, band.bottom(), kScreenWidth, 6), palette.trim);
    draw_text(p, band, QStringLiteral("自定义界面二"), ui_font(64, true), Qt::white,
              Qt::AlignCenter, QColor(0, 0, 0, 140), 3);
    paint_rule(p, QPointF(240, 446), QPointF(784, 446), palette.trim);
    return image;
}

// A gold cup on a stepped base.
void paint_trophy(QPainter& p, const QPointF& top_centre, qreal scale, const Palette& palette)
{
    // Shapes are drawn in unscaled coordinates around the cup's top centre; at() scales and places
    // them, so the trophy draws at any size. Pen widths other than the handles do not scale.
    const auto at = [&](qreal x, qreal y) { return top_centre + QPointF(x, y) * scale; };
    QLinearGradient gold(at(-100, 0), at(100, 0));
    gold.setColorAt(0, palette.trim.darker(140));
    gold.setColorAt(0.35, palette.trim.lighter(150));
    gold.setColorAt(0.6, palette.trim);
    gold.setColorAt(1, palette.trim.darker(150));
    p.save();
    // Handles.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(palette.trim.darker(115), 14 * scale, Qt::SolidLine, Qt::RoundCap));
    // drawArc angles are in sixteenths of a degree: the left handle covers the left half of its
    // ellipse, from 90° through 180°, and the right handle the right half, from −90°.
    p.drawArc(QRectF(at(-128, 14), QSizeF(80, 100) * scale), 90 * 16, 180 * 16);
    p.drawArc(QRectF(at(48, 14), QSizeF(80, 100) * scale), -90 * 16, 180 * 16);
    // Cup.
    p.setPen(QPen(palette.trim.darker(170), 2));
    p.setBrush(gold);
    QPainterPath cup;
    cup.moveTo(at(-95, 0));
    cup.lineTo(at(95, 0));
    cup.cubicTo(at(95, 110), at(50, 160), at(14, 170));
    cup.lineTo(at(14, 215));
    cup.lineTo(at(-14, 215));
    cup.lineTo(at(-14, 170));
    cup.cubicTo(at(-50, 160), at(-95, 110), at(-95, 0));
    cup.closeSubpath();
    p.drawPath(cup);
    // An ellipse at the top gives the cup's open rim. Two rounded blocks form the stepped base,
    // with a deep plaque on the lower one.
    p.drawEllipse(QRectF(at(-95, -10), QSizeF(190, 20) * scale));
    p.drawRoundedRect(QRectF(at(-55, 212), QSizeF(110, 22) * scale), 6, 6);
    p.drawRoundedRect(QRectF(at(-75, 232), QSizeF(150, 34) * scale), 6, 6);
    p.setBrush(palette.deep);
    p.drawRect(QRectF(at(-45, 240), QSizeF(90, 18) * scale));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawPath(star(at(0, 70), 34 * scale, 14 * scale));
    p.restore();
}

QImage award_ceremony(const Palette& palette)
{
    QImage image = blank(kScreenWidth, kScreenHeight, palette.deep);
    QPainter p(&image);
    prepare(p);
    // Award screen: a radial stage light, two spotlight beams, a podium glow, confetti, the
    // trophy, then a rule and the title.
    QRadialGradient stage(QPointF(512, 420), 700);
    stage.setColorAt(0, palette.accent);
    stage.setColorAt(0.6, palette.deep);
    stage.setColorAt(1, palette.deep.darker(200));
    p.fillRect(image.rect(), stage);
    // Spotlight beams from the top corners onto the trophy.
    p.setPen(Qt::NoPen);
    // Each beam starts 40 px wide above the top edge and crosses toward the far side. The beam
    // from x 60 lands on 500..640 and the beam from 964 on 380..520, so they overlap over the
    // trophy at y 560.
    for (const qreal source : {60.0, 964.0}) {
        QPainterPath beam;
        beam.moveTo(source - 20, -10);
        beam.lineTo(source + 20, -10);
        beam.lineTo(source < 512 ? 640 : 520, 560);
        beam.lineTo(source < 512 ? 500 : 380, 560);
        beam.closeSubpath();
        QLinearGradient light(QPointF(source, 0), QPointF(512, 560));
        light.setColorAt(0, QColor(255, 250, 220, 110));
        light.setColorAt(1, QColor(255, 250, 220, 0));
        p.fillPath(beam, light);
    }
    // The podium glow.
    QRadialGradient pool(QPointF(512, 500), 260);
    pool.setColorAt(0, QColor(255, 240, 200, 120));
    pool.setColorAt(1, QColor(255, 240, 200, 0));
    p.fillRect(image.rect(), pool);
    // Confetti, and the trophy over it.
    Scatter scatter(97);
    const QColor confetti[] = {palette.trim, QColor(255, 255, 255), QColor(240, 90, 90),
                               QColor(90, 180, 240), QColor(120, 210, 120)};
    for (int i = 0; i < 140; ++i) {
        const QPointF at(scatter.next() * kScreenWidth, scatter.next() * 560);
        p.save();
        p.translate(at);
        p.rotate(scatter.next() * 180);
        p.setBrush(with_alpha(confetti[i % 5], 200));
        p.drawRect(QRectF(-6, -2.5, 12, 5));
        p.restore();
    }
    // The trophy is painted after the confetti, so it covers any pieces behind it.
    paint_trophy(p, QPointF(512, 150), 1.25, palette);
    paint_rule(p, QPointF(200, 600), QPointF(824, 600), palette.trim);
    // At 88 px bold this title takes the outline route, with its shadow offset 4 px.
    draw_text(p, QRectF(0, 610, kScreenWidth, 120), QStringLiteral("颁奖典礼"), ui_font(88, true),
              palette.trim.lighter(125), Qt::AlignCenter, QColor(0, 0, 0, 170), 4);
    return image;
}

// A speech bubble with its tail on the left or the right.
void paint_bubble(QPainter& p, const QRectF& area, bool tail_left, const QColor& fill,
                  const QString& mark, const QColor& ink)
{
    // The tail is a triangle at 22% of the width from the chosen side; it points outward and
    // reaches 34 px below the bubble.
    QPainterPath bubble;
    bubble.addRoundedRect(area, area.height() * 0.3, area.height() * 0.3);
    QPainterPath tail;
    const qreal x = tail_left ? area.left() + area.width() * 0.22 : area.right() - area.width() * 0.22;
    tail.moveTo(x - 16, area.bottom() - 6);
    tail.lineTo(x + 16, area.bottom() - 6);
    tail.lineTo(x + (tail_left ? -30 : 30), area.bottom() + 34);
    tail.closeSubpath();
    paint_shadow(p, area, area.height() * 0.3, 4);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    // Bubble and tail are united into one path because the fills are translucent. Drawn
    // separately, their overlap would be painted twice and show darker.
    p.drawPath(bubble.united(tail));
    p.restore();
    // The mark is 60% of the bubble's height; for example, a 150 px bubble gets a 90 px bold mark,
    // which takes the outline route.
    draw_text(p, area, mark, ui_font(int(area.height() * 0.6), true), ink);
}

QImage live_interaction(const Palette& palette)
{
    // Live-interaction screen: a fixed diagonal colour sweep that ignores the palette except for
    // one bubble, a dot grid, five bubbles and a dark title band.
    QImage image = blank(kScreenWidth, kScreenHeight, QColor(20, 90, 110));
    QPainter p(&image);
    prepare(p);
    QLinearGradient sweep(QPointF(0, 0), QPointF(kScreenWidth, kScreenHeight));
    sweep.setColorAt(0, QColor(18, 120, 130));
    sweep.setColorAt(0.55, QColor(40, 70, 140));
    sweep.setColorAt(1, QColor(90, 40, 120));
    p.fillRect(image.rect(), sweep);
    // Dotted grid.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 28));
    // Dots every 40 px from (20, 20), each a 2.5 px radius circle at alpha 28.
    for (int y = 20; y < kScreenHeight; y += 40)
        for (int x = 20; x < kScreenWidth; x += 40)
            p.drawEllipse(QPointF(x, y), 2.5, 2.5);
    paint_bubble(p, QRectF(90, 90, 230, 150), true, QColor(255, 255, 255, 235),
                 QStringLiteral("?"), QColor(40, 70, 140));
    paint_bubble(p, QRectF(700, 70, 250, 150), false, with_alpha(palette.trim, 240),
                 QStringLiteral("!"), palette.deep);
    paint_bubble(p, QRectF(390, 150, 240, 130), true, QColor(130, 220, 200, 235),
                 QStringLiteral("…"), QColor(20, 80, 90));
    paint_bubble(p, QRectF(120, 560, 190, 120), false, QColor(255, 190, 120, 235),
                 QStringLiteral("?"), QColor(120, 50, 20));
    paint_bubble(p, QRectF(730, 560, 190, 120), true, QColor(220, 200, 255, 235),
                 QStringLiteral("!"), QColor(80, 40, 120));
    const QRectF band(0, 340, kScreenWidth, 170);
    p.fillRect(band, QColor(0, 0, 0, 70));
    p.fillRect(QRectF(0, band.top(), kScreenWidth, 3), QColor(255, 255, 255, 150));
    p.fillRect(QRectF(0, band.bottom() - 3, kScreenWidth, 3), QColor(255, 255, 255, 150));
    draw_text(p, band, QStringLiteral("现场互动"), ui_font(92, true), Qt::white, Qt::AlignCenter,
              QColor(0, 0, 0, 160), 4);
    return image;
}

}  // namespace

// Picks the drawing for a custom screen.
QImage custom_screen(const Palette& palette, CustomScreen screen)
{
    switch (screen) {
    case CustomScreen::placeholder_one:
        return placeholder_one(palette);
    case CustomScreen::placeholder_two:
        return placeholder_two(palette);
    case CustomScreen::award_ceremony:
        return award_ceremony(palette);
    case CustomScreen::live_interaction:
        return live_interaction(palette);
    }
    // Reached only for a value outside the four enumerators; such a value gets the first
    // placeholder.
    return placeholder_one(palette);
}

QImage point_selection()
{
    // A double border, the 72 px outlined heading with an underline, then one disc per entry of
    // kPointDiscCentreX, all at kPointDiscCentreY.
    QImage image = blank(755, 626, kPointSelectionGround);
    QPainter p(&image);
    prepare(p);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(196, 170, 110), 4));
    p.drawRoundedRect(QRectF(14, 14, 727, 598), 18, 18);
    p.setPen(QPen(QColor(196, 170, 110), 1.5));
    p.drawRoundedRect(QRectF(24, 24, 707, 578), 12, 12);
    const QColor red(210, 24, 24);
    draw_text(p, QRectF(0, 60, 755, 100), QStringLiteral("请选择分值"), ui_font(72, true), red,
              Qt::AlignCenter, QColor(120, 0, 0, 60), 3);
    p.setPen(QPen(red, 3));
    p.drawLine(QPointF(190, 172), QPointF(565, 172));
    // The three discs under the point values.
    p.setPen(Qt::NoPen);
    for (const int x : kPointDiscCentreX) {
        const QPointF centre(x, kPointDiscCentreY);
        p.setBrush(QColor(0, 0, 0, 40));
        // Each disc is a shadow offset (3, 6) and 2 px larger, a darker ring, and the face 4 px
        // smaller laid on top.
        p.drawEllipse(centre + QPointF(3, 6), kPointDiscRadius + 2, kPointDiscRadius + 2);
        p.setBrush(kPointDiscColour.darker(135));
        p.drawEllipse(centre, kPointDiscRadius, kPointDiscRadius);
        p.setBrush(kPointDiscColour);
        p.drawEllipse(centre, kPointDiscRadius - 4, kPointDiscRadius - 4);
    }
    return image;
}

namespace {

// JPEG keeps colour (chroma) at half resolution in blocks 16 pixels tall.
// The band's last rows share the beige ground's chroma and differ only in
// brightness, so the block straddling the band's lower edge holds a single
// chroma value and the ground below the band is stored exactly.
constexpr int kJpegChromaBlock = 16;

double chroma_blue(const QColor& c)
{
    // JPEG's (JFIF) colour-difference conversion from RGB, offset by 128. For example, a pure grey
    // has chroma 128 in both channels.
    return -0.168736 * c.red() - 0.331264 * c.green() + 0.5 * c.blue() + 128;
}

double chroma_red(const QColor& c)
{
    return 0.5 * c.red() - 0.418688 * c.green() - 0.081312 * c.blue() + 128;
}

// The colour of the given brightness (luma 0..255) closest to the chroma
// with which JPEG stores the ground.
QColor shade_of_ground(int luma)
{
    // The ground's chroma is rounded as JPEG stores it. Converting back from the wanted luma with
    // that chroma gives a first guess, but rounding each channel to an integer can move the chroma
    // off target.
    const double cb = std::round(chroma_blue(kSettingsGround));
    const double cr = std::round(chroma_red(kSettingsGround));
    const auto channel = [](double v) { return std::clamp(int(std::lround(v)), 0, 255); };
    const QColor guess(channel(luma + 1.402 * (cr - 128)),
                       channel(luma - 0.344136 * (cb - 128) - 0.714136 * (cr - 128)),
                       channel(luma + 1.772 * (cb - 128)));
    QColor best = guess;
    // best_error starts above any possible error, so the first candidate always becomes best.
    double best_error = 1e9;
    // All 27 neighbours within ±1 on each channel are tried, clamped to 0..255. The one whose
    // larger chroma error is smallest wins, with the first found kept on ties.
    for (int dr = -1; dr <= 1; ++dr)
        for (int dg = -1; dg <= 1; ++dg)
            for (int db = -1; db <= 1; ++db) {
                const QColor c(std::clamp(guess.red() + dr, 0, 255),
                               std::clamp(guess.green() + dg, 0, 255),
                               std::clamp(guess.blue() + db, 0, 255));
                const double error = std::max(std::abs(chroma_blue(c) - cb),
                                              std::abs(chroma_red(c) - cr));
                if (error < best_error) {
                    best_error = error;
                    best = c;
                }
            }
    return best;
}

}  // namespace

QImage settings_panel()
{
    QImage image = blank(kScreenWidth, kScreenHeight, kSettingsGround);
    QPainter p(&image);
    prepare(p);
    // The green part ends on a chroma block boundary; the rows below it, down
    // to the band's edge, are a shadow in the ground's own chroma.
    const int green_height = kSettingsBandHeight / kJpegChromaBlock * kJpegChromaBlock;
    for (int y = green_height; y < kSettingsBandHeight; ++y) {
        // t runs from 1/(k+1) to k/(k+1) for k shadow rows and never reaches 0 or 1. For example,
        // 8 rows give luma int(70 + 150·t) from 86 to 203.
        const qreal t = qreal(y - green_height + 1) / (kSettingsBandHeight - green_height + 1);
        p.fillRect(QRect(0, y, kScreenWidth, 1), shade_of_ground(int(70 + 150 * t)));
    }
    const QRect band(0, 0, kScreenWidth, green_height);
    // Clipping to the green part keeps the sheen, title and logo out of the shadow rows and the
    // ground below.
    p.setClipRect(band);
    QLinearGradient green(0, 0, 0, green_height);
    green.setColorAt(0, QColor(46, 150, 70));
    green.setColorAt(1, QColor(20, 100, 42));
    p.fillRect(band, green);
    // A faint sheen of slanted light bars across the right half of the band.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 7; ++i) {
        // Seven slanted bars 52 px apart from x 560; each leans 60 px right from bottom to top,
        // with alpha cycling 10, 16, 22.
        const qreal x = 560 + i * 52;
        QPolygonF bar;
        bar << QPointF(x, green_height) << QPointF(x + 26, green_height)
            << QPointF(x + 86, 0) << QPointF(x + 60, 0);
        p.setBrush(QColor(255, 255, 255, 10 + (i % 3) * 6));
        p.drawPolygon(bar);
    }
    // A faint white wash on the upper half of the green, then a 3 px dark line along its bottom
    // edge.
    p.fillRect(QRect(0, 0, kScreenWidth, green_height / 2), QColor(255, 255, 255, 14));
    p.fillRect(QRect(0, green_height - 3, kScreenWidth, 3), QColor(14, 74, 30));

    // The logo tile: an open book under a star.
    const QRectF tile(22, 18, 84, 84);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawRoundedRect(tile.translated(2, 3), 16, 16);
    QLinearGradient face(tile.topLeft(), tile.bottomLeft());
    face.setColorAt(0, QColor(255, 255, 255));
    face.setColorAt(1, QColor(226, 240, 226));
    p.setBrush(face);
    p.setPen(QPen(QColor(240, 200, 80), 3));
    p.drawRoundedRect(tile, 16, 16);
    p.setPen(QPen(QColor(20, 100, 42), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(46, 150, 70));
    // Two mirrored pages (side −1 and 1) meet at a spine at x 64, the tile's centre (22 + 42); the
    // star sits above them at (64, 40).
    const QPointF spine(64, 86);
    for (const int side : {-1, 1}) {
        QPainterPath page;
        page.moveTo(spine);
        page.cubicTo(spine + QPointF(side * 10, -10), spine + QPointF(side * 24, -10),
                     spine + QPointF(side * 32, -4));
        page.lineTo(spine + QPointF(side * 32, -28));
        page.cubicTo(spine + QPointF(side * 24, -34), spine + QPointF(side * 10, -34),
                     spine + QPointF(0, -24));
        page.closeSubpath();
        p.drawPath(page);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 175, 40));
    p.drawPath(star(QPointF(64, 40), 17, 7));

    // At 42 px the title is below the outline size and is drawn by drawText with a dark green
    // shadow.
    draw_text(p, QRectF(128, 12, 760, 58), QStringLiteral("榕曦知识竞赛系统"), ui_font(42, true),
              Qt::white, Qt::AlignLeft | Qt::AlignVCenter, QColor(0, 50, 10, 150), 2);
    QFont subtitle = ui_font(24);
    // Adds 3 px between letters of the subtitle.
    subtitle.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    draw_text(p, QRectF(130, 68, 760, 40), QStringLiteral("软件设置与数据维护中心"), subtitle,
              QColor(235, 250, 235), Qt::AlignLeft | Qt::AlignVCenter);
    p.setClipping(false);
    return image;
}

QImage player_photo(const QString& number, const QString& name, int index)
{
    constexpr int kWidth = 300;
    constexpr int kHeight = 400;
    // In C++ index % 360 can be negative; adding 360 makes it positive before the spread.
    // Consecutive indexes move 47° round the hue circle: index 0 gives (16920 + 205) % 360 = 205,
    // and index 1 gives 252.
    const int hue = ((index % 360 + 360) * 47 + 205) % 360;
    QImage image = blank(kWidth, kHeight, QColor::fromHsv(hue, 120, 220));
    QPainter p(&image);
    prepare(p);
    QLinearGradient back(0, 0, 0, kHeight);
    back.setColorAt(0, QColor::fromHsv(hue, 90, 240));
    back.setColorAt(1, QColor::fromHsv(hue, 170, 150));
    p.fillRect(image.rect(), back);
    QRadialGradient halo(QPointF(150, 150), 170);
    halo.setColorAt(0, QColor(255, 255, 255, 110));
    halo.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(image.rect(), halo);
    // The figure's box runs from y 26 to 416, past the 400 px image, so its lower part is cut off.
    // The name strip covers the bottom 64 px.
    paint_silhouette(p, QRectF(0, 26, kWidth, 390), QColor::fromHsv(hue, 150, 90),
                     QColor(255, 255, 255, 120));

    const QRectF strip(0, 336, kWidth, 64);
    p.fillRect(strip, QColor(0, 0, 0, 150));
    p.fillRect(QRectF(0, strip.top(), kWidth, 3), QColor(255, 255, 255, 160));
    // With a number the caption reads number, "号", two spaces, then the name; with an empty number
    // it is the name alone.
    const QString caption = number.isEmpty() ? name
                                             : QStringLiteral("%1号  %2").arg(number, name);
    // The font is fitted to 40 px less than the strip while the text area is only 20 px narrower,
    // so the caption keeps a margin on each side.
    draw_text(p, strip.adjusted(10, 3, -10, 0), caption,
              fitted(ui_font(28, true), caption, strip.width() - 40), Qt::white);
    return image;
}

// ---- sounds --------------------------------------------------------------

namespace {

qint16 to_sample(double value)
{
    // Clamped to ±1 before scaling, so loud sums saturate instead of wrapping; −1 maps to −32767,
    // never −32768.
    return qint16(std::lround(std::clamp(value, -1.0, 1.0) * 32767.0));
}

}  // namespace

QList<qint16> notice_samples()
{
    constexpr double kSeconds = 0.25;
    constexpr double kFrequency = 880;
    constexpr double kFadeIn = 0.01;
    constexpr double kFadeOut = 0.05;
    // The duration is cut down to whole samples. The tone is an 880 Hz sine at 0.6 amplitude.
    const int count = int(kSeconds * kSampleRate);
    QList<qint16> samples(count);
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / kSampleRate;
        const double left = double(count - 1 - i) / kSampleRate;
        // The envelope is the smallest of 1, a 10 ms linear rise and a 50 ms linear fall measured
        // to the last sample. For example, at t = 5 ms it is 0.5, and the final sample is exactly
        // 0.
        const double envelope = std::min({1.0, t / kFadeIn, left / kFadeOut});
        samples[i] = to_sample(0.6 * envelope * std::sin(2 * M_PI * kFrequency * t));
    }
    return samples;
}

QList<qint16> stop_samples()
{
    struct Tone {
        double frequency;
        double start;
        double length;
    };
    // Three descending tones; the last one rings to the end.
    constexpr Tone kTones[] = {{988, 0.0, 0.36}, {784, 0.40, 0.36}, {587, 0.80, 0.40}};
    constexpr double kSeconds = 1.2;
    constexpr double kAttack = 0.008;
    constexpr double kRelease = 0.03;
    const int count = int(kSeconds * kSampleRate);
    QList<qint16> samples(count);
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / kSampleRate;
        double value = 0;
        for (const Tone& tone : kTones) {
            const double local = t - tone.start;
            if (local < 0 || local >= tone.length)
                continue;
            // One sample is taken off so that `left` reaches 0 on the tone's last sample, ending
            // it at silence. max(0, …) keeps rounding from giving a negative envelope.
            const double left = tone.length - local - 1.0 / kSampleRate;
            // On top of the 8 ms attack and 30 ms release, exp(−2.2·local) makes each tone fade as
            // it rings; after 0.36 s it is down to about 45%.
            const double envelope = std::min({1.0, local / kAttack, std::max(0.0, left) / kRelease})
                                    * std::exp(-2.2 * local);
            const double phase = 2 * M_PI * tone.frequency * local;
            // The three harmonics have peak amplitudes 1, 0.3 and 0.12, summing to 1.42. Dividing
            // by that keeps one tone within ±1 before the 0.6 scaling.
            value += envelope
                     * (std::sin(phase) + 0.3 * std::sin(2 * phase) + 0.12 * std::sin(3 * phase))
                     / 1.42;
        }
        samples[i] = to_sample(0.6 * value);
    }
    return samples;
}

QByteArray wave_file(const QList<qint16>& samples)
{
    // Two bytes per mono 16-bit sample; for example, 1000 samples give 2000 data bytes and a
    // 2044-byte file.
    const quint32 data_bytes = quint32(samples.size()) * 2;
    QByteArray bytes;
    bytes.reserve(44 + qsizetype(data_bytes));
    // WAV fields are little-endian, so both writers emit the lowest byte first.
    const auto put32 = [&bytes](quint32 value) {
        for (int shift = 0; shift < 32; shift += 8)
            bytes.append(char((value >> shift) & 0xFF));
    };
    const auto put16 = [&bytes](quint16 value) {
        bytes.append(char(value & 0xFF));
        bytes.append(char(value >> 8));
    };
    bytes.append("RIFF");
    // The RIFF size counts everything after this field: the 44-byte header less 8, plus the data,
    // so 1000 samples give 2036.
    put32(36 + data_bytes);
    bytes.append("WAVE");
    bytes.append("fmt ");
    put32(16);                    // size of the format chunk
    put16(1);                     // PCM
    put16(1);                     // mono
    put32(kSampleRate);           // samples per second
    put32(kSampleRate * 2);       // bytes per second
    put16(2);                     // bytes per sample frame
    put16(16);                    // bits per sample
    bytes.append("data");
    put32(data_bytes);
    // Each sample's two's-complement bits are written through the unsigned cast, low byte first.
    for (const qint16 sample : samples)
        put16(quint16(sample));
    return bytes;
}

}  // namespace console::art
