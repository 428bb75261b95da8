// What the custom-painted controls show, read the way Qt's own inspection
// and test tools read it: through QObject::property, by property name,
// without knowing the controls' classes.

#include "contest_fixture.h"

#include <QColor>
#include <QImage>
#include <QStringList>
#include <QTest>

using testing::find;

namespace {

// Reads one property from the control whose name is given, searched for under root, so each check
// names only a control and a property and never the control's class.
QVariant property_of(QObject* root, const QString& control, const char* name)
{
    const QVariant value = find<QObject>(root, control)->property(name);
    // An invalid QVariant means the control has no property by that name; qFatal then stops the
    // whole test run instead of letting the comparison fail on an empty value.
    if (!value.isValid())
        qFatal("%s has no property %s", qPrintable(control), name);
    return value;
}

}  // namespace

class ControlPropertiesTest : public QObject {
    Q_OBJECT

private slots:
    // Each row names one label and gives its expected values; the test function fetches the
    // columns by these names, so a new column needs a matching QFETCH.
    void transparent_labels_show_their_text_font_colour_and_layout_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<bool>("wrap");

        // Alignment is kept as an int so rows can hold flag combinations; here AlignHCenter (0x4)
        // | AlignVCenter (0x80) gives 0x84, or 132.
        const int centred = Qt::AlignHCenter | Qt::AlignVCenter;
        // The demo contest: 主标题字号 52 (66 on the audience half), 比赛规则字号 22.
        QTest::newRow("audience contest name")
            << "右透明标签比赛名称" << "安全生产知识竞赛" << 66 << true << false << QColor(0, 128, 0)
            << centred << false;
        QTest::newRow("player number") << "透明标签选手序号" << "1" << 56 << true << false
                                       << QColor(0, 128, 0) << centred << false;
        // The expected text is empty and the alignment is left-and-vertically-centred, the only
        // row that is neither centred nor bold.
        QTest::newRow("overview title, before the overview is shown")
            << "透明标签题头标题" << "" << 32 << false << true << QColor(255, 255, 255)
            << int(Qt::AlignLeft | Qt::AlignVCenter) << false;
        QTest::newRow("risk points") << "右风险题分值3" << "30" << 56 << true << true
                                     << QColor(255, 255, 255) << centred << false;
    }
    void transparent_labels_show_their_text_font_colour_and_layout()
    {
        QFETCH(QString, label);
        QFETCH(QString, text);
        QFETCH(int, size);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(QColor, colour);
        QFETCH(int, alignment);
        QFETCH(bool, wrap);

        // Every row builds its own folder and console, so no row sees changes left by another.
        testing::ContestFolder folder;
        testing::Console console(folder);
        QWidget* w = &console.window();
        QCOMPARE(property_of(w, label, "text").toString(), text);
        QCOMPARE(property_of(w, label, "fontFace").toString(), QStringLiteral("微软雅黑"));
        QCOMPARE(property_of(w, label, "fontSize").toInt(), size);
        QCOMPARE(property_of(w, label, "bold").toBool(), bold);
        QCOMPARE(property_of(w, label, "italic").toBool(), italic);
        QCOMPARE(property_of(w, label, "textColour").value<QColor>(), colour);
        // The property holds a Qt::Alignment flag set; converting it to int lets it match the
        // column's int value.
        QCOMPARE(int(property_of(w, label, "alignment").value<Qt::Alignment>()), alignment);
        QCOMPARE(property_of(w, label, "wordWrap").toBool(), wrap);
    }

    void the_rules_label_wraps_its_text_from_the_top_left()
    {
        testing::ContestFolder folder;
        testing::Console console(folder);
        QWidget* w = &console.window();
        const QString rules = QStringLiteral("透明标签比赛规则");
        // Only a line break is required, not exact text, so the rules can change without breaking
        // this check.
        QVERIFY(property_of(w, rules, "text").toString().contains(QLatin1Char('\n')));
        QCOMPARE(property_of(w, rules, "fontSize").toInt(), 22);
        // Alignment is read here as two separate int properties, both expected to be 0.
        QCOMPARE(property_of(w, rules, "horizontalAlignment").toInt(), 0);
        QCOMPARE(property_of(w, rules, "verticalAlignment").toInt(), 0);
        QVERIFY(property_of(w, rules, "wordWrap").toBool());
    }

    void picture_boxes_tell_whether_they_hold_a_picture()
    {
        testing::ContestFolder folder;
        // Both folder changes are made before the console is built: one picture file is removed
        // and the photo file is filled with bytes that are not an image.
        folder.remove(QStringLiteral("\\skin\\默认\\比赛规则.jpg"));
        folder.write(QStringLiteral("\\选手照片\\01.jpg"), "no picture in here");
        testing::Console console(folder);
        QWidget* w = &console.window();
        // The cover and score-selection boxes still hold pictures, while the two altered ones
        // report none whether the file is missing or unreadable.
        QVERIFY(property_of(w, QStringLiteral("右图片框比赛封面"), "hasPicture").toBool());
        QVERIFY(property_of(w, QStringLiteral("图片框选择分值"), "hasPicture").toBool());
        QVERIFY(!property_of(w, QStringLiteral("右图片框比赛规则"), "hasPicture").toBool());
        QVERIFY(!property_of(w, QStringLiteral("图片框选手照片"), "hasPicture").toBool());
    }

    void lists_canvases_and_frames_show_what_they_hold()
    {
        testing::ContestFolder folder;
        testing::Console console(folder);
        QWidget* w = &console.window();
        const QStringList players = property_of(w, QStringLiteral("列表框选手"), "items").toStringList();
        // itemCount must agree with the length of the items list.
        QCOMPARE(property_of(w, QStringLiteral("列表框选手"), "itemCount").toInt(), players.size());
        QCOMPARE(players.value(0), QStringLiteral("1号 先锋队 100分"));
        QCOMPARE(property_of(w, QStringLiteral("列表框选手"), "selection").toInt(), 0);

        QCOMPARE(property_of(w, QStringLiteral("右画板2"), "backgroundColour").value<QColor>(),
                 QColor(51, 179, 2));
        // The drawing comes back as a QImage; its size and one sampled pixel are checked.
        const QImage drawing = property_of(w, QStringLiteral("画板1"), "drawing").value<QImage>();
        QCOMPARE(drawing.size(), QSize(800, 413));
        QCOMPARE(drawing.pixelColor(400, 200), QColor(243, 242, 214));

        QVERIFY(property_of(w, QStringLiteral("外形框1"), "frameDrawn").toBool());
        QCOMPARE(property_of(w, QStringLiteral("右屏框"), "fillColour").value<QColor>(),
                 QColor(Qt::black));
    }
};

// QTEST_MAIN supplies main(), and the moc include is needed because the Q_OBJECT class is declared
// in this .cpp file.
QTEST_MAIN(ControlPropertiesTest)
#include "test_control_properties.moc"
