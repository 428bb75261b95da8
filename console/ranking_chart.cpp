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

// One drawing call of the chart on a canvas: a bar, or a text with its
// top-left corner at a point.
struct ChartItem {
    bool bar = false;
    ChartRectangle rectangle;
    QPoint at;
    Text text;
};

// What the chart draws on one canvas, in order, and the key of that drawing.
struct CanvasChart {
    Canvas* canvas = nullptr;
    bool bars = false;  // the bar paint is set (画板1, 右画板1)
    int font_size = 0;
    QList<ChartItem> items;
    QByteArray key;  // everything that decides the drawing
};

void append_number(QByteArray& key, qint64 value)
{
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void make_key(CanvasChart& chart)
{
    QByteArray& key = chart.key;
    const Canvas* canvas = chart.canvas;
    key.reserve(chart.items.size() * 40 + 64);
    for (const qint64 n : {qint64(canvas->width()), qint64(canvas->height()),
                           qint64(canvas->background_colour()), qint64(chart.bars), qint64(kBarColour),
                           qint64(chart.font_size), qint64(kTextColour)})
        append_number(key, n);
    key += chart_face().toUtf8();
    for (const ChartItem& item : chart.items) {
        if (item.bar) {
            const ChartRectangle& r = item.rectangle;
            for (const int n : {-1, r.x1, r.y1, r.x2, r.y2})
                append_number(key, n);
        } else {
            for (const qint64 n : {qint64(item.at.x()), qint64(item.at.y()), item.text.size()})
                append_number(key, n);
            key += item.text;
        }
    }
}

// The chart of the roster as last read, with the bar width and the label
// font size as last loaded: the drawing of each of the four canvases.
std::array<CanvasChart, 4> make_chart_drawings()
{
    Controls& c = ui();
    const RankingFonts fonts = ranking_fonts(state.bar_width, state.bar_label_font_size);
    std::array<CanvasChart, 4> charts{{{c.画板1, true, fonts.monitor_score, {}, {}},
                                       {c.右画板1, true, fonts.audience_score, {}, {}},
                                       {c.画板2, false, fonts.monitor_label, {}, {}},
                                       {c.右画板2, false, fonts.audience_label, {}, {}}}};
    CanvasChart& bars = charts[0];
    CanvasChart& right_bars = charts[1];
    CanvasChart& labels = charts[2];
    CanvasChart& right_labels = charts[3];

    const int count = state.player_count;
    QList<Fields> lines;
    lines.reserve(count);
    QList<int> scores;
    scores.reserve(count);
    for (int j = 1; j <= count; ++j) {
        lines.append(split_fields(state.player_lines[j - 1]));
        scores.append(text_to_integer(field(lines.last(), PlayerRecord::score)));
    }
    const int highest = scores.isEmpty() ? 0 : *std::max_element(scores.cbegin(), scores.cend());

    for (CanvasChart& chart : charts)
        chart.items.reserve(2 * count);
    for (int j = 1; j <= count; ++j) {
        const Fields& fields = lines[j - 1];
        const Text& score = field(fields, PlayerRecord::score);
        const Text number = field(fields, PlayerRecord::number) + number_suffix();
        const Text& name = field(fields, PlayerRecord::name);
        const RankingBar bar = ranking_bar(state.bar_width, count, j, scores[j - 1], highest);
        bars.items << ChartItem{true, bar.monitor_bar, {}, {}}
                   << ChartItem{false, {}, bar.monitor_score, score};
        right_bars.items << ChartItem{true, bar.audience_bar, {}, {}}
                         << ChartItem{false, {}, bar.audience_score, score};
        labels.items << ChartItem{false, {}, bar.monitor_number, number}
                     << ChartItem{false, {}, bar.monitor_name, name};
        right_labels.items << ChartItem{false, {}, bar.audience_number, number}
                           << ChartItem{false, {}, bar.audience_name, name};
    }
    for (CanvasChart& chart : charts)
        make_key(chart);
    return charts;
}

// What decides the chart's drawings besides the roster: the bar width, the
// label font size and each canvas's size and background.
QList<qint64> chart_settings()
{
    Controls& c = ui();
    QList<qint64> settings{state.bar_width, state.bar_label_font_size, state.player_count};
    for (const Canvas* canvas : {c.画板1, c.右画板1, c.画板2, c.右画板2})
        settings << canvas->width() << canvas->height() << canvas->background_colour();
    return settings;
}

// The chart's drawings as last made, and what they were made of.
struct MadeChart {
    QPointer<Canvas> canvas;  // the window's first canvas
    TextLines player_lines;
    QList<qint64> settings;
    std::array<CanvasChart, 4> drawings;
};
MadeChart made_chart;

// make_chart_drawings(), made again only when the roster or what else
// decides the chart has changed since it was last made.
std::array<CanvasChart, 4> chart_drawings()
{
    Canvas* const first = ui().画板1;
    QList<qint64> settings = chart_settings();
    if (made_chart.canvas != first || made_chart.player_lines != state.player_lines
        || made_chart.settings != settings)
        made_chart = {first, state.player_lines, std::move(settings), make_chart_drawings()};
    return made_chart.drawings;
}

// The drawing settings the chart gives a canvas; each canvas ends with them.
void set_chart_settings(const CanvasChart& chart)
{
    if (chart.bars)
        set_bar_paint(chart.canvas);
    set_text_font(chart.canvas, chart.font_size);
}

void draw_items(const CanvasChart& chart)
{
    Canvas* canvas = chart.canvas;
    for (const ChartItem& item : chart.items) {
        if (item.bar)
            canvas->fill_rectangle(item.rectangle.x1, item.rectangle.y1, item.rectangle.x2,
                                   item.rectangle.y2);
        else
            canvas->draw_text(item.at.x(), item.at.y(), item.text);
    }
}

// Empties a canvas and draws its part of the chart, unless it has exactly
// that drawing ahead or shows it already. A drawing ahead of anything else
// is dropped.
void show_chart(const CanvasChart& chart)
{
    set_chart_settings(chart);
    if (chart.canvas->take_drawn_ahead(chart.key) || chart.canvas->shows_drawing(chart.key))
        return;
    chart.canvas->clear_to_background();
    draw_items(chart);
    chart.canvas->remember_drawing(chart.key);
}

// How long the console waits for the operator before it draws the chart
// ahead: never before the window's first frame, nor in the way of what the
// operator does next.
constexpr int kAheadDelayMs = 100;

// The window whose chart has a drawing ahead scheduled (by its first canvas).
QPointer<Canvas> ahead_scheduled;

}  // namespace

