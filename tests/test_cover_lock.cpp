// The cover lock (按钮6): the frame over the audience half, what it shows,
// where its texts and picture come from, what it locks, and that the screens
// switched beneath it stay beneath it while the monitor shows them.

#include "contest_fixture.h"

#include "console/startup.h"
#include "platform/frame_box.h"
#include "platform/picture_box.h"
#include "platform/transparent_label.h"
#include "platform/visibility.h"

#include <QTest>

using testing::find;
using testing::gbk;
using testing::u;

namespace {

const QString kSettings = QStringLiteral("\\data\\比赛信息.ini");
const QString kCover = QStringLiteral("\\skin\\默认\\比赛封面.jpg");
const QString kRulesPicture = QStringLiteral("\\skin\\默认\\比赛规则.jpg");

QWidget* frame(QWidget* w)
{
    return find<QWidget>(w, u("外形框锁定右屏"));
}

bool frame_shown(QWidget* w)
{
    return platform::visible_flag(frame(w));
}

platform::TransparentLabel* label(QWidget* w, const char* name)
{
    return find<platform::TransparentLabel>(w, u(name));
}

platform::PictureBox* lock_picture(QWidget* w)
{
    return find<platform::PictureBox>(w, u("右图片框比赛封面1"));
}

QString top_of(QWidget* w, const char* parent)
{
    return testing::top_child(find<QWidget>(w, u(parent)))->objectName();
}

// Whether the widget the window shows at a point lies inside a control.
bool shown_inside(QWidget* w, QPoint point, const char* name)
{
    QWidget* shown = w->childAt(point);
    QWidget* container = find<QWidget>(w, u(name));
    return shown && (shown == container || container->isAncestorOf(shown));
}

bool same_pixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return false;
    return true;
}

// Points of the audience half, in window coordinates, spread over it.
const QList<QPoint> kAudiencePoints = {{1025, 1}, {1500, 300}, {1600, 700}, {2047, 767}};

const QStringList kLocked = {u("按钮11"), u("按钮12"), u("按钮18"), u("按钮19"), u("列表框题组"), u("列表框选手")};

void verify_locked(QWidget* w)
{
    for (const QString& name : kLocked)
        QVERIFY2(!find<QWidget>(w, name)->isEnabled(), qPrintable(name));
}

// 答题界面 releases the question controls and the player list.
void release_controls(QWidget* w)
{
    testing::click(w, u("按钮5"));
    for (const QString& name : kLocked)
        QVERIFY(find<QWidget>(w, name)->isEnabled());
}

}  // namespace

