/*
 * Lists named ways to damage a test contest folder, each a function applied to a ContestFolder. It
 * also gives the order in which the operator's actions are run against a damaged folder. Paths are
 * relative to the folder root with backslash separators, as ContestFolder's read, write, remove
 * and replace_with_* take them. Every data file gets the same set of damages. After them come
 * damages to several files at once, to settings values, to picture files, and a large roster.
 * Random bytes use fixed seeds, so every run writes the same bytes.
 */
#include "bad_folders.h"

#include "operator_actions.h"

#include <QDir>
#include <QImage>
#include <QRandomGenerator>

namespace testing {

namespace {

const QString kSettings = QStringLiteral("\\data\\比赛信息.ini");
const QString kRules = QStringLiteral("\\data\\比赛规则.txt");
const QString kRoster = QStringLiteral("\\data\\选手.txt");
const QString kBank = QStringLiteral("\\data\\题库.txt");
const QString kCover = QStringLiteral("\\skin\\默认\\比赛封面.jpg");
const QString kPhoto = QStringLiteral("\\选手照片\\01.jpg");
const QString kCustom = QStringLiteral("\\自定义界面\\自定义界面1.jpg");
const QStringList kDataFiles{kSettings, kRules, kRoster, kBank};
const QColor kBlue(30, 120, 200);

QString file_label(const QString& relative)
{
    // The last backslash-separated part: "\\data\\选手.txt" gives "选手.txt", so damages read as, for
    // example, "missing 选手.txt".
    return relative.section('\\', -1);
}

QByteArray random_bytes(int size, quint32 seed, int low = 0, int high = 256)
{
    // A generator seeded anew on each call gives the same bytes for the same seed. bounded(low,
    // high) leaves out high, so the default range is 0 to 255.
    QRandomGenerator random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& c : bytes)
        c = char(random.bounded(low, high));
    return bytes;
}

// A small JPEG whose header claims 65000 x 65000 pixels.
QByteArray jpeg_claiming_huge_size()
{
    QByteArray bytes = picture_file({16, 16}, kBlue, "JPG", 80);
    // Searches for the first start-of-frame marker. In that segment, the two bytes after the
    // marker hold the length and the next one the precision. Offsets 5 to 8 then hold the height
    // and the width, two bytes each. The size check keeps offset 8 inside the array; without a
    // marker, the picture is returned unchanged.
    const qsizetype sof = bytes.indexOf("\xFF\xC0");
    if (sof >= 0 && sof + 9 < bytes.size()) {
        bytes[sof + 5] = char(0xFD);
        bytes[sof + 6] = char(0xE8);
        bytes[sof + 7] = char(0xFD);
        bytes[sof + 8] = char(0xE8);
    }
    return bytes;
}

QByteArray roster_of(int players)
{
    QByteArray text;
    for (int i = 1; i <= players; ++i) {
        // Each line is number#name#unit#photo#score. For i = 1 this gives "1#选手1#单位1#1.jpg#-63",
        // since (1*37)%500-100 = -63. Photos cycle through 0.jpg to 8.jpg, and units through 单位0
        // to 单位36.
        text += QByteArray::number(i) + '#' + gbk(QStringLiteral("选手%1").arg(i)) + '#'
                + gbk(QStringLiteral("单位%1").arg(i % 37)) + '#' + QByteArray::number(i % 9) + ".jpg#"
                + QByteArray::number((i * 37) % 500 - 100);
        // Lines are joined with CRLF, and there is no line end after the last one.
        if (i < players)
            text += "\r\n";
    }
    return text;
}

}  // namespace

