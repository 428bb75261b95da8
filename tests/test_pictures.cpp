// The drawn pictures and synthesised sounds, and the draw_pictures tool that
// writes them: the places where the program writes over a picture stay
// readable, the fixed colours and shapes the program relies on are where it
// expects them, the sounds are well-formed WAVE files, and the tool writes
// every file (or fails loudly).

#include "console/resources/picture_art.h"
#include "platform/gbk.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <functional>

namespace art = console::art;

namespace {

// Weights red, green and blue by 299, 587 and 114 thousandths, giving 0 to 255. For example, white
// gives 255 and pure red (255,0,0) gives 76245/1000 = 76.
int luma(QRgb c)
{
    return (qRed(c) * 299 + qGreen(c) * 587 + qBlue(c) * 114) / 1000;
}

// The extremes start inverted so that the first pixel scanned sets both of them. An area with no
// pixels keeps darkest 255 and lightest 0.
struct Span {
    int darkest = 255;
    int lightest = 0;
};

// Scans the area with inclusive bottom() and right(). For example, QRect(95, 246, 832, 93) covers
// x 95 to 926 and y 246 to 338.
Span luma_span(const QImage& image, const QRect& area)
{
    Span span;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const int l = luma(image.pixel(x, y));
            span.darkest = std::min(span.darkest, l);
            span.lightest = std::max(span.lightest, l);
        }
    return span;
}

// The mean colour of an area, channel by channel.
std::array<double, 3> mean_colour(const QImage& image, const QRect& area)
{
    std::array<double, 3> sum{};
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb c = image.pixel(x, y);
            sum[0] += qRed(c);
            sum[1] += qGreen(c);
            sum[2] += qBlue(c);
        }
    // The channel sums are divided by the pixel count. For example, 1024 by 70 gives 71680 pixels.
    const double count = double(area.width()) * area.height();
    return {sum[0] / count, sum[1] / count, sum[2] / count};
}

// Pixels of an area that differ from a colour.
int pixels_unlike(const QImage& image, const QRect& area, const QColor& colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixel(x, y) != colour.rgb();
    return count;
}

using Drawing = std::function<QImage(const art::Palette&)>;

struct NamedPalette {
    const char* name;
    art::Palette palette;
};

// Every per-palette row and check runs once for each entry. The entry's name goes into row names
// and failure messages.
const NamedPalette kPalettes[] = {{"builtin", art::builtin_palette()},
                                  {"demo", art::demo_palette()}};

// A WAVE file's fields as a reader sees them.
struct Wave {
    // True only when all four tags sit at their places in the canonical 44-byte layout and the fmt
    // chunk length is 16. The other fields are read whether or not this holds.
    bool riff = false;
    quint32 riff_size = 0;
    quint16 format = 0;
    quint16 channels = 0;
    quint32 rate = 0;
    quint32 byte_rate = 0;
    quint16 block_align = 0;
    quint16 bits = 0;
    quint32 data_size = 0;
    QList<qint16> samples;
};

// Reads fixed offsets of the plain 44-byte header. Input shorter than that returns a default Wave
// with riff false, so every check on it fails instead of reading past the end.
Wave parse_wave(const QByteArray& bytes)
{
    Wave wave;
    if (bytes.size() < 44)
        return wave;
    const auto* d = reinterpret_cast<const uchar*>(bytes.constData());
    wave.riff = bytes.mid(0, 4) == "RIFF" && bytes.mid(8, 4) == "WAVE"
                && bytes.mid(12, 4) == "fmt " && bytes.mid(36, 4) == "data"
                && qFromLittleEndian<quint32>(d + 16) == 16;
    wave.riff_size = qFromLittleEndian<quint32>(d + 4);
    wave.format = qFromLittleEndian<quint16>(d + 20);
    wave.channels = qFromLittleEndian<quint16>(d + 22);
    wave.rate = qFromLittleEndian<quint32>(d + 24);
    wave.byte_rate = qFromLittleEndian<quint32>(d + 28);
    wave.block_align = qFromLittleEndian<quint16>(d + 32);
    wave.bits = qFromLittleEndian<quint16>(d + 34);
    wave.data_size = qFromLittleEndian<quint32>(d + 40);
    // Samples are taken from byte 44 to the end of the file in little-endian pairs, without regard
    // to data_size. The at + 1 bound drops an odd trailing byte.
    for (qsizetype at = 44; at + 1 < bytes.size(); at += 2)
        wave.samples.append(qFromLittleEndian<qint16>(d + at));
    return wave;
}

