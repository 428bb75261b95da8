/*
 * Derives the audience copy's name and font size from the monitor copy's.
 */
#include "display_pair.h"

#include <climits>
#include <cmath>

namespace console {

QString right_copy_name(QStringView left_name)
{
    return QStringLiteral("右") + left_name.toString();
}

int right_copy_font_size(int n)
{
    // For example, n = 20 gives trunc(25.6) = 25, and n = -20 gives -25; the clamps keep an
    // out-of-range product from reaching the cast.
    const double size = std::trunc(n * 1.28);
    if (size >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (size <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(size);
}

}  // namespace console
