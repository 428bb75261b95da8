/*
 * Builds a benchmark contest folder from the demo contest. lay_out_contest checks that the demo is
 * there, then copies its files except hidden ones, the roster and the question bank. With camera
 * pictures on, it writes grainy 6000x4000 JPEGs for the skin, the two custom screens and four
 * player photos. Last it writes a generated roster and question bank encoded in GBK. Each step
 * returns an error text, empty on success, and the first non-empty one ends the layout. When a
 * bank size in bytes is asked for, question_bank rewrites size.questions, so describe reports the
 * count actually written.
 */
#include "contest_layout.h"

#include "platform/gbk.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>

namespace bench {
namespace {

constexpr int kDemoPhotos = 8;    // 01.jpg .. 08.jpg in the demo contest
constexpr int kCameraPhotos = 4;  // distinct camera-size photos
const QSize kCameraSize(6000, 4000);

QByteArray gbk(const QString& text)
{
    // Text that GBK cannot encode becomes an empty byte array, so that part of the line is dropped
    // rather than failing the layout.
    return platform::to_gbk(text).value_or(QByteArray());
}

QString write_file(const QString& path, const QByteArray& bytes)
{
    // Parent folders are made first, so nested destinations such as the photo folder need no
    // separate mkpath.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A short write is a failure, as is a failed open; Truncate drops any longer old content.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return QStringLiteral("cannot write %1").arg(path);
    return {};
}

QString copy_file(const QString& from, const QString& to)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read %1").arg(from);
    return write_file(to, source.readAll());
}

// Everything of the demo contest but its roster and question bank.
QString copy_demo(const QString& demo, const QString& folder)
{
    QDirIterator it(demo, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        // relative keeps its leading slash, so folder + relative lands at the same place in the
        // new folder; the test skips top-level entries whose names start with a dot.
        const QString relative = source.mid(demo.size());
        if (relative.startsWith(QLatin1String("/.")) || relative.endsWith(QStringLiteral("选手.txt"))
            || relative.endsWith(QStringLiteral("题库.txt")))
            continue;
        if (QString problem = copy_file(source, folder + relative); !problem.isEmpty())
            return problem;
    }
    return {};
}

QString photo_name(int player, bool camera)
{
    // Player indices take the photos in turn: with camera pictures index 5 gets camera2.jpg (5 % 4
    // + 1); otherwise index 9 gets 02.jpg (9 % 8 + 1, padded to two digits).
    return camera ? QStringLiteral("camera%1.jpg").arg(player % kCameraPhotos + 1)
                  : QStringLiteral("%1.jpg").arg(player % kDemoPhotos + 1, 2, 10, QLatin1Char('0'));
}

QByteArray roster(const ContestSize& size)
{
    QByteArray text;
    for (int i = 1; i <= size.players; ++i) {
        if (i > 1)
            text += "\r\n";
        // Fields are separated by #, and lines by CRLF with none after the last. For player 1:
        // team field 2 (1 % 50 + 1), photo 01.jpg from index 0, last field 110 (100 + 1 % 7 * 10);
        // that last field stays within 100..160 in steps of 10.
        text += gbk(QStringLiteral("%1#选手%1#第%2车间代表队#%3#%4")
                        .arg(i)
                        .arg(i % 50 + 1)
                        .arg(photo_name(i - 1, size.camera_pictures))
                        .arg(100 + i % 7 * 10));
    }
    return text;
}

// One question line; the groups take turns, so every group's questions are
// spread over the whole bank.
QByteArray question_line(int id, int groups)
{
    // Every third id (3, 6, 9...) is subjective and the rest are objective; the type, kind and
    // answer follow from this.
    const bool objective = id % 3 != 0;
    QString question = QStringLiteral(
        "第%1题：在生产作业中发现安全隐患时，从业人员应当怎样处理？"
        "A.立即报告 B.继续作业 C.自行离开 D.置之不理")
                           .arg(id);
    // For id 4 with 200 groups: objective, group 4 ((4 - 1) % 200 + 1), then 20 (10 + 4 % 3 * 10)
    // and 30 (30 + 4 % 4 * 15). Id 201 wraps back to group 1. std::max keeps a zero group count
    // from dividing by zero.
    return gbk(QStringLiteral("%1#%2#%3#第%4组#%5#%6#")
                   .arg(id)
                   .arg(objective ? QStringLiteral("客观题") : QStringLiteral("主观题"))
                   .arg(objective ? QStringLiteral("单选题") : QStringLiteral("简答题"))
                   .arg((id - 1) % std::max(groups, 1) + 1)
                   .arg(10 + id % 3 * 10)
                   .arg(30 + id % 4 * 15))
           + gbk(question) + '#'
           + gbk(objective ? QStringLiteral("A") : QStringLiteral("立即报告，并采取应急措施"));
}

QByteArray question_bank(ContestSize& size)
{
    QByteArray text;
    if (size.bank_bytes > 0) {
        text.reserve(size.bank_bytes + 1024);
        int id = 0;
        // Whole lines are added until the size reaches bank_bytes, so the bank can pass the target
        // by up to one line; the extra 1 KiB reserved holds that last line whenever it is shorter.
        while (text.size() < size.bank_bytes) {
            if (id > 0)
                text += "\r\n";
            text += question_line(++id, size.groups);
        }
        // With a byte target, the number of lines written replaces the requested question count.
        size.questions = id;
        return text;
    }
    for (int id = 1; id <= size.questions; ++id) {
        if (id > 1)
            text += "\r\n";
        text += question_line(id, size.groups);
    }
    return text;
}

// A camera-size picture made from a demo picture: stretched to 6000x4000,
// with the fine grain a camera's sensor leaves, which JPEG cannot squeeze.
QString write_camera_picture(const QString& from, const QString& to)
{
    QImage picture(from);
    if (picture.isNull())
        return QStringLiteral("cannot read the picture %1").arg(from);
    picture = picture.convertToFormat(QImage::Format_RGB32)
                  .scaled(kCameraSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // A fixed seed gives the same grain, and so the same picture, on every run.
    quint32 seed = 12345;
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            // The top four bits of each linear congruential step give 0..15, shifted to a grain of
            // -8..7 that is added to every channel and clamped to 0..255.
            const int grain = int(seed >> 28) - 8;
            const auto channel = [grain](int value) { return std::clamp(value + grain, 0, 255); };
            line[x] = qRgb(channel(qRed(line[x])), channel(qGreen(line[x])), channel(qBlue(line[x])));
        }
    }
    QDir().mkpath(QFileInfo(to).absolutePath());
    QImageWriter writer(to, "jpg");
    writer.setQuality(90);
    return writer.write(picture) ? QString() : QStringLiteral("cannot write %1").arg(to);
}