void show_ranking_chart()
{
    Controls& c = ui();
    // The background pictures are made on workers while the chart is drawn.
    c.图片框排名界面->make_picture_ahead();
    c.右图片框排名界面->make_picture_ahead();
    c.图片框排名界面->raise();
    c.右图片框排名界面->raise();
    set_question_controls_locked(1);
    set_player_list_locked(1);

    // Every press shows the roster as it is now, nothing of an earlier one:
    // each canvas is emptied and drawn on anew. A canvas that shows exactly
    // what it would get keeps it, and one that has exactly that drawing made
    // ahead takes it; a drawing ahead of anything else is never shown.
    for (const CanvasChart& chart : chart_drawings())
        show_chart(chart);
}

void draw_ranking_chart_ahead()
{
    // A while after the handler at work is done; the drawing itself is
    // spread over the turns of the event loop that follow.
    Canvas* first = ui().画板1;
    if (ahead_scheduled == first)
        return;
    ahead_scheduled = first;
    QTimer::singleShot(kAheadDelayMs, first, [] {
        ahead_scheduled = nullptr;
        for (const CanvasChart& chart : chart_drawings()) {
            if (chart.canvas->drawing_ahead(chart.key))
                continue;
            // One made for an earlier roster or setting is of no more use.
            chart.canvas->drop_drawing_ahead();
            if (chart.canvas->shows_drawing(chart.key))
                continue;
            chart.canvas->begin_drawing_ahead(chart.key);
            set_chart_settings(chart);
            draw_items(chart);
            chart.canvas->end_drawing_ahead();
        }
    });
}

}  // namespace console
