// The window's control kinds and the platform services, on their own.

#include "contest_fixture.h"

#include "platform/after_first_frame.h"
#include "platform/canvas.h"
#include "platform/colour.h"
#include "platform/edit_box.h"
#include "platform/fake_services.h"
#include "platform/list_box.h"
#include "platform/picture_box.h"
#include "platform/shown_pictures.h"
#include "platform/services.h"
#include "platform/text_area.h"
#include "platform/timer.h"
#include "platform/transparent_label.h"
#include "platform/warm_up.h"
#include "platform/work_ahead.h"
#include "platform/worker_placement.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <atomic>
#include <optional>

using namespace platform;
using testing::encoded;
using testing::near;
using testing::picture_file;

namespace {

// A ListBox beside a plain Qt list, both in the lists' font and size: the
// plain one lays its items out as the style measures them, one by one.
struct ListPair {
    ListPair()
    {
        QFont font(QStringLiteral("微软雅黑"));
        font.setPixelSize(12);
        for (QListWidget* list : {static_cast<QListWidget*>(&box), &plain}) {
            list->setFont(font);
            list->resize(138, 184);
        }
    }
    ListBox box;
    QListWidget plain;
};

// The items of a long player list, one of them wider than the others.
QStringList long_list_texts()
{
    QStringList texts;
    for (int i = 0; i < 1000; ++i)
        texts << QStringLiteral("%1号 选手%2 %3分").arg(i + 1).arg(i * 7).arg(i * 3);
    texts[700] = QStringLiteral("701号 很长很长很长很长的名字 某某某某单位 100分");
    return texts;
}

// A control that counts what it is sent.
class Counting : public QWidget {
public:
    using QWidget::QWidget;
    int paints = 0;
    int shows = 0;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        if (event->type() == QEvent::Show)
            ++shows;
        return QWidget::event(event);
    }
};

}  // namespace

class WidgetsTest : public QObject {
    Q_OBJECT

private slots:
    void picture_box_shows_a_picture_stretched_or_nothing()
    {
        QWidget parent;
        parent.resize(200, 100);
        PictureBox box(&parent);
        box.setGeometry(0, 0, 200, 100);
        box.set_picture(picture_file({20, 10}, Qt::blue));
        QCOMPARE(box.picture().size(), QSize(20, 10));
        QVERIFY(near(box.grab().toImage().pixelColor(190, 90), Qt::blue, 12));

        for (const QByteArray& bytes : {QByteArray(), QByteArray("not a picture"),
                                        picture_file({20, 10}, Qt::red).left(40)}) {
            box.set_picture(bytes);
            QCOMPARE(box.picture_bytes(), bytes);
            QVERIFY(box.picture().isNull());
            QVERIFY(!box.grab().isNull());  // paints a blank box
        }
    }

    // A picture made ahead, before any box shows it, is what a box given the
    // same bytes paints, whether it shows the picture at a size made ahead
    // or at another, and whether a worker made it or the box did, every
    // worker being busy; bytes that hold no picture still paint a blank box.
    void picture_made_ahead_is_what_a_box_shows_data()
    {
        QTest::addColumn<QSize>("box_size");
        QTest::addColumn<bool>("worker_first");
        QTest::newRow("a size made ahead, by a worker") << QSize(80, 60) << true;
        QTest::newRow("a size made ahead, by the box") << QSize(80, 60) << false;
        QTest::newRow("another size, by a worker") << QSize(50, 40) << true;
        QTest::newRow("another size, by the box") << QSize(50, 40) << false;
    }
    void picture_made_ahead_is_what_a_box_shows()
    {
        QFETCH(QSize, box_size);
        QFETCH(bool, worker_first);
        QImage drawn(160, 120, QImage::Format_RGB32);
        drawn.fill(Qt::white);
        {
            QPainter painter(&drawn);
            painter.fillRect(0, 0, 80, 60, Qt::red);
            painter.fillRect(80, 60, 80, 60, Qt::blue);
        }
        const QByteArray bytes = encoded(drawn, "PNG");

        bool waited = false;
        const auto shown = [&](bool ahead) {
            std::optional<testing::PoolHeld> held;
            if (ahead && !worker_first)
                held.emplace();
            std::optional<PictureAhead> made;
            if (ahead)
                made.emplace(bytes, QList<QSize>{QSize(80, 60), QSize(160, 120)});
            if (ahead && worker_first)
                QThreadPool::globalInstance()->waitForDone();
            PictureBox box;
            box.resize(box_size);
            box.set_picture(bytes);
            const QImage image = box.grab().toImage();
            waited = held && !held->holding();
            return image;
        };
        const QImage plain = shown(false);
        QCOMPARE(shown(true), plain);
        QVERIFY2(!waited, "the box waited for a worker");
        QVERIFY(near(plain.pixelColor(2, 2), Qt::red, 12));
        QVERIFY(near(plain.pixelColor(box_size.width() - 3, box_size.height() - 3), Qt::blue, 12));

        const PictureAhead nothing(QByteArray("not a picture"), {box_size});
        PictureBox blank;
        blank.resize(box_size);
        blank.set_picture("not a picture");
        QVERIFY(blank.picture().isNull());
        QVERIFY(!blank.grab().isNull());
    }

