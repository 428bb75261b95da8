#pragma once
// Outlines of texts drawn large. From kOutlinedFromPixels up, the toolkit
// fills glyphs as outlines, which it takes from the font face anew at every
// drawing. That face is shared by all drawing in a thread, and the outline
// it gives is shifted by a fraction of a pixel that depends on where in a
// pixel the last small glyph drawn in the same face fell: the same large
// text comes out with other edge pixels depending on what was drawn before
// it. Outlines made on a thread of their own, which draws no glyph, are
// always the same; filled on a picture, they always give the same pixels.

#include <QList>
#include <QRectF>
#include <QPainterPath>
#include <QString>

namespace platform {

// The character height from which the toolkit fills glyphs as outlines.
inline constexpr int kOutlinedFromPixels = 65;

// A text in the font of a face, a character height in pixels and a weight.
struct OutlinedText {
    QString face;
    int pixels = 0;
    bool bold = false;
    QString text;
};

// The outline of a text laid out with the top-left corner of its first line
// at (0, 0): its lines end at each line feed, and a carriage return stands
// for a blank, as QPainter::drawText takes them; each line lies a whole
// number of pixels below the one before, by the font's line spacing.
struct TextOutline {
    // Each glyph's outline with its origin at (0, 0), where it is placed,
    // and the rectangle it lies in there.
    QList<QPainterPath> glyphs;
    QList<QPointF> places;
    QList<QRectF> bounds;

    // The glyphs that reach into an area, at their places, filled as one:
    // within the area, what all of them filled as one would fill.
    QPainterPath within(const QRectF& area) const;
    // Every glyph at its place, filled as one.
    QPainterPath whole() const;
};

// The outline of each text, in order. Waits for the thread that makes them.
QList<TextOutline> text_outlines(const QList<OutlinedText>& texts);

}  // namespace platform
