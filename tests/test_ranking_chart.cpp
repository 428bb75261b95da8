// The ranking chart (按钮9): the bars, scores, numbers and names on the four
// canvases, checked against the coordinates the chart must produce; the
// geometry itself over a table of cases; and what a press raises, locks and
// leaves behind.

#include "contest_fixture.h"
#include "panel_fixture.h"

#include "console/contest_state.h"
#include "console/player_list.h"
#include "console/ranking_geometry.h"
#include "console/startup.h"
#include "platform/canvas.h"
#include "platform/colour.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <climits>

using console::ChartRectangle;
using console::RankingBar;
using platform::bgr;
using platform::Canvas;
using testing::find;
using testing::gbk;
using testing::u;

Q_DECLARE_METATYPE(ChartRectangle)

namespace console {
// How a rectangle reads in a failure message.
char* toString(const ChartRectangle& r)
{
    return QTest::toString(QStringLiteral("(%1, %2) to (%3, %4)").arg(r.x1).arg(r.y1).arg(r.x2).arg(r.y2));
}
}  // namespace console

namespace {

const QString kRoster = QStringLiteral("\\data\\选手.txt");

const QColor kBar(255, 51, 0);
const QColor kBeige(243, 242, 214);
const QColor kGreen(51, 179, 2);

// One bar as the chart must draw it: (x1, y1) to (x2, 413) on 画板1 and
// (rx1, ry1) to (rx2, 529) on 右画板1.
struct Bar {
    int x1, y1, x2;
    int rx1, ry1, rx2;
};
using Bars = QList<Bar>;

QString player_name(int j)
{
    return u("第") + QString::number(j) + u("队");
}

// A roster line for position j with the score text given.
QString roster_line(int j, const QString& score)
{
    return QStringLiteral("%1#%2#第%1车间#%1.jpg#%3").arg(j).arg(player_name(j), score);
}

QStringList roster(const QList<int>& scores)
{
    QStringList lines;
    for (int j = 1; j <= scores.size(); ++j)
        lines << roster_line(j, QString::number(scores[j - 1]));
    return lines;
}

// A contest folder whose roster holds the lines given, with the bar width
// and the label font size given.
void prepare(testing::ContestFolder& folder, const QStringList& lines, int width, int label)
{
    folder.write_lines(kRoster, lines);
    folder.set_settings({{u("柱宽"), QString::number(width)}, {u("柱下字号"), QString::number(label)}});
}

Canvas* canvas(QWidget* w, const char* name)
{
    return find<Canvas>(w, u(name));
}

// What each of the four canvases must show for the bars given: drawn, in the
// chart's order, on fresh canvases of the same size.
struct ExpectedChart {
    Canvas bars{};
    Canvas right_bars{};
    Canvas labels{};
    Canvas right_labels{};
};

void set_font(Canvas& c, int size)
{
    c.set_font_face(u("微软雅黑"));
    c.set_font_bold(true);
    c.set_font_size(size);
    c.set_text_colour(bgr(255, 255, 255));
}

void draw_expected(ExpectedChart& e, const QStringList& lines, const Bars& bars, int width, int label)
{
    e.bars.resize(800, 413);
    e.right_bars.resize(1024, 529);
    e.labels.resize(800, 175);
    e.right_labels.resize(1024, 175);
    e.bars.set_background_colour(bgr(243, 242, 214));
    e.right_bars.set_background_colour(bgr(243, 242, 214));
    e.labels.set_background_colour(bgr(51, 179, 2));
    e.right_labels.set_background_colour(bgr(51, 179, 2));
    for (Canvas* c : {&e.bars, &e.right_bars}) {
        c->set_pen(Canvas::SolidPen, 0, bgr(255, 51, 0));
        c->set_brush(Canvas::SolidBrush, bgr(255, 51, 0));
    }
    set_font(e.bars, int(width / 2.4));
    set_font(e.right_bars, int(width * 1.28 / 2.4));
    set_font(e.labels, label);
    set_font(e.right_labels, int(label * 1.28));
    for (int i = 0; i < bars.size(); ++i) {
        const QStringList fields = lines[i].split(QLatin1Char('#'));
        const Bar& b = bars[i];
        e.bars.fill_rectangle(b.x1, b.y1, b.x2, 413);
        e.bars.draw_text(b.x1, b.y1, gbk(fields[4]));
        e.right_bars.fill_rectangle(b.rx1, b.ry1, b.rx2, 529);
        e.right_bars.draw_text(b.rx1, b.ry1, gbk(fields[4]));
        e.labels.draw_text(b.x1, 20, gbk(fields[0] + u("号")));
        e.labels.draw_text(b.x1, 50, gbk(fields[1]));
        e.right_labels.draw_text(b.rx1, 26, gbk(fields[0] + u("号")));
        e.right_labels.draw_text(b.rx1, 64, gbk(fields[1]));
    }
}

// The first pixel where two drawings differ, for the failure message.
QString first_difference(const QImage& actual, const QImage& expected)
{
    if (actual.size() != expected.size())
        return QStringLiteral("sizes differ");
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return QStringLiteral("first difference at (%1, %2)").arg(x).arg(y);
    return QString();
}

#define COMPARE_DRAWING(actual, expected)                                            \
    do {                                                                             \
        const QString difference = first_difference((actual), (expected));          \
        QVERIFY2(difference.isEmpty(), qPrintable(difference));                      \
    } while (false)

void compare_chart(QWidget* w, const QStringList& lines, const Bars& bars, int width, int label)
{
    ExpectedChart e;
    draw_expected(e, lines, bars, width, label);
    COMPARE_DRAWING(canvas(w, "画板1")->drawing(), e.bars.drawing());
    COMPARE_DRAWING(canvas(w, "右画板1")->drawing(), e.right_bars.drawing());
    COMPARE_DRAWING(canvas(w, "画板2")->drawing(), e.labels.drawing());
    COMPARE_DRAWING(canvas(w, "右画板2")->drawing(), e.right_labels.drawing());
}

// The runs of bar colour along a row, as [start, end) pairs.
QList<QPair<int, int>> bar_runs(const QImage& image, int row)
{
    QList<QPair<int, int>> runs;
    int x = 0;
    while (x < image.width()) {
        if (image.pixelColor(x, row) != kBar) {
            ++x;
            continue;
        }
        const int start = x;
        while (x < image.width() && image.pixelColor(x, row) == kBar)
            ++x;
        runs.append({start, x});
    }
    return runs;
}

// The topmost row of the bar colour in a column, run unbroken up from the
// bottom; the height when the bottom pixel is not of the bar.
int bar_top(const QImage& image, int column)
{
    int y = image.height();
    while (y > 0 && image.pixelColor(column, y - 1) == kBar)
        --y;
    return y;
}

bool has_light_pixel(const QImage& image, const QRect& area)
{
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (image.pixelColor(x, y).lightness() > 230)
                return true;
    return false;
}

bool enabled(QWidget* w, const QString& name)
{
    return find<QWidget>(w, name)->isEnabled();
}


// ---- a press compared with the same press on a freshly started console ----

// What a press of "双击排名" leaves on the four canvases.
struct ChartDrawings {
    QImage bars, right_bars, labels, right_labels;
};

ChartDrawings press_chart(QWidget* w)
{
    testing::click(w, u("按钮9"));
    return {canvas(w, "画板1")->drawing().copy(), canvas(w, "右画板1")->drawing().copy(),
            canvas(w, "画板2")->drawing().copy(), canvas(w, "右画板2")->drawing().copy()};
}

// Where two drawings of a canvas differ: how many pixels, and the first.
QString difference(const char* name, const QImage& actual, const QImage& expected)
{
    if (actual.size() != expected.size())
        return QStringLiteral("%1: sizes differ").arg(u(name));
    qint64 count = 0;
    QPoint first;
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y) && count++ == 0)
                first = QPoint(x, y);
    if (count == 0)
        return QString();
    return QStringLiteral("%1: %2 pixels differ, the first at (%3, %4)")
        .arg(u(name))
        .arg(count)
        .arg(first.x())
        .arg(first.y());
}

