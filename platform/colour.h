#pragma once
// Colours as the contest console writes them: 0x00BBGGRR values
// (255 is red, 0xFFFFFF white).

#include <QColor>

namespace platform {

inline QColor colour_from_bgr(int bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

inline int bgr_from_colour(const QColor& colour)
{
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

inline constexpr int bgr(int red, int green, int blue)
{
    return red | (green << 8) | (blue << 16);
}

}  // namespace platform