class CoverLockTest : public QObject {
    Q_OBJECT

private slots:
    void first_press_shows_the_cover_over_the_audience_half()
    {
        testing::ContestFolder folder;
        folder.set_settings({{u("比赛名称"), u("消防知识竞赛")}, {u("主办单位"), u("第三车间")},
                              {u("主标题字号"), u("36")}, {u("副标题字号"), u("25")}});
        testing::Console console(folder);
        QWidget* w = &console.window();
        release_controls(w);
        QVERIFY(!frame_shown(w));
        const QImage monitor = w->grab(QRect(0, 0, 800, 600)).toImage().convertToFormat(QImage::Format_RGB32);

        testing::click(w, u("按钮6"));
        QVERIFY(frame_shown(w));
        QCOMPARE(frame(w)->geometry(), QRect(1024, 0, 1024, 768));
        QCOMPARE(lock_picture(w)->geometry(), QRect(0, 0, 1024, 768));
        QCOMPARE(lock_picture(w)->picture_bytes(), folder.read(kCover));
        QVERIFY(!lock_picture(w)->picture().isNull());
        QCOMPARE(label(w, "右透明标签比赛名称1")->text(), gbk(u("消防知识竞赛")));
        QCOMPARE(label(w, "右透明标签比赛名称1")->font_size(), 46);
        QCOMPARE(label(w, "右透明标签主办单位1")->text(), gbk(u("第三车间")));
        QCOMPARE(label(w, "右透明标签主办单位1")->font_size(), 32);
        verify_locked(w);

        // The audience sees the frame and nothing else; the monitor is as it was.
        for (const QPoint& p : kAudiencePoints)
            QVERIFY(shown_inside(w, p, "外形框锁定右屏"));
        auto image = [](const QPixmap& pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_RGB32); };
        QVERIFY(same_pixels(image(w->grab(QRect(1024, 0, 1024, 768))), image(frame(w)->grab())));
        QVERIFY(same_pixels(image(w->grab(QRect(0, 0, 800, 600))), monitor));
        QCOMPARE(top_of(w, "监视外形框"), u("图片框答题界面"));
    }

    void second_press_hides_the_frame_and_locks_again()
    {
        testing::ContestFolder folder;
        testing::Console console(folder);
        QWidget* w = &console.window();
        testing::click(w, u("按钮6"));
        release_controls(w);
        QVERIFY(frame_shown(w));

        testing::click(w, u("按钮6"));
        QVERIFY(!frame_shown(w));
        verify_locked(w);
        for (const QPoint& p : kAudiencePoints)
            QVERIFY(shown_inside(w, p, "右图片框答题界面"));

        // And shown again by the third.
        testing::click(w, u("按钮6"));
        QVERIFY(frame_shown(w));
    }

    // Screens switched while the frame is shown change the monitor and the
    // covered audience screens only; hidden again, the frame uncovers the
    // screen raised last.
    void screens_switched_beneath_the_frame_stay_beneath_it()
    {
        testing::ContestFolder folder;
        testing::Console console(folder);
        QWidget* w = &console.window();
        testing::click(w, u("按钮6"));

        const QList<QPair<const char*, QString>> presses = {
            {"按钮3", u("图片框比赛规则")},    {"按钮4", u("图片框选手一览")},
            {"按钮5", u("图片框答题界面")},    {"按钮2", u("图片框答题界面")},
            {"按钮10", u("图片框自定义界面1")}, {"按钮8", u("图片框选手一览")},
            {"按钮9", u("图片框排名界面")},    {"按钮比赛封面", u("图片框比赛封面")},
            {"按钮7", u("图片框自定义界面2")},
        };
        for (const auto& [button, screen] : presses) {
            testing::click(w, u(button));
            QVERIFY2(frame_shown(w), button);
            QCOMPARE(top_of(w, "监视外形框"), screen);
            QCOMPARE(top_of(w, "右屏框"), u("右") + screen);
            QVERIFY(shown_inside(w, {400, 300}, qPrintable(screen)));
            for (const QPoint& p : kAudiencePoints)
                QVERIFY2(shown_inside(w, p, "外形框锁定右屏"), button);
        }
        testing::click(w, u("按钮6"));
        for (const QPoint& p : kAudiencePoints)
            QVERIFY(shown_inside(w, p, "右图片框自定义界面2"));
    }

    void font_sizes_are_the_settings_times_1_28_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<int>("size");
        QTest::newRow("36") << u("36") << 46;
        QTest::newRow("25") << u("25") << 32;
        QTest::newRow("48") << u("48") << 61;
        QTest::newRow("72") << u("72") << 92;
        QTest::newRow("0") << u("0") << 0;
        QTest::newRow("empty") << QString() << 0;
        QTest::newRow("-10") << u("-10") << -12;
    }
    void font_sizes_are_the_settings_times_1_28()
    {
        QFETCH(QString, setting);
        QFETCH(int, size);
        testing::ContestFolder folder;
        folder.set_settings({{u("主标题字号"), setting}, {u("副标题字号"), setting}});
        testing::Console console(folder);
        QWidget* w = &console.window();
        testing::click(w, u("按钮6"));
        QCOMPARE(label(w, "右透明标签比赛名称1")->font_size(), size);
        QCOMPARE(label(w, "右透明标签主办单位1")->font_size(), size);
        (void)w->grab();  // paints, whatever the size
    }

    // The texts and sizes come from the settings file at each press, not
    // from the last loading; a shown frame keeps what its press gave it.
    void settings_file_is_read_at_every_press()
    {
        testing::ContestFolder folder;
        folder.set_settings({{u("比赛名称"), u("旧名称")}, {u("主办单位"), u("旧单位")},
                              {u("主标题字号"), u("36")}, {u("副标题字号"), u("25")}});
        testing::Console console(folder);
        QWidget* w = &console.window();
        testing::click(w, u("按钮6"));
        QCOMPARE(label(w, "右透明标签比赛名称1")->text(), gbk(u("旧名称")));

        folder.set_settings({{u("比赛名称"), u("新名称")}, {u("主办单位"), u("新单位")},
                              {u("主标题字号"), u("60")}, {u("副标题字号"), u("48")}});
        QCOMPARE(label(w, "右透明标签比赛名称1")->text(), gbk(u("旧名称")));

        // The hiding press refills the frame too.
        testing::click(w, u("按钮6"));
        QVERIFY(!frame_shown(w));
        QCOMPARE(label(w, "右透明标签比赛名称1")->text(), gbk(u("新名称")));
        testing::click(w, u("按钮6"));
        QVERIFY(frame_shown(w));
        QCOMPARE(label(w, "右透明标签比赛名称1")->text(), gbk(u("新名称")));
        QCOMPARE(label(w, "右透明标签比赛名称1")->font_size(), 76);
        QCOMPARE(label(w, "右透明标签主办单位1")->text(), gbk(u("新单位")));
        QCOMPARE(label(w, "右透明标签主办单位1")->font_size(), 61);

        // The cover screen keeps the values of the last loading.
        QCOMPARE(label(w, "右透明标签比赛名称")->text(), gbk(u("旧名称")));
        QCOMPARE(label(w, "右透明标签比赛名称")->font_size(), 46);

        // A missing value gives the empty text.
        folder.remove(kSettings);
        testing::click(w, u("按钮6"));
        QCOMPARE(label(w, "右透明标签比赛名称1")->text(), QByteArray());
        QCOMPARE(label(w, "右透明标签主办单位1")->font_size(), 0);
    }

    // The cover picture is read from the skin at every press; a missing one
    // leaves the box blank, with the texts still shown.
    void cover_picture_is_read_at_every_press()
    {
        testing::ContestFolder folder;
        testing::Console console(folder);
        QWidget* w = &console.window();
        const QByteArray other = folder.read(kRulesPicture);
        QVERIFY(!other.isEmpty() && other != folder.read(kCover));
        folder.write(kCover, other);
        testing::click(w, u("按钮6"));
        QCOMPARE(lock_picture(w)->picture_bytes(), other);

        folder.remove(kCover);
        testing::click(w, u("按钮6"));
        testing::click(w, u("按钮6"));
        QVERIFY(frame_shown(w));
        QVERIFY(lock_picture(w)->picture_bytes().isEmpty());
        QVERIFY(lock_picture(w)->picture().isNull());
        QCOMPARE(label(w, "右透明标签比赛名称1")->text(), gbk(u("安全生产知识竞赛")));
        const QImage shown = w->grab(QRect(1024, 0, 1024, 768)).toImage();
        QCOMPARE(shown.pixelColor(20, 20), QColor(Qt::white));
    }
};

QTEST_MAIN(CoverLockTest)
#include "test_cover_lock.moc"
