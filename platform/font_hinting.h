#pragma once

#include <QFont>

namespace platform {

// From this character height up, texts are drawn with their glyphs' own
// outlines instead of outlines fitted to the pixel grid. At these heights the
// fitting moves an edge by a fraction of a pixel, which no viewer can tell,
// while it is most of the cost of a glyph's first drawing: the cover and
// every screen of the audience half draw such texts on their first showing.
// Under the slight fitting that most systems' font settings ask for (this
// one's too), advances, line breaks and line heights are the same either
// way: that fitting is vertical only and the advances are the face's own in
// both. Under full fitting, advances are rounded to whole pixels, and an
// unfitted large text may be a few pixels narrower or wider. Smaller texts
// keep the fitting the system's font settings ask for.
inline constexpr int kUnfittedFromPixels = 20;

// Takes the font's pixel size as set; a font without one is left as it is.
inline void set_glyph_fitting(QFont& font)
{
    if (font.pixelSize() >= kUnfittedFromPixels)
        font.setHintingPreference(QFont::PreferNoHinting);
}

}  // namespace platform
