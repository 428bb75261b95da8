// The canvas on its own: drawing collected and put on the picture later
// must give exactly what painting each call at once would give; clearing;
// coordinates and sizes at the ends of the int range; what it exposes.

#include "platform/canvas.h"
#include "platform/colour.h"
#include "platform/gbk.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QTest>
#include <climits>

using platform::bgr;
using platform::Canvas;
using platform::colour_from_bgr;

namespace {

// The canvas's drawing calls painted one by one, as plainly as possible.
class PlainPainting {
public:
    PlainPainting(QSize size, int background) : image_(size, QImage::Format_RGB32), background_(background)
    {
        clear();
        set_font(QString(), false, 12, 0);  // as a new canvas has it
    }
    void clear() { image_.fill(colour_from_bgr(background_)); }
    void set_pen(int kind, int width, int colour) { pen_ = {kind, width, colour}; }
    void set_brush(int kind, int colour) { brush_ = {kind, colour}; }
    void set_font(const QString& face, bool bold, int size, int colour)
    {
        font_ = QFont(face);
        if (size > 0)
            font_.setPixelSize(std::min(size, 1000));
        font_.setBold(bold);
        font_size_ = size;
        text_colour_ = colour;
    }
    void rectangle(int x1, int y1, int x2, int y2)
    {
        const qint64 l = std::min<qint64>(x1, x2), r = std::max<qint64>(x1, x2);
        const qint64 t = std::min<qint64>(y1, y2), b = std::max<qint64>(y1, y2);
        if (l == r || t == b)
            return;
        QPainter painter(&image_);
        auto fill = [&](qint64 fl, qint64 ft, qint64 fr, qint64 fb, int colour) {
            const QRect area = QRect(QPoint(int(std::max<qint64>(fl, -1)), int(std::max<qint64>(ft, -1))),
                                     QPoint(int(std::min<qint64>(fr, 10000)) - 1,
                                            int(std::min<qint64>(fb, 10000)) - 1));
            painter.fillRect(area & image_.rect(), colour_from_bgr(colour));
        };
        if (brush_.kind)
            fill(l, t, r, b, brush_.colour);
        if (pen_.kind) {
            const qint64 w = std::clamp<qint64>(pen_.width, 1, std::min(r - l, b - t));
            fill(l, t, r, t + w, pen_.colour);
            fill(l, b - w, r, b, pen_.colour);
            fill(l, t, l + w, b, pen_.colour);
            fill(r - w, t, r, b, pen_.colour);
        }
    }
    void text(int x, int y, const QByteArray& bytes)
    {
        if (font_size_ <= 0 || bytes.isEmpty())
            return;
        QPainter painter(&image_);
        painter.setFont(font_);
        painter.setPen(colour_from_bgr(text_colour_));
        painter.drawText(QRect(x, y, 100000, 100000), Qt::AlignLeft | Qt::AlignTop,
                         platform::from_gbk(bytes));
    }
    const QImage& image() const { return image_; }

private:
    struct Pen {
        int kind = Canvas::SolidPen, width = 1, colour = 0;
    } pen_;
    struct Brush {
        int kind = Canvas::NoBrush, colour = 0xFFFFFF;
    } brush_;
    QImage image_;
    int background_;
    QFont font_;
    int font_size_ = 0;
    int text_colour_ = 0;
};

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

const QColor kBeige(243, 242, 214);

}  // namespace

