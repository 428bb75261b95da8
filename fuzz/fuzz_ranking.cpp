// The ranking chart's geometry for any bar width, roster size, position,
// score and highest score: no undefined arithmetic, and the bars of sane
// inputs stand inside their canvases.
#include "console/ranking_geometry.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace console;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::int32_t v[6] = {};
    std::memcpy(v, data, std::min(size, sizeof v));
    const int width = v[0], count = v[1], position = v[2], score = v[3], highest = v[4], label = v[5];
    const RankingBar bar = ranking_bar(width, count, position, score, highest);
    (void)ranking_fonts(width, label);
    if (bar.monitor_bar.y2 != kMonitorBarBottom || bar.audience_bar.y2 != kAudienceBarBottom)
        std::abort();
    // A roster of sane size and a score between 0 and the highest: the bar
    // lies on the canvas, its top within the chart's height.
    const bool sane = width >= 0 && width <= 700 && count >= 1 && count <= 100000 && position >= 1
                      && position <= count && highest > 0 && score >= 0 && score <= highest;
    if (sane) {
        if (bar.monitor_bar.y1 < 0 || bar.monitor_bar.y1 > 410 || bar.audience_bar.y1 < 0
            || bar.audience_bar.y1 > 525)
            std::abort();
        if (bar.monitor_bar.x1 < 49 || bar.monitor_bar.x2 > 751 || bar.monitor_bar.x2 < bar.monitor_bar.x1)
            std::abort();
        if (bar.audience_bar.x1 < 63 || bar.audience_bar.x2 > 961)
            std::abort();
    }
    return 0;
}