QList<FolderDamage> folder_damages()
{
    QList<FolderDamage> damages;
    auto add = [&](const QString& name, std::function<void(ContestFolder&)> apply) {
        damages.append({name, std::move(apply)});
    };

    // The root is removed with everything under it and made again empty.
    add("empty folder", [](ContestFolder& f) { QDir(f.root()).removeRecursively(); QDir().mkpath(f.root()); });
    add("no data folder", [](ContestFolder& f) { QDir(f.path("\\data")).removeRecursively(); });
    for (const QString& file : kDataFiles) {
        const QString label = file_label(file);
        add("missing " + label, [file](ContestFolder& f) { f.remove(file); });
        add("empty " + label, [file](ContestFolder& f) { f.write(file, {}); });
        add("line end only " + label, [file](ContestFolder& f) { f.write(file, "\r\n"); });
        add("lone CR " + label, [file](ContestFolder& f) {
            QByteArray b = f.read(file);
            // Every CRLF becomes a lone CR, so the file has no LF at all.
            f.write(file, b.replace("\r\n", "\r"));
        });
        add("NUL bytes " + label, [file](ContestFolder& f) {
            QByteArray b = f.read(file);
            // The explicit length of 2 is needed: a plain literal would stop at the NUL, and only
            // '#' or '=' would be inserted.
            f.write(file, b.replace('#', QByteArray("#\0", 2)).replace('=', QByteArray("=\0", 2)));
        });
        // 4000 bytes from 0x80 up, then a final 0xFE with nothing after it.
        add("bad GBK " + label, [file](ContestFolder& f) { f.write(file, random_bytes(4000, 7, 0x80, 0x100) + "\xFE"); });
        add("random bytes " + label, [file](ContestFolder& f) { f.write(file, random_bytes(20000, 11)); });
        add("UTF-8 " + label, [file](ContestFolder& f) {
            // The file's text is read as GBK and written back as UTF-8 behind a UTF-8 byte-order
            // mark.
            f.write(file, "\xEF\xBB\xBF" + platform::from_gbk(f.read(file)).toUtf8());
        });
        add("UTF-16 " + label, [file](ContestFolder& f) {
            f.write(file, utf16_with_bom(platform::from_gbk(f.read(file))));
        });
        add("folder as " + label, [file](ContestFolder& f) { f.replace_with_folder(file); });
        add("pipe as " + label, [file](ContestFolder& f) { f.replace_with_fifo(file); });
        add("broken link as " + label, [file](ContestFolder& f) { f.replace_with_link(file, f.root() + "/none"); });
        add("/dev/zero as " + label, [file](ContestFolder& f) { f.replace_with_link(file, "/dev/zero"); });
        // 65 << 20 is 68,157,440 bytes. The file is sparse, so it takes that size without its
        // bytes being written.
        add("65 MB " + label, [file](ContestFolder& f) { f.replace_with_sparse_file(file, 65LL << 20); });
    }
    add("short lines", [](ContestFolder& f) {
        f.write(kRoster, gbk_lines({"1#甲", "", "2", "3#丙#单位#x.jpg"}));
        f.write(kBank, gbk_lines({"1#客观题", "", "#", "2#主观题#简答#组"}));
    });
    add("long lines", [](ContestFolder& f) {
        f.write(kRoster, gbk_lines({"1#甲#一#01.jpg#10#" + QString(200, '#'), "2#乙#二#02.jpg#20#备注#x"}));
        f.write(kBank, gbk_lines({"1#客观题#单选#组#10#30#问#答#多#余#" + QString(100, '#')}));
    });
    add("1 MB lines", [](ContestFolder& f) {
        // 1 << 20 gives 1,048,576 'x' bytes, used for fields, for the rules and for the contest
        // name.
        const QByteArray big(1 << 20, 'x');
        f.write(kRoster, "1#" + big + "#u#p.jpg#" + big + "\r\n2#b#c#d#5");
        f.write(kBank, "1#" + big + "#t#" + big + "#10#30#q#a\r\n2#k#t#g#" + big + "#" + big + "#q#a");
        f.write(kRules, big);
        f.set_setting("比赛名称", QString::fromLatin1(big));
    });
    add("absurd settings", [](ContestFolder& f) {
        // Values at and beyond the 32-bit int limits, negative sizes and text where numbers are
        // expected.
        f.set_settings({{"主标题字号", "999999999"},
                        {"副标题字号", "-5"},
                        {"比赛规则字号", "abc"},
                        {"问题字号", "2147483647"},
                        {"答案字号", "-2147483648"},
                        {"柱下字号", "100000"},
                        {"柱宽", "2147483647"}});
    });
    add("negative bar width", [](ContestFolder& f) { f.set_settings({{"柱宽", "-60"}, {"柱下字号", "-1"}}); });
    add("zero bar width", [](ContestFolder& f) { f.set_settings({{"柱宽", "0"}, {"柱下字号", "0"}}); });
    add("absurd scores", [](ContestFolder& f) {
        f.write(kRoster, gbk_lines({"1#甲#一#01.jpg#2147483647", "2#乙#二#02.jpg#-2147483648",
                                    "3#丙#三#03.jpg#99999999999", "4#丁#四#04.jpg#abc", "5#戊#五#05.jpg#"}));
        f.write(kBank, gbk_lines({"1#客观题#单选#组#2147483647#2147483647#问#答",
                                  "2#客观题#单选#组#-2147483648#-5#问#答", "3#主观题#简答#组#x#y#问#答"}));
    });
    add("all scores zero", [](ContestFolder& f) { f.write(kRoster, gbk_lines({"1#甲#一#01.jpg#0", "2#乙#二#02.jpg#0"})); });
    add("one player", [](ContestFolder& f) { f.write(kRoster, gbk_lines({"1#甲#一#01.jpg#-7"})); });
    for (const QByteArray& skin : {QByteArray("../.."), QByteArray("/etc"), QByteArray(".."),
                                   QByteArray(5000, 'k'), QByteArray("a\\..\\..")})
        add("skin " + QString::fromLatin1(skin.left(12)),
            [skin](ContestFolder& f) { f.set_setting("界面风格", QString::fromLatin1(skin)); });
    add("hostile photo names", [](ContestFolder& f) {
        f.write(kRoster, gbk_lines({"1#甲#一#../../data/选手.txt#1", "2#乙#二#/dev/zero#2", "3#丙#三##3",
                                    "4#丁#四#..#4", "5#戊#五#" + QString(5000, 'p') + "#5",
                                    "6#己#六#a\\..\\..\\x#6"}));
    });
    add("truncated pictures", [](ContestFolder& f) {
        for (const QString& p : {kCover, kPhoto, kCustom})
            f.write(p, f.read(p).left(f.read(p).size() / 2));
    });
    add("empty pictures", [](ContestFolder& f) {
        for (const QString& p : {kCover, kPhoto, kCustom})
            f.write(p, {});
    });
    add("mislabelled pictures", [](ContestFolder& f) {
        // PNG bytes under a .jpg name, at a size other than the test picture's.
        f.write(kCover, picture_file({1024, 768}, Qt::red, "PNG"));
        f.write(kPhoto, "GIF89a not really");
        f.write(kCustom, gbk("这不是图片"));
    });
    add("huge pictures", [](ContestFolder& f) {
        f.write(kCover, jpeg_claiming_huge_size());
        // 33 << 20 is 34,603,008 bytes.
        f.replace_with_sparse_file(kPhoto, 33LL << 20);
        f.write(kCustom, picture_file({4000, 3000}, kBlue, "JPG", 80));
    });
    add("odd things as pictures", [](ContestFolder& f) {
        f.replace_with_fifo(kCover);
        f.replace_with_link(kPhoto, "/dev/zero");
        f.replace_with_folder(kCustom);
        f.replace_with_link("\\sounds\\notice.wav", f.root() + "/none");
        f.replace_with_fifo("\\sounds\\stop.wav");
    });
    add("10,000 players", [](ContestFolder& f) { f.write(kRoster, roster_of(10000)); });
    return damages;
}

QList<int> broken_folder_action_order(QRandomGenerator& random)
{
    const qsizetype actions = operator_actions().size();
    QList<int> order;
    // First, three passes over every action index in order; then 40 random indices in [0,
    // actions). With 5 actions, that makes 15 + 40 = 55 entries.
    for (int round = 0; round < 3; ++round)
        for (int i = 0; i < actions; ++i)
            order << i;
    for (int i = 0; i < 40; ++i)
        order << int(random.bounded(int(actions)));
    return order;
}

}  // namespace testing