class CanvasTest : public QObject {
    Q_OBJECT

private slots:
    // Random drawing, in many rounds: bars standing on the bottom edge as
    // the ranking chart draws them, free rectangles with and without brush
    // or pen, texts, looks at the picture in between, clearing.
    void collected_drawing_equals_painting_at_once_data()
    {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed = 1; seed <= 12; ++seed)
            QTest::newRow(qPrintable(QString::number(seed))) << seed;
    }
    void collected_drawing_equals_painting_at_once()
    {
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        const QSize size(160, 90);
        const int background = bgr(243, 242, 214);
        Canvas canvas;
        canvas.resize(size);
        canvas.set_background_colour(background);
        PlainPainting plain(size, background);
        const int colours[] = {bgr(255, 51, 0), bgr(0, 0, 255), bgr(255, 255, 255), bgr(10, 200, 10)};
        const QByteArray texts[] = {"40", "-3", "\xB5\xDA" "7" "\xB6\xD3", "12\xBA\xC5", "W", "1\r2\n3"};
        auto any = [&](int low, int high) { return int(random.bounded(low, high + 1)); };
        auto colour = [&] { return colours[any(0, 3)]; };

        for (int step = 0; step < 400; ++step) {
            const int what = any(0, 99);
            if (what < 40) {  // a bar on the bottom edge, or reaching beyond it
                const int x = any(-20, 170), top = any(-10, 95), bottom = any(0, 1) ? 90 : 200;
                const int right = x + any(0, 40);
                canvas.fill_rectangle(x, top, right, bottom);
                plain.rectangle(x, top, right, bottom);
            } else if (what < 55) {  // any rectangle, corners either way round
                const int x1 = any(-30, 190), y1 = any(-30, 120), x2 = any(-30, 190), y2 = any(-30, 120);
                canvas.fill_rectangle(x1, y1, x2, y2);
                plain.rectangle(x1, y1, x2, y2);
            } else if (what < 80) {
                const int x = any(-30, 170), y = any(-30, 95);
                const QByteArray& text = texts[any(0, 5)];
                canvas.draw_text(x, y, text);
                plain.text(x, y, text);
            } else if (what < 87) {
                const int kind = any(0, 5) ? Canvas::SolidPen : Canvas::NoPen, width = any(-1, 6), c = colour();
                canvas.set_pen(kind, width, c);
                plain.set_pen(kind, width, c);
            } else if (what < 93) {
                const int kind = any(0, 4) ? Canvas::SolidBrush : Canvas::NoBrush, c = colour();
                canvas.set_brush(kind, c);
                plain.set_brush(kind, c);
            } else if (what < 97) {
                const bool bold = any(0, 1);
                const int font = any(-2, 30), c = colour();
                canvas.set_font_face(QStringLiteral("微软雅黑"));
                canvas.set_font_bold(bold);
                canvas.set_font_size(font);
                canvas.set_text_colour(c);
                plain.set_font(QStringLiteral("微软雅黑"), bold, font, c);
            } else if (what < 99) {
                const QString difference = first_difference(canvas.drawing(), plain.image());
                QVERIFY2(difference.isEmpty(), qPrintable(difference + QStringLiteral(" at step %1").arg(step)));
            } else {
                canvas.clear_to_background();
                plain.clear();
            }
        }
        const QString difference = first_difference(canvas.drawing(), plain.image());
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // A drawing made ahead and taken at any stage of its making (none of
    // its steps run, some, all) shows exactly what the same calls drawn at
    // once show; so does one that replaced an earlier drawing ahead.
    void drawing_ahead_taken_at_any_stage_equals_drawing_at_once_data()
    {
        QTest::addColumn<int>("turns");  // of the event loop before the press
        QTest::addColumn<bool>("replacing");
        QTest::newRow("no step run") << 0 << false;
        QTest::newRow("one turn") << 1 << false;
        QTest::newRow("three turns") << 3 << false;
        QTest::newRow("all of it") << 1000 << false;
        QTest::newRow("replacing another, one turn") << 1 << true;
    }
    void drawing_ahead_taken_at_any_stage_equals_drawing_at_once()
    {
        QFETCH(int, turns);
        QFETCH(bool, replacing);
        const QSize size(300, 120);
        const int background = bgr(243, 242, 214);
        // Many more calls than a turn of the event loop draws ahead.
        const auto draw = [](Canvas& canvas, int seed) {
            canvas.set_font_face(QStringLiteral("微软雅黑"));
            canvas.set_font_size(14);
            canvas.set_text_colour(bgr(0, 0, 255));
            canvas.set_brush(Canvas::SolidBrush, bgr(255, 51, 0));
            canvas.set_pen(Canvas::SolidPen, 1, bgr(10, 200, 10));
            for (int i = 0; i < 1200; ++i) {
                const int x = (i * 37 + seed) % 300, y = (i * 53 + seed) % 120;
                if (i % 2)
                    canvas.fill_rectangle(x, y, x + 7, y + 9);
                else
                    canvas.draw_text(x, y, QByteArray::number(i % 97));
            }
        };
        Canvas at_once;
        at_once.resize(size);
        at_once.set_background_colour(background);
        at_once.clear_to_background();
        draw(at_once, 0);

        Canvas ahead;
        ahead.resize(size);
        ahead.set_background_colour(background);
        if (replacing) {
            ahead.begin_drawing_ahead("earlier");
            draw(ahead, 5);
            ahead.end_drawing_ahead();
            QCoreApplication::processEvents();
        }
        ahead.begin_drawing_ahead("chart");
        draw(ahead, 0);
        ahead.end_drawing_ahead();
        for (int i = 0; i < turns && ahead.drawing_ahead("chart"); ++i)
            QCoreApplication::processEvents();
        QVERIFY(ahead.take_drawn_ahead("chart"));
        const QString difference = first_difference(ahead.drawing(), at_once.drawing());
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // A drawing ahead that is held but not taken, at any stage of its making
    // and whether or not the canvas has been shown, takes nothing from a
    // drawing on the canvas itself: the canvas shows exactly what a canvas
    // that never drew ahead shows after the same calls. The drawing ahead is
    // gone afterwards and cannot be taken over it.
    void drawing_directly_beside_an_unused_drawing_ahead_data()
    {
        QTest::addColumn<int>("turns");  // of the event loop after the drawing ahead
        QTest::addColumn<bool>("painted_before");  // the canvas's picture made before it
        QTest::addColumn<bool>("cleared");  // the direct drawing starts with clearing
        QTest::addColumn<bool>("grown");  // the canvas grew after the drawing ahead
        QTest::newRow("no step run") << 0 << false << true << false;
        QTest::newRow("all of it") << 1000 << false << true << false;
        QTest::newRow("all of it, not cleared") << 1000 << false << false << false;
        QTest::newRow("picture made before, all of it") << 1000 << true << true << false;
        QTest::newRow("picture made before, not cleared") << 1000 << true << false << false;
        QTest::newRow("canvas grown since") << 1000 << false << true << true;
        QTest::newRow("picture made before, canvas grown since") << 1000 << true << false << true;
    }
    void drawing_directly_beside_an_unused_drawing_ahead()
    {
        QFETCH(int, turns);
        QFETCH(bool, painted_before);
        QFETCH(bool, cleared);
        QFETCH(bool, grown);
        const QSize size(200, 100);
        const int background = bgr(243, 242, 214);
        const auto draw = [](Canvas& canvas, int top) {
            canvas.set_brush(Canvas::SolidBrush, bgr(255, 51, 0));
            canvas.set_pen(Canvas::SolidPen, 0, bgr(255, 51, 0));
            canvas.set_font_face(QStringLiteral("微软雅黑"));
            canvas.set_font_size(20);
            canvas.set_text_colour(bgr(255, 255, 255));
            for (int x = 10; x < canvas.width() - 10; x += 30) {
                canvas.fill_rectangle(x, top + x / 10, x + 20, 100);
                canvas.draw_text(x, top + x / 10, QByteArray::number(x));
            }
        };
        // The same calls on a canvas that never drew ahead.
        Canvas direct;
        direct.resize(size);
        direct.set_background_colour(background);
        if (painted_before) {
            draw(direct, 40);
            (void)direct.drawing();
        }
        if (grown)
            direct.resize(size + QSize(100, 0));
        if (cleared)
            direct.clear_to_background();
        draw(direct, 0);

        Canvas canvas;
        canvas.resize(size);
        canvas.set_background_colour(background);
        if (painted_before) {
            draw(canvas, 40);
            (void)canvas.drawing();
        }
        canvas.begin_drawing_ahead("earlier");
        draw(canvas, 60);
        canvas.end_drawing_ahead();
        for (int i = 0; i < turns; ++i)
            QCoreApplication::processEvents();
        if (grown)
            canvas.resize(size + QSize(100, 0));
        if (cleared)
            canvas.clear_to_background();
        draw(canvas, 0);
        QString difference = first_difference(canvas.drawing(), direct.drawing());
        QVERIFY2(difference.isEmpty(), qPrintable(difference));

        QVERIFY(!canvas.drawing_ahead("earlier"));
        QVERIFY(!canvas.take_drawn_ahead("earlier"));
        difference = first_difference(canvas.drawing(), direct.drawing());
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // Texts in fonts large enough to be filled as outlines come out the
    // same whatever was drawn before them: small texts in the same face,
    // their glyphs at every place within a pixel, drawn in between, change
    // no pixel of them.
    void large_text_is_the_same_whatever_was_drawn_before_data()
    {
        QTest::addColumn<int>("large");
        QTest::addColumn<int>("small");
        QTest::addColumn<bool>("bold");
        QTest::newRow("65 px after 13 px") << 65 << 13 << true;
        QTest::newRow("83 px after 17 px") << 83 << 17 << true;
        QTest::newRow("106 px after 23 px, not bold") << 106 << 23 << false;
    }
    void large_text_is_the_same_whatever_was_drawn_before()
    {
        QFETCH(int, large);
        QFETCH(int, small);
        QFETCH(bool, bold);
        const auto large_texts = [&] {
            Canvas canvas;
            canvas.resize(700, 400);
            canvas.set_background_colour(bgr(243, 242, 214));
            canvas.set_font_face(QStringLiteral("微软雅黑"));
            canvas.set_font_bold(bold);
            canvas.set_font_size(large);
            canvas.set_text_colour(bgr(255, 255, 255));
            canvas.set_brush(Canvas::SolidBrush, bgr(255, 51, 0));
            canvas.fill_rectangle(0, 0, 700, 400);
            canvas.draw_text(3, 5, "1037");
            canvas.draw_text(350, 5, "-286");
            canvas.draw_text(3, 140, "\xB5\xDA" "9" "\xB6\xD3");  // 第9队
            canvas.draw_text(350, 140, "59\r\n71");
            return canvas.drawing().copy();
        };
        const QImage before = large_texts();
        {
            Canvas other;
            other.resize(800, 200);
            other.set_font_face(QStringLiteral("微软雅黑"));
            other.set_font_size(small);
            for (int i = 0; i < 60; ++i)
                other.draw_text(i * 13, i % 9 * 20, i % 2 ? "abcdefghijklm" : "nopqrstuvxyz");
            (void)other.drawing();
        }
        const QString difference = first_difference(large_texts(), before);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // A canvas keeps the outlines of the large texts it drew, up to a
    // bound; a text drawn again as the store fills up still comes out
    // whole, as on a canvas that never drew anything before.
    void large_text_drawn_again_as_the_outline_store_fills_up_data()
    {
        QTest::addColumn<int>("before");
        QTest::newRow("the store one short of full") << 7999;
        QTest::newRow("the store full") << 8000;
    }
    void large_text_drawn_again_as_the_outline_store_fills_up()
    {
        QFETCH(int, before);
        const auto set_up = [](Canvas& canvas) {
            canvas.resize(120, 80);
            canvas.set_background_colour(bgr(243, 242, 214));
            canvas.set_font_face(QStringLiteral("微软雅黑"));
            canvas.set_font_size(70);
            canvas.set_text_colour(bgr(255, 51, 0));
        };
        const auto last_texts = [](Canvas& canvas) {
            canvas.clear_to_background();
            canvas.draw_text(0, 0, "17");
            canvas.draw_text(40, 0, "x1");
            canvas.draw_text(80, 0, "x2");
            return canvas.drawing().copy();
        };
        Canvas fresh;
        set_up(fresh);
        const QImage expected = last_texts(fresh);

        Canvas used;
        set_up(used);
        for (int i = 0; i < before; ++i)
            used.draw_text(0, 0, QByteArray::number(i));
        (void)used.drawing();
        const QString difference = first_difference(last_texts(used), expected);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    void clearing_removes_everything_drawn()
    {
        Canvas canvas;
        canvas.resize(100, 60);
        canvas.set_background_colour(bgr(243, 242, 214));
        canvas.set_brush(Canvas::SolidBrush, bgr(255, 51, 0));
        canvas.fill_rectangle(10, 10, 50, 60);
        QCOMPARE(canvas.drawing().pixelColor(20, 30), QColor(255, 51, 0));
        canvas.fill_rectangle(60, 10, 90, 60);  // not yet on the picture
        canvas.set_font_size(20);
        canvas.draw_text(0, 0, "40");
        canvas.clear_to_background();
        const QImage cleared = canvas.drawing();
        for (int y = 0; y < cleared.height(); ++y)
            for (int x = 0; x < cleared.width(); ++x)
                QCOMPARE(cleared.pixelColor(x, y), kBeige);
        // The settings stay as they were.
        QCOMPARE(canvas.brush_colour(), bgr(255, 51, 0));
        QCOMPARE(canvas.font_size(), 20);
    }

    // Drawing asked for before the canvas grows lands as it would have at
    // the old size.
    void drawing_before_a_resize_stays_within_the_old_size()
    {
        Canvas canvas;
        canvas.resize(100, 60);
        canvas.set_background_colour(bgr(243, 242, 214));
        canvas.set_brush(Canvas::SolidBrush, bgr(255, 51, 0));
        canvas.fill_rectangle(10, 10, 200, 200);
        canvas.resize(150, 100);
        const QImage& grown = canvas.drawing();
        QCOMPARE(grown.size(), QSize(150, 100));
        QCOMPARE(grown.pixelColor(99, 59), QColor(255, 51, 0));
        QCOMPARE(grown.pixelColor(120, 80), kBeige);
    }

    // Coordinates and sizes anywhere in the int range: what lies on the
    // canvas is drawn, the rest is not, and nothing fails.
    void extreme_coordinates_and_sizes()
    {
        Canvas canvas;
        canvas.resize(80, 50);
        canvas.set_background_colour(bgr(243, 242, 214));
        canvas.set_pen(Canvas::SolidPen, INT_MAX, bgr(0, 0, 255));
        canvas.set_brush(Canvas::SolidBrush, bgr(255, 51, 0));
        canvas.fill_rectangle(INT_MIN, 20, INT_MAX, INT_MIN);  // the pen fills it all
        QCOMPARE(canvas.drawing().pixelColor(40, 10), QColor(0, 0, 255));
        canvas.set_pen(Canvas::SolidPen, 0, bgr(255, 51, 0));
        canvas.fill_rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
        QCOMPARE(canvas.drawing().pixelColor(40, 10), QColor(255, 51, 0));
        canvas.clear_to_background();
        canvas.fill_rectangle(30, INT_MAX, 40, 25);  // from row 25 down, beyond the canvas
        QCOMPARE(canvas.drawing().pixelColor(35, 49), QColor(255, 51, 0));
        QCOMPARE(canvas.drawing().pixelColor(35, 24), kBeige);
        canvas.fill_rectangle(INT_MAX, 0, INT_MAX - 5, 50);
        canvas.fill_rectangle(INT_MIN, 0, INT_MIN + 5, 50);

        canvas.set_text_colour(bgr(255, 255, 255));
        for (int size : {INT_MAX, INT_MIN, 0, -1, 1}) {
            canvas.set_font_size(size);
            for (int x : {INT_MIN, INT_MIN + 1, -100000, -1, 0, 79, 80, INT_MAX})
                for (int y : {INT_MIN, 0, 49, 50, INT_MAX})
                    canvas.draw_text(x, y, "40");
        }
        QCOMPARE(canvas.drawing().size(), QSize(80, 50));
    }

    void drawing_settings_are_properties()
    {
        Canvas canvas;
        canvas.set_background_colour(bgr(51, 179, 2));
        canvas.set_pen(Canvas::SolidPen, 0, bgr(255, 51, 0));
        canvas.set_brush(Canvas::SolidBrush, bgr(1, 2, 3));
        canvas.set_text_colour(bgr(255, 255, 255));
        canvas.set_font_face(QStringLiteral("微软雅黑"));
        canvas.set_font_bold(true);
        canvas.set_font_size(25);
        QCOMPARE(canvas.property("backgroundColour").value<QColor>(), QColor(51, 179, 2));
        QCOMPARE(canvas.property("penKind").toInt(), int(Canvas::SolidPen));
        QCOMPARE(canvas.property("penWidth").toInt(), 0);
        QCOMPARE(canvas.property("penColour").value<QColor>(), QColor(255, 51, 0));
        QCOMPARE(canvas.property("brushKind").toInt(), int(Canvas::SolidBrush));
        QCOMPARE(canvas.property("brushColour").value<QColor>(), QColor(1, 2, 3));
        QCOMPARE(canvas.property("textColour").value<QColor>(), QColor(255, 255, 255));
        QCOMPARE(canvas.property("fontFace").toString(), QStringLiteral("微软雅黑"));
        QCOMPARE(canvas.property("fontBold").toBool(), true);
        QCOMPARE(canvas.property("fontSize").toInt(), 25);
    }
};

QTEST_MAIN(CanvasTest)
#include "test_canvas.moc"