// The differences between the canvases of two presses, or nothing.
QString differences(const ChartDrawings& actual, const ChartDrawings& expected)
{
    QStringList found;
    for (const QString& d : {difference("画板1", actual.bars, expected.bars),
                             difference("右画板1", actual.right_bars, expected.right_bars),
                             difference("画板2", actual.labels, expected.labels),
                             difference("右画板2", actual.right_labels, expected.right_labels)})
        if (!d.isEmpty())
            found << d;
    return found.join(QStringLiteral("; "));
}

// The console waits for the operator: every timer it has set for the next
// half second runs, and so does the work those timers leave for the turns
// of the event loop after them.
void idle(int ms = 300)
{
    QTest::qWait(ms);
    for (int i = 0; i < 100; ++i)
        QCoreApplication::processEvents();
}

// The roster as another program rewrites it: a line fewer, other scores.
const QStringList kRewrittenRoster = {u("1#先锋队#第一车间#01.jpg#90"), u("2#雄鹰队#第二车间#02.jpg#140"),
                                      u("3#启航队#质检部#03.jpg#35"), u("4#奋进队#设备部#04.jpg#120"),
                                      u("5#超越队#安全环保部#05.jpg#75"), u("6#新锐队#后勤部#06.jpg#100")};

// Runs one step of an operator sequence on a console with its settings panel:
// a wait ("idle", "wait N" ms), a button by its caption, "pick N" (the
// player list's item N), "rewrite roster" (another program rewrites the
// roster file), "type N" (the score box's text) or "save width N" (the
// panel's basic settings saved with the bar width N).
void run_step(testing::PanelConsole& t, const QString& step)
{
    static const QHash<QString, QString> buttons{
        {u("双击排名"), u("按钮9")},   {u("选手一览"), u("按钮4")}, {u("轮览得分"), u("按钮8")},
        {u("答题界面"), u("按钮5")},   {u("加分"), u("按钮14")},    {u("确认分数"), u("按钮15")},
        {u("手动改分"), u("按钮13")}, {u("比赛封面"), u("按钮比赛封面")}};
    QWidget* w = t.window();
    if (step == u("idle")) {
        idle();
    } else if (step.startsWith(u("wait "))) {
        QTest::qWait(step.mid(5).toInt());
    } else if (buttons.contains(step)) {
        testing::click(w, buttons.value(step));
    } else if (step.startsWith(u("pick "))) {
        testing::pick_item(w, u("列表框选手"), step.mid(5).toInt());
    } else if (step == u("rewrite roster")) {
        t.folder.write_lines(kRoster, kRewrittenRoster);
    } else if (step.startsWith(u("type "))) {
        t.c().编辑框分数->setText(step.mid(5));
    } else if (step.startsWith(u("save width "))) {
        testing::click(w, u("按钮比赛封面"));
        t.open_panel();
        t.p().编辑框立柱宽度->setText(step.mid(11));
        t.p().按钮保存基本设置->click();
    } else {
        qFatal("unknown step %s", qPrintable(step));
    }
}

}  // namespace

