#pragma once
// Outlines of texts drawn large. From kOutlinedFromPixels up, the toolkit
// fills glyphs as outlines, which it takes from the font face anew at every
// drawing. That face is shared by all drawing in a thread, and the outline
// it gives is shifted by a fraction of a pixel that depends on where in a
// pixel the last small glyph drawn in the same face fell: the same large
// text comes out with other edge pixels depending on what was drawn before
// it. Outlines made on a thread of their own, which draws no glyph, are
// always the same; filled on a picture, they always give the same pixels.

#include <QFont>
#include <QList>
#include <QPainterPath>
#include <QRectF>
#include <QString>

namespace platform {

// The character height from which the toolkit fills glyphs as outlines.
inline constexpr int kOutlinedFromPixels = 65;

// A text in a font (its face, character height in pixels, weight, slant
// and glyph fitting), laid out in a box of a size as QPainter::drawText
// lays it out in a rectangle with the flags given (alignment, word wrap):
// a line feed starts a new line and a carriage return stands for a blank,
// and lines are not laid out below the box.
struct OutlinedText {
    QString face;
    int pixels = 0;
    bool bold = false;
    bool italic = false;
    QFont::HintingPreference hinting = QFont::PreferDefaultHinting;
    QString text;
    QSizeF box;
    int flags = Qt::AlignLeft | Qt::AlignTop;

    // A text in the face, height, weight, slant and fitting of a font.
    static OutlinedText in_font(const QFont& font, const QString& text, const QSizeF& box, int flags);
    bool operator==(const OutlinedText&) const = default;
};

// The outline of a text, with the box's top-left corner at (0, 0).
struct TextOutline {
    // Each glyph's outline with its origin at (0, 0), where it is placed,
    // and the rectangle it lies in there.
    QList<QPainterPath> glyphs;
    QList<QPointF> places;
    QList<QRectF> bounds;
    // Whether the lines reach out of the box, where they are cut off.
    bool beyond_box = false;

    // The glyphs that reach into an area, at their places, filled as one:
    // within the area, what all of them filled as one would fill.
    QPainterPath within(const QRectF& area) const;
    // Every glyph at its place, filled as one.
    QPainterPath whole() const;
};

// The outline of each text, in order. Waits for the thread that makes them.
QList<TextOutline> text_outlines(const QList<OutlinedText>& texts);

}  // namespace platform