// The frequency of a tone from its upward zero crossings over a stretch of
// seconds.
double frequency(const QList<qint16>& samples, double from, double to)
{
    // Window bounds are seconds times the sample rate. For example, 0.02 to 0.22 s gives samples
    // 441 to 4851, and an 880 Hz tone crosses about 176 times in 0.2 s, so the result is 880.
    const int first = int(from * art::kSampleRate);
    const int last = std::min(int(to * art::kSampleRate), int(samples.size()) - 1);
    int crossings = 0;
    for (int i = first + 1; i <= last; ++i)
        crossings += samples[i - 1] < 0 && samples[i] >= 0;
    return crossings / (to - from);
}

struct ToolRun {
    int exit_code = -1;
    QByteArray error_output;
};

// Runs the tool at the path fixed at build time and waits up to 120 s. A timeout returns the
// default ToolRun, and a crash gives exit code -1. Either way, tests that expect exit_code > 0 or
// == 0 fail.
ToolRun run_tool(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(DRAW_PICTURES_PATH), arguments);
    if (!process.waitForFinished(120000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardError()};
}

// A contest folder holding only the two files the demo mode reads.
class DemoFolder {
public:
    // The temporary folder goes away with the object. The default roster has a blank middle line
    // and a photo name in Chinese, so the tool must cope with both.
    DemoFolder()
    {
        QDir(dir_.path()).mkpath(QStringLiteral("data"));
        // Names the skin "演示风格", under which the demo mode is expected to write the skin pictures.
        set_settings(QStringLiteral("[比赛信息]\r\n比赛名称=测试\r\n界面风格=演示风格\r\n"));
        set_roster(QStringLiteral("1#先锋队#第一车间#a1.jpg#100\r\n"
                                  "\r\n"
                                  "12#远航队#研发中心#照片十二.jpg#90\r\n"));
    }
    QString root() const { return dir_.path(); }
    QString file(const QString& relative) const { return dir_.filePath(relative); }
    void set_settings(const QString& text) { write(QStringLiteral("data/比赛信息.ini"), text); }
    void set_roster(const QString& text) { write(QStringLiteral("data/选手.txt"), text); }
    void remove(const QString& relative) { QFile::remove(file(relative)); }

private:
    // Writes the text as GBK, truncating any earlier content. A failed open records the test
    // failure and returns from this helper only.
    void write(const QString& relative, const QString& text)
    {
        QFile out(file(relative));
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(platform::gbk(text));
    }
    QTemporaryDir dir_;
};

}  // namespace

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void label_areas_stay_light_data();
    void label_areas_stay_light();
    void title_bands_stay_dark_data();
    void title_bands_stay_dark();
    void skin_drawings_follow_the_palette();
    void answer_sheet_tint_differs_from_question_sheet();
    void point_selection_discs_and_heading();
    void settings_panel_band_and_ground();
    void player_photos();

    void sounds_are_pcm_waves_data();
    void sounds_are_pcm_waves();
    void notice_is_an_880_hz_beep();
    void stop_sound_descends();

    void builtin_mode_writes_every_picture();
    void builtin_mode_fails_when_it_cannot_write();
    void demo_mode_writes_skin_photos_screens_and_sounds();
    void demo_mode_fails_loudly_data();
    void demo_mode_fails_loudly();
};

