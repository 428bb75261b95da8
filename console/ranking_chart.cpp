#include "ranking_chart.h"

#include "contest_state.h"
#include "control_locks.h"
#include "controls.h"
#include "ranking_geometry.h"
#include "platform/colour.h"

#include <algorithm>

namespace console {

namespace {

constexpr int kBarColour = platform::bgr(255, 51, 0);
constexpr int kTextColour = platform::bgr(255, 255, 255);
const QString& chart_face()
{
    static const QString face = QStringLiteral("微软雅黑");
    return face;
}

// "号" after a player's number.
const Text& number_suffix()
{
    static const Text suffix = platform::gbk(u"号");
    return suffix;
}

void set_bar_paint(Canvas* canvas)
{
    canvas->set_pen(Canvas::SolidPen, 0, kBarColour);
    canvas->set_brush(Canvas::SolidBrush, kBarColour);
}

void set_text_font(Canvas* canvas, int size)
{
    canvas->set_font_face(chart_face());
    canvas->set_font_bold(true);
    canvas->set_font_size(size);
    canvas->set_text_colour(kTextColour);
}

void draw_bar(Canvas* canvas, const ChartRectangle& r)
{
    canvas->fill_rectangle(r.x1, r.y1, r.x2, r.y2);
}

}  // namespace

void show_ranking_chart()
{
    Controls& c = ui();
    c.图片框排名界面->raise();
    c.右图片框排名界面->raise();
    set_question_controls_locked(1);
    set_player_list_locked(1);

    // The chart shows the roster as it is now, nothing of an earlier press.
    for (Canvas* canvas : {c.画板1, c.右画板1, c.画板2, c.右画板2})
        canvas->clear_to_background();

    set_bar_paint(c.画板1);
    set_bar_paint(c.右画板1);

    const int count = state.player_count;
    QList<int> scores;
    scores.reserve(count);
    for (int j = 1; j <= count; ++j) {
        const Fields fields = split_fields(state.player_lines[j - 1]);
        scores.append(text_to_integer(field(fields, PlayerRecord::score)));
    }
    const int highest = scores.isEmpty() ? 0 : *std::max_element(scores.cbegin(), scores.cend());

    const RankingFonts fonts = ranking_fonts(state.bar_width, state.bar_label_font_size);
    for (int j = 1; j <= count; ++j) {
        set_text_font(c.画板1, fonts.monitor_score);
        set_text_font(c.右画板1, fonts.audience_score);
        const Fields fields = split_fields(state.player_lines[j - 1]);
        const Text score_text = field(fields, PlayerRecord::score);
        const RankingBar bar = ranking_bar(state.bar_width, count, j, scores[j - 1], highest);
        draw_bar(c.画板1, bar.monitor_bar);
        draw_bar(c.右画板1, bar.audience_bar);
        c.画板1->draw_text(bar.monitor_score.x(), bar.monitor_score.y(), score_text);
        c.右画板1->draw_text(bar.audience_score.x(), bar.audience_score.y(), score_text);
        set_text_font(c.画板2, fonts.monitor_label);
        set_text_font(c.右画板2, fonts.audience_label);
        const Text number = field(fields, PlayerRecord::number) + number_suffix();
        const Text name = field(fields, PlayerRecord::name);
        c.画板2->draw_text(bar.monitor_number.x(), bar.monitor_number.y(), number);
        c.画板2->draw_text(bar.monitor_name.x(), bar.monitor_name.y(), name);
        c.右画板2->draw_text(bar.audience_number.x(), bar.audience_number.y(), number);
        c.右画板2->draw_text(bar.audience_name.x(), bar.audience_name.y(), name);
    }
}

}  // namespace console
