#pragma once
// Where the ranking chart puts each roster line: its bar on the two bar
// canvases (画板1 on the monitor, 800x413; 右画板1 on the audience half,
// 1024x529) and its texts on those and on the two label canvases (画板2,
// 右画板2). Pure arithmetic, no controls.
//
// The coordinates come from double-precision formulas computed in a fixed
// order and grouping and truncated toward zero at the end, so the integers
// are those of that computation (an edge that is whole in exact arithmetic
// may come out one pixel less). The audience side has its own constants
// (64, 896, 525, 529), not the monitor's times 1.28.

#include <QPoint>

namespace console {

// The lower edges the bars stand on: the heights of 画板1 and 右画板1.
inline constexpr int kMonitorBarBottom = 413;
inline constexpr int kAudienceBarBottom = 529;

// A rectangle as the canvas takes it: from the corner (x1, y1) to (x2, y2).
struct ChartRectangle {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    friend bool operator==(const ChartRectangle&, const ChartRectangle&) = default;
};

// Everything one roster line puts on the four canvases; each text is placed
// by its top-left corner.
struct RankingBar {
    ChartRectangle monitor_bar;   // on 画板1
    ChartRectangle audience_bar;  // on 右画板1
    QPoint monitor_score;         // the score, on 画板1 (the bar's top-left corner)
    QPoint audience_score;        // the score, on 右画板1
    QPoint monitor_number;        // number + "号", on 画板2
    QPoint monitor_name;          // the name, on 画板2
    QPoint audience_number;       // on 右画板2
    QPoint audience_name;         // on 右画板2
};

// The line at roster position `position` (1 to line_count) with score
// `score`, beside the highest score `highest`, with bars `bar_width` wide on
// the monitor:
//
//   gap  = (700 - W*n) / (n - 1)          gap' = (896 - (W*n)*1.28) / (n - 1)
//   step = W + gap                         step' = W*1.28 + gap'
//   x1   = step*(j-1) + 50                 x1' = step'*(j-1) + 64
//   x2   = (step*(j-1) + W) + 50           x2' = (step'*(j-1) + W*1.28) + 64
//   y1   = 410 - (s*410) / M               y1' = 525 - (s*525) / M
//
// Bars go from (x1, y1) to (x2, 413) and (x1', y1') to (x2', 529); the number
// and name stand at rows 20 and 50 on 画板2, 26 and 64 on 右画板2.
//
// Where the formulas divide by zero: a roster of one line puts its bar at
// the left start (50, 64) with the bar width (W, W*1.28); a highest score of
// 0 or below draws every bar as a score of 0 (410, 525). Every coordinate is
// an int: a result beyond the int range is held at its nearest end.
RankingBar ranking_bar(int bar_width, int line_count, int position, int score, int highest);

// The fonts of the chart: the score T(W / 2.4) on 画板1 and
// T((W*1.28) / 2.4) on 右画板1; the number and name L on 画板2 and
// T(L*1.28) on 右画板2.
struct RankingFonts {
    int monitor_score = 0;
    int audience_score = 0;
    int monitor_label = 0;
    int audience_label = 0;
};
RankingFonts ranking_fonts(int bar_width, int label_font_size);

}  // namespace console