// Where the program writes dark or green text, the picture stays light and
// holds nothing of its own.
void TestPictures::label_areas_stay_light_data()
{
    // Each drawing is made once per row and palette while the table is built, and it is carried as
    // a QImage.
    QTest::addColumn<QImage>("image");
    QTest::addColumn<QRect>("area");
    struct Row {
        const char* name;
        Drawing draw;
        QRect area;
    };
    // Areas are in pixels of the drawing as made, before any scaling.
    const Row rows[] = {
        {"cover title", art::cover, QRect(95, 246, 832, 93)},
        {"cover organizer", art::cover, QRect(95, 412, 832, 92)},
        {"rules text", art::rules, QRect(51, 122, 891, 584)},
        // The number is centred on the disc; the square inside its face.
        {"overview number", art::overview, QRect(480, 237, 75, 75)},
        {"overview name", art::overview, QRect(461, 378, 500, 113)},
        {"overview unit", art::overview, QRect(460, 527, 500, 113)},
        {"answering number", art::answering, QRect(81, 149, 143, 31)},
        {"answering name", art::answering, QRect(81, 189, 143, 31)},
        {"answering score", art::answering, QRect(70, 251, 160, 70)},
        {"answering points", art::answering, QRect(83, 358, 105, 60)},
        {"answering time limit", art::answering, QRect(86, 460, 104, 60)},
        {"answering group", art::answering, QRect(79, 563, 143, 60)},
        {"answering type", art::answering, QRect(79, 663, 143, 60)},
        // The score is centred on the plate.
        {"score plate middle", art::score_plate, QRect(40, 36, 278, 120)},
        {"question text", art::question_background, QRect(59, 102, 645, 480)},
        {"answer text", art::answer_background, QRect(59, 102, 645, 480)},
    };
    for (const NamedPalette& palette : kPalettes)
        for (const Row& row : rows)
            QTest::addRow("%s, %s", row.name, palette.name) << row.draw(palette.palette) << row.area;
}

void TestPictures::label_areas_stay_light()
{
    QFETCH(QImage, image);
    QFETCH(QRect, area);
    // Checks that the area lies inside the picture before its pixels are scanned.
    QVERIFY(image.rect().contains(area));
    const Span span = luma_span(image, area);
    // Luma 200 or above everywhere in the area keeps dark or green text on it readable.
    QVERIFY2(span.darkest >= 200, qPrintable(QStringLiteral("darkest luma %1").arg(span.darkest)));
}

// The program writes white titles on the top band.
void TestPictures::title_bands_stay_dark_data()
{
    QTest::addColumn<QImage>("image");
    for (const NamedPalette& palette : kPalettes) {
        QTest::addRow("overview, %s", palette.name) << art::overview(palette.palette);
        QTest::addRow("answering, %s", palette.name) << art::answering(palette.palette);
    }
}

void TestPictures::title_bands_stay_dark()
{
    QFETCH(QImage, image);
    // The same band is checked in both pictures: x 182 to 990 and y 24 to 95.
    const Span span = luma_span(image, QRect(182, 24, 809, 72));
    // Every pixel at luma 110 or below keeps the white titles readable.
    QVERIFY2(span.lightest <= 110, qPrintable(QStringLiteral("lightest luma %1").arg(span.lightest)));
}

void TestPictures::skin_drawings_follow_the_palette()
{
    const std::pair<const char*, Drawing> drawings[] = {
        {"cover", art::cover},
        {"rules", art::rules},
        {"overview", art::overview},
        {"answering", art::answering},
        {"ranking", art::ranking},
        {"score plate", art::score_plate},
        {"question", art::question_background},
        {"answer", art::answer_background},
    };
    const art::Palette builtin = art::builtin_palette();
    const art::Palette demo = art::demo_palette();
    // Each drawing must actually use the palette, so its output under the two palettes may not be
    // pixel-equal.
    for (const auto& [name, draw] : drawings)
        QVERIFY2(draw(builtin) != draw(demo), name);

    // The built-in look is blue and the demo look red, told apart at a glance.
    const QRect ground(0, 560, 1024, 70);
    const auto blue = mean_colour(art::cover(builtin), ground);
    const auto red = mean_colour(art::cover(demo), ground);
    QVERIFY(blue[2] > blue[0] + 40);
    QVERIFY(red[0] > red[2] + 40);
}

