// Start-up tells the operator, once, what is wrong with the contest folder,
// and then opens the console on it as on any folder.

#include "contest_fixture.h"

#include "console/contest_state.h"
#include "console/folder_check.h"

#include <QDir>
#include <QTest>

using namespace testing;
using console::state;
using console::TextEncoding;

// Registers TextEncoding as a metatype so the data table can hold it in a column and QFETCH can
// read it back out.
Q_DECLARE_METATYPE(console::TextEncoding)

class FolderCheckTest : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs raw bytes with the encoding text_encoding must report. Empty input and plain
    // ASCII both come out as GBK. A byte-order mark decides first: the UTF-8 mark gives utf8_bom,
    // and either UTF-16 mark gives utf16.
    void encodings_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<TextEncoding>("expected");
        QTest::newRow("empty") << QByteArray() << TextEncoding::gbk;
        QTest::newRow("ascii") << QByteArray("1#a#b#c.jpg#100\r\n") << TextEncoding::gbk;
        QTest::newRow("gbk") << gbk("1#先锋队#第一车间#01.jpg#100") << TextEncoding::gbk;
        QTest::newRow("utf-8") << QString("1#先锋队#第一车间").toUtf8() << TextEncoding::utf8;
        QTest::newRow("utf-8 bom") << QByteArray("\xEF\xBB\xBF") + QByteArray("a=b") << TextEncoding::utf8_bom;
        // The literal is split after \xFE so that the hex escape cannot swallow the 'a', which is
        // itself a hex digit. The size 4 keeps the trailing zero byte that a plain C string would
        // drop.
        QTest::newRow("utf-16le bom") << QByteArray("\xFF\xFE" "a\0", 4) << TextEncoding::utf16;
        QTest::newRow("utf-16be bom") << QByteArray("\xFE\xFF\0a", 4) << TextEncoding::utf16;
        // GBK bytes that happen to be mostly UTF-8-like still fail somewhere.
        QTest::newRow("overlong") << QByteArray("\xC0\xAF") << TextEncoding::gbk;
        // ED A0 80 is the three-byte form of a UTF-16 surrogate, which UTF-8 does not allow, so
        // these bytes must count as GBK.
        QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << TextEncoding::gbk;
        // This lead byte and continuation would encode a value above U+10FFFF, so the bytes are
        // not UTF-8.
        QTest::newRow("past U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << TextEncoding::gbk;
        // The last sequence starts a three-byte character but ends after two bytes, so the bytes
        // are not UTF-8.
        QTest::newRow("cut short") << QByteArray("ab\xE4\xB8") << TextEncoding::gbk;
        // A well-formed four-byte sequence must be taken as UTF-8, so the checker has to accept
        // four-byte forms as well as the shorter ones.
        QTest::newRow("four bytes") << QByteArray("\xF0\x9F\x98\x80") << TextEncoding::utf8;
    }
    void encodings()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(TextEncoding, expected);
        QCOMPARE(console::text_encoding(bytes), expected);
    }

    void folder_problems_data()
    {
        // A comma-separated list of damage kinds that folder_problems applies before start-up. An
        // empty value leaves the folder as the fixture built it.
        QTest::addColumn<QString>("damage");
        // One entry per line of the message: the texts the line must hold.
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("sound") << "" << QStringList();
        QTest::newRow("no data folder") << "no data" << QStringList{"data 文件夹|/data"};
        QTest::newRow("no settings file") << "no settings" << QStringList{"设置文件|data/比赛信息.ini"};
        QTest::newRow("roster is a folder") << "roster folder" << QStringList{"无法读取|data/选手.txt"};
        QTest::newRow("bank is a pipe") << "bank fifo" << QStringList{"无法读取|data/题库.txt"};
        QTest::newRow("roster in UTF-8") << "roster utf8" << QStringList{"UTF-8|GBK|data/选手.txt"};
        QTest::newRow("settings with a BOM") << "settings bom" << QStringList{"UTF-8|GBK|data/比赛信息.ini"};
        QTest::newRow("rules in UTF-16") << "rules utf16" << QStringList{"UTF-16|GBK|data/比赛规则.txt"};
        // The expected lines are compared by position, so this row also requires the roster's line
        // to come before the bank's.
        QTest::newRow("two at once") << "roster utf8,bank fifo"
                                     << QStringList{"UTF-8|data/选手.txt", "无法读取|data/题库.txt"};
        // Missing pictures, sounds and optional data files are not problems.
        QTest::newRow("missing pictures and sounds") << "no pictures" << QStringList();
    }
    void folder_problems()
    {
        QFETCH(QString, damage);
        QFETCH(QStringList, expected);
        ContestFolder folder;
        // SkipEmptyParts turns the empty damage value into no kinds at all, so the "sound" row
        // starts the console on an untouched folder.
        const QStringList kinds = damage.split(',', Qt::SkipEmptyParts);
        for (const QString& kind : kinds) {
            if (kind == "no data") {
                QVERIFY(QDir(folder.path("\\data")).removeRecursively());
            } else if (kind == "no settings") {
                folder.remove("\\data\\比赛信息.ini");
            } else if (kind == "roster folder") {
                QVERIFY(folder.replace_with_folder("\\data\\选手.txt"));
            } else if (kind == "bank fifo") {
                QVERIFY(folder.replace_with_fifo("\\data\\题库.txt"));
            } else if (kind == "roster utf8") {
                folder.write("\\data\\选手.txt", QString("1#先锋队#第一车间#01.jpg#100").toUtf8());
            } else if (kind == "settings bom") {
                // Prepends a UTF-8 byte-order mark to the settings as they stand. The rest of the
                // file is unchanged, so only the mark can cause the reported line.
                folder.write("\\data\\比赛信息.ini", "\xEF\xBB\xBF" + folder.read("\\data\\比赛信息.ini"));
            } else if (kind == "rules utf16") {
                folder.write("\\data\\比赛规则.txt", utf16_with_bom(QString::fromUtf8("比赛规则")));
            } else if (kind == "no pictures") {
                QVERIFY(QDir(folder.path("\\skin")).removeRecursively());
                QVERIFY(QDir(folder.path("\\sounds")).removeRecursively());
                QVERIFY(QDir(folder.path("\\选手照片")).removeRecursively());
            }
        }

        // The folder check runs while the console is being built. Its message boxes are recorded
        // by the fixture's fakes and read back below.
        Console console(folder);
        const QStringList messages = folder.fakes().messages;
        if (expected.isEmpty()) {
            QCOMPARE(messages, QStringList());
        } else {
            // One message box, titled "提示", with one line per problem.
            QCOMPARE(messages.size(), 1);
            // The fake's call log names each box by its title, so exactly one "提示" box must have
            // been shown.
            QVERIFY(folder.fakes().calls.filter("message 提示:").size() == 1);
            // The first line of the box is a heading and is dropped by mid(1). For example, a
            // two-problem message of three lines leaves two lines to check.
            const QStringList lines = messages.first().split('\n').mid(1);
            QCOMPARE(lines.size(), expected.size());
            // Each expected entry is split on '|', and every fragment must appear in the same
            // line. For example, "UTF-8|GBK|data/选手.txt" needs the encoding that was found, the
            // encoding wanted and the file's path.
            for (int i = 0; i < expected.size(); ++i)
                for (const QString& part : expected[i].split('|'))
                    QVERIFY2(lines[i].contains(part), qPrintable(lines[i] + " lacks " + part));
        }

        // Then the console opens as on any folder: the cover in front, the
        // first player current, the question controls locked.
        auto& c = console.c();
        // top_child checks that the cover picture is frontmost in both the monitor frame and the
        // right-screen frame.
        QCOMPARE(top_child(c.监视外形框), c.图片框比赛封面);
        QCOMPARE(top_child(c.右屏框), c.右图片框比赛封面);
        QCOMPARE(state.current_player_index, 1);
        QVERIFY(!c.按钮19->isEnabled());
    }

    // A file that starts out of reach of a pipe's writer never holds up the
    // start: the console opens at once.
    void a_pipe_in_place_of_a_picture_does_not_block()
    {
        ContestFolder folder;
        // Opening a FIFO for reading blocks until some writer opens it. This test therefore
        // finishes only if start-up never waits on the cover file.
        QVERIFY(folder.replace_with_fifo("\\skin\\默认\\比赛封面.jpg"));
        // A link to /dev/zero yields bytes without end, so the photo must come out empty rather
        // than be read in full.
        QVERIFY(folder.replace_with_link("\\选手照片\\01.jpg", "/dev/zero"));
        Console console(folder);
        QVERIFY(console.c().图片框比赛封面->picture_bytes().isEmpty());
        QVERIFY(console.c().图片框选手照片->picture_bytes().isEmpty());
        // Unreadable pictures are not folder problems, so no message box appears.
        QCOMPARE(folder.fakes().messages, QStringList());
    }
};

// Builds the test application and runs every private slot in turn. The moc include is needed
// because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(FolderCheckTest)
#include "test_folder_check.moc"
