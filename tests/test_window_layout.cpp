// The main window as laid out: every control's kind, parent, place, size and
// visibility after start-up, the look of the transparent labels, buttons,
// score box and lists, stacking of the screens, the cover-lock frame over the
// audience half, the two control locks, keyboard focus, the canvases and the
// built-in pictures.

#include "contest_fixture.h"

#include "console/control_locks.h"
#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/colour.h"
#include "platform/edit_box.h"
#include "platform/font_hinting.h"
#include "platform/frame_box.h"
#include "platform/gbk.h"
#include "platform/list_box.h"
#include "platform/picture_box.h"
#include "platform/timer.h"
#include "platform/transparent_label.h"
#include "platform/visibility.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QLineEdit>
#include <QHash>
#include <QLabel>
#include <QSet>
#include <QTest>
#include <memory>

using platform::bgr;
using platform::visible_flag;
using testing::find;
using testing::internal;
using testing::near;
using testing::top_child;
using testing::u;

namespace {

// Large texts are drawn with their glyphs unfitted to the pixel grid, the
// others as the system's font settings ask.
QFont::HintingPreference fitting_for(int pixels)
{
    // A size equal to platform::kUnfittedFromPixels already counts as large. The font checks below
    // compare each control's hinting preference with this result, so a 35-pixel score box and a
    // 14-pixel button can each be checked against the same threshold.
    return pixels >= platform::kUnfittedFromPixels ? QFont::PreferNoHinting
                                                   : QFont::PreferDefaultHinting;
}

// The child widgets of a control, topmost first.
QStringList stacking(QWidget* parent)
{
    // Qt keeps a parent's children in stacking order, bottom first, and raise() moves a widget to
    // the end. Walking the list backwards therefore yields the topmost widget first. The
    // qobject_cast drops children that are not widgets, such as timers.
    QStringList names;
    const QObjectList& children = parent->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (auto* w = qobject_cast<QWidget*>(*it))
            names << w->objectName();
    return names;
}

// Walks up the parentWidget chain from w. A null w, which is what childAt returns when no widget
// is hit, gives false, so a missed point fails the check instead of crashing.
bool is_or_inside(const QWidget* w, const QWidget* ancestor)
{
    for (; w; w = w->parentWidget())
        if (w == ancestor)
            return true;
    return false;
}

// Each test needs a clear margin or fixed bounds, not an exact colour. For example, RGB(51,179,2)
// is greenish because 179 exceeds both 51+30 and 2+30, while the beige RGB(243,242,214) is not.
bool greenish(const QColor& c) { return c.green() > c.red() + 30 && c.green() > c.blue() + 30; }
bool reddish(const QColor& c) { return c.red() > 150 && c.green() < 100 && c.blue() < 100; }
// A light yellowish ground: bright red and green, visibly less blue.
bool beige(const QColor& c)
{
    // Worked case with RGB(243,242,214): red 243≥200, green 242≥190, blue 214≥140, blue 214 ≤
    // 243−12 = 231, and |243−242| = 1 ≤ 25, so it counts as beige. A pure white RGB(255,255,255)
    // fails the blue bound.
    return c.red() >= 200 && c.green() >= 190 && c.blue() >= 140 && c.blue() <= c.red() - 12 &&
           std::abs(c.red() - c.green()) <= 25;
}

// Distinct colours on a grid of points over an area of an image.
int distinct_colours(const QImage& image, const QRect& area, int step = 16)
{
    // Both loops include the area's last row and column, since QRect::bottom() and right() are
    // top+height−1 and left+width−1. With the default step of 16 over an 800×600 area, 50 columns
    // times 38 rows give 1900 sample points, and the count of distinct colours among them is
    // returned.
    QSet<QRgb> seen;
    for (int y = area.top(); y <= area.bottom(); y += step)
        for (int x = area.left(); x <= area.right(); x += step)
            seen.insert(image.pixel(x, y));
    return int(seen.size());
}

// The share of grid points of a box's area, as shown in a grab, whose colour
// is close to the box's picture stretched to the box's size at that point.
double share_matching_picture(const QImage& grab, const QPoint& box_origin, const QSize& box_size,
                              const QImage& picture, const QList<QRect>& skip, int step = 0)
{
    // Points start 24 pixels in from every edge of the box and stop 24 pixels short of the far
    // edges. When step is 0, rows are 37 apart and columns 41 apart. Points inside any skip
    // rectangle, given in box coordinates, are neither counted nor compared.
    int total = 0;
    int matching = 0;
    for (int y = 24; y < box_size.height() - 24; y += step ? step : 37)
        for (int x = 24; x < box_size.width() - 24; x += step ? step : 41) {
            bool skipped = false;
            for (const QRect& r : skip)
                skipped = skipped || r.contains(x, y);
            if (skipped)
                continue;
            // The grid point is mapped into the picture by integer proportion. For example, x =
            // 400 in an 800-wide box over a 1024-wide picture gives 400*1024/800 = 512.
            const int px = x * picture.width() / box_size.width();
            const int py = y * picture.height() / box_size.height();
            ++total;
            // The grab is read at the box's origin plus the point, so box_origin must be the box's
            // place in the grab's coordinates. Colours match when near accepts them with a
            // tolerance of 48.
            if (near(grab.pixelColor(box_origin + QPoint(x, y)), picture.pixelColor(px, py), 48))
                ++matching;
        }
    // With no points counted, for instance when the skip rectangles cover the whole grid, the
    // share is 0 rather than a division by zero.
    return total ? double(matching) / total : 0.0;
}

}  // namespace

// The tests that only look at the window share one lazily started window. A test that changes it
// calls fresh_window, which sets changed_, and cleanup closes the window after that test so the
// next test starts from a new one.
class WindowLayoutTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::ContestFolder> folder_;
    // The console is built from a reference to folder_, so it must be destroyed before the folder.
    // close_window keeps that order.
    std::unique_ptr<testing::Console> console_;
    // Set by fresh_window and read by cleanup after each test function.
    bool changed_ = false;  // the running test changes the window

    void close_window()
    {
        // The console is reset first because it was constructed on *folder_. Releasing the folder
        // first would leave the console referring to a destroyed folder while it shuts down.
        console_.reset();
        folder_.reset();
    }
    // The started window, shared by the tests that only look at it.
    QWidget* window()
    {
        // The folder and console are created on the first call and then reused until close_window
        // resets them.
        if (!console_) {
            folder_ = std::make_unique<testing::ContestFolder>();
            console_ = std::make_unique<testing::Console>(*folder_);
        }
        return &console_->window();
    }
    // A newly started window for a test that changes it; closed after the test.
    QWidget* fresh_window()
    {
        // Any earlier window is closed first, so the test gets a start-up state unaffected by what
        // earlier tests did to a shared window.
        close_window();
        changed_ = true;
        return window();
    }
    // T defaults to QWidget, so get("name") returns a plain widget and
    // get<platform::EditBox>("name") a typed one.
    template <class T = QWidget>
    T* get(const char* name)
    {
        // Looks the control up by name under the started window, starting the window if none is
        // running yet.
        return find<T>(window(), u(name));
    }

    // ---- table helpers -------------------------------------------------
    static void control(const char* name, const char* kind, const char* parent, QRect place, bool visible)
    {
        // The row tag is the control's name. The values are streamed in the column order declared
        // in control_tree_data: name, kind, parent, place, visible.
        QTest::newRow(name) << u(name) << QString::fromLatin1(kind) << u(parent) << place << visible;
    }
    // A left copy and its right copy ("右" + name) in the right copy of the parent.
    static void pair(const char* name, const char* kind, const char* parent, QRect left, QRect right,
                     bool visible, const char* right_parent = nullptr)
    {
        control(name, kind, parent, left, visible);
        // Prefixing bytes works because the source literals are UTF-8. For example,
        // pair("图片框选手照片", …, "图片框选手一览", …) adds a second row for "右图片框选手照片" whose parent is
        // "右图片框选手一览".
        const QByteArray rname = QByteArray("右") + name;
        // right_parent overrides the prefixed parent. The seven screens need this because their
        // audience copies sit in "右屏框" rather than in a prefixed copy of "监视外形框".
        const QByteArray rparent = right_parent ? QByteArray(right_parent) : QByteArray("右") + parent;
        control(rname.constData(), kind, rparent.constData(), right, visible);
    }

    // One look serves both copies of a label. size_left and size_right are the monitor and
    // audience pixel sizes, colour is an int as built by platform::bgr, and horizontal and
    // vertical are the alignment codes compared with the label's accessors.
    struct Look {
        int size_left;
        int size_right;
        bool bold;
        bool italic;
        int colour;
        int horizontal;
        int vertical;
        bool wrap;
    };
    static void look_row(const QByteArray& name, int size, const Look& l, const QString& text)
    {
        // Values are streamed in the column order of transparent_label_look_data. size is passed
        // separately so that look can give each copy its own size while sharing the other fields.
        QTest::newRow(name.constData()) << QString::fromUtf8(name) << size << l.bold << l.italic << l.colour
                                        << l.horizontal << l.vertical << l.wrap << text;
    }
    static void look(const char* name, const Look& l, const char* text_left, const char* text_right = nullptr)
    {
        look_row(QByteArray(name), l.size_left, l, u(text_left));
        // The audience copy shows the monitor copy's text unless a separate text is given.
        look_row(QByteArray("右") + name, l.size_right, l, u(text_right ? text_right : text_left));
    }

    // Every control's own enabled state, visibility, place and caption.
    QHash<QString, QString> snapshot()
    {
        // Builds one string per named control, keyed by object name. Comparing two snapshots shows
        // exactly which controls a call changed.
        QHash<QString, QString> state;
        for (QWidget* w : window()->findChildren<QWidget*>()) {
            // Controls for which internal returns true are left out of the snapshot.
            // start_up_leaves_exactly_the_locked_controls_disabled skips them too.
            if (internal(w))
                continue;
            // The enabled digit comes first and is a single character, so control_locks can
            // compare everything after it with mid(1). WA_Disabled is the control's own flag,
            // unlike isEnabled, which also follows disabled ancestors. For example, a locked 按钮11
            // gives "1 1 21,90 80x48 caption=开始计时".
            QString s = QStringLiteral("%1 %2 %3,%4 %5x%6")
                            .arg(int(w->testAttribute(Qt::WA_Disabled)))
                            .arg(int(visible_flag(w)))
                            .arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height());
            if (auto* b = qobject_cast<QAbstractButton*>(w))
                s += QStringLiteral(" caption=") + b->text();
            if (auto* l = qobject_cast<platform::ListBox*>(w))
                s += QStringLiteral(" sel=%1 n=%2").arg(l->selection()).arg(l->item_count());
            if (auto* e = qobject_cast<QLineEdit*>(w))
                s += QStringLiteral(" text=") + e->text();
            state.insert(w->objectName(), s);
        }
        // Timers are not widgets and so are missed by the loop above. They are added with their
        // period, which is the one value the control table checks for them.
        for (auto* t : window()->findChildren<platform::Timer*>())
            state.insert(t->objectName(), QStringLiteral("period=%1").arg(t->period()));
        return state;
    }

