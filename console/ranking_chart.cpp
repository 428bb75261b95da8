#include "ranking_chart.h"

#include "contest_state.h"
#include "control_locks.h"
#include "controls.h"
#include "ranking_geometry.h"
#include "platform/colour.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <array>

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

// The numbers and names under the bars of one half: a text at each place,
// in roster order, number before name.
struct LabelText {
    QPoint at;
    Text text;
};

struct Labels {
    Canvas* canvas = nullptr;
    int font_size = 0;
    QList<LabelText> texts;
    QByteArray key;  // everything that decides the drawing
};

void append_number(QByteArray& key, qint64 value)
{
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// The label canvases' drawings for the roster as last read, the bar width
// and the label font size.
std::array<Labels, 2> chart_labels()
{
    Controls& c = ui();
    const RankingFonts fonts = ranking_fonts(state.bar_width, state.bar_label_font_size);
    std::array<Labels, 2> labels{{{c.画板2, fonts.monitor_label, {}, {}},
                                  {c.右画板2, fonts.audience_label, {}, {}}}};
    const int count = state.player_count;
    for (Labels& l : labels)
        l.texts.reserve(2 * count);
    for (int j = 1; j <= count; ++j) {
        const Fields fields = split_fields(state.player_lines[j - 1]);
        const Text number = field(fields, PlayerRecord::number) + number_suffix();
        const Text name = field(fields, PlayerRecord::name);
        // Where the texts stand does not depend on the scores.
        const RankingBar bar = ranking_bar(state.bar_width, count, j, 0, 1);
        labels[0].texts << LabelText{bar.monitor_number, number} << LabelText{bar.monitor_name, name};
        labels[1].texts << LabelText{bar.audience_number, number} << LabelText{bar.audience_name, name};
    }
    for (Labels& l : labels) {
        QByteArray& key = l.key;
        append_number(key, l.canvas->width());
        append_number(key, l.canvas->height());
        append_number(key, l.canvas->background_colour());
        append_number(key, l.font_size);
        append_number(key, kTextColour);
        key += chart_face().toUtf8();
        for (const LabelText& t : l.texts) {
            append_number(key, t.at.x());
            append_number(key, t.at.y());
            append_number(key, t.text.size());
            key += t.text;
        }
    }
    return labels;
}

void draw_labels(const Labels& l)
{
    set_text_font(l.canvas, l.font_size);
    for (const LabelText& t : l.texts)
        l.canvas->draw_text(t.at.x(), t.at.y(), t.text);
}

// Empties a label canvas and draws its numbers and names, unless it shows
// exactly that drawing already or has it drawn ahead.
void show_labels(const Labels& l)
{
    set_text_font(l.canvas, l.font_size);
    if (l.canvas->shows_drawing(l.key) || l.canvas->take_drawn_ahead(l.key))
        return;
    l.canvas->clear_to_background();
    draw_labels(l);
    l.canvas->remember_drawing(l.key);
}

// The label canvas whose window has a drawing ahead scheduled.
QPointer<Canvas> labels_ahead_scheduled;

}  // namespace

void show_ranking_chart()
{
    Controls& c = ui();
    c.图片框排名界面->raise();
    c.右图片框排名界面->raise();
    set_question_controls_locked(1);
    set_player_list_locked(1);

    // The chart shows the roster as it is now, nothing of an earlier press.
    for (Canvas* canvas : {c.画板1, c.右画板1})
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

    // The bars and scores, in roster order.
    const RankingFonts fonts = ranking_fonts(state.bar_width, state.bar_label_font_size);
    set_text_font(c.画板1, fonts.monitor_score);
    set_text_font(c.右画板1, fonts.audience_score);
    for (int j = 1; j <= count; ++j) {
        const Fields fields = split_fields(state.player_lines[j - 1]);
        const Text score_text = field(fields, PlayerRecord::score);
        const RankingBar bar = ranking_bar(state.bar_width, count, j, scores[j - 1], highest);
        draw_bar(c.画板1, bar.monitor_bar);
        draw_bar(c.右画板1, bar.audience_bar);
        c.画板1->draw_text(bar.monitor_score.x(), bar.monitor_score.y(), score_text);
        c.右画板1->draw_text(bar.audience_score.x(), bar.audience_score.y(), score_text);
    }

    // The numbers and names. They change far less often than the scores: a
    // label canvas that shows them already keeps its drawing, and one drawn
    // ahead since the roster was read is taken as it is.
    for (const Labels& l : chart_labels())
        show_labels(l);
}

void draw_ranking_labels_ahead()
{
    // Once the handler at work is done; the drawing itself is spread over
    // the turns of the event loop that follow.
    Canvas* canvas = ui().画板2;
    if (labels_ahead_scheduled == canvas)
        return;
    labels_ahead_scheduled = canvas;
    QTimer::singleShot(0, canvas, [] {
        labels_ahead_scheduled = nullptr;
        for (const Labels& l : chart_labels()) {
            if (l.canvas->shows_drawing(l.key) || l.canvas->drawing_ahead(l.key))
                continue;
            l.canvas->begin_drawing_ahead(l.key);
            draw_labels(l);
            l.canvas->end_drawing_ahead();
        }
    });
}

}  // namespace console