void TestPictures::answer_sheet_tint_differs_from_question_sheet()
{
    for (const NamedPalette& palette : kPalettes) {
        const QRect text(59, 102, 645, 480);
        const auto question = mean_colour(art::question_background(palette.palette), text);
        const auto answer = mean_colour(art::answer_background(palette.palette), text);
        // Takes the largest per-channel gap between the two mean colours. For example, means of
        // (250,250,240) and (250,242,240) give 8 and pass.
        double difference = 0;
        for (int i = 0; i < 3; ++i)
            difference = std::max(difference, std::abs(question[i] - answer[i]));
        QVERIFY2(difference >= 8, palette.name);
    }
}

void TestPictures::point_selection_discs_and_heading()
{
    // This picture takes no palette, so its colours are the fixed constants checked below.
    const QImage image = art::point_selection();
    QCOMPARE(image.size(), QSize(755, 626));
    const QRgb disc = art::kPointDiscColour.rgb();
    const QRgb ground = art::kPointSelectionGround.rgb();
    // Pins the disc colour's value, so a change of the constant shows up here.
    QCOMPARE(art::kPointDiscColour, QColor(0, 150, 60));
    // Every disc centre sits on the same row, kPointDiscCentreY. Solid colour 60 px out and plain
    // ground 82 px out bound the disc and its shadow.
    for (const int x : art::kPointDiscCentreX) {
        const QPoint centre(x, art::kPointDiscCentreY);
        QCOMPARE(image.pixel(centre), disc);
        for (const QPoint direction : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            // Well inside the disc, and clear of it and its shadow.
            QCOMPARE(image.pixel(centre + direction * 60), disc);
            QCOMPARE(image.pixel(centre + direction * 82), ground);
        }
    }
    // A point below the discs, on the picture's middle column, must be bare ground.
    QCOMPARE(image.pixel(377, 520), ground);
    QCOMPARE(image.pixel(5, 5), ground);

    // A large red heading, centred, in the band above the discs.
    int red = 0;
    int left = image.width();
    int right = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            // A pixel counts as heading red only with red 160 or more and green and blue at 90 or
            // less.
            if (qRed(c) < 160 || qGreen(c) > 90 || qBlue(c) > 90)
                continue;
            // Every red pixel must lie between y 55 and 180, the band above the discs.
            QVERIFY2(y >= 55 && y <= 180, qPrintable(QStringLiteral("red at y %1").arg(y)));
            ++red;
            // Only red pixels up to row 165 count toward the heading's left and right edges.
            if (y <= 165) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    QVERIFY(red > 4000);
    QVERIFY(right - left > 280);
    // The midpoint of those edges must lie within 8 px of 377, which is 755 / 2 rounded down.
    QVERIFY(std::abs((left + right) / 2 - 377) <= 8);
}

void TestPictures::settings_panel_band_and_ground()
{
    const QImage image = art::settings_panel();
    QCOMPARE(image.size(), QSize(1024, 768));
    QCOMPARE(art::kSettingsGround, QColor(243, 242, 214));
    // Every pixel from row 120 down, across the full width, must be exactly the ground colour, so
    // the band ends above row 120.
    QCOMPARE(pixels_unlike(image, QRect(0, 120, 1024, 648), art::kSettingsGround), 0);

    // Green across the band, away from the logo and the titles.
    for (const QPoint at : {QPoint(1000, 10), QPoint(1000, 90), QPoint(700, 60), QPoint(10, 60)}) {
        const QRgb c = image.pixel(at);
        QVERIFY2(qGreen(c) > qRed(c) + 40 && qGreen(c) > qBlue(c) + 30,
                 qPrintable(QStringLiteral("(%1,%2)").arg(at.x()).arg(at.y())));
    }
    // White title and subtitle right of the logo; none under the close button.
    const auto white_pixels = [&image](const QRect& area) {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += luma(image.pixel(x, y)) > 220;
        return count;
    };
    QVERIFY(white_pixels(QRect(120, 10, 700, 58)) > 3000);
    QVERIFY(white_pixels(QRect(120, 70, 700, 38)) > 800);
    // The top-right 60 by 60 square, x 964 to 1023, must hold no white at all.
    QCOMPARE(white_pixels(QRect(964, 0, 60, 60)), 0);
    // The logo tile at the band's left end.
    QVERIFY(white_pixels(QRect(20, 16, 90, 90)) > 1000);
}