    // Work handed ahead is done once: by a worker that begins it first, or
    // by the thread that asks for it while no worker has begun it, which
    // does not wait for one; work let go before any worker began it never
    // runs.
    void work_ahead_is_done_once_by_whoever_claims_it_first()
    {
        std::atomic<int> runs = 0;
        const auto work = [&runs] {
            ++runs;
            return QThread::currentThread();
        };
        {
            WorkAhead<QThread*> ahead(work);
            QVERIFY(QThreadPool::globalInstance()->waitForDone(60000));
            QVERIFY(ahead.take() != QThread::currentThread());
            QCOMPARE(runs, 1);
        }
        {
            const testing::PoolHeld held;
            WorkAhead<QThread*> ahead(work);
            QCOMPARE(ahead.take(), QThread::currentThread());
            QVERIFY2(held.holding(), "the asking thread waited for a worker");
            QCOMPARE(runs, 2);
        }
        QVERIFY(QThreadPool::globalInstance()->waitForDone(60000));
        QCOMPARE(runs, 2);
        {
            const testing::PoolHeld held;
            const WorkAhead<QThread*> let_go(work);
        }
        QVERIFY(QThreadPool::globalInstance()->waitForDone(60000));
        QCOMPARE(runs, 2);
    }

    // A worker beside the window's thread keeps off that thread's core while
    // asked, and may run there again afterwards; with one core allowed, or
    // where the system does not let a thread change its cores, nothing
    // changes.
    void a_worker_keeps_off_a_core_while_asked_and_no_longer()
    {
        const auto allowed = [] {
            cpu_set_t set;
            CPU_ZERO(&set);
            sched_getaffinity(0, sizeof set, &set);
            return set;
        };
        // The test's thread stands in for a worker; it gets its cores back.
        struct Restore {
            cpu_set_t cores;
            ~Restore() { sched_setaffinity(0, sizeof cores, &cores); }
        } const restore{allowed()};
        int first = -1;
        int second = -1;
        for (int core = 0; core < CPU_SETSIZE && second < 0; ++core)
            if (CPU_ISSET(core, &restore.cores))
                (first < 0 ? first : second) = core;
        QVERIFY(first >= 0);

        cpu_set_t two;
        CPU_ZERO(&two);
        CPU_SET(first, &two);
        if (second >= 0)
            CPU_SET(second, &two);
        if (sched_setaffinity(0, sizeof two, &two) != 0) {
            const AwayFromCore away(first);
            QVERIFY(!away.moved());
            const cpu_set_t inside = allowed();
            QVERIFY(CPU_EQUAL(&inside, &restore.cores));
            QSKIP("this system does not let a thread change its cores");
        }
        if (second >= 0) {
            {
                const AwayFromCore away(first);
                QVERIFY(away.moved());
                const cpu_set_t inside = allowed();
                QVERIFY(!CPU_ISSET(first, &inside));
                QVERIFY(CPU_ISSET(second, &inside));
                QCOMPARE(current_core(), second);
            }
            const cpu_set_t after = allowed();
            QVERIFY(CPU_EQUAL(&after, &two));
        }
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(first, &one);
        QCOMPARE(sched_setaffinity(0, sizeof one, &one), 0);
        {
            const AwayFromCore away(first);
            QVERIFY(!away.moved());
            const cpu_set_t inside = allowed();
            QVERIFY(CPU_EQUAL(&inside, &one));
        }
        const AwayFromCore unknown(-1);
        QVERIFY(!unknown.moved());
    }