private slots:
    void cleanup()
    {
        // Qt Test calls cleanup after every test function, once per data row. Only a test that
        // started a fresh window has its window closed, so read-only tests keep sharing the
        // window.
        if (changed_)
            close_window();
        changed_ = false;
    }
    // Runs once after the last test, so the shared window and its folder are released even when no
    // test changed the window.
    void cleanupTestCase() { close_window(); }

    // ---- the window ----------------------------------------------------

    void window_is_one_frameless_2048_by_768_window_at_the_desktop_origin()
    {
        QWidget* w = window();
        QCOMPARE(w->objectName(), u("窗口"));
        QCOMPARE(w->windowTitle(), u("榕曦知识竞赛系统"));
        // Two 1024×768 halves side by side, matching the places of 左屏框 and 右屏框 in the control
        // table.
        QCOMPARE(w->size(), QSize(2048, 768));
        QCOMPARE(w->geometry().topLeft(), QPoint(0, 0));
        QVERIFY(w->isWindow());
        QVERIFY(w->isVisible());
        QVERIFY(w->windowFlags().testFlag(Qt::FramelessWindowHint));
    }

    // ---- every control: kind, parent, place, size, visible flag ---------

    void control_tree_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<bool>("visible");

        // inherits compares against the meta-object class names, so each kind must be the class's
        // full name including its namespace.
        const char* frame = "platform::FrameBox";
        const char* picture = "platform::PictureBox";
        const char* label = "platform::TransparentLabel";
        const char* button = "platform::Button";
        const char* canvas = "platform::Canvas";
        const char* list = "platform::ListBox";
        const char* timer = "platform::Timer";

        // The window's children and the operator half.
        control("左屏框", frame, "窗口", {0, 0, 1024, 768}, true);
        control("右屏框", frame, "窗口", {1024, 0, 1024, 768}, true);
        // The cover-lock frame starts hidden, offset at 1080,32, and extends past the window's
        // right edge (1080+1024 = 2104). cover_lock_frame_covers_the_audience_half moves it to
        // 1024,0 before checking what it covers.
        control("外形框锁定右屏", frame, "窗口", {1080, 32, 1024, 768}, false);
        control("图片框后台设置", picture, "左屏框", {0, 0, 1024, 768}, false);
        control("打分外形框", frame, "左屏框", {800, 0, 224, 600}, true);
        control("出题外形框", frame, "左屏框", {800, 600, 224, 168}, true);
        control("界面选择外形框", frame, "左屏框", {0, 600, 800, 168}, true);
        control("监视外形框", frame, "左屏框", {0, 0, 800, 600}, true);

        // The seven screens, at 0,0 of their frames after start-up.
        for (const char* screen : {"图片框比赛封面", "图片框比赛规则", "图片框选手一览", "图片框答题界面",
                                   "图片框排名界面", "图片框自定义界面1", "图片框自定义界面2"})
            pair(screen, picture, "监视外形框", {0, 0, 800, 600}, {0, 0, 1024, 768}, true, "右屏框");

        // Inner picture boxes.
        pair("图片框选手照片", picture, "图片框选手一览", {68, 181, 234, 312}, {87, 231, 300, 400}, true);
        // Each audience place is the monitor place scaled by 1024/800 = 768/600 = 1.28. For
        // example, 477,128 280×150 becomes 610.56,163.84 358.4×192, which is given as 611,164
        // 358×192. The score plate starts hidden.
        pair("图片框分数底图", picture, "图片框选手一览", {477, 128, 280, 150}, {611, 164, 358, 192}, false);
        // The point-value overlay and the answer background start hidden, and only the question
        // background shows. The answer background has exactly the question background's place in
        // both halves.
        pair("图片框选择分值", picture, "图片框答题界面", {209, 104, 592, 496}, {268, 133, 758, 635}, false);
        pair("图片框问题背景", picture, "图片框答题界面", {203, 96, 596, 505}, {266, 123, 763, 646}, true);
        pair("图片框答案背景", picture, "图片框答题界面", {203, 96, 596, 505}, {266, 123, 763, 646}, false);

        // The cover-lock frame's contents (audience half only).
        control("右图片框比赛封面1", picture, "外形框锁定右屏", {16, 40, 1024, 768}, true);
        control("右透明标签比赛名称1", label, "右图片框比赛封面1", {95, 246, 832, 93}, true);
        control("右透明标签主办单位1", label, "右图片框比赛封面1", {95, 412, 832, 92}, true);

        // Transparent labels.
        pair("透明标签比赛名称", label, "图片框比赛封面", {74, 192, 650, 72}, {95, 246, 832, 93}, true);
        pair("透明标签主办单位", label, "图片框比赛封面", {74, 322, 650, 72}, {95, 412, 832, 92}, true);
        pair("透明标签比赛规则", label, "图片框比赛规则", {51, 95, 696, 456}, {51, 122, 891, 584}, true);
        pair("透明标签题头标题", label, "图片框选手一览", {142, 19, 632, 56}, {182, 24, 809, 72}, true);
        pair("透明标签选手序号", label, "图片框选手一览", {360, 170, 88, 88}, {461, 218, 113, 113}, true);
        pair("透明标签选手姓名", label, "图片框选手一览", {360, 295, 391, 88}, {461, 378, 500, 113}, true);
        pair("透明标签选手单位", label, "图片框选手一览", {359, 412, 391, 88}, {460, 527, 500, 113}, true);
        pair("透明标签选手得分", label, "图片框分数底图", {7, 10, 266, 127}, {9, 13, 340, 163}, true);
        pair("透明标签题头标题1", label, "图片框答题界面", {142, 19, 632, 56}, {182, 24, 809, 72}, true);
        pair("透明标签选手序号1", label, "图片框答题界面", {63, 116, 112, 24}, {81, 149, 143, 31}, true);
        pair("透明标签选手姓名1", label, "图片框答题界面", {63, 148, 112, 24}, {81, 189, 143, 31}, true);
        pair("透明标签选手得分1", label, "图片框答题界面", {55, 196, 125, 55}, {70, 251, 160, 70}, true);
        pair("透明标签当前题目分值", label, "图片框答题界面", {65, 280, 82, 47}, {83, 358, 105, 60}, true);
        pair("透明标签当前题目限时", label, "图片框答题界面", {67, 359, 81, 47}, {86, 460, 104, 60}, true);
        pair("透明标签当前题目题组", label, "图片框答题界面", {62, 438, 112, 47}, {79, 563, 143, 60}, true);
        pair("透明标签当前题目题型", label, "图片框答题界面", {62, 518, 112, 47}, {79, 663, 143, 60}, true);
        pair("透明标签问题", label, "图片框问题背景", {48, 87, 504, 352}, {59, 102, 645, 480}, true);
        pair("透明标签答案", label, "图片框答案背景", {46, 80, 504, 375}, {59, 102, 645, 480}, true);
        pair("风险题分值1", label, "图片框选择分值", {53, 216, 105, 80}, {68, 276, 134, 102}, true);
        pair("风险题分值2", label, "图片框选择分值", {234, 216, 105, 80}, {300, 276, 134, 102}, true);
        pair("风险题分值3", label, "图片框选择分值", {416, 216, 105, 80}, {532, 276, 134, 102}, true);

        // The ranking canvases.
        pair("画板1", canvas, "图片框排名界面", {-1, 38, 800, 413}, {0, 49, 1024, 529}, true);
        pair("画板2", canvas, "图片框排名界面", {-1, 457, 800, 175}, {0, 585, 1024, 175}, true);

        // The screen buttons.
        const int row1 = 32, row2 = 93;
        control("按钮比赛封面", button, "界面选择外形框", {38, row1, 112, 48}, true);
        control("按钮3", button, "界面选择外形框", {191, row1, 112, 48}, true);
        control("按钮4", button, "界面选择外形框", {344, row1, 112, 48}, true);
        control("按钮5", button, "界面选择外形框", {497, row1, 112, 48}, true);
        control("按钮2", button, "界面选择外形框", {650, row1, 112, 48}, true);
        control("按钮6", button, "界面选择外形框", {38, row2, 112, 48}, true);
        control("按钮10", button, "界面选择外形框", {191, row2, 112, 48}, true);
        control("按钮7", button, "界面选择外形框", {344, row2, 112, 48}, true);
        control("按钮8", button, "界面选择外形框", {497, row2, 112, 48}, true);
        control("按钮9", button, "界面选择外形框", {650, row2, 112, 48}, true);

        // The question buttons.
        control("按钮19", button, "出题外形框", {21, 29, 80, 48}, true);
        control("按钮18", button, "出题外形框", {123, 29, 80, 48}, true);
        control("按钮11", button, "出题外形框", {21, 90, 80, 48}, true);
        control("按钮12", button, "出题外形框", {123, 90, 80, 48}, true);

        // The scoring panel.
        control("按钮13", button, "打分外形框", {36, 13, 152, 48}, true);
        // The score box is the only control of kind platform::EditBox in the table.
        control("编辑框分数", "platform::EditBox", "打分外形框", {36, 68, 152, 64}, true);
        control("按钮14", button, "打分外形框", {36, 140, 70, 48}, true);
        control("按钮17", button, "打分外形框", {118, 140, 70, 48}, true);
        control("按钮15", button, "打分外形框", {36, 194, 152, 48}, true);
        control("外形框1", frame, "打分外形框", {32, 256, 31, 88}, true);
        control("标签1", "QLabel", "外形框1", {6, 14, 16, 56}, true);
        control("列表框选手", list, "打分外形框", {54, 256, 138, 184}, true);
        control("外形框2", frame, "打分外形框", {32, 450, 31, 88}, true);
        control("标签2", "QLabel", "外形框2", {6, 14, 16, 56}, true);
        control("列表框题组", list, "打分外形框", {54, 450, 138, 136}, true);
        // For timers, place and visible are never read, because control_tree returns before its
        // geometry checks when the kind is platform::Timer.
        control("时钟1", timer, "打分外形框", QRect(), false);
        control("时钟2", timer, "打分外形框", QRect(), false);
    }
    void control_tree()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, parent);
        QFETCH(QRect, place);
        QFETCH(bool, visible);

        // findChildren searches the whole tree by exact name. Requiring exactly one match catches
        // a monitor or audience copy that was created twice or given its twin's name.
        const QList<QObject*> found = window()->findChildren<QObject*>(name);
        QCOMPARE(found.size(), 1);  // exactly one control of this name
        QObject* object = found.first();
        // When the check fails, the message names the control's actual class, so a wrong kind
        // shows at once.
        QVERIFY2(object->inherits(kind.toLatin1().constData()),
                 qPrintable(name + QStringLiteral(" is a ") + QString::fromLatin1(object->metaObject()->className())));
        QVERIFY(object->parent());
        // The parent is checked by object name, which is "窗口" for the frames at the top.
        QCOMPARE(object->parent()->objectName(), parent);

        // Timer rows end here: a timer must not be a widget and must report a period of 0.
        if (kind == QLatin1String("platform::Timer")) {
            // Timers have no visible form and stand stopped.
            QVERIFY(!object->isWidgetType());
            QCOMPARE(static_cast<platform::Timer*>(object)->period(), 0);
            return;
        }
        auto* w = static_cast<QWidget*>(object);
        // geometry is relative to the parent, so each place in the table is in the parent's
        // coordinates.
        QCOMPARE(w->geometry(), place);
        // The visibility compared is the control's own flag. For example, 透明标签选手得分 expects true
        // even though its parent 图片框分数底图 starts hidden.
        QCOMPARE(visible_flag(w), visible);
    }

    // Every audience copy bears "右" before its left copy's name and lies in
    // the audience copy of the left copy's parent; only the cover-lock frame's
    // contents and the audience frame have no left copy.
    void every_audience_copy_mirrors_a_monitor_copy()
    {
        // These four names begin with "右" but have no monitor twin, so the loop skips them.
        const QSet<QString> without_left{u("右屏框"), u("右图片框比赛封面1"), u("右透明标签比赛名称1"),
                                         u("右透明标签主办单位1")};
        int pairs = 0;
        for (QWidget* right : window()->findChildren<QWidget*>()) {
            const QString name = right->objectName();
            if (!name.startsWith(u("右")) || without_left.contains(name))
                continue;
            ++pairs;
            // "右" is a single UTF-16 unit, so mid(1) removes exactly the prefix. findChild
            // searches recursively, which finds the twin wherever it sits.
            auto* left = window()->findChild<QWidget*>(name.mid(1));
            QVERIFY2(left, qPrintable(name + QStringLiteral(" has no left copy")));
            QCOMPARE(QString::fromLatin1(right->metaObject()->className()),
                     QString::fromLatin1(left->metaObject()->className()));
            const QString left_parent = left->parentWidget()->objectName();
            // A screen's monitor parent 监视外形框 corresponds to 右屏框. Every other parent maps to its
            // prefixed copy.
            const QString expected = left_parent == u("监视外形框") ? u("右屏框") : u("右") + left_parent;
            QCOMPARE(right->parentWidget()->objectName(), expected);
        }
        // 35 pairs are checked: 7 screens, 5 inner picture boxes, 21 transparent labels and 2
        // canvases.
        QCOMPARE(pairs, 35);
        // 21 pairs of transparent labels and the cover-lock frame's two.
        QCOMPARE(window()->findChildren<platform::TransparentLabel*>().size(), qsizetype(44));
    }

    // ---- transparent labels --------------------------------------------

    void transparent_label_look_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<int>("colour");
        QTest::addColumn<int>("horizontal");
        QTest::addColumn<int>("vertical");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<QString>("text");  // after start-up; "*rules*" for the rules text

        // The colours are ints built by platform::bgr, so they compare directly with text_colour.
        // The audience sizes for the five settings-driven labels are the monitor size times 1.28
        // with the fraction dropped, for example 52*1.28 = 66.56, giving 66.
        const int green = bgr(0, 128, 0), red = bgr(255, 0, 0), white = bgr(255, 255, 255), black = 0;
        // The demo settings give 主标题字号 52, 副标题字号 32, 比赛规则字号 22,
        // 问题字号 26 and 答案字号 26: the audience copies get 66, 40, 28, 33, 33.
        look("透明标签比赛名称", {52, 66, true, false, green, 1, 1, false}, "安全生产知识竞赛");
        look("透明标签主办单位", {32, 40, false, false, green, 1, 1, false}, "榕曦科技有限公司工会");
        look("透明标签比赛规则", {22, 28, false, false, black, 0, 0, true}, "*rules*");
        look("透明标签问题", {26, 33, false, false, black, 0, 1, true}, "");
        look("透明标签答案", {26, 33, false, false, black, 0, 1, true}, "");
        // Designed sizes that start-up leaves alone.
        look("透明标签题头标题", {32, 41, false, true, white, 0, 1, false}, "");
        look("透明标签选手序号", {56, 72, true, false, green, 1, 1, false}, "1");
        look("透明标签选手姓名", {48, 48, true, false, green, 1, 1, false}, "先锋队");
        look("透明标签选手单位", {35, 44, false, false, green, 1, 1, false}, "第一车间");
        look("透明标签选手得分", {80, 103, true, false, red, 1, 1, false}, "100");
        look("透明标签题头标题1", {32, 41, false, true, white, 0, 1, false}, "");
        look("透明标签选手序号1", {19, 24, true, false, green, 1, 1, false}, "1号选手");
        look("透明标签选手姓名1", {19, 24, true, false, green, 1, 1, false}, "先锋队");
        look("透明标签选手得分1", {40, 51, true, false, red, 1, 1, false}, "100");
        look("透明标签当前题目分值", {35, 44, true, false, green, 1, 1, false}, "");
        look("透明标签当前题目限时", {35, 44, true, false, red, 1, 1, false}, "");
        look("透明标签当前题目题组", {29, 37, true, false, green, 1, 1, false}, "");
        look("透明标签当前题目题型", {29, 37, true, false, green, 1, 1, false}, "");
        look("风险题分值1", {56, 72, true, true, white, 1, 1, false}, "10");
        look("风险题分值2", {56, 72, true, true, white, 1, 1, false}, "20");
        look("风险题分值3", {56, 56, true, true, white, 1, 1, false}, "30");
        // The cover-lock frame's labels keep their design until the lock is used.
        look_row("右透明标签比赛名称1", 12, {12, 12, true, false, green, 1, 1, false}, u("透明标签"));
        look_row("右透明标签主办单位1", 12, {12, 12, false, false, green, 1, 1, false}, u("透明标签"));
    }
    void transparent_label_look()
    {
        QFETCH(QString, name);
        QFETCH(int, size);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(int, colour);
        QFETCH(int, horizontal);
        QFETCH(int, vertical);
        QFETCH(bool, wrap);
        QFETCH(QString, text);

        // Each property held by the label is checked first, then the font built from those
        // properties.
        auto* label = find<platform::TransparentLabel>(window(), name);
        QCOMPARE(label->font_face(), u("微软雅黑"));
        QCOMPARE(label->font_size(), size);
        QCOMPARE(label->bold(), bold);
        QCOMPARE(label->italic(), italic);
        QCOMPARE(label->text_colour(), colour);
        QCOMPARE(label->horizontal_alignment(), horizontal);
        QCOMPARE(label->vertical_alignment(), vertical);
        QCOMPARE(label->word_wrap(), wrap);

        // The text is drawn in the font the label holds.
        const QFont drawn = label->text_font();
        QCOMPARE(drawn.family(), u("微软雅黑"));
        QCOMPARE(drawn.pixelSize(), size);
        QCOMPARE(drawn.bold(), bold);
        QCOMPARE(drawn.italic(), italic);
        // Label fonts follow the same pixel threshold as the buttons and the score box.
        QCOMPARE(drawn.hintingPreference(), fitting_for(size));

        // The rules text comes from the contest folder's data file, so it is compared with that
        // file as read rather than with a fixed string. All other labels are compared by the text
        // they show.
        if (text == QLatin1String("*rules*"))
            QCOMPARE(label->text(), folder_->read(u("\\data\\比赛规则.txt")));
        else
            QCOMPARE(label->shown_text(), text);
    }

    // ---- buttons, score box, lists, plain labels -------------------------

    void button_caption_and_font_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("pixels");
        // The screen buttons and the scoring buttons expect 20-pixel fonts, and the question
        // buttons 14 pixels. The expected size is streamed with each row.
        const QList<std::pair<const char*, const char*>> screen_buttons{
            {"按钮比赛封面", "比赛封面"}, {"按钮3", "比赛规则"}, {"按钮4", "选手一览"},
            {"按钮5", "答题界面"},       {"按钮2", "选分界面"}, {"按钮6", "封面锁定"},
            // The two custom-screen captions come from the demo settings.
            {"按钮10", "颁奖典礼"},      {"按钮7", "现场互动"}, {"按钮8", "轮览得分"},
            {"按钮9", "双击排名"}};
        // The row tag is the control name, so a failure reports the button that broke.
        for (const auto& [name, caption] : screen_buttons)
            QTest::newRow(name) << u(name) << u(caption) << 20;
        const QList<std::pair<const char*, const char*>> question_buttons{
            {"按钮19", "随机出题"}, {"按钮18", "显隐答案"}, {"按钮11", "开始计时"}, {"按钮12", "暂停计时"}};
        for (const auto& [name, caption] : question_buttons)
            QTest::newRow(name) << u(name) << u(caption) << 14;
        const QList<std::pair<const char*, const char*>> scoring_buttons{
            {"按钮13", "手动改分"}, {"按钮14", "加分"}, {"按钮17", "扣分"}, {"按钮15", "确认分数"}};
        for (const auto& [name, caption] : scoring_buttons)
            QTest::newRow(name) << u(name) << u(caption) << 20;
    }
    void button_caption_and_font()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(int, pixels);
        auto* b = find<platform::Button>(window(), name);
        QCOMPARE(b->text(), caption);
        // QFontInfo reports the resolved font, so a font set in points is still checked by its
        // pixel size.
        QCOMPARE(QFontInfo(b->font()).pixelSize(), pixels);
        QVERIFY(!b->font().bold());
        QVERIFY(!b->font().italic());
        QCOMPARE(b->font().hintingPreference(), fitting_for(pixels));
    }

    void score_box_is_red_on_white_centred_35px()
    {
        auto* box = get<platform::EditBox>("编辑框分数");
        // The cast to QObject makes inherits available. A QTextEdit-based box would allow several
        // lines, and this check rules that out.
        QVERIFY(!qobject_cast<QObject*>(box)->inherits("QTextEdit"));
        // alignment() is a bit mask, so only the horizontal-centre bit is tested, leaving vertical
        // alignment free.
        QVERIFY(box->alignment() & Qt::AlignHCenter);
        QCOMPARE(QFontInfo(box->font()).pixelSize(), 35);
        QVERIFY(!box->font().bold());
        QCOMPARE(box->font().hintingPreference(), fitting_for(35));
        // After start-up it shows the first player's score.
        QCOMPARE(box->text(), u("100"));

        // As drawn: a white ground with red digits about the middle.
        const QImage image = box->grab().toImage();
        // The grab is the box's own size, so pixel coordinates below are box coordinates.
        QCOMPARE(image.size(), QSize(152, 64));
        // Both corner samples lie 8 pixels inside the box: 143 = 151−8 and 55 = 63−8. This keeps
        // them off any frame line while still reaching the ground.
        QVERIFY(near(image.pixelColor(8, 8), QColor(255, 255, 255), 8));
        QVERIFY(near(image.pixelColor(143, 55), QColor(255, 255, 255), 8));
        // Every pixel of the grab is visited. Red pixels are counted and their x positions summed,
        // giving the horizontal centre of mass of the digits.
        int red_count = 0;
        qint64 x_sum = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (reddish(image.pixelColor(x, y))) {
                    ++red_count;
                    x_sum += x;
                }
        // More than 30 red pixels shows that the digits were drawn at all before their centre is
        // measured.
        QVERIFY2(red_count > 30, qPrintable(QStringLiteral("red pixels: %1").arg(red_count)));
        // Dividing by red_count is only reached after the count is known to exceed 30. The box's
        // middle is 152/2 = 76, and the digits' mass must lie within 12 pixels of it.
        const double centre = double(x_sum) / red_count;
        QVERIFY2(std::abs(centre - 76) < 12, qPrintable(QStringLiteral("digits centred at x %1").arg(centre)));
    }

    void list_boxes_look_data()
    {
        QTest::addColumn<QString>("name");
        // Both lists share one set of expectations, so each row carries only the name.
        QTest::newRow("列表框选手") << u("列表框选手");
        QTest::newRow("列表框题组") << u("列表框题组");
    }
    void list_boxes_look()
    {
        QFETCH(QString, name);
        auto* list = find<platform::ListBox>(window(), name);
        QCOMPARE(list->font().family(), u("微软雅黑"));
        QCOMPARE(QFontInfo(list->font()).pixelSize(), 12);
        // The background is checked twice: as the bgr int the list holds, and as the palette's
        // Base colour that Qt paints with.
        QCOMPARE(list->background_colour(), bgr(255, 255, 255));
        QCOMPARE(list->palette().color(QPalette::Base), QColor(255, 255, 255));
        QCOMPARE(list->palette().color(QPalette::Text), QColor(0, 0, 0));
        QVERIFY(!list->isSortingEnabled());
        // Start-up fills the player list only.
        if (name == u("列表框题组")) {
            // At start-up the group list is empty with no selection (-1), while the player list
            // has been filled.
            QCOMPARE(list->item_count(), 0);
            QCOMPARE(list->selection(), -1);
        }
    }

    void plain_labels_stand_in_four_wrapped_characters_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        // The captions are four characters long, and the plain labels are only 16 pixels wide, so
        // word wrap stacks the characters.
        QTest::newRow("标签1") << u("标签1") << u("选手列表");
        QTest::newRow("标签2") << u("标签2") << u("题目分组");
    }
    void plain_labels_stand_in_four_wrapped_characters()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        auto* label = find<QLabel>(window(), name);
        QCOMPARE(label->text(), caption);
        QVERIFY(label->wordWrap());
    }

    // ---- stacking -------------------------------------------------------

    void stacking_after_start_up_data()
    {
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QStringList>("topmost_first");
        // Builds the expected names, optionally prefixed with "右" for the audience copies. The
        // same child list then serves both halves.
        auto names = [](std::initializer_list<const char*> list, const char* prefix = "") {
            QStringList out;
            for (const char* n : list)
                out << u(prefix) + u(n);
            return out;
        };
        // The window's children, topmost first: the cover-lock frame above the audience frame,
        // above the operator frame.
        QTest::newRow("window") << u("窗口") << names({"外形框锁定右屏", "右屏框", "左屏框"});
        QTest::newRow("左屏框") << u("左屏框")
                                << names({"图片框后台设置", "打分外形框", "出题外形框", "界面选择外形框",
                                          "监视外形框"});
        // The cover raised over the designed stacking on both halves.
        QTest::newRow("监视外形框") << u("监视外形框")
                                    << names({"图片框比赛封面", "图片框自定义界面2", "图片框自定义界面1",
                                              "图片框选手一览", "图片框比赛规则", "图片框排名界面",
                                              "图片框答题界面"});
        // The audience frame has the cover on top, like the monitor, but the rest of its order
        // differs from the monitor frame's. The two lists are checked separately.
        QTest::newRow("右屏框") << u("右屏框")
                                << names({"右图片框比赛封面", "右图片框排名界面", "右图片框自定义界面2",
                                          "右图片框自定义界面1", "右图片框答题界面", "右图片框选手一览",
                                          "右图片框比赛规则"});
        // One entry per parent picture box, with its children listed topmost first. Screens
        // without children expect an empty list.
        struct Screen {
            const char* name;
            std::initializer_list<const char*> children;
        };
        const Screen screens[] = {
            {"图片框比赛封面", {"透明标签主办单位", "透明标签比赛名称"}},
            {"图片框比赛规则", {"透明标签比赛规则"}},
            {"图片框选手一览",
             {"图片框选手照片", "图片框分数底图", "透明标签选手单位", "透明标签选手姓名", "透明标签选手序号",
              "透明标签题头标题"}},
            {"图片框分数底图", {"透明标签选手得分"}},
            {"图片框答题界面",
             {"图片框选择分值", "透明标签选手得分1", "图片框答案背景", "图片框问题背景", "透明标签当前题目题型",
              "透明标签当前题目题组", "透明标签当前题目限时", "透明标签当前题目分值", "透明标签选手姓名1",
              "透明标签选手序号1", "透明标签题头标题1"}},
            {"图片框选择分值", {"风险题分值3", "风险题分值2", "风险题分值1"}},
            {"图片框答案背景", {"透明标签答案"}},
            {"图片框问题背景", {"透明标签问题"}},
            {"图片框排名界面", {"画板2", "画板1"}},
            {"图片框自定义界面1", {}},
            {"图片框自定义界面2", {}},
        };
        // Each entry adds two rows: the monitor parent, and its "右" copy expecting the same
        // children with the prefix.
        for (const Screen& s : screens) {
            QTest::newRow(s.name) << u(s.name) << names(s.children);
            const QByteArray right = QByteArray("右") + s.name;
            QTest::newRow(right.constData()) << QString::fromUtf8(right) << names(s.children, "右");
        }
    }
    void stacking_after_start_up()
    {
        QFETCH(QString, parent);
        QFETCH(QStringList, topmost_first);
        // The window itself is taken directly, and every other parent is looked up by name under
        // it.
        QWidget* p = parent == u("窗口") ? window() : find<QWidget>(window(), parent);
        QCOMPARE(stacking(p), topmost_first);
    }

    void raising_a_screen_puts_it_on_top_of_its_half_only()
    {
        // Raising changes the stacking that stacking_after_start_up checks, so this test works on
        // a window of its own.
        QWidget* w = fresh_window();
        auto* monitor = find<QWidget>(w, u("监视外形框"));
        auto* audience = find<QWidget>(w, u("右屏框"));
        find<QWidget>(w, u("图片框选手一览"))->raise();
        // The overview now tops the monitor frame and the cover drops to second. The audience
        // frame still has its cover on top, because raising acts within one parent only.
        QCOMPARE(top_child(monitor)->objectName(), u("图片框选手一览"));
        QCOMPARE(stacking(monitor).at(1), u("图片框比赛封面"));
        QCOMPARE(top_child(audience)->objectName(), u("右图片框比赛封面"));

        find<QWidget>(w, u("右图片框选手一览"))->raise();
        QCOMPARE(top_child(audience)->objectName(), u("右图片框选手一览"));
        // The player overview on top shows no score plate: the plates stay hidden.
        QWidget* at_plate = w->childAt(477 + 140, 128 + 75);
        QVERIFY(at_plate);
        QVERIFY(!is_or_inside(at_plate, find<QWidget>(w, u("图片框分数底图"))));
        QVERIFY(is_or_inside(at_plate, find<QWidget>(w, u("图片框选手一览"))));
        // The centre of the audience plate: 1024+611+358/2 by 164+192/2, which is 1814,260.
        QWidget* at_right_plate = w->childAt(1024 + 611 + 179, 164 + 96);
        QVERIFY(at_right_plate);
        QVERIFY(!is_or_inside(at_right_plate, find<QWidget>(w, u("右图片框分数底图"))));
        QVERIFY(is_or_inside(at_right_plate, find<QWidget>(w, u("右图片框选手一览"))));

        // The answering screen on top shows neither the overlay nor the answer background.
        find<QWidget>(w, u("图片框答题界面"))->raise();
        find<QWidget>(w, u("右图片框答题界面"))->raise();
        // The point 505,304 lies inside both the hidden point-value overlay (209..800 by 104..599)
        // and the question background. The hit must reach the question background.
        QWidget* left_middle = w->childAt(209 + 296, 104 + 200);
        QVERIFY(is_or_inside(left_middle, find<QWidget>(w, u("图片框问题背景"))));
        // The point 1671,383 lies inside the audience overlay's place and the audience question
        // background.
        QWidget* right_middle = w->childAt(1024 + 268 + 379, 133 + 250);
        QVERIFY(is_or_inside(right_middle, find<QWidget>(w, u("右图片框问题背景"))));
        // The window's own children keep their order.
        QCOMPARE(stacking(w), QStringList({u("外形框锁定右屏"), u("右屏框"), u("左屏框")}));
    }

    void shown_overlay_and_answer_background_cover_the_question()
    {
        // Showing hidden boxes changes the window for later tests, so a fresh window is used.
        QWidget* w = fresh_window();
        find<QWidget>(w, u("图片框答题界面"))->raise();
        find<QWidget>(w, u("右图片框答题界面"))->raise();
        for (const char* prefix : {"", "右"}) {
            find<QWidget>(w, u(prefix) + u("图片框答案背景"))->setVisible(true);
        }
        // The answer background lies exactly over the question background.
        const QPoint left_point(203 + 300, 96 + 250);
        QVERIFY(is_or_inside(w->childAt(left_point), find<QWidget>(w, u("图片框答案背景"))));
        // The point 1670,443 lies inside the audience answer background's place, 266..1028 by
        // 123..768, offset by the audience frame's 1024.
        const QPoint right_point(1024 + 266 + 380, 123 + 320);
        QVERIFY(is_or_inside(w->childAt(right_point), find<QWidget>(w, u("右图片框答案背景"))));

        // The overlay is the topmost child of the answering screen, so once shown it takes both
        // points from the answer backgrounds.
        for (const char* prefix : {"", "右"})
            find<QWidget>(w, u(prefix) + u("图片框选择分值"))->setVisible(true);
        QVERIFY(is_or_inside(w->childAt(left_point), find<QWidget>(w, u("图片框选择分值"))));
        QVERIFY(is_or_inside(w->childAt(right_point), find<QWidget>(w, u("右图片框选择分值"))));
    }

    void settings_panel_shown_covers_the_operator_half_only()
    {
        QWidget* w = fresh_window();
        // The panel starts hidden, but each child's own flag is already set, so showing the panel
        // alone shows its contents.
        auto* panel = find<platform::PictureBox>(w, u("图片框后台设置"));
        // Everything inside the panel shows as soon as the panel does.
        for (QWidget* c : panel->findChildren<QWidget*>())
            if (!internal(c))
                QVERIFY2(visible_flag(c), qPrintable(c->objectName()));

        // Both calls are needed: show makes the panel visible, and raise puts it above the
        // scoring, question and screen-selection frames that are stacked over it at start-up.
        panel->show();
        panel->raise();
        // The points cover the monitor area, the screen buttons, the scoring panel, the question
        // panel and the far corner 1023,767 of the operator half.
        for (const QPoint& p : {QPoint(1, 1), QPoint(400, 300), QPoint(700, 650), QPoint(900, 300),
                                QPoint(900, 700), QPoint(1023, 767), QPoint(1010, 140)})
            QVERIFY2(is_or_inside(w->childAt(p), panel), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
        // The panel lives inside 左屏框, which is 1024 wide, so the audience half keeps showing its
        // own frame.
        for (const QPoint& p : {QPoint(1024, 0), QPoint(1500, 400), QPoint(2047, 767)})
            QVERIFY(is_or_inside(w->childAt(p), find<QWidget>(w, u("右屏框"))));
        QCOMPARE(panel->geometry(), QRect(0, 0, 1024, 768));
    }

    // ---- the cover-lock frame -------------------------------------------

    void cover_lock_frame_covers_the_audience_half()
    {
        // Showing and moving the lock frame changes the window, so a fresh one is used.
        QWidget* w = fresh_window();
        auto* lock = find<platform::FrameBox>(w, u("外形框锁定右屏"));
        auto* audience = find<QWidget>(w, u("右屏框"));
        auto* operator_half = find<QWidget>(w, u("左屏框"));
        const QList<QPoint> right_points{{1025, 1}, {1500, 400}, {2047, 767}, {1030, 760}, {2040, 5}, {1536, 384}};
        const QList<QPoint> left_points{{400, 300}, {1023, 767}, {0, 0}, {900, 700}};

        // A screen switch first, then the lock.
        testing::click(w, u("按钮4"));
        for (const QPoint& p : right_points)
            QVERIFY(is_or_inside(w->childAt(p), audience));

        // Shown and moved as the cover lock does it, without any raise.
        lock->show();
        lock->move(1024, 0);
        find<QWidget>(w, u("右图片框比赛封面1"))->move(0, 0);
        QVERIFY(visible_flag(lock));
        QCOMPARE(lock->geometry(), QRect(1024, 0, 1024, 768));
        // Each sample on the audience half must hit the lock frame or something inside it, while
        // each sample on the operator half must still hit the operator frame. The argument names
        // the step in failure messages.
        auto check_covered = [&](const char* when) {
            for (const QPoint& p : right_points)
                QVERIFY2(is_or_inside(w->childAt(p), lock),
                         qPrintable(QStringLiteral("%1: %2,%3 not covered").arg(when).arg(p.x()).arg(p.y())));
            for (const QPoint& p : left_points)
                QVERIFY2(is_or_inside(w->childAt(p), operator_half), when);
        };
        check_covered("shown");

        // Screens raised inside the audience frame stay beneath the lock frame.
        find<QWidget>(w, u("右图片框排名界面"))->raise();
        check_covered("after raising the ranking screen");
        // A screen switch made after the lock must not put the audience frame back above the lock
        // frame.
        testing::click(w, u("按钮5"));
        check_covered("after switching to the answering screen");
        QCOMPARE(top_child(w), static_cast<QWidget*>(lock));

        // The audience half of a grab shows the lock frame's cover picture.
        const QImage grab = w->grab().toImage();
        const QImage cover = find<platform::PictureBox>(w, u("右图片框比赛封面1"))->picture();
        QVERIFY(!cover.isNull());
        // The two label places inside the lock frame's cover are skipped, so the drawn text does
        // not count against the match. Over 80 percent of the remaining points must match the
        // picture.
        const QList<QRect> texts{{95, 246, 832, 93}, {95, 412, 832, 92}};
        const double share = share_matching_picture(grab, {1024, 0}, {1024, 768}, cover, texts);
        QVERIFY2(share > 0.8, qPrintable(QStringLiteral("share %1").arg(share)));
    }

    // ---- the two control locks -------------------------------------------

    void control_locks_data()
    {
        // Each lock gets four flags. The checks below expect that only 1 disables the targets,
        // while 0, 2 and -1 all leave them enabled.
        QTest::addColumn<bool>("question_lock");
        QTest::addColumn<int>("flag");
        for (bool question : {true, false})
            for (int flag : {1, 0, 2, -1}) {
                const QByteArray tag =
                    (question ? QByteArray("question controls, flag ") : QByteArray("player list, flag ")) +
                    QByteArray::number(flag);
                QTest::newRow(tag.constData()) << question << flag;
            }
    }
    void control_locks()
    {
        QFETCH(bool, question_lock);
        QFETCH(int, flag);
        // Locking changes enabled states that later tests read, so each row starts a fresh window.
        QWidget* w = fresh_window();
        const QStringList targets = question_lock
            ? QStringList{u("按钮11"), u("按钮12"), u("按钮18"), u("按钮19"), u("列表框题组")}
            : QStringList{u("列表框选手")};
        // The lock functions take no window argument. Their effect is checked on the widgets of w.
        auto lock = [&](int f) {
            if (question_lock)
                console::set_question_controls_locked(f);
            else
                console::set_player_list_locked(f);
        };
        // Start from the opposite state, so that the call has something to change.
        lock(flag == 1 ? 0 : 1);
        for (const QString& name : targets)
            QCOMPARE(find<QWidget>(w, name)->isEnabled(), flag == 1);

        // The snapshot is taken after the opposite state is set, so the comparison covers only the
        // call under test.
        const QHash<QString, QString> before = snapshot();
        lock(flag);
        for (const QString& name : targets)
            QVERIFY2(find<QWidget>(w, name)->isEnabled() == (flag != 1), qPrintable(name));
        const QHash<QString, QString> after = snapshot();
        // Matching key counts show that the call neither created nor destroyed any named control
        // or timer.
        QCOMPARE(after.keys().size(), before.keys().size());
        // Every control that is not a target, and every timer, must keep its whole snapshot
        // string, including place, caption, selection, count and text.
        for (auto it = before.begin(); it != before.end(); ++it) {
            if (targets.contains(it.key()))
                continue;
            QVERIFY2(after.value(it.key()) == it.value(),
                     qPrintable(it.key() + QStringLiteral(": ") + it.value() + QStringLiteral(" -> ") +
                                after.value(it.key())));
        }
        // The targets change their enabled state only.
        for (const QString& name : targets) {
            // mid(1) drops the leading enabled digit, so the rest of each target's string, such as
            // its place, selection and item count, must be unchanged.
            QString b = before.value(name), a = after.value(name);
            QCOMPARE(a.mid(1), b.mid(1));
        }
    }

    void start_up_leaves_exactly_the_locked_controls_disabled()
    {
        // Start-up leaves exactly these six controls disabled. The check reads each control's own
        // WA_Disabled flag, so a control counts only for itself, not for being inside a disabled
        // parent.
        const QSet<QString> locked{u("按钮11"), u("按钮12"), u("按钮18"), u("按钮19"), u("列表框题组"),
                                   u("列表框选手")};
        for (QWidget* c : window()->findChildren<QWidget*>()) {
            if (internal(c))
                continue;
            QVERIFY2(c->testAttribute(Qt::WA_Disabled) == locked.contains(c->objectName()),
                     qPrintable(c->objectName()));
        }
    }

    // ---- keyboard focus --------------------------------------------------

    void scoring_buttons_take_no_focus_by_tab_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("by_tab");
        // The four scoring buttons must lack tab focus. Every other button, the score box and both
        // lists must have it.
        for (const char* n : {"按钮13", "按钮14", "按钮15", "按钮17"})
            QTest::newRow(n) << u(n) << false;
        for (const char* n : {"按钮比赛封面", "按钮3", "按钮4", "按钮5", "按钮2", "按钮6", "按钮10", "按钮7",
                              "按钮8", "按钮9", "按钮19", "按钮18", "按钮11", "按钮12", "编辑框分数",
                              "列表框选手", "列表框题组"})
            QTest::newRow(n) << u(n) << true;
    }
    void scoring_buttons_take_no_focus_by_tab()
    {
        QFETCH(QString, name);
        QFETCH(bool, by_tab);
        // TabFocus is one bit of the policy, and StrongFocus includes it, so the bit is tested on
        // its own.
        QCOMPARE(bool(find<QWidget>(window(), name)->focusPolicy() & Qt::TabFocus), by_tab);
    }

    void tab_order_runs_through_the_buttons_and_the_score_box()
    {
        QWidget* w = window();
        QWidget* start = find<QWidget>(w, u("按钮比赛封面"));
        QStringList order;
        QWidget* next = start;
        // The chain is walked at most as many steps as there are widgets plus two. A chain that
        // never returns to the start ends the loop and fails the check below.
        const int limit = int(w->findChildren<QWidget*>().size()) + 2;
        for (int i = 0; i < limit; ++i) {
            // Only widgets that take focus by tab, are visible within the window and belong to it
            // are recorded. This leaves out hidden panels and widgets outside the window.
            if ((next->focusPolicy() & Qt::TabFocus) && next->isVisibleTo(w) && w->isAncestorOf(next))
                order << next->objectName();
            // The step is taken after recording, so the start button is recorded first and the
            // loop stops as soon as the chain comes back to it.
            next = next->nextInFocusChain();
            if (next == start)
                break;
        }
        QCOMPARE(next, start);  // the chain closes on itself
        // The two lists take the focus by tab too; their place is not fixed.
        QVERIFY(order.removeAll(u("列表框选手")) == 1);
        QVERIFY(order.removeAll(u("列表框题组")) == 1);
        QStringList expected;
        for (const char* n : {"按钮比赛封面", "按钮3", "按钮4", "按钮5", "按钮2", "按钮6", "按钮10", "按钮7",
                              "按钮8", "按钮9", "按钮19", "按钮18", "按钮11", "按钮12", "编辑框分数"})
            expected << u(n);
        QCOMPARE(order, expected);
    }

    // ---- canvases -------------------------------------------------------

    void canvases_start_in_their_background_colour_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("colour");
        // The upper canvases start in the same beige as the settings panel's ground, and the lower
        // ones in green. Each audience copy matches its monitor copy.
        QTest::newRow("画板1") << u("画板1") << QColor(243, 242, 214);
        QTest::newRow("右画板1") << u("右画板1") << QColor(243, 242, 214);
        QTest::newRow("画板2") << u("画板2") << QColor(51, 179, 2);
        QTest::newRow("右画板2") << u("右画板2") << QColor(51, 179, 2);
    }
    void canvases_start_in_their_background_colour()
    {
        QFETCH(QString, name);
        QFETCH(QColor, colour);
        auto* canvas = find<platform::Canvas>(window(), name);
        // The expected QColor is turned into the bgr int the canvas holds, so both forms of the
        // colour agree.
        QCOMPARE(canvas->background_colour(), platform::bgr_from_colour(colour));
        const QImage& drawing = canvas->drawing();
        QCOMPARE(drawing.size(), canvas->size());
        // Two points inset by one pixel from opposite corners, plus the centre, show that the
        // whole drawing was filled.
        for (const QPoint& p : {QPoint(1, 1), QPoint(drawing.width() / 2, drawing.height() / 2),
                                QPoint(drawing.width() - 2, drawing.height() - 2)})
            QCOMPARE(drawing.pixelColor(p), colour);
        // The grab checks what is painted, not only the canvas's stored drawing.
        const QImage shown = canvas->grab().toImage();
        QCOMPARE(shown.pixelColor(shown.width() / 2, shown.height() / 2), colour);
    }

    void canvas_keeps_its_drawing_when_covered_and_raised_again()
    {
        QWidget* w = fresh_window();
        auto* canvas = find<platform::Canvas>(w, u("画板1"));
        // The ranking screen is raised first so the canvas is on top while it is drawn on.
        find<QWidget>(w, u("图片框排名界面"))->raise();
        canvas->set_pen(platform::Canvas::SolidPen, 1, bgr(200, 0, 0));
        canvas->set_brush(platform::Canvas::SolidBrush, bgr(200, 0, 0));
        // The point 150,100 lies inside the filled rectangle and 300,300 outside it. These two
        // points are checked again after the canvas has been covered and uncovered.
        canvas->fill_rectangle(100, 50, 200, 150);
        QCOMPARE(canvas->drawing().pixelColor(150, 100), QColor(200, 0, 0));

        // Each grab forces a paint. The canvas is painted once while covered by the overview, and
        // once again after the ranking screen returns to the top.
        find<QWidget>(w, u("图片框选手一览"))->raise();
        (void)w->grab();  // paints the window with the canvas covered
        find<QWidget>(w, u("图片框排名界面"))->raise();
        (void)w->grab();

        QCOMPARE(canvas->drawing().pixelColor(150, 100), QColor(200, 0, 0));
        QCOMPARE(canvas->drawing().pixelColor(300, 300), QColor(243, 242, 214));
        // And it is what the monitor shows there (the canvas at -1,38 of the screen).
        const QImage grab = w->grab().toImage();
        // The canvas sits at -1,38 of a screen at the operator half's origin. Drawing point
        // 150,100 therefore shows at window point 149,138, and 300,300 at 299,338.
        QVERIFY(near(grab.pixelColor(-1 + 150, 38 + 100), QColor(200, 0, 0), 4));
        QVERIFY(near(grab.pixelColor(-1 + 300, 38 + 300), QColor(243, 242, 214), 4));
    }

    // ---- pictures ---------------------------------------------------------

    void built_in_picture_sizes_data()
    {
        // The expected sizes are those of the pictures held, whatever the boxes' own sizes.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        for (const char* screen : {"图片框比赛封面", "图片框比赛规则", "图片框选手一览", "图片框答题界面",
                                   "图片框排名界面", "图片框自定义界面1", "图片框自定义界面2"}) {
            QTest::newRow(screen) << u(screen) << QSize(1024, 768);
            const QByteArray right = QByteArray("右") + screen;
            QTest::newRow(right.constData()) << QString::fromUtf8(right) << QSize(1024, 768);
        }
        QTest::newRow("右图片框比赛封面1") << u("右图片框比赛封面1") << QSize(1024, 768);
        for (const char* prefix : {"", "右"}) {
            QTest::newRow((QByteArray(prefix) + "图片框分数底图").constData())
                << u(prefix) + u("图片框分数底图") << QSize(358, 192);
            QTest::newRow((QByteArray(prefix) + "图片框问题背景").constData())
                << u(prefix) + u("图片框问题背景") << QSize(763, 646);
            QTest::newRow((QByteArray(prefix) + "图片框答案背景").constData())
                << u(prefix) + u("图片框答案背景") << QSize(763, 646);
            QTest::newRow((QByteArray(prefix) + "图片框选择分值").constData())
                << u(prefix) + u("图片框选择分值") << QSize(755, 626);
        }
        QTest::newRow("图片框后台设置") << u("图片框后台设置") << QSize(1024, 768);
    }
    void built_in_picture_sizes()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        auto* box = find<platform::PictureBox>(window(), name);
        QVERIFY(!box->picture().isNull());
        QCOMPARE(box->picture().size(), size);
        // The two copies of a pair hold the same picture.
        if (name.startsWith(u("右")) && name != u("右图片框比赛封面1")) {
            auto* left = find<platform::PictureBox>(window(), name.mid(1));
            QCOMPARE(box->picture_bytes(), left->picture_bytes());
        }
    }

    void point_selection_overlay_picture_shows_heading_and_three_discs_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QList<QRect>>("labels");  // the three risk-value labels
        QTest::newRow("图片框选择分值") << u("图片框选择分值") << QSize(592, 496)
                                        << QList<QRect>{{53, 216, 105, 80}, {234, 216, 105, 80}, {416, 216, 105, 80}};
        QTest::newRow("右图片框选择分值") << u("右图片框选择分值") << QSize(758, 635)
                                          << QList<QRect>{{68, 276, 134, 102}, {300, 276, 134, 102}, {532, 276, 134, 102}};
    }
    void point_selection_overlay_picture_shows_heading_and_three_discs()
    {
        QFETCH(QString, name);
        QFETCH(QSize, box);
        QFETCH(QList<QRect>, labels);
        const QImage picture = find<platform::PictureBox>(window(), name)->picture();
        // The same 755×626 picture is stretched to a 592×496 box on the monitor and a 758×635 box
        // on the audience half.
        QCOMPARE(picture.size(), QSize(755, 626));

        // A beige ground: the most common colour of the picture.
        QHash<QRgb, int> counts;
        // Every third pixel is sampled. The mask drops the three low bits of each channel and the
        // alpha, so near shades count as one colour when the most common one is picked.
        for (int y = 0; y < picture.height(); y += 3)
            for (int x = 0; x < picture.width(); x += 3)
                ++counts[picture.pixel(x, y) & 0xF8F8F8];
        QRgb ground = 0;
        int most = 0;
        for (auto it = counts.begin(); it != counts.end(); ++it)
            if (it.value() > most) {
                most = it.value();
                ground = it.key();
            }
        QVERIFY2(beige(QColor(ground)), qPrintable(QColor(ground).name()));

        // The picture is stretched to the box: a point of the box and of the picture.
        const double sx = double(picture.width()) / box.width(), sy = double(picture.height()) / box.height();
        // A red heading above the discs, whose top is the labels' top.
        const int disc_top = int(labels.first().top() * sy);
        // Every pixel above the discs' top is tested, and the heading must give more than 200 red
        // pixels.
        int red_count = 0;
        for (int y = 0; y < disc_top; ++y)
            for (int x = 0; x < picture.width(); ++x)
                red_count += reddish(picture.pixelColor(x, y));
        QVERIFY2(red_count > 200, qPrintable(QStringLiteral("red pixels %1").arg(red_count)));

        // Green discs under the centres of the three risk-value labels.
        for (const QRect& label : labels) {
            const QPointF c = QRectF(label).center();
            // For the first monitor label, the centre (105.5, 256) maps to int(134.5), int(323.1),
            // which is 134,323 in the picture. A green pixel is expected there.
            const QPoint centre(int(c.x() * sx), int(c.y() * sy));
            QVERIFY2(greenish(picture.pixelColor(centre)),
                     qPrintable(QStringLiteral("disc at %1,%2 is %3")
                                    .arg(centre.x()).arg(centre.y()).arg(picture.pixelColor(centre).name())));
        }
        // Only the heading band is red: no red under the discs' row.
        int red_below = 0;
        // Counting starts 100 rows below the discs' top, past the discs, and must find fewer red
        // pixels than the heading.
        for (int y = disc_top + 100; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                red_below += reddish(picture.pixelColor(x, y));
        QVERIFY(red_below < red_count);
    }

    void settings_panel_picture_has_green_band_over_beige_ground()
    {
        const QImage picture = get<platform::PictureBox>("图片框后台设置")->picture();
        QCOMPARE(picture.size(), QSize(1024, 768));
        int green = 0, total = 0;
        // The top band is sampled every 4 rows from 4 to 96 and every 8 columns, giving 24×128 =
        // 3072 points. More than half of them must be green.
        for (int y = 4; y < 100; y += 4)
            for (int x = 0; x < 1024; x += 8) {
                ++total;
                green += greenish(picture.pixelColor(x, y));
            }
        QVERIFY2(green * 2 > total, qPrintable(QStringLiteral("green %1 of %2").arg(green).arg(total)));

        // Below the band (about 120 pixels) the ground is plain beige RGB(243,242,214).
        int off = 0;
        QString first_off;
        // Every sixth row and column from row 140 down must be within 6 of the beige. Only the
        // first point that fails is kept, for the message.
        for (int y = 140; y < 768; y += 6)
            for (int x = 0; x < 1024; x += 6)
                if (!near(picture.pixelColor(x, y), QColor(243, 242, 214), 6)) {
                    // off++ tests the old value, so first_off is filled only when the first
                    // failing point is found.
                    if (!off++)
                        first_off = QStringLiteral("%1,%2 %3").arg(x).arg(y).arg(picture.pixelColor(x, y).name());
                }
        QVERIFY2(off == 0, qPrintable(QStringLiteral("%1 points off the ground, first %2").arg(off).arg(first_off)));
    }

    void both_halves_show_the_cover_picture()
    {
        QWidget* w = window();
        const QImage grab = w->grab().toImage();
        QCOMPARE(grab.size(), QSize(2048, 768));
        // More than 20 distinct sampled colours shows a picture rather than a flat fill, both on
        // the monitor's screen area and on the whole audience half.
        QVERIFY(distinct_colours(grab, {0, 0, 800, 600}) > 20);
        QVERIFY(distinct_colours(grab, {1024, 0, 1024, 768}) > 20);

        // The cover picture, stretched to each box, is what shows there;
        // the places of the two texts are left out.
        const QImage left = get<platform::PictureBox>("图片框比赛封面")->picture();
        const QImage right = get<platform::PictureBox>("右图片框比赛封面")->picture();
        // The skipped rectangles are the two cover labels' places on each half, in box
        // coordinates. This keeps their text from lowering the share.
        const double left_share = share_matching_picture(grab, {0, 0}, {800, 600}, left,
                                                         {{74, 192, 650, 72}, {74, 322, 650, 72}});
        QVERIFY2(left_share > 0.8, qPrintable(QString::number(left_share)));
        const double right_share = share_matching_picture(grab, {1024, 0}, {1024, 768}, right,
                                                          {{95, 246, 832, 93}, {95, 412, 832, 92}});
        QVERIFY2(right_share > 0.8, qPrintable(QString::number(right_share)));

    }

    // A transparent label has no ground of its own: with it and without it
    // the window differs only where its letters are drawn.
    void transparent_labels_draw_only_their_letters_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("screen");
        QTest::newRow("透明标签比赛名称") << u("透明标签比赛名称") << u("图片框比赛封面");
        QTest::newRow("右透明标签主办单位") << u("右透明标签主办单位") << u("图片框比赛封面");
        QTest::newRow("透明标签比赛规则") << u("透明标签比赛规则") << u("图片框比赛规则");
        QTest::newRow("右透明标签选手单位") << u("右透明标签选手单位") << u("图片框选手一览");
        QTest::newRow("右透明标签题头标题1, empty") << u("右透明标签题头标题1") << u("图片框答题界面");
    }
    void transparent_labels_draw_only_their_letters()
    {
        QFETCH(QString, name);
        QFETCH(QString, screen);
        QWidget* w = fresh_window();
        // The screen is raised on both halves so that each listed label, monitor or audience, is
        // visible to the grab.
        find<QWidget>(w, screen)->raise();
        find<QWidget>(w, u("右") + screen)->raise();
        auto* label = find<platform::TransparentLabel>(w, name);
        // The label's place in window coordinates, so both grabs of the window cover exactly the
        // label's area.
        const QRect area(label->mapTo(w, QPoint(0, 0)), label->size());

        // The label is grabbed shown, then hidden, and then shown again. Any difference between
        // the two grabs is what the label itself paints.
        const QImage with = w->grab(area).toImage();
        label->hide();
        const QImage without = w->grab(area).toImage();
        label->show();
        int differing = 0;
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x)
                differing += with.pixel(x, y) != without.pixel(x, y);
        // For a 650×72 label the area is 46800 pixels, so fewer than 23400 may differ. A painted
        // ground would change far more than the letters do.
        const double share = double(differing) / (with.width() * with.height());
        QVERIFY2(share < 0.5, qPrintable(QStringLiteral("%1 of the area painted").arg(share)));
        // An empty label must leave the area untouched. A label with text must change at least one
        // pixel.
        if (label->text().isEmpty())
            QCOMPARE(differing, 0);
        else
            QVERIFY(differing > 0);  // the letters are drawn
    }

    void picture_box_given_no_picture_is_blank_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        // Each row gives a box bytes that hold no readable picture: an empty array or non-picture
        // bytes. These are tried on both a photo box and a cover box, on either half.
        QTest::newRow("photo, empty") << u("图片框选手照片") << QByteArray();
        QTest::newRow("photo, garbage") << u("右图片框选手照片") << QByteArray("no picture in here\x01\x02");
        QTest::newRow("cover, empty") << u("图片框比赛封面") << QByteArray();
        QTest::newRow("cover, truncated jpeg") << u("右图片框比赛封面") << QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF");
    }
    void picture_box_given_no_picture_is_blank()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QWidget* w = fresh_window();
        auto* box = find<platform::PictureBox>(w, name);
        // The overview is raised on both halves so the photo boxes are on top. For the cover rows,
        // the cover screens are raised over it.
        find<QWidget>(w, u("图片框选手一览"))->raise();
        find<QWidget>(w, u("右图片框选手一览"))->raise();
        if (name.contains(u("比赛封面"))) {
            find<QWidget>(w, u("图片框比赛封面"))->raise();
            find<QWidget>(w, u("右图片框比赛封面"))->raise();
        }
        // The box keeps the bytes exactly as given but has no picture. Painting the whole window
        // must still work, and the box stays visible.
        box->set_picture(bytes);
        QVERIFY(box->picture().isNull());
        QCOMPARE(box->picture_bytes(), bytes);
        const QImage grab = w->grab().toImage();  // paints without a picture
        QCOMPARE(grab.size(), QSize(2048, 768));
        QVERIFY(visible_flag(box));
    }
};

// QTEST_MAIN supplies main and runs the test object. The moc include is needed because Q_OBJECT is
// declared in this source file.
QTEST_MAIN(WindowLayoutTest)
#include "test_window_layout.moc"