void TestPictures::player_photos()
{
    const QImage first = art::player_photo(QStringLiteral("1"), QStringLiteral("先锋队"), 0);
    const QImage second = art::player_photo(QStringLiteral("2"), QStringLiteral("雄鹰队"), 1);
    QCOMPARE(first.size(), QSize(300, 400));
    const auto corner = QRect(0, 0, 40, 40);
    const auto a = mean_colour(first, corner);
    const auto b = mean_colour(second, corner);
    // Photos made with different last arguments must differ by more than 40 in the summed channel
    // gaps of their top-left 40 by 40 corners.
    QVERIFY(std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 40);

    // A long caption is made smaller, never cut at the strip's ends. The
    // name's characters are boxes as wide as their cells, so a cut caption
    // always leaves ink on the picture's edges.
    const QImage crowded = art::player_photo(QStringLiteral("128"), QString(20, u'国'), 2);
    // The caption strip is the bottom 60 rows, y 340 to 399.
    const QRect strip(0, 340, 300, 60);
    int caption = 0;
    for (int y = strip.top(); y <= strip.bottom(); ++y)
        for (int x = 0; x < 300; ++x) {
            if (luma(crowded.pixel(x, y)) < 150)
                continue;
            // Bright pixels count as caption ink and must stay within x 16 to 284, a 16 px margin
            // on each side.
            QVERIFY2(x >= 16 && x <= 284, qPrintable(QStringLiteral("caption at x %1").arg(x)));
            ++caption;
        }
    // More than 300 bright pixels show that the caption was drawn, not dropped.
    QVERIFY(caption > 300);
}

void TestPictures::sounds_are_pcm_waves_data()
{
    QTest::addColumn<QList<qint16>>("samples");
    QTest::addColumn<double>("seconds");
    QTest::newRow("notice") << art::notice_samples() << 0.25;
    QTest::newRow("stop") << art::stop_samples() << 1.2;
}

void TestPictures::sounds_are_pcm_waves()
{
    QFETCH(QList<qint16>, samples);
    QFETCH(double, seconds);
    // Wraps the samples in a WAVE file and parses it back, so header and data are checked as a
    // reader sees them.
    const QByteArray bytes = art::wave_file(samples);
    const Wave wave = parse_wave(bytes);
    QVERIFY(wave.riff);
    QCOMPARE(wave.format, quint16(1));
    QCOMPARE(wave.channels, quint16(1));
    QCOMPARE(wave.rate, quint32(22050));
    // Mono 16-bit at 22050 Hz gives 22050 × 2 = 44100 bytes a second and 2 bytes per frame.
    QCOMPARE(wave.byte_rate, quint32(44100));
    QCOMPARE(wave.block_align, quint16(2));
    QCOMPARE(wave.bits, quint16(16));
    QCOMPARE(wave.data_size, quint32(samples.size() * 2));
    // The RIFF size is the file length less the 8 bytes of the "RIFF" tag and the size field
    // itself.
    QCOMPARE(wave.riff_size, quint32(bytes.size() - 8));
    QCOMPARE(wave.samples, samples);

    // For example, 0.25 s at 22050 Hz is about 5512 samples, with 0.03 s of leeway.
    QVERIFY(std::abs(samples.size() / 22050.0 - seconds) < 0.03);
    // Faded in and out, loud but never clipped.
    const auto peak_of = [&samples](qsizetype from, qsizetype count) {
        int peak = 0;
        for (const qint16 s : samples.mid(from, count))
            peak = std::max(peak, std::abs(int(s)));
        return peak;
    };
    const int peak = peak_of(0, samples.size());
    QVERIFY(peak > 10000);
    // The peak must stay below 32767, so no sample reaches full scale.
    QVERIFY(peak < 32767);
    // The first and last millisecond are well below the peak: no click.
    const int millisecond = 22;
    QVERIFY(peak_of(0, millisecond) < peak / 4);
    QVERIFY(peak_of(samples.size() - millisecond, millisecond) < peak / 4);
}