QString write_camera_pictures(const QString& demo, const QString& folder)
{
    QStringList pictures;
    // Every .jpg under the demo's skin folder, at any depth, is kept as a path relative to the
    // demo, so the same path names the copy under the new folder.
    QDirIterator skins(demo + QStringLiteral("/skin"), {QStringLiteral("*.jpg")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (skins.hasNext())
        pictures << skins.next().mid(demo.size());
    pictures << QStringLiteral("/自定义界面/自定义界面1.jpg") << QStringLiteral("/自定义界面/自定义界面2.jpg");
    for (const QString& picture : pictures)
        if (QString problem = write_camera_picture(demo + picture, folder + picture); !problem.isEmpty())
            return problem;
    // Only four distinct photos are made, from demo photos 01..04, saved as camera1..camera4,
    // which photo_name hands out to players in turn.
    for (int i = 0; i < kCameraPhotos; ++i) {
        const QString from = demo + QStringLiteral("/选手照片/") + photo_name(i, false);
        const QString to = folder + QStringLiteral("/选手照片/") + photo_name(i, true);
        if (QString problem = write_camera_picture(from, to); !problem.isEmpty())
            return problem;
    }
    return {};
}

}  // namespace

QString lay_out_contest(const QString& folder, ContestSize& size, const QString& demo_folder)
{
    // This settings file is taken as the sign that the demo contest exists.
    if (!QFileInfo(demo_folder + QStringLiteral("/data/比赛信息.ini")).isFile())
        return QStringLiteral("no demo contest in %1 (build the project first)").arg(demo_folder);
    if (!QDir().mkpath(folder))
        return QStringLiteral("cannot create %1").arg(folder);
    if (QString problem = copy_demo(demo_folder, folder); !problem.isEmpty())
        return problem;
    // Written after the copy, so the camera pictures overwrite the demo's skin and custom screens
    // at the same paths.
    if (size.camera_pictures)
        if (QString problem = write_camera_pictures(demo_folder, folder); !problem.isEmpty())
            return problem;
    if (QString problem = write_file(folder + QStringLiteral("/data/选手.txt"), roster(size));
        !problem.isEmpty())
        return problem;
    return write_file(folder + QStringLiteral("/data/题库.txt"), question_bank(size));
}

QString describe(const QString& folder, const ContestSize& size)
{
    // The bank size is read back from disk, so it shows what was written, in MB with one decimal.
    const qint64 bank = QFileInfo(folder + QStringLiteral("/data/题库.txt")).size();
    return QStringLiteral("%1 players, %2 questions in %3 groups (bank %4 MB), %5 pictures")
        .arg(size.players)
        .arg(size.questions)
        .arg(size.groups)
        .arg(double(bank) / (1024 * 1024), 0, 'f', 1)
        .arg(size.camera_pictures ? QStringLiteral("camera-size 6000x4000")
                                  : QStringLiteral("1024x768"));
}

}  // namespace bench
