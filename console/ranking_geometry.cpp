#include "ranking_geometry.h"

#include "display_pair.h"

#include <climits>
#include <cmath>

// The formulas below are evaluated exactly as written: this file is built
// without contraction of a product and a sum into one fused operation, which
// would round differently and move edges by a pixel.

namespace console {

namespace {

// T(x): toward zero, held inside the int range; not-a-number gives 0.
int truncate(double x)
{
    if (std::isnan(x))
        return 0;
    const double t = std::trunc(x);
    if (t >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (t <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(t);
}

}  // namespace

RankingBar ranking_bar(int bar_width, int line_count, int position, int score, int highest)
{
    const double W = bar_width;
    const double n = line_count;
    const double j = position;
    const double s = score;
    const double M = highest;

    // Left offsets step*(j-1) of the line's bar; a single line has no step.
    double offset = 0.0;
    double offset_right = 0.0;
    if (line_count > 1) {
        const double gap = (700.0 - W * n) / (n - 1.0);
        const double step = W + gap;
        offset = step * (j - 1.0);
        const double gap_right = (896.0 - (W * n) * 1.28) / (n - 1.0);
        const double step_right = W * 1.28 + gap_right;
        offset_right = step_right * (j - 1.0);
    }
    const double x1 = offset + 50.0;
    const double x2 = (offset + W) + 50.0;
    const double x1_right = offset_right + 64.0;
    const double x2_right = (offset_right + W * 1.28) + 64.0;

    // A highest score of 0 or below gives no scale: every bar as a score of 0.
    const double y1 = highest > 0 ? 410.0 - (s * 410.0) / M : 410.0;
    const double y1_right = highest > 0 ? 525.0 - (s * 525.0) / M : 525.0;

    RankingBar bar;
    const int left = truncate(x1);
    const int top = truncate(y1);
    const int left_right = truncate(x1_right);
    const int top_right = truncate(y1_right);
    bar.monitor_bar = {left, top, truncate(x2), kMonitorBarBottom};
    bar.audience_bar = {left_right, top_right, truncate(x2_right), kAudienceBarBottom};
    bar.monitor_score = {left, top};
    bar.audience_score = {left_right, top_right};
    bar.monitor_number = {left, 20};
    bar.monitor_name = {left, 50};
    bar.audience_number = {left_right, 26};
    bar.audience_name = {left_right, 64};
    return bar;
}

RankingFonts ranking_fonts(int bar_width, int label_font_size)
{
    const double W = bar_width;
    RankingFonts fonts;
    fonts.monitor_score = truncate(W / 2.4);
    fonts.audience_score = truncate((W * 1.28) / 2.4);
    fonts.monitor_label = label_font_size;
    fonts.audience_label = right_copy_font_size(label_font_size);
    return fonts;
}

}  // namespace console