void TestPictures::notice_is_an_880_hz_beep()
{
    const QList<qint16> samples = art::notice_samples();
    // Measured from 0.02 to 0.22 s, clear of the fades, and within 12 Hz of 880.
    QVERIFY(std::abs(frequency(samples, 0.02, 0.22) - 880) < 12);
}

void TestPictures::stop_sound_descends()
{
    const QList<qint16> samples = art::stop_samples();
    // Three windows 0.25 s long, each separated by a gap. Each must be at least 50 Hz below the
    // one before it, and the last must stay above 200 Hz.
    const double first = frequency(samples, 0.05, 0.30);
    const double second = frequency(samples, 0.45, 0.70);
    const double third = frequency(samples, 0.85, 1.10);
    QVERIFY2(first > second + 50 && second > third + 50,
             qPrintable(QStringLiteral("%1 %2 %3").arg(first).arg(second).arg(third)));
    QVERIFY(third > 200);
}

void TestPictures::builtin_mode_writes_every_picture()
{
    QTemporaryDir dir;
    // The output folder does not exist yet, so the tool must create every missing level.
    const QString out = dir.filePath(QStringLiteral("not/yet/there"));
    const ToolRun run = run_tool({QStringLiteral("builtin"), out});
    QVERIFY2(run.exit_code == 0, run.error_output.constData());
    const std::pair<const char*, QSize> files[] = {
        {"cover.jpg", {1024, 768}},        {"rules.jpg", {1024, 768}},
        {"overview.jpg", {1024, 768}},     {"answering.jpg", {1024, 768}},
        {"ranking.jpg", {1024, 768}},      {"custom1.jpg", {1024, 768}},
        {"custom2.jpg", {1024, 768}},      {"score_plate.jpg", {358, 192}},
        {"question_background.jpg", {763, 646}}, {"answer_background.jpg", {763, 646}},
        {"point_selection.jpg", {755, 626}},     {"settings_panel.jpg", {1024, 768}},
    };
    for (const auto& [name, size] : files) {
        QImageReader reader(QDir(out).filePath(QLatin1String(name)));
        // Each file must read as JPEG and have the size the program expects for that screen.
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        QCOMPARE(reader.size(), size);
    }
    QVERIFY(QImage(QDir(out).filePath(QStringLiteral("custom1.jpg")))
            != QImage(QDir(out).filePath(QStringLiteral("custom2.jpg"))));
    // The beige below the settings band survives JPEG exactly.
    const QImage settings(QDir(out).filePath(QStringLiteral("settings_panel.jpg")));
    // Every pixel of the beige ground must come back exact after JPEG encoding.
    QCOMPARE(pixels_unlike(settings, QRect(0, 120, 1024, 648), QColor(243, 242, 214)), 0);
}

void TestPictures::builtin_mode_fails_when_it_cannot_write()
{
    QTemporaryDir dir;
    const QString blocker = dir.filePath(QStringLiteral("a_file"));
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // The parent path is a plain file, so the output folder cannot be created beneath it.
    const ToolRun run = run_tool({QStringLiteral("builtin"), blocker + QStringLiteral("/out")});
    // A positive exit code is required: -1, from a crash or a timeout, does not count as failing
    // loudly.
    QVERIFY(run.exit_code > 0);
    QVERIFY(!run.error_output.trimmed().isEmpty());
}