    void picture_box_reports_a_double_click()
    {
        PictureBox box;
        box.resize(50, 50);
        QSignalSpy spy(&box, &PictureBox::double_clicked);
        QTest::mouseDClick(&box, Qt::LeftButton, Qt::NoModifier, {10, 10});
        QCOMPARE(spy.count(), 1);
    }

    void picture_box_reports_a_press_and_leaves_it_to_its_parent()
    {
        // The box only listens: its parent gets the press as it would
        // from any plain widget.
        struct Parent : QWidget {
            int presses = 0;
            void mousePressEvent(QMouseEvent*) override { ++presses; }
        } parent;
        parent.resize(100, 100);
        PictureBox box(&parent);
        box.setGeometry(10, 10, 50, 50);
        QSignalSpy spy(&box, &PictureBox::pressed);
        QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, {10, 10});
        QCOMPARE(spy.count(), 1);
        QCOMPARE(parent.presses, 1);
    }

    void transparent_label_keeps_its_bytes_and_shows_what_lies_beneath()
    {
        QWidget parent;
        parent.resize(100, 40);
        parent.setAutoFillBackground(true);
        QPalette pal = parent.palette();
        pal.setColor(QPalette::Window, Qt::yellow);
        parent.setPalette(pal);
        TransparentLabel label(&parent);
        label.setGeometry(0, 0, 100, 40);
        const QByteArray odd("A\xFF\x80\x81", 4);
        label.set_text(odd);
        QCOMPARE(label.text(), odd);
        label.set_text(QByteArray("\xB1\xC8\xC8\xFC\r\n\xB7\xD6"));  // 比赛 CR LF 分
        QCOMPARE(label.shown_text(), QStringLiteral("比赛\n分"));
        label.set_font_size(12);
        label.set_horizontal_alignment(TransparentLabel::Left);
        label.set_vertical_alignment(TransparentLabel::Top);
        // Away from the text the parent's colour shows through.
        QCOMPARE(parent.grab().toImage().pixelColor(95, 35), QColor(Qt::yellow));

        // Alignment flags: 0 is left/top, anything else centred.
        label.set_horizontal_alignment(7);
        QCOMPARE(label.horizontal_alignment(), 1);
        label.set_vertical_alignment(0);
        QCOMPARE(label.vertical_alignment(), 0);
    }

    // A label's text in a font large enough to be filled as outlines shows
    // the same pixels whatever was drawn before it: small labels warmed up
    // meanwhile, their glyphs at every place within a pixel, change none.
    void large_label_text_is_the_same_whatever_was_drawn_before_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("small");  // the smallest size warmed up meanwhile
        QTest::newRow("bold, thickened") << 103 << true << false << false << QByteArray("1200") << 13;
        QTest::newRow("regular") << 80 << false << false << false << QByteArray("85") << 22;
        QTest::newRow("bold italic") << 72 << true << true << false << QByteArray("30") << 31;
        QTest::newRow("wrapped lines") << 70 << false << false << true
                                       << QByteArray("ab cd \xB0\xB2\xC8\xAB ef gh") << 40;  // 安全
    }
    void large_label_text_is_the_same_whatever_was_drawn_before()
    {
        QFETCH(int, size);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(bool, wrap);
        QFETCH(QByteArray, text);
        QFETCH(int, small);
        QWidget parent;
        parent.resize(340, 400);
        parent.setAutoFillBackground(true);
        TransparentLabel label(&parent);
        label.setGeometry(0, 0, 340, 400);
        label.set_font_face(QStringLiteral("微软雅黑"));
        label.set_font_size(size);
        label.set_bold(bold);
        label.set_italic(italic);
        label.set_horizontal_alignment(TransparentLabel::HCentre);
        label.set_vertical_alignment(TransparentLabel::VCentre);
        label.set_word_wrap(wrap);
        label.set_text(text);
        const QImage before = parent.grab().toImage();

        QWidget others;
        others.resize(600, 300);
        QList<QWidget*> warmed;
        for (int i = 0; i < 8; ++i) {
            auto* other = new TransparentLabel(&others);
            other->setGeometry(i * 7, i * 30, 590, 30);
            other->set_font_face(QStringLiteral("微软雅黑"));
            other->set_font_size(small + i);
            other->set_text("abcdefghijklmnopqrstuvwxyz 0123456789");
            warmed.append(other);
        }
        // A control a turn of the event loop.
        platform::warm_up_later(warmed, 0);
        for (int turn = 0; turn < 100; ++turn)
            QCoreApplication::processEvents();

        const QImage after = parent.grab().toImage();
        QCOMPARE(after.size(), before.size());
        int differing = 0;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                differing += after.pixel(x, y) != before.pixel(x, y);
        QCOMPARE(differing, 0);
    }

    void transparent_label_survives_odd_font_sizes()
    {
        TransparentLabel label;
        label.resize(100, 40);
        label.set_text("12");
        for (int size : {0, -5, 1, 100000, INT_MAX, INT_MIN}) {
            label.set_font_size(size);
            QCOMPARE(label.font_size(), size);
            QVERIFY(!label.grab().isNull());
        }
    }

    void list_box_reports_only_the_operators_picks()
    {
        ListBox list;
        list.resize(150, 120);
        list.show();
        QSignalSpy picks(&list, &ListBox::picked);
        list.add_item(QByteArray("a\xFF", 2));
        list.add_item("b");
        list.add_item("c");
        QCOMPARE(list.item_text(0), QByteArray("a\xFF", 2));
        QCOMPARE(list.item_text(9), QByteArray());
        QCOMPARE(list.selection(), -1);

        list.set_selection(1);
        QCOMPARE(list.selection(), 1);
        list.set_selection(5);
        QCOMPARE(list.selection(), -1);
        list.set_selection(2);
        list.delete_item(0);
        list.clear_items();
        QCOMPARE(picks.count(), 0);

        for (const char* t : {"a", "b", "c"})
            list.add_item(t);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(1)).center());
        QCOMPARE(picks.count(), 1);
        QCOMPARE(list.selection(), 1);
        // The same item clicked again is a pick too.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(1)).center());
        QCOMPARE(picks.count(), 2);
        // A click below the items picks nothing.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, {5, 110});
        QCOMPARE(picks.count(), 2);
        QCOMPARE(list.selection(), 1);
        // The keyboard picks the next item.
        list.setFocus();
        QTest::keyClick(&list, Qt::Key_Down);
        QCOMPARE(list.selection(), 2);
        QCOMPARE(picks.count(), 3);
    }

    // Items given their sizes ahead lie exactly where the style would lay
    // them out by measuring each: the same places, the same scroll ranges,
    // after a refill that changed one text, and after a change of font.
    void list_box_lays_items_out_as_the_style_does_data()
    {
        QTest::addColumn<bool>("together");
        QTest::newRow("items added one at a time") << false;
        QTest::newRow("items added together") << true;
    }
    void list_box_lays_items_out_as_the_style_does()
    {
        QFETCH(bool, together);
        QStringList texts = {QStringLiteral("1号 张三 0分"), QString(), QStringLiteral(" "),
                             QStringLiteral("12号  分"), QStringLiteral("ΑΒΓ абв ①②③ ─┼ ㄅㄆ"),
                             QStringLiteral("tab\there"), QStringLiteral("Wide WWW iii"),
                             QString(300, QChar(0x4E2D)), QStringLiteral("末尾空格   "),
                             QStringLiteral("两行\n文字"), QStringLiteral("回车\r在中间")};
        for (int i = 0; i < 60; ++i)
            texts << QStringLiteral("%1号 选手%2 某车间 %3分").arg(i).arg(i * 7).arg(i * 13);
        QByteArray odd("9#\xFF\x80\x81 \xA1");  // bytes that are not GBK
        ListPair lists;
        ListBox& box = lists.box;
        QListWidget& plain = lists.plain;
        const auto fill = [&] {
            box.clear_items();
            plain.clear();
            QList<QByteArray> bytes;
            for (const QString& text : texts)
                bytes << platform::gbk(text);
            bytes << odd;
            if (together)
                box.add_items(bytes);
            else
                for (const QByteArray& text : bytes)
                    box.add_item(text);
            plain.addItems(box.shown_items());
            for (int i = 0; i < bytes.size(); ++i)
                QCOMPARE(box.item_text(i), bytes.at(i));
        };
        const auto compare = [&](const char* when) {
            QApplication::processEvents();
            QCOMPARE(box.count(), plain.count());
            for (int i = 0; i < box.count(); ++i) {
                box.scrollToItem(box.item(i));
                plain.scrollToItem(plain.item(i));
                if (box.visualItemRect(box.item(i)) != plain.visualItemRect(plain.item(i)))
                    QFAIL(qPrintable(QStringLiteral("%1: item %2 \"%3\" lies elsewhere")
                                         .arg(QLatin1String(when)).arg(i).arg(box.item(i)->text())));
            }
            QCOMPARE(box.horizontalScrollBar()->maximum(), plain.horizontalScrollBar()->maximum());
            QCOMPARE(box.verticalScrollBar()->maximum(), plain.verticalScrollBar()->maximum());
        };
        const auto sized_items = [&] {
            int sized = 0;
            for (int i = 0; i < box.count(); ++i)
                sized += box.item(i)->data(Qt::SizeHintRole).isValid();
            return sized;
        };
        box.show();
        plain.show();
        // Every item has its size from its adding on, a changed text's too.
        fill();
        QCOMPARE(sized_items(), int(box.count()));
        compare("first fill");
        fill();
        compare("refill");
        texts[3] = QStringLiteral("12号 新名字很长很长 100分");
        fill();
        QCOMPARE(sized_items(), int(box.count()));
        compare("refill with a changed text");
        QFont larger = box.font();
        larger.setPixelSize(20);
        box.setFont(larger);
        plain.setFont(larger);
        QCOMPARE(sized_items(), int(box.count()));
        compare("larger font");
        fill();
        compare("refill in the larger font");
        // Another style puts other margins around the texts. The style lives
        // as long as the application: the lists use it up to their end.
        QStyle* other = QStyleFactory::create(QStringLiteral("Windows"));
        QVERIFY(other);
        other->setParent(qApp);
        for (QListWidget* list : {static_cast<QListWidget*>(&box), &plain})
            list->setStyle(other);
        compare("another style");
        fill();
        compare("refill in another style");
    }

    // A long list's first layout reaches every item at once for whatever
    // asks for one, and ends as a list laid out in one go.
    void list_box_first_layout_reaches_every_item_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("scrolled to") << "scroll";
        QTest::newRow("End key") << "end";
        QTest::newRow("place asked") << "rect";
    }
    void list_box_first_layout_reaches_every_item()
    {
        QFETCH(QString, how);
        const QStringList texts = long_list_texts();
        ListPair lists;
        ListBox& box = lists.box;
        QListWidget& plain = lists.plain;
        for (const QString& text : texts)
            box.add_item(platform::gbk(text));
        plain.addItems(texts);
        box.set_selection(0);
        box.show();
        plain.show();

        const int last = box.count() - 1;
        if (how == "scroll")
            box.scrollToItem(box.item(last));
        else if (how == "end")
            QTest::keyClick(&box, Qt::Key_End);
        // Where the last item lies, and that it is in view when it was
        // scrolled to, as in a list laid out in one go.
        const QRect far = box.visualItemRect(box.item(last));
        const QRect far_plain = plain.visualItemRect(plain.item(last));
        QCOMPARE(far.size(), far_plain.size());
        QCOMPARE(far.y() + box.verticalScrollBar()->value() * far.height(), far_plain.y());
        if (how != "rect") {
            QVERIFY(far.top() >= 0 && far.bottom() < box.viewport()->height());
            QCOMPARE(box.currentRow(), how == "end" ? last : 0);
        }
        QCOMPARE(box.horizontalScrollBar()->maximum(), plain.horizontalScrollBar()->maximum());
        QCOMPARE(box.verticalScrollBar()->maximum(), plain.verticalScrollBar()->maximum());
    }

    // A long list's first painting shows its items in view and the scroll
    // ranges of all its items, as a list laid out in one go does.
    void list_box_first_painting_shows_the_whole_list()
    {
        const QStringList texts = long_list_texts();
        ListPair lists;
        ListBox& box = lists.box;
        QListWidget& plain = lists.plain;
        QList<QByteArray> bytes;
        for (const QString& text : texts)
            bytes << platform::gbk(text);
        box.add_items(bytes);
        plain.addItems(texts);
        // Painted right after being shown, as the console's first frame is,
        // before the event loop turns again.
        box.show();
        plain.show();
        const auto painted = [](QListWidget& list) {
            QImage picture(list.size(), QImage::Format_ARGB32_Premultiplied);
            list.render(&picture);
            return picture;
        };
        const QImage box_picture = painted(box);
        const QImage plain_picture = painted(plain);
        QCOMPARE(box.horizontalScrollBar()->maximum(), plain.horizontalScrollBar()->maximum());
        QCOMPARE(box.verticalScrollBar()->maximum(), plain.verticalScrollBar()->maximum());
        QCOMPARE(box_picture, plain_picture);
    }

    void list_box_background_colour()
    {
        ListBox list;
        list.set_background_colour(255);
        QCOMPARE(list.background_colour(), 255);
        QCOMPARE(list.palette().color(QPalette::Base), QColor(255, 0, 0));
        list.set_background_colour(0xFFFFFF);
        QCOMPARE(list.palette().color(QPalette::Base), QColor(Qt::white));
    }

    void canvas_draws_rectangles_and_keeps_them()
    {
        QWidget parent;
        parent.resize(120, 120);
        Canvas canvas(&parent);
        canvas.setGeometry(0, 0, 100, 80);
        canvas.set_background_colour(bgr(243, 242, 214));
        QCOMPARE(canvas.drawing().pixelColor(50, 40), QColor(243, 242, 214));

        canvas.set_pen(Canvas::SolidPen, 1, bgr(255, 51, 0));
        canvas.set_brush(Canvas::SolidBrush, bgr(255, 51, 0));
        canvas.fill_rectangle(10, 20, 30, 80);
        const QImage drawn = canvas.drawing();
        QCOMPARE(drawn.pixelColor(10, 20), QColor(255, 51, 0));
        QCOMPARE(drawn.pixelColor(29, 79), QColor(255, 51, 0));
        QCOMPARE(drawn.pixelColor(30, 50), QColor(243, 242, 214));  // the far corner is excluded
        QCOMPARE(drawn.pixelColor(20, 19), QColor(243, 242, 214));

        // Corners given the other way round draw the same area; no width, nothing.
        canvas.set_brush(Canvas::SolidBrush, bgr(0, 0, 255));
        canvas.set_pen(Canvas::SolidPen, 1, bgr(0, 0, 255));
        canvas.fill_rectangle(60, 70, 50, 60);
        QCOMPARE(canvas.drawing().pixelColor(55, 65), QColor(0, 0, 255));
        canvas.fill_rectangle(70, 10, 70, 60);
        QCOMPARE(canvas.drawing().pixelColor(70, 30), QColor(243, 242, 214));

        // Covered, hidden and shown again, the drawing is still there.
        QWidget cover(&parent);
        cover.setGeometry(0, 0, 120, 120);
        cover.raise();
        canvas.hide();
        canvas.show();
        canvas.raise();
        QCOMPARE(canvas.grab().toImage().pixelColor(15, 50), QColor(255, 51, 0));
    }

    void canvas_draws_text_at_its_top_left_corner()
    {
        Canvas canvas;
        canvas.resize(200, 100);
        canvas.set_background_colour(bgr(51, 179, 2));
        canvas.set_font_face(QStringLiteral("微软雅黑"));
        canvas.set_font_bold(true);
        canvas.set_font_size(20);
        canvas.set_text_colour(bgr(255, 255, 255));
        canvas.draw_text(50, 20, "\xB1\xC8\xC8\xFC");  // 比赛
        const QImage image = canvas.drawing();
        auto white_in = [&](const QRect& area) {
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    if (image.pixelColor(x, y).lightness() > 200)
                        return true;
            return false;
        };
        QVERIFY(white_in({50, 20, 45, 26}));
        QVERIFY(!white_in({0, 0, 49, 100}));
        QVERIFY(!white_in({50, 0, 150, 19}));
        canvas.set_font_size(0);
        canvas.draw_text(0, 0, "x");  // a size of 0 draws nothing and does not fail
    }

    void timer_period_zero_means_stopped()
    {
        Timer timer;
        QSignalSpy ticks(&timer, &Timer::tick);
        QCOMPARE(timer.period(), 0);
        timer.set_period(5);
        QCOMPARE(timer.period(), 5);
        QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 1, 2000);
        timer.set_period(0);
        ticks.clear();
        QTest::qWait(30);
        QCOMPARE(ticks.count(), 0);
        timer.set_period(-3);
        QCOMPARE(timer.period(), 0);
    }

    void edit_box_gives_back_unchanged_bytes()
    {
        EditBox box;
        const QByteArray odd("9\xFF", 2);
        box.set_text(odd);
        QCOMPARE(box.text_bytes(), std::optional<QByteArray>(odd));
        box.setText(QStringLiteral("比赛"));
        QCOMPARE(box.text_bytes(), std::optional<QByteArray>("\xB1\xC8\xC8\xFC"));
        box.setText(QString::fromUtf8("\xF0\x9F\x98\x80"));
        QCOMPARE(box.text_bytes(), std::nullopt);
    }

    // What a box reads back is worked out from the text alone, without
    // asking the box: it must be what the box really gives.
    void shown_plain_text_is_what_the_box_gives_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("line ends of every kind") << QStringLiteral("a\r\nb\nc\rd\r\r\n\n\re");
        QTest::newRow("ends on a break") << QStringLiteral("x\r\n");
        QTest::newRow("ends on a lone CR") << QStringLiteral("x\r");
        QTest::newRow("separators") << QStringLiteral("a\u2028b\u2029c");
        QTest::newRow("no-break space and tab") << QStringLiteral("a\u00A0b\tc");
        QTest::newRow("frame marks") << QStringLiteral("a\uFDD0b\uFDD1c");
        QTest::newRow("replacement and CJK") << QStringLiteral("第\uFFFD题#客观题");
        QTest::newRow("empty") << QString();
    }
    void shown_plain_text_is_what_the_box_gives()
    {
        QFETCH(QString, text);
        QPlainTextEdit box;
        box.setPlainText(text);
        QCOMPARE(shown_plain_text(text), box.toPlainText());
    }

    // Giving a box the text it holds unchanged leaves it as giving any text
    // does: view and cursor at the start, nothing to undo; a box the
    // operator changed is filled anew.
    void text_area_given_its_own_text_again()
    {
        TextArea box;
        box.setLineWrapMode(QPlainTextEdit::NoWrap);
        box.resize(200, 80);
        box.show();
        QByteArray lines;
        for (int i = 0; i < 300; ++i)
            lines += "line " + QByteArray::number(i) + " of a text wider than the box is\r\n";
        lines += "last\nlone LF\rlone CR";
        box.set_text(lines);
        box.moveCursor(QTextCursor::End);
        box.horizontalScrollBar()->setValue(box.horizontalScrollBar()->maximum());
        QVERIFY(box.verticalScrollBar()->value() > 0);
        QVERIFY(box.horizontalScrollBar()->value() > 0);

        box.set_text(lines);
        QCOMPARE(box.textCursor().position(), 0);
        QVERIFY(!box.textCursor().hasSelection());
        QCOMPARE(box.verticalScrollBar()->value(), 0);
        QCOMPARE(box.horizontalScrollBar()->value(), 0);
        QVERIFY(!box.document()->isUndoAvailable());
        QCOMPARE(box.text_bytes(), std::optional<QByteArray>(lines));
        QVERIFY(!box.edited());

        // Typed into, then typed back: the same bytes, line ends included.
        box.moveCursor(QTextCursor::End);
        box.insertPlainText(QStringLiteral("!"));
        QVERIFY(box.edited());
        box.textCursor().deletePreviousChar();
        QVERIFY(!box.edited());
        QCOMPARE(box.text_bytes(), std::optional<QByteArray>(lines));

        // Changed, then given the file again: the file's text, not the change.
        box.setPlainText(QStringLiteral("changed"));
        box.set_text(lines);
        QCOMPARE(box.toPlainText(), shown_plain_text(QString::fromLatin1(lines)));
        QCOMPARE(box.text_bytes(), std::optional<QByteArray>(lines));
        QVERIFY(!box.document()->isUndoAvailable());
        box.setPlainText(QStringLiteral("changed"));
        QCOMPARE(box.text_bytes(), std::optional<QByteArray>("changed"));
    }

    // A warm-up draws every part of each control off screen, the far
    // corners of a large one included, and leaves hidden controls hidden;
    // a control gone before its turn is passed over, the others still come.
    void warm_up_draws_hidden_controls_off_screen()
    {
        QWidget window;
        window.resize(1200, 900);
        auto* panel = new QWidget(&window);
        panel->setGeometry(0, 0, 1100, 800);
        panel->hide();
        QList<Counting*> parts;
        for (const QPoint at : {QPoint(10, 10), QPoint(700, 40), QPoint(20, 600), QPoint(1000, 700)}) {
            parts << new Counting(panel);
            parts.last()->setGeometry(QRect(at, QSize(60, 40)));
        }
        auto* gone = new Counting(&window);
        gone->hide();
        auto* later = new Counting(&window);
        later->setGeometry(0, 0, 50, 50);
        later->hide();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        platform::warm_up_later({panel, gone, later}, 0);
        platform::warm_up_glyphs_later(gone, [] { return QStringLiteral("题库"); }, 0);
        delete gone;
        QTRY_VERIFY(later->paints > 0);
        for (const Counting* part : parts) {
            QVERIFY(part->paints > 0);
            QCOMPARE(part->shows, 0);
        }
        QVERIFY(panel->isHidden());
        QVERIFY(later->isHidden());
        QCOMPARE(later->shows, 0);
    }

    // The job comes after the window's first painting, once, and not at all
    // for a context gone by then; on a window already on the screen it comes
    // at the next turn of the event loop.
    void after_first_frame_runs_once_the_window_has_painted()
    {
        QWidget window;
        window.resize(300, 200);
        auto* part = new Counting(&window);
        part->setGeometry(0, 0, 100, 100);
        QObject gone_context;
        auto* gone = new QObject(&gone_context);
        QList<int> paints_at_run;
        int gone_runs = 0;
        platform::after_first_frame(&window, part, [&] { paints_at_run << part->paints; });
        platform::after_first_frame(&window, gone, [&] { ++gone_runs; });
        delete gone;
        QCoreApplication::processEvents();
        QVERIFY(paints_at_run.isEmpty());  // not shown: nothing painted, nothing run

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(paints_at_run.size(), 1);
        QVERIFY(paints_at_run.first() > 0);
        window.update();
        QTest::qWait(20);
        QCOMPARE(paints_at_run.size(), 1);
        QCOMPARE(gone_runs, 0);

        bool ran = false;
        platform::after_first_frame(&window, &window, [&] { ran = true; });
        QVERIFY(!ran);
        QTRY_VERIFY(ran);
    }

    void fakes_record_every_call_in_order()
    {
        FakeServices fakes("/p", "/c");
        fakes.random_values = {7, -3};
        play_sound("/c/sounds/notice.wav");
        pause_ms(200);
        reseed_random();
        QCOMPARE(random_in_range(1, 5), 5);   // 7 clamped to the range
        QCOMPARE(random_in_range(1, 5), 1);   // -3 clamped
        QCOMPARE(random_in_range(2, 4), 2);   // none left: the low end
        show_message("请先选择分组再抽题！", "提示");
        QVERIFY(open_document("/p/data/选手.txt"));
        QCOMPARE(program_folder(), QStringLiteral("/p"));
        QCOMPARE(current_folder(), QStringLiteral("/c"));
        QCOMPARE(fakes.calls,
                 (QStringList{"sound /c/sounds/notice.wav", "pause 200", "reseed", "random 1 5 -> 5",
                              "random 1 5 -> 1", "random 2 4 -> 2", "message 提示: 请先选择分组再抽题！",
                              "open /p/data/选手.txt"}));
    }

    void real_random_draws_stay_in_range()
    {
        use_real_services();
        reseed_random();
        QSet<int> seen;
        for (int i = 0; i < 200; ++i) {
            const int r = random_in_range(1, 3);
            QVERIFY(r >= 1 && r <= 3);
            seen.insert(r);
        }
        QCOMPARE(seen.size(), 3);
        QCOMPARE(random_in_range(4, 4), 4);
        QCOMPARE(random_in_range(INT_MIN, INT_MAX) >= INT_MIN, true);
    }

    // The real pause lets the window repaint while it waits.
    void real_pause_waits_and_repaints()
    {
        use_real_services();
        struct Counting : QWidget {
            int paints = 0;
            void paintEvent(QPaintEvent*) override { ++paints; }
        } widget;
        widget.resize(50, 50);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        const int before = widget.paints;
        widget.update();
        QElapsedTimer clock;
        clock.start();
        pause_ms(60);
        QVERIFY(clock.elapsed() >= 55);
        QVERIFY(widget.paints > before);
    }

    void real_sound_of_a_missing_file_is_silent()
    {
        use_real_services();
        play_sound(QStringLiteral("/nonexistent/sounds/notice.wav"));
    }
};

QTEST_MAIN(WidgetsTest)
#include "test_widgets.moc"