class RankingChartTest : public QObject {
    Q_OBJECT

private slots:
    // ---- the geometry ----------------------------------------------------

    void geometry_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("highest");
        QTest::addColumn<ChartRectangle>("monitor");
        QTest::addColumn<ChartRectangle>("audience");

        // clang-format off
        QTest::newRow("worked example, line 1") << 60 << 4 << 1 << 10 << 40
            << ChartRectangle{50, 307, 110, 413} << ChartRectangle{64, 393, 140, 529};
        QTest::newRow("worked example, line 2") << 60 << 4 << 2 << 20 << 40
            << ChartRectangle{263, 205, 323, 413} << ChartRectangle{337, 262, 413, 529};
        QTest::newRow("worked example, line 3") << 60 << 4 << 3 << 30 << 40
            << ChartRectangle{476, 102, 536, 413} << ChartRectangle{610, 131, 686, 529};
        QTest::newRow("worked example, line 4") << 60 << 4 << 4 << 40 << 40
            << ChartRectangle{690, 0, 750, 413} << ChartRectangle{883, 0, 960, 529};
        QTest::newRow("six lines, line 2") << 60 << 6 << 2 << 40 << 40
            << ChartRectangle{178, 0, 238, 413} << ChartRectangle{227, 0, 304, 529};
        // 959.9999999999998 on the audience side.
        QTest::newRow("six lines, line 6") << 60 << 6 << 6 << 40 << 40
            << ChartRectangle{690, 0, 750, 413} << ChartRectangle{883, 0, 959, 529};
        // 863.9999999999999 to 959.9999999999999.
        QTest::newRow("W 75, line 4") << 75 << 4 << 4 << 40 << 40
            << ChartRectangle{675, 0, 750, 413} << ChartRectangle{863, 0, 959, 529};
        QTest::newRow("score 0") << 60 << 4 << 1 << 0 << 40
            << ChartRectangle{50, 410, 110, 413} << ChartRectangle{64, 525, 140, 529};
        QTest::newRow("score -40 beside 40") << 60 << 4 << 2 << -40 << 40
            << ChartRectangle{263, 820, 323, 413} << ChartRectangle{337, 1050, 413, 529};
        QTest::newRow("score -1 beside 1000") << 60 << 4 << 1 << -1 << 1000
            << ChartRectangle{50, 410, 110, 413} << ChartRectangle{64, 525, 140, 529};
        QTest::newRow("W 200, five lines, line 2") << 200 << 5 << 2 << 40 << 40
            << ChartRectangle{175, 0, 375, 413} << ChartRectangle{224, 0, 480, 529};
        QTest::newRow("W 200, five lines, line 5") << 200 << 5 << 5 << 40 << 40
            << ChartRectangle{550, 0, 750, 413} << ChartRectangle{704, 0, 960, 529};
        QTest::newRow("W 0") << 0 << 4 << 2 << 20 << 40
            << ChartRectangle{283, 205, 283, 413} << ChartRectangle{362, 262, 362, 529};
        // Where the formulas divide by zero.
        QTest::newRow("one line") << 60 << 1 << 1 << 25 << 25
            << ChartRectangle{50, 0, 110, 413} << ChartRectangle{64, 0, 140, 529};
        QTest::newRow("one line, W 700") << 700 << 1 << 1 << 5 << 5
            << ChartRectangle{50, 0, 750, 413} << ChartRectangle{64, 0, 960, 529};
        QTest::newRow("one line, score 0") << 60 << 1 << 1 << 0 << 0
            << ChartRectangle{50, 410, 110, 413} << ChartRectangle{64, 525, 140, 529};
        QTest::newRow("highest 0") << 60 << 2 << 2 << 0 << 0
            << ChartRectangle{690, 410, 750, 413} << ChartRectangle{883, 525, 959, 529};
        QTest::newRow("highest below 0") << 60 << 2 << 1 << -10 << -5
            << ChartRectangle{50, 410, 110, 413} << ChartRectangle{64, 525, 140, 529};
        // Results beyond the int range are held at its ends.
        QTest::newRow("huge score") << 60 << 2 << 1 << INT_MAX << 1
            << ChartRectangle{50, INT_MIN, 110, 413} << ChartRectangle{64, INT_MIN, 140, 529};
        QTest::newRow("huge negative score") << 60 << 2 << 1 << INT_MIN << 1
            << ChartRectangle{50, INT_MAX, 110, 413} << ChartRectangle{64, INT_MAX, 140, 529};
        QTest::newRow("huge width") << INT_MAX << 3 << 3 << 1 << 1
            << ChartRectangle{-2147482897, 0, 750, 413} << ChartRectangle{INT_MIN, 0, 959, 529};
        // clang-format on
    }
    void geometry()
    {
        QFETCH(int, width);
        QFETCH(int, count);
        QFETCH(int, position);
        QFETCH(int, score);
        QFETCH(int, highest);
        QFETCH(ChartRectangle, monitor);
        QFETCH(ChartRectangle, audience);

        const RankingBar bar = console::ranking_bar(width, count, position, score, highest);
        QCOMPARE(bar.monitor_bar, monitor);
        QCOMPARE(bar.audience_bar, audience);
        // The score at the bar's top-left corner, number and name under it.
        QCOMPARE(bar.monitor_score, QPoint(monitor.x1, monitor.y1));
        QCOMPARE(bar.audience_score, QPoint(audience.x1, audience.y1));
        QCOMPARE(bar.monitor_number, QPoint(monitor.x1, 20));
        QCOMPARE(bar.monitor_name, QPoint(monitor.x1, 50));
        QCOMPARE(bar.audience_number, QPoint(audience.x1, 26));
        QCOMPARE(bar.audience_name, QPoint(audience.x1, 64));
    }

    void fonts_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("label");
        QTest::addColumn<QList<int>>("sizes");  // 画板1, 右画板1, 画板2, 右画板2
        QTest::newRow("W 60, L 20") << 60 << 20 << QList<int>{25, 32, 20, 25};
        QTest::newRow("W 75, L 16") << 75 << 16 << QList<int>{31, 40, 16, 20};
        QTest::newRow("W 12, L 36") << 12 << 36 << QList<int>{5, 6, 36, 46};
        QTest::newRow("W 0, L 0") << 0 << 0 << QList<int>{0, 0, 0, 0};
        QTest::newRow("W -10, L -10") << -10 << -10 << QList<int>{-4, -5, -10, -12};
    }
    void fonts()
    {
        QFETCH(int, width);
        QFETCH(int, label);
        QFETCH(QList<int>, sizes);
        const console::RankingFonts f = console::ranking_fonts(width, label);
        QCOMPARE((QList<int>{f.monitor_score, f.audience_score, f.monitor_label, f.audience_label}), sizes);
    }

    // ---- the chart on the canvases ----------------------------------------

    void chart_data()
    {
        QTest::addColumn<QList<int>>("scores");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("label");
        QTest::addColumn<Bars>("bars");

        QTest::newRow("worked example") << QList<int>{10, 20, 30, 40} << 60 << 20
            << Bars{{50, 307, 110, 64, 393, 140}, {263, 205, 323, 337, 262, 413},
                    {476, 102, 536, 610, 131, 686}, {690, 0, 750, 883, 0, 960}};
        QTest::newRow("roster order, not rank") << QList<int>{40, 10, 30, 20} << 60 << 20
            << Bars{{50, 0, 110, 64, 0, 140}, {263, 307, 323, 337, 393, 413},
                    {476, 102, 536, 610, 131, 686}, {690, 205, 750, 883, 262, 960}};
        QTest::newRow("six lines") << QList<int>{40, 40, 40, 40, 40, 40} << 60 << 16
            << Bars{{50, 0, 110, 64, 0, 140}, {178, 0, 238, 227, 0, 304}, {306, 0, 366, 391, 0, 468},
                    {434, 0, 494, 555, 0, 632}, {562, 0, 622, 719, 0, 796}, {690, 0, 750, 883, 0, 959}};
        QTest::newRow("W 75") << QList<int>{40, 40, 40, 40} << 75 << 16
            << Bars{{50, 0, 125, 64, 0, 160}, {258, 0, 333, 330, 0, 426},
                    {466, 0, 541, 597, 0, 693}, {675, 0, 750, 863, 0, 959}};
        QTest::newRow("score 0") << QList<int>{0, 20, 30, 40} << 60 << 20
            << Bars{{50, 410, 110, 64, 525, 140}, {263, 205, 323, 337, 262, 413},
                    {476, 102, 536, 610, 131, 686}, {690, 0, 750, 883, 0, 960}};
        QTest::newRow("negative score") << QList<int>{10, -40, 30, 40} << 60 << 20
            << Bars{{50, 307, 110, 64, 393, 140}, {263, 820, 323, 337, 1050, 413},
                    {476, 102, 536, 610, 131, 686}, {690, 0, 750, 883, 0, 960}};
        QTest::newRow("small negative score") << QList<int>{-1, 1000, 500, 250} << 60 << 20
            << Bars{{50, 410, 110, 64, 525, 140}, {263, 0, 323, 337, 0, 413},
                    {476, 205, 536, 610, 262, 686}, {690, 307, 750, 883, 393, 960}};
        QTest::newRow("W x n above 700 overlaps") << QList<int>{50, 40, 30, 20, 10} << 200 << 16
            << Bars{{50, 0, 250, 64, 0, 320}, {175, 82, 375, 224, 105, 480},
                    {300, 164, 500, 384, 210, 640}, {425, 246, 625, 544, 315, 800},
                    {550, 328, 750, 704, 420, 960}};
        QTest::newRow("W 0") << QList<int>{10, 20, 30, 40} << 0 << 20
            << Bars{{50, 307, 50, 64, 393, 64}, {283, 205, 283, 362, 262, 362},
                    {516, 102, 516, 661, 131, 661}, {750, 0, 750, 960, 0, 960}};
        QTest::newRow("one line") << QList<int>{25} << 60 << 20 << Bars{{50, 0, 110, 64, 0, 140}};
        QTest::newRow("highest score 0") << QList<int>{0, 0} << 60 << 20
            << Bars{{50, 410, 110, 64, 525, 140}, {690, 410, 750, 883, 525, 959}};
        QTest::newRow("highest score below 0") << QList<int>{-5, -10} << 60 << 20
            << Bars{{50, 410, 110, 64, 525, 140}, {690, 410, 750, 883, 525, 959}};
        QTest::newRow("empty roster") << QList<int>{} << 60 << 20 << Bars{};
    }
    void chart()
    {
        QFETCH(QList<int>, scores);
        QFETCH(int, width);
        QFETCH(int, label);
        QFETCH(Bars, bars);

        testing::ContestFolder folder;
        const QStringList lines = roster(scores);
        prepare(folder, lines, width, label);
        testing::Console console(folder);
        QWidget* w = &console.window();
        testing::click(w, u("按钮9"));
        compare_chart(w, lines, bars, width, label);
    }

    // The bars of the worked example read straight off the pixels: the
    // bottom row gives each bar's left and right edge, the right edge's
    // column its top.
    void worked_example_pixels()
    {
        testing::ContestFolder folder;
        prepare(folder, roster({10, 20, 30, 40}), 60, 20);
        testing::Console console(folder);
        QWidget* w = &console.window();
        testing::click(w, u("按钮9"));

        const QImage left = canvas(w, "画板1")->drawing();
        using Runs = QList<QPair<int, int>>;
        QCOMPARE(bar_runs(left, 412), (Runs{{50, 110}, {263, 323}, {476, 536}, {690, 750}}));
        QCOMPARE(bar_top(left, 109), 307);
        QCOMPARE(bar_top(left, 322), 205);
        QCOMPARE(bar_top(left, 535), 102);
        QCOMPARE(bar_top(left, 749), 0);
        const QImage right = canvas(w, "右画板1")->drawing();
        QCOMPARE(bar_runs(right, 528), (Runs{{64, 140}, {337, 413}, {610, 686}, {883, 960}}));
        QCOMPARE(bar_top(right, 139), 393);
        QCOMPARE(bar_top(right, 412), 262);
        QCOMPARE(bar_top(right, 685), 131);
        QCOMPARE(bar_top(right, 959), 0);

        // The scores in white inside the bar tops; the numbers and names in
        // white on the label canvases, from the bars' left edges on.
        QVERIFY(has_light_pixel(left, {50, 307, 40, 30}));
        QVERIFY(!has_light_pixel(left, {0, 0, 50, 413}));
        const QImage labels = canvas(w, "画板2")->drawing();
        for (int x : {50, 263, 476, 690}) {
            QVERIFY(has_light_pixel(labels, {x, 20, 40, 25}));  // "n号"
            QVERIFY(has_light_pixel(labels, {x, 50, 60, 25}));  // the name
        }
        QVERIFY(!has_light_pixel(labels, {0, 0, 50, 175}));
        QVERIFY(!has_light_pixel(labels, {0, 0, 800, 20}));

        // The drawing settings the canvases were left with.
        struct Font {
            const char* name;
            int size;
        };
        for (const Font& f : {Font{"画板1", 25}, Font{"右画板1", 32}, Font{"画板2", 20}, Font{"右画板2", 25}}) {
            Canvas* c = canvas(w, f.name);
            QCOMPARE(c->property("fontSize").toInt(), f.size);
            QCOMPARE(c->property("fontFace").toString(), u("微软雅黑"));
            QCOMPARE(c->property("fontBold").toBool(), true);
            QCOMPARE(c->property("textColour").value<QColor>(), QColor(255, 255, 255));
        }
        for (const char* name : {"画板1", "右画板1"}) {
            Canvas* c = canvas(w, name);
            QCOMPARE(c->property("penKind").toInt(), int(Canvas::SolidPen));
            QCOMPARE(c->property("penWidth").toInt(), 0);
            QCOMPARE(c->property("penColour").value<QColor>(), QColor(255, 51, 0));
            QCOMPARE(c->property("brushKind").toInt(), int(Canvas::SolidBrush));
            QCOMPARE(c->property("brushColour").value<QColor>(), QColor(255, 51, 0));
        }
    }

    // The number text is field 1 and "号" with no blank; the score text is
    // field 5 as the roster holds it.
    void texts_are_the_fields_unchanged()
    {
        testing::ContestFolder folder;
        const QStringList lines = {u("07#张三#一车间#a.jpg#0050"), u("A1#李四#二车间#b.jpg#-3")};
        prepare(folder, lines, 60, 20);
        testing::Console console(folder);
        QWidget* w = &console.window();
        testing::click(w, u("按钮9"));
        // 0050 counts as 50, the highest; -3 lies below the canvases.
        compare_chart(w, lines, Bars{{50, 0, 110, 64, 0, 140}, {690, 434, 750, 883, 556, 959}}, 60, 20);
    }

    // ---- whatever came before, a press shows what a fresh console's does ----

    // An operator sequence on the demo contest, then "双击排名": the four
    // canvases show exactly what the same press shows on a console started
    // afresh on the files the sequence left. Each sequence starts on a
    // console that has waited for the operator since it started, and runs
    // with and without the chart shown once before it.
    void press_equals_a_fresh_consoles_press_data()
    {
        QTest::addColumn<int>("width");  // the bar width in the settings file
        QTest::addColumn<int>("players");  // a roster of so many, or the demo's
        QTest::addColumn<QStringList>("steps");

        const QString idle = u("idle"), press = u("双击排名"), overview = u("选手一览");
        const QString tour = u("轮览得分"), rewrite = u("rewrite roster");
        const QStringList confirm{u("答题界面"), u("加分"), u("确认分数")};
        const QStringList manual{overview, u("type 137"), u("手动改分")};
        struct Row {
            const char* name;
            QStringList steps;
        };
        QList<Row> rows{
            {"start", {}},
            {"confirmed score, at once", confirm},
            {"confirmed score, after 50 ms", confirm + QStringList{u("wait 50")}},
            {"confirmed score, after 150 ms", confirm + QStringList{u("wait 150")}},
            {"confirmed score, once idle", confirm + QStringList{idle}},
            {"manual score, at once", manual},
            {"manual score, after 50 ms", manual + QStringList{u("wait 50")}},
            {"manual score, after 150 ms", manual + QStringList{u("wait 150")}},
            {"manual score, once idle", manual + QStringList{idle}},
            {"roster rewritten, 选手一览", {rewrite, overview, idle}},
            {"roster rewritten, 轮览得分", {rewrite, tour, idle}},
            {"roster rewritten, a pick", {overview, idle, rewrite, u("pick 2"), idle}},
            {"roster rewritten, a pick, at once", {overview, idle, rewrite, u("pick 2")}},
            {"a score drawn ahead, then the roster rewritten, 选手一览",
             confirm + QStringList{idle, rewrite, overview, idle}},
            {"basic settings saved, at once", {u("save width 80")}},
            {"basic settings saved, after 50 ms", {u("save width 80"), u("wait 50")}},
            {"basic settings saved, once idle", {u("save width 80"), idle}},
        };
        for (const Row& row : rows) {
            QTest::newRow(row.name) << 60 << 0 << (QStringList{idle} + row.steps);
            QTest::newRow(qPrintable(u("chart shown before, ") + u(row.name)))
                << 60 << 0 << (QStringList{idle, press, idle} + row.steps);
        }
        // Scores in fonts of more than 64 pixels (83 and 106), drawn ahead
        // right after the start: with many players, the drawing ahead of the
        // names comes between parts of the drawing of the scores.
        QTest::newRow("score font above 64 px, drawn ahead after start")
            << 200 << 0 << QStringList{u("wait 150"), idle};
        QTest::newRow("score font above 64 px, 1,000 players, drawn ahead after start")
            << 200 << 1000 << QStringList{u("wait 150"), idle};
        QTest::newRow("score font above 64 px, 1,000 players, partly drawn ahead")
            << 200 << 1000 << QStringList{u("wait 110")};
        QTest::newRow("score font above 64 px, roster rewritten")
            << 200 << 0 << QStringList{idle, press, rewrite, overview, idle};
    }
    void press_equals_a_fresh_consoles_press()
    {
        QFETCH(int, width);
        QFETCH(int, players);
        QFETCH(QStringList, steps);

        testing::PanelConsole t([&](testing::ContestFolder& folder) {
            folder.set_setting(u("柱宽"), QString::number(width));
            if (players > 0) {
                QList<int> scores;
                for (int j = 1; j <= players; ++j)
                    scores << (j * 37) % 1000;
                folder.write_lines(kRoster, roster(scores));
            }
        });
        for (const QString& step : steps)
            run_step(t, step);
        const ChartDrawings shown = press_chart(t.window());

        t.console.reset();
        t.console = std::make_unique<testing::Console>(t.folder);
        const ChartDrawings fresh = press_chart(t.window());
        const QString found = differences(shown, fresh);
        QVERIFY2(found.isEmpty(), qPrintable(found));
        // Whatever the sequence, the chart has bars.
        QVERIFY(!bar_runs(fresh.bars, 412).isEmpty());
        QVERIFY(!bar_runs(fresh.right_bars, 528).isEmpty());
    }

    // ---- what a press raises, locks and leaves behind ---------------------

    void press_raises_both_ranking_screens_and_locks()
    {
        testing::ContestFolder folder;
        testing::Console console(folder);
        QWidget* w = &console.window();
        testing::click(w, u("按钮5"));  // releases the question controls and the player list
        QVERIFY(enabled(w, u("列表框选手")));
        testing::click(w, u("按钮9"));
        QCOMPARE(testing::top_child(find<QWidget>(w, u("监视外形框")))->objectName(), u("图片框排名界面"));
        QCOMPARE(testing::top_child(find<QWidget>(w, u("右屏框")))->objectName(), u("右图片框排名界面"));
        for (const char* name : {"按钮11", "按钮12", "按钮18", "按钮19", "列表框题组", "列表框选手"})
            QVERIFY2(!enabled(w, u(name)), name);
        // The chart draws the roster in memory: no file is written, no message shown.
        QVERIFY(folder.fakes().calls.isEmpty());
    }

    // A fallen score and a shorter roster: the second press shows only the
    // roster as it is now, without the old bar top, old score or old names.
    void second_press_shows_only_the_current_roster()
    {
        testing::ContestFolder folder;
        const QStringList first = roster({10, 20, 30, 40, 40, 40});
        prepare(folder, first, 60, 20);
        testing::Console console(folder);
        QWidget* w = &console.window();
        testing::click(w, u("按钮9"));
        QCOMPARE(bar_top(canvas(w, "画板1")->drawing(), 749), 0);

        const QStringList second = roster({10, 20, 30, 20});
        folder.write_lines(kRoster, second);
        console::refresh_player_list();
        QCOMPARE(console::state.player_count, 4);
        testing::click(w, u("按钮3"));
        testing::click(w, u("按钮9"));

        const QImage left = canvas(w, "画板1")->drawing();
        QCOMPARE(bar_top(left, 749), 136);
        QVERIFY(!has_light_pixel(left, {690, 0, 60, 136}));  // no old score above it
        compare_chart(w, second,
                      Bars{{50, 273, 110, 64, 350, 140}, {263, 136, 323, 337, 175, 413},
                           {476, 0, 536, 610, 0, 686}, {690, 136, 750, 883, 175, 960}},
                      60, 20);
    }

    // The chart stays on the canvases while other screens cover them and
    // after they are raised again.
    void chart_survives_other_screens()
    {
        testing::ContestFolder folder;
        prepare(folder, roster({10, 20, 30, 40}), 60, 20);
        testing::Console console(folder);
        QWidget* w = &console.window();
        testing::click(w, u("按钮9"));
        const QImage before = canvas(w, "右画板1")->drawing().copy();
        testing::click(w, u("按钮4"));
        (void)w->grab();
        find<QWidget>(w, u("右图片框排名界面"))->raise();
        const QImage shown = canvas(w, "右画板1")->grab().toImage().convertToFormat(before.format());
        COMPARE_DRAWING(shown, before);
    }

    // Settings and scores at the ends of the int range, short lines and
    // texts that are no numbers draw what fits and nothing else.
    void extreme_values_draw_safely()
    {
        testing::ContestFolder folder;
        folder.write_lines(kRoster, {roster_line(1, u("2147483647")), roster_line(2, u("-2147483648")),
                                     roster_line(3, u("99999999999")), u("4#短行"), roster_line(5, u("abc"))});
        folder.set_settings({{u("柱宽"), u("99999999999")}, {u("柱下字号"), u("2147483647")}});
        testing::Console console(folder);
        QWidget* w = &console.window();
        testing::click(w, u("按钮9"));
        QCOMPARE(canvas(w, "画板1")->drawing().size(), QSize(800, 413));

        folder.set_settings({{u("柱宽"), u("-2147483648")}, {u("柱下字号"), u("-5")}});
        console::load_contest_settings();
        testing::click(w, u("按钮9"));
        QCOMPARE(canvas(w, "画板2")->drawing().pixelColor(400, 100), kGreen);
    }

    // A contest of 1,000 players: bars a fraction of a pixel apart, 6,000
    // texts. The time is reported; the bound only catches work that grows
    // out of proportion.
    void thousand_players()
    {
        testing::ContestFolder folder;
        QList<int> scores;
        for (int j = 1; j <= 1000; ++j)
            scores << (j * 37) % 1000;
        prepare(folder, roster(scores), 60, 16);
        testing::Console console(folder);
        QWidget* w = &console.window();
        auto press_and_paint = [&] {
            testing::click(w, u("按钮9"));
            for (const char* name : {"画板1", "右画板1", "画板2", "右画板2"})
                (void)canvas(w, name)->drawing();
        };
        QElapsedTimer timer;
        timer.start();
        press_and_paint();
        const qint64 first = timer.restart();
        press_and_paint();  // the texts are laid out already
        const qint64 again = timer.elapsed();
        qInfo("a chart of 1,000 players took %lld ms, drawn again %lld ms", first, again);
        QVERIFY(first < 10000);
        QCOMPARE(bar_runs(canvas(w, "画板1")->drawing(), 412).size(), 1);
    }
};

QTEST_MAIN(RankingChartTest)
#include "test_ranking_chart.moc"