void TestPictures::demo_mode_writes_skin_photos_screens_and_sounds()
{
    DemoFolder folder;
    const ToolRun run = run_tool({QStringLiteral("demo"), folder.root()});
    QVERIFY2(run.exit_code == 0, run.error_output.constData());

    const std::pair<const char*, QSize> skin[] = {
        {"比赛封面.jpg", {1024, 768}}, {"比赛规则.jpg", {1024, 768}},
        {"选手一览.jpg", {1024, 768}}, {"分数底图.jpg", {358, 192}},
        {"答题背景.jpg", {1024, 768}}, {"问题背景.jpg", {763, 646}},
        {"答案背景.jpg", {763, 646}},  {"排名背景.jpg", {1024, 768}},
    };
    for (const auto& [name, size] : skin) {
        // The skin pictures are expected under skin/, in a folder named after the skin in the
        // settings.
        const QString path = folder.file(QStringLiteral("skin/演示风格/") + QString::fromUtf8(name));
        QCOMPARE(QImageReader(path).size(), size);
    }
    // The demo skin's cover is not the built-in one.
    QVERIFY(QImage(folder.file(QStringLiteral("skin/演示风格/比赛封面.jpg"))).pixel(20, 600)
            != art::cover(art::builtin_palette()).pixel(20, 600));

    // Each photo takes its name from the roster's fourth field. The blank roster line adds no
    // photo, so exactly two files are expected.
    for (const char* photo : {"选手照片/a1.jpg", "选手照片/照片十二.jpg"})
        QCOMPARE(QImageReader(folder.file(QString::fromUtf8(photo))).size(), QSize(300, 400));
    QCOMPARE(QDir(folder.file(QStringLiteral("选手照片"))).entryList(QDir::Files).size(), 2);

    const QImage custom1(folder.file(QStringLiteral("自定义界面/自定义界面1.jpg")));
    const QImage custom2(folder.file(QStringLiteral("自定义界面/自定义界面2.jpg")));
    QCOMPARE(custom1.size(), QSize(1024, 768));
    QCOMPARE(custom2.size(), QSize(1024, 768));
    QVERIFY(custom1 != custom2);

    // Each sound must be a 16-bit PCM WAVE at 22050 Hz with its expected length.
    for (const auto& [name, seconds] : {std::pair{"sounds/notice.wav", 0.25},
                                        std::pair{"sounds/stop.wav", 1.2}}) {
        QFile file(folder.file(QLatin1String(name)));
        QVERIFY2(file.open(QIODevice::ReadOnly), name);
        const Wave wave = parse_wave(file.readAll());
        QVERIFY2(wave.riff && wave.format == 1 && wave.rate == 22050 && wave.bits == 16, name);
        QVERIFY2(std::abs(wave.samples.size() / 22050.0 - seconds) < 0.03, name);
    }
}

void TestPictures::demo_mode_fails_loudly_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("roster");  // "-" for no roster file
    const QString settings = QStringLiteral("[比赛信息]\r\n界面风格=演示风格\r\n");
    const QString roster = QStringLiteral("1#先锋队#第一车间#a1.jpg#100\r\n");
    // The settings name no skin at all, so the tool has no folder to write the skin into.
    QTest::newRow("no skin named") << QStringLiteral("[比赛信息]\r\n比赛名称=测试\r\n") << roster;
    // A skin name of ".." would point outside the skin folder.
    QTest::newRow("skin name leaves the skin folder")
        << QStringLiteral("[比赛信息]\r\n界面风格=..\r\n") << roster;
    QTest::newRow("no roster") << settings << QStringLiteral("-");
    // "../a1.jpg" would place the photo beside the photo folder instead of in it.
    QTest::newRow("photo name leaves the photo folder")
        << settings << QStringLiteral("1#先锋队#第一车间#../a1.jpg#100\r\n");
    QTest::newRow("no photo name") << settings << QStringLiteral("1#先锋队#第一车间##100\r\n");
}

void TestPictures::demo_mode_fails_loudly()
{
    QFETCH(QString, settings);
    QFETCH(QString, roster);
    DemoFolder folder;
    folder.set_settings(settings);
    if (roster == QLatin1String("-"))
        folder.remove(QStringLiteral("data/选手.txt"));
    else
        folder.set_roster(roster);
    const ToolRun run = run_tool({QStringLiteral("demo"), folder.root()});
    QVERIFY(run.exit_code > 0);
    QVERIFY(run.error_output.contains("draw_pictures: "));
    // No stray a1.jpg may appear at the folder's root, so the tool wrote nothing there before it
    // failed.
    QVERIFY(!QFileInfo::exists(folder.file(QStringLiteral("a1.jpg"))));
}

// Builds the test application and runs every private slot in turn. The moc include is needed
// because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
