// The contest folder's files: lines, fields, numbers, the settings file,
// atomic writes, paths and the two base folders, GBK end to end.

#include "contest_fixture.h"

#include "console/contest_files.h"
#include "console/contest_state.h"
#include "console/read_ahead.h"
#include "platform/gbk.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTest>
#include <cerrno>
#include <climits>
#include <optional>
#include <sys/stat.h>

// Every fsync() of this test and of the console's code comes here (the
// linker wraps it); while failing_flushes is above 0, that many fail as a
// disk that cannot flush makes them fail.
namespace {
// Count of fsync calls still to fail, read and lowered by __wrap_fsync below. The flushing test
// sets it to 1 just before its write_text and back to 0 just after, so only that one write sees a
// failing flush; left above 0, it would make fsync calls of later tests fail too.
int failing_flushes = 0;
}  // namespace
// With fsync wrapped by the linker, __real_fsync names the real call. extern "C" keeps both names
// unmangled so the linker can match them.
extern "C" int __real_fsync(int fd);
// While failing_flushes is above 0, each call lowers it by one and reports a failed flush the way
// fsync does: -1 with errno set to EIO. At 0 the descriptor goes to the real fsync and its result
// comes back unchanged, so one test's failures never reach later calls.
extern "C" int __wrap_fsync(int fd)
{
    if (failing_flushes > 0) {
        --failing_flushes;
        errno = EIO;
        return -1;
    }
    return __real_fsync(fd);
}

using namespace console;
using testing::ContestFolder;
using testing::gbk;
using testing::gbk_lines;
using testing::gbk_texts;

// Each private slot is a Qt Test function. A slot named x_data runs first and adds rows, and x
// then runs once per row, reading its columns by name and type with QFETCH.
class ContestFilesTest : public QObject {
    Q_OBJECT

private slots:
    // Every '#' opens a new field, so a line with n separators gives n + 1 fields, empty ones
    // included, and nothing is trimmed. For example, "a#" has one separator and gives "a" and "",
    // while a line with no '#' stays one field, even when it is empty.
    void fields_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("five fields") << "1#先锋队#第一车间#01.jpg#85"
                                     << QStringList{"1", "先锋队", "第一车间", "01.jpg", "85"};
        QTest::newRow("empty unit keeps later positions")
            << "1#先锋队##01.jpg#85" << QStringList{"1", "先锋队", "", "01.jpg", "85"};
        QTest::newRow("blank before # belongs to the field")
            << "1#先锋队#车间#01.jpg #85" << QStringList{"1", "先锋队", "车间", "01.jpg ", "85"};
        QTest::newRow("extra fields are kept")
            << "1#a#b#c#85#extra" << QStringList{"1", "a", "b", "c", "85", "extra"};
        QTest::newRow("trailing # gives an empty last field") << "a#" << QStringList{"a", ""};
        QTest::newRow("no # at all") << "只有一段" << QStringList{"只有一段"};
        QTest::newRow("empty line") << "" << QStringList{""};
    }
    void fields()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, expected);
        // Both sides go through gbk, so the comparison is made on the GBK bytes that split_fields
        // works on, not on Unicode text.
        QCOMPARE(split_fields(gbk(line)), gbk_texts(expected));
    }

    // Fields are counted from 1: field 1 is the first, and both 0 and any place past the last
    // field read as an empty array. text_to_integer reads an empty array as 0, so a roster line
    // cut short before its score counts as a score of 0.
    void a_missing_field_reads_as_empty()
    {
        const Fields f = split_fields(gbk(QStringLiteral("1#先锋队")));
        QCOMPARE(field(f, 1), gbk("1"));
        QCOMPARE(field(f, 2), gbk("先锋队"));
        QCOMPARE(field(f, 5), QByteArray());
        QCOMPARE(field(f, 0), QByteArray());
        QCOMPARE(text_to_integer(field(f, PlayerRecord::score)), 0);
    }

    // join_fields writes exactly the number of fields it is given. Nine fields joined with
    // QuestionRecord::field_count lose the last one ("多余") and keep eight. "1#2" joined as 4 gains
    // two empty fields, hence "1#2##".
    void join_fields_takes_exactly_the_count()
    {
        const Fields nine = split_fields(gbk(QStringLiteral("1#客观题#单选#G#10#30#问#答#多余")));
        QCOMPARE(join_fields(nine, QuestionRecord::field_count), gbk("1#客观题#单选#G#10#30#问#答"));
        QCOMPARE(join_fields(split_fields("1#2"), 4), QByteArray("1#2##"));
    }

    // CRLF and a lone LF each end a line, while a lone CR stays inside its line. A final line end
    // opens no empty last line, so "\r\n" alone gives one empty line and empty text gives none.
    void lines_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QList<QByteArray>>("expected");
        using L = QList<QByteArray>;
        QTest::newRow("empty text, no lines") << QByteArray() << L{};
        QTest::newRow("two lines") << QByteArray("a\r\nb") << L{"a", "b"};
        QTest::newRow("final line end opens no line") << QByteArray("a\r\nb\r\n") << L{"a", "b"};
        QTest::newRow("empty line inside") << QByteArray("a\r\n\r\nb") << L{"a", "", "b"};
        QTest::newRow("lone LF also ends a line") << QByteArray("a\nb\n") << L{"a", "b"};
        QTest::newRow("lone CR is part of the line") << QByteArray("a\rb") << L{"a\rb"};
        QTest::newRow("only a line end") << QByteArray("\r\n") << L{""};
    }
    void lines()
    {
        QFETCH(QByteArray, text);
        QFETCH(QList<QByteArray>, expected);
        QCOMPARE(split_lines(text), expected);
    }

    // Lines share the text's bytes: a change to one line, made while the
    // text and the other lines still share them or after they are gone,
    // changes that line alone; raw data is copied.
    void lines_are_values()
    {
        // The source text. It is checked later to show that none of the three line changes reached
        // it.
        QByteArray text("12#a\r\n34#b\r\n56#c");
        TextLines lines = split_lines(text);
        // Three kinds of change, namely an append, a single byte written in place and a replace.
        // Each must take a private copy of the line first, or it would write into bytes the text
        // and the other lines still share.
        lines[0] += "#x";
        lines[1][0] = '9';
        lines[2].replace("56", "7");
        QCOMPARE(text, QByteArray("12#a\r\n34#b\r\n56#c"));
        QCOMPARE(lines, (TextLines{"12#a#x", "94#b", "7#c"}));
        // Splitting the untouched text again gives the original lines, so no change leaked back
        // through the shared bytes.
        QCOMPARE(split_lines(text), (TextLines{"12#a", "34#b", "56#c"}));

        // The last holder of the bytes grows its line in place; what it
        // writes past its end belongs to no other line any longer.
        TextLines alone = split_lines(QByteArray("aa\r\nbb\r\ncc"));
        // A copy of the first line. Once the list is cleared, it is the only holder of those bytes
        // left.
        Text first = alone.first();
        // Clearing the list drops its hold on the shared bytes, so the append below works on bytes
        // that no other line uses.
        alone.clear();
        first += "#more";
        QCOMPARE(first, QByteArray("aa#more"));

        static const char raw[] = "r1\r\nr2";
        // fromRawData wraps the static array without copying it. sizeof raw - 1 leaves out the
        // terminating NUL, so the text ends at "r2".
        const QByteArray outside = QByteArray::fromRawData(raw, sizeof raw - 1);
        TextLines copied = split_lines(outside);
        copied[0][0] = 'X';
        QCOMPARE(copied, (TextLines{"X1", "r2"}));
        // Reading the array afresh shows that the change to copied[0] went into a copy and not
        // into the static bytes.
        QCOMPARE(QByteArray(raw), QByteArray("r1\r\nr2"));
    }

    // A field read straight from its line is the field the line's fields
    // give, for every place, on short lines, empty fields and past the end.
    void field_of_line_is_the_split_field()
    {
        // The lines cover a full five-field record, a short one, empty fields at both ends and
        // inside, the empty line, a lone separator, a trailing separator and a line with no
        // separator. n runs from 0 to 7, so every list is read both before its first field and
        // past its last.
        for (const QByteArray& line :
             {QByteArray("1#甲#一车间#01.jpg#100"), QByteArray("1#甲"), QByteArray("##x##"),
              QByteArray(""), QByteArray("#"), QByteArray("a#b#"), QByteArray("no fields")}) {
            for (int n = 0; n <= 7; ++n)
                QCOMPARE(field_of_line(line, n).toByteArray(), field(split_fields(line), n));
        }
    }

    // Expected parsing: leading blanks are skipped, one sign is allowed, and digits are read up to
    // the first non-digit. No digits gives 0, and values out of range stop at INT_MAX or INT_MIN.
    // For example, "2147483648" is INT_MAX + 1 and reads as INT_MAX. Full-width digits in GBK are
    // not ASCII digits, so they read as 0.
    void integers_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("leading zeros") << QByteArray("0100") << 100;
        QTest::newRow("085") << QByteArray("085") << 85;
        QTest::newRow("negative") << QByteArray("-5") << -5;
        QTest::newRow("plus sign") << QByteArray("+7") << 7;
        QTest::newRow("blanks before") << QByteArray("  42") << 42;
        QTest::newRow("blank after") << QByteArray("42 ") << 42;
        QTest::newRow("empty") << QByteArray() << 0;
        QTest::newRow("no digits") << QByteArray("abc") << 0;
        QTest::newRow("sign only") << QByteArray("-") << 0;
        QTest::newRow("digits then letters") << QByteArray("12abc") << 12;
        QTest::newRow("largest") << QByteArray("2147483647") << INT_MAX;
        QTest::newRow("smallest") << QByteArray("-2147483648") << INT_MIN;
        QTest::newRow("too large") << QByteArray("2147483648") << INT_MAX;
        QTest::newRow("far too large") << QByteArray("99999999999999999999999999") << INT_MAX;
        QTest::newRow("far too small") << QByteArray("-99999999999999999999999999") << INT_MIN;
        QTest::newRow("full-width digits are not digits") << gbk("１２") << 0;
    }
    void integers()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, value);
        QCOMPARE(text_to_integer(text), value);
    }

    // INT_MIN is included because it is the one int whose negation does not fit in an int, yet its
    // text must still come out whole.
    void integer_text()
    {
        QCOMPARE(integer_to_text(0), QByteArray("0"));
        QCOMPARE(integer_to_text(100), QByteArray("100"));
        QCOMPARE(integer_to_text(-5), QByteArray("-5"));
        QCOMPARE(integer_to_text(INT_MIN), QByteArray("-2147483648"));
    }

    // Only regular files are data: nothing that lies in a file's place can
    // block a read or make it endless, and sizes past the limits are refused.
    void only_regular_files_of_sane_size_are_read_data()
    {
        // The kind string picks what the test puts in the roster's place. The expected FileState
        // is stored as an int, so the column needs no registered enum type.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("expected");
        QTest::newRow("named pipe") << "fifo" << int(FileState::unreadable);
        QTest::newRow("link to /dev/zero") << "zero" << int(FileState::unreadable);
        QTest::newRow("link to a folder") << "folder link" << int(FileState::unreadable);
        QTest::newRow("broken link") << "broken" << int(FileState::unreadable);
        QTest::newRow("link to a file") << "file link" << int(FileState::read);
        QTest::newRow("data file past 64 MB") << "huge" << int(FileState::unreadable);
        QTest::newRow("data file of 64 MB") << "limit" << int(FileState::read);
        QTest::newRow("empty file") << "empty" << int(FileState::read);
    }
    void only_regular_files_of_sane_size_are_read()
    {
        QFETCH(QString, kind);
        QFETCH(int, expected);
        // Built with false, the folder has no demo roster (files_missing_unreadable_and_read finds
        // the roster missing in such a folder), so each row starts from a clean path.
        ContestFolder folder(false);
        // A regular file is written first so that the "file link" row has a real target, which
        // must read as FileState::read.
        folder.write("\\data\\题库.txt", "1#a");
        const QString roster = "\\data\\选手.txt";
        const QString path = folder.path(roster);
        if (kind == "fifo")
            QVERIFY(folder.replace_with_fifo(roster));
        else if (kind == "zero")
            QVERIFY(folder.replace_with_link(roster, "/dev/zero"));
        else if (kind == "folder link")
            QVERIFY(folder.replace_with_link(roster, folder.root()));
        else if (kind == "broken")
            QVERIFY(folder.replace_with_link(roster, folder.root() + "/nothing"));
        else if (kind == "file link")
            QVERIFY(folder.replace_with_link(roster, folder.path("\\data\\题库.txt")));
        else if (kind == "huge" || kind == "limit" || kind == "empty") {
            // "huge" is one byte over kDataFileLimit, "limit" is exactly at it and "empty" is 0
            // bytes. The files are sparse, so no real data of that size is written.
            const qint64 size = kind == "huge" ? kDataFileLimit + 1 : kind == "limit" ? kDataFileLimit : 0;
            QVERIFY(folder.replace_with_sparse_file(roster, size));
        }
        const FileContent content = read_file(path);
        QCOMPARE(int(content.state), expected);
        // A refused file gives no bytes at all, not even a part of one.
        if (expected != int(FileState::read))
            QVERIFY(content.bytes.isEmpty());
        if (kind == "limit") {
            // The limit is inclusive: a file of exactly kDataFileLimit bytes is read whole.
            QCOMPARE(content.bytes.size(), kDataFileLimit);
            // Pictures have a lower limit.
            QVERIFY(read_picture(path).isEmpty());
        }
    }

    // Three outcomes are checked. A missing file, or an empty path, reads as missing. A folder
    // standing at the file's path reads as unreadable, and read_text gives it no bytes. An empty
    // regular file reads as read but gives no lines.
    void files_missing_unreadable_and_read()
    {
        ContestFolder folder(false);
        QCOMPARE(read_file(folder.path("\\data\\选手.txt")).state, FileState::missing);
        QCOMPARE(read_text_lines(folder.path("\\data\\选手.txt")), TextLines());
        QCOMPARE(read_file(QString()).state, FileState::missing);

        // A folder where the roster should be: there, but not readable.
        QVERIFY(folder.replace_with_folder("\\data\\选手.txt"));
        QCOMPARE(read_file(folder.path("\\data\\选手.txt")).state, FileState::unreadable);
        QCOMPARE(read_text(folder.path("\\data\\选手.txt")), QByteArray());

        folder.write("\\data\\题库.txt", QByteArray());
        QCOMPARE(read_file(folder.path("\\data\\题库.txt")).state, FileState::read);
        QCOMPARE(read_text_lines(folder.path("\\data\\题库.txt")), TextLines());
    }

    // A file read ahead reads as a read from the disk gives it at that
    // moment: whether a worker read it first or the asking thread did (every
    // worker busy, it does not wait for one), and whether the file was
    // written, replaced, removed or made since, long after its last change
    // or within the same tick of the clock; so do its lines.
    void read_ahead_reads_as_the_disk_does_data()
    {
        // before is the roster's content ahead of the read, with "-" meaning no file. change is
        // what happens to the file between the two reads. settled says whether the clock moved on
        // after the first write.
        QTest::addColumn<bool>("worker_first");
        QTest::addColumn<QByteArray>("before");  // "-": no file
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("settled");  // the file last changed well before
        const QByteArray roster = "1#a\r\n2#b\r\n";
        // Every case runs twice, once with a pool worker reading the roster before the first
        // read_file and once with the asking thread reading it itself.
        for (const bool worker_first : {true, false}) {
            const char* who = worker_first ? "worker first" : "asking thread first";
            QTest::addRow("%s, unchanged", who) << worker_first << roster << "none" << true;
            QTest::addRow("%s, written in place", who) << worker_first << roster << "write" << true;
            QTest::addRow("%s, replaced", who) << worker_first << roster << "replace" << true;
            QTest::addRow("%s, removed", who) << worker_first << roster << "remove" << true;
            QTest::addRow("%s, missing, then made", who)
                << worker_first << QByteArray("-") << "write" << true;
            QTest::addRow("%s, written just before and again", who)
                << worker_first << roster << "write" << false;
        }
    }
    void read_ahead_reads_as_the_disk_does()
    {
        QFETCH(bool, worker_first);
        QFETCH(QByteArray, before);
        QFETCH(QString, change);
        QFETCH(bool, settled);
        ContestFolder folder(false);
        const QString roster = folder.path("\\data\\选手.txt");
        folder.write("\\data\\题库.txt", "q");
        if (before != "-")
            folder.write("\\data\\选手.txt", before);
        // The clock moves on past the file's last change, so that a later
        // change shows in the file's times.
        if (settled)
            QTest::qSleep(50);

        // When the asking thread is to read first, PoolHeld is created to keep the pool's workers
        // busy. holding() checked afterwards confirms that the read did not wait for one of them.
        std::optional<testing::PoolHeld> held;
        if (!worker_first)
            held.emplace();
        const ReadAhead ahead({roster, QString()});
        // Waits up to 60 s for the pool to finish, so the worker's read is complete before
        // read_file asks for the roster.
        if (worker_first)
            QVERIFY(QThreadPool::globalInstance()->waitForDone(60000));
        const FileContent first = read_file(roster);
        QCOMPARE(first.state, before == "-" ? FileState::missing : FileState::read);
        QCOMPARE(first.bytes, before == "-" ? QByteArray() : before);
        // read_text_lines must give the same lines that splitting read_file's bytes gives.
        QCOMPARE(read_text_lines(roster), split_lines(first.bytes));
        if (held)
            QVERIFY2(held->holding(), "the reading waited for a worker");

        // The same size as before, so that only the file's times tell.
        const QByteArray changed = "1#a\r\n2#c\r\n";
        if (change == "write") {
            folder.write("\\data\\选手.txt", changed);
        } else if (change == "replace") {
            // Replacing writes a new file beside the roster, removes the roster and renames the
            // new file into its place. The path then names a different file with the same size.
            folder.write("\\data\\新选手.txt", changed);
            QVERIFY(QFile::remove(roster));
            QVERIFY(QFile::rename(folder.path("\\data\\新选手.txt"), roster));
        } else if (change == "remove") {
            folder.remove("\\data\\选手.txt");
        }
        // The bytes and state from read_file_from_disk are what every read below must match.
        const FileContent direct = read_file_from_disk(roster, kDataFileLimit);
        const FileContent read = read_file(roster);
        QCOMPARE(read.state, direct.state);
        QCOMPARE(read.bytes, direct.bytes);
        QCOMPARE(read_text(roster), direct.bytes);
        QCOMPARE(read_text_lines(roster), split_lines(direct.bytes));
        // Every change must alter either the bytes or the state, or the comparisons above would
        // not show that the read followed the change.
        if (change != "none")
            QVERIFY(direct.bytes != first.bytes || direct.state != first.state);
        // Other paths, and other limits, read from the disk as ever.
        QCOMPARE(read_text(folder.path("\\data\\题库.txt")), QByteArray("q"));
        // Reading the same path with kPictureFileLimit must also give the current bytes.
        QCOMPARE(read_file(roster, kPictureFileLimit).bytes, direct.bytes);
    }

    // The demo roster read into lines and joined again gives its bytes back.
    void gbk_file_survives_a_round_trip()
    {
        // The default folder holds the demo contest, whose roster is GBK text.
        ContestFolder folder;
        const QByteArray original = folder.read("\\data\\选手.txt");
        QVERIFY(original.size() > 100);
        // There is no UTF-8 byte order mark, so the file's first bytes belong to its first field.
        QVERIFY(!original.startsWith("\xEF\xBB\xBF"));
        const TextLines lines = read_text_lines(folder.path("\\data\\选手.txt"));
        QCOMPARE(lines.size(), 8);
        // Joining with CRLF gives the original back. Since split_lines drops a final line end,
        // this also shows that the demo roster ends without one.
        QCOMPARE(lines.join("\r\n"), original);
        QCOMPARE(field(split_fields(lines.at(0)), PlayerRecord::name), gbk("先锋队"));

        // Bytes that are not GBK stay as they are when a file is written back.
        const QByteArray odd = lines.join("\r\n") + "\r\n9#\xFF\x80\x81#x#y#1";
        QVERIFY(write_text(folder.path("\\data\\选手.txt"), odd));
        QCOMPARE(folder.read("\\data\\选手.txt"), odd);
        QCOMPARE(read_text_lines(folder.path("\\data\\选手.txt")).last(),
                 QByteArray("9#\xFF\x80\x81#x#y#1"));
    }

    // to_gbk gives nullopt as soon as any character has no GBK form, and from_gbk turns GBK bytes
    // back into the same text.
    void unicode_that_gbk_cannot_hold_is_detected()
    {
        QCOMPARE(platform::to_gbk(QStringLiteral("比赛")), std::optional<QByteArray>("\xB1\xC8\xC8\xFC"));
        QCOMPARE(platform::to_gbk(QString::fromUtf8("得分\xF0\x9F\x98\x80")), std::nullopt);
        QCOMPARE(platform::to_gbk(QString::fromUtf8("\xC4\x85")), std::nullopt);  // ą
        QCOMPARE(platform::from_gbk(gbk("题库")), QStringLiteral("题库"));
    }

    // The second text is shorter than the first, so finding only "second" in the file shows that
    // no tail of the first text was left behind. The listing includes hidden files, so a dot-named
    // temporary file would also be caught.
    void write_text_replaces_the_whole_file()
    {
        ContestFolder folder(false);
        const QString file = folder.path("\\data\\选手.txt");
        QVERIFY(QDir().mkpath(folder.path("\\data")));
        QVERIFY(write_text(file, "first, longer text"));
        QVERIFY(write_text(file, "second"));
        QCOMPARE(folder.read("\\data\\选手.txt"), QByteArray("second"));
        // No temporary file is left beside it.
        QCOMPARE(QDir(folder.path("\\data")).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"选手.txt"});
    }

    void failed_write_leaves_the_old_file()
    {
        ContestFolder folder;
        const QString file = folder.path("\\data\\选手.txt");
        const QByteArray before = folder.read("\\data\\选手.txt");

        // A disk that takes no more than 16 bytes per file.
        bool written = false;
        {
            // The limit lasts only for this scope, so the reads and checks that follow are not
            // held to 16 bytes.
            testing::FileSizeLimit limit;
            written = bool(write_text(file, QByteArray(4096, 'x')));
        }

        QVERIFY(!written);
        QCOMPARE(folder.read("\\data\\选手.txt"), before);
        // A count of four entries in the data folder shows that the failed write left no extra
        // file behind.
        QCOMPARE(QDir(folder.path("\\data")).entryList(QDir::Files | QDir::Hidden).size(), 4);

        // A folder that does not exist.
        QVERIFY(!write_text(folder.path("\\nowhere\\x.txt"), "x"));
    }

    // A folder in which no file can be made: the file itself is written
    // over and flushed, or, when that cannot be done either, stays as it was.
    void write_text_writes_over_the_file_where_no_file_can_be_made_data()
    {
        // how picks what stands in the way: "missing", "read-only file", "size limit" or "failing
        // flush", or "" for nothing beyond the read-only folder.
        QTest::addColumn<QByteArray>("old");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("written");
        const QByteArray old = "1#a#b#c#100\r\n2#d#e#f#5";
        QTest::newRow("a longer text") << old << old + "\r\n3#g#h#i#0" << "" << true;
        QTest::newRow("a shorter text") << old << QByteArray("1#a#b#c#7") << "" << true;
        QTest::newRow("the same length") << old << QByteArray("1#a#b#c#200\r\n2#d#e#f#6") << "" << true;
        QTest::newRow("the empty text") << old << QByteArray() << "" << true;
        QTest::newRow("into an empty file") << QByteArray() << QByteArray("x") << "" << true;
        QTest::newRow("no file to write over") << QByteArray() << QByteArray("x") << "missing" << false;
        QTest::newRow("a file that may not be written") << old << QByteArray("x") << "read-only file" << false;
        // The disk takes 16 bytes: a longer text fails while the file grows,
        // one of the same length after its first 16 bytes were written over,
        // which are then written back.
        QTest::newRow("no room to grow") << old << old + "\r\n3#g#h#i#0" << "size limit" << false;
        QTest::newRow("a failure part-way over the old bytes")
            << old << QByteArray("1#a#b#c#200\r\n2#d#e#f#6") << "size limit" << false;
        // The disk refuses the flush once: the old bytes go back, also
        // those a shorter text had cut off.
        QTest::newRow("a failing flush after a shorter text") << old << QByteArray("1#a#b#c#7") << "failing flush"
                                                             << false;
        QTest::newRow("a failing flush after a longer text") << old << old + "\r\n3#g#h#i#0" << "failing flush"
                                                            << false;
    }
    // The data folder is made read-only, so no file can be made beside the roster and write_text
    // can only write over it in place. For every row, the test checks that the file was kept, that
    // the folder holds no other file, and that the inode and mode are unchanged. The file must
    // hold the new text when the write succeeded and the old text when it failed.
    void write_text_writes_over_the_file_where_no_file_can_be_made()
    {
        QFETCH(QByteArray, old);
        QFETCH(QByteArray, text);
        QFETCH(QString, how);
        QFETCH(bool, written);
        ContestFolder folder(false);
        const QString relative = "\\data\\选手.txt";
        const QString file = folder.path(relative);
        QVERIFY(QDir().mkpath(folder.path("\\data")));
        const bool missing = how == "missing";
        // The stat taken before the write, compared afterwards to show that the same file was
        // written over and its permissions kept.
        struct stat before {};
        if (!missing) {
            folder.write(relative, old);
            // Mode 0444 makes the file itself unwritable for its row. Every other row gets 0666,
            // so only the read-only folder stands in the way.
            QCOMPARE(::chmod(QFile::encodeName(file).constData(), how == "read-only file" ? 0444 : 0666), 0);
            QCOMPARE(::stat(QFile::encodeName(file).constData(), &before), 0);
        }

        WriteResult result;
        {
            testing::ReadOnlyFolder read_only(folder.path("\\data"));
            // When the fixture cannot make the folder read-only, it says why and the row is
            // skipped, not failed.
            if (!read_only.why_not().isEmpty())
                QSKIP(qPrintable(read_only.why_not()));
            std::optional<testing::FileSizeLimit> limit;
            if (how == "size limit")
                limit.emplace();
            // Set just around the one call and cleared right after, so only a flush inside this
            // write_text can fail.
            failing_flushes = how == "failing flush" ? 1 : 0;
            result = write_text(file, text);
            failing_flushes = 0;
        }

        QCOMPARE(result.written, written);
        // file_kept must be true in every row, failed writes included.
        QVERIFY(result.file_kept);
        QCOMPARE(QDir(folder.path("\\data")).entryList(QDir::Files | QDir::Hidden),
                 missing ? QStringList() : QStringList{"选手.txt"});
        if (missing)
            return;
        QCOMPARE(folder.read(relative), written ? text : old);
        struct stat after {};
        QCOMPARE(::stat(QFile::encodeName(file).constData(), &after), 0);
        // An unchanged inode shows the file was written over in place and not replaced by a new
        // file.
        QCOMPARE(after.st_ino, before.st_ino);  // the same file
        QCOMPARE(after.st_mode, before.st_mode);
    }

    // Lines starting with ';' are comments. Blanks around keys and values are trimmed, so " 主办单位 =
    // 工会 " gives 工会. When a section repeats, the first value wins, so 比赛名称 reads 知识竞赛 and not the
    // later name.
    void settings_are_read_by_section_and_key()
    {
        ContestFolder folder(false);
        folder.write_lines("\\data\\比赛信息.ini",
                           {"; a comment", "[比赛信息]", "比赛名称=知识竞赛", "主办单位 = 工会 ",
                            "[字号]", "主标题字号=36", "[比赛信息]", "比赛名称=后来的名称"});
        QCOMPARE(read_setting(ContestSettings::contest_name), gbk("知识竞赛"));
        QCOMPARE(read_setting(ContestSettings::organizer), gbk("工会"));
        QCOMPARE(read_setting(ContestSettings::title_font_size), QByteArray("36"));
        // custom_button_1 belongs to a section missing from this file, and skin is a key missing
        // from its section. Both read as empty, the same as a missing file.
        QCOMPARE(read_setting(ContestSettings::custom_button_1), QByteArray());  // no section
        QCOMPARE(read_setting(ContestSettings::skin), QByteArray());               // no key
        folder.remove("\\data\\比赛信息.ini");
        QCOMPARE(read_setting(ContestSettings::contest_name), QByteArray());     // no file
    }

    // A section name whose last character ends in the byte of "]".
    void section_header_is_read_gbk_aware()
    {
        ContestFolder folder(false);
        // Scanning byte by byte for ']' would end this header one byte early, inside the name's
        // character. The check below shows that the decoded name contains no ']'.
        const QByteArray name("\xB1\x5D");
        QVERIFY(!platform::from_gbk(name).contains(QLatin1Char(']')));
        folder.write("\\data\\比赛信息.ini", "[" + name + "]\r\nk=v\r\n");
        // Reading by section and key text shows the header was parsed character by character: key
        // k is found under the full name.
        QCOMPARE(read_setting(platform::from_gbk(name), u"k"), QByteArray("v"));
    }

    // The expected bytes are the demo file with only the 比赛名称 line changed, so every other byte,
    // line ends included, must be kept.
    void writing_a_setting_changes_only_its_line()
    {
        ContestFolder folder;
        const QByteArray before = folder.read("\\data\\比赛信息.ini");
        QVERIFY(write_setting(ContestSettings::contest_name, gbk("新的比赛")));
        QByteArray expected = before;
        expected.replace(gbk("比赛名称=安全生产知识竞赛"), gbk("比赛名称=新的比赛"));
        QCOMPARE(folder.read("\\data\\比赛信息.ini"), expected);
        QCOMPARE(read_setting(ContestSettings::contest_name), gbk("新的比赛"));
    }

    // Each panel setting gets "0" appended. The demo bar width of 60 thus becomes 600, while the
    // skin, which the panel does not write, stays 默认. The file must still have no byte order mark,
    // use CRLF for every line end and keep its five '[' bytes, so no section header was added or
    // doubled.
    void writing_the_panel_settings_keeps_the_skin()
    {
        ContestFolder folder;
        const SettingKey panel[] = {
            ContestSettings::contest_name, ContestSettings::organizer,
            ContestSettings::title_font_size, ContestSettings::subtitle_font_size,
            ContestSettings::rules_font_size, ContestSettings::question_font_size,
            ContestSettings::answer_font_size, ContestSettings::risk_points_1,
            ContestSettings::risk_points_2, ContestSettings::risk_points_3,
            ContestSettings::bar_width, ContestSettings::bar_label_font_size,
            ContestSettings::custom_button_1, ContestSettings::custom_button_2};
        for (const SettingKey& key : panel)
            QVERIFY(write_setting(key, read_setting(key) + "0"));
        QCOMPARE(read_setting(ContestSettings::skin), gbk("默认"));
        QCOMPARE(read_setting(ContestSettings::bar_width), QByteArray("600"));
        const QByteArray file = folder.read("\\data\\比赛信息.ini");
        QVERIFY(!file.startsWith("\xEF\xBB\xBF"));
        QCOMPARE(file.count("\n"), file.count("\r\n"));
        QCOMPARE(file.count('['), 5);
    }

    void several_settings_at_once_give_the_bytes_of_single_writes_data()
    {
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<bool>("exists");
        QTest::newRow("no file") << QByteArray() << false;
        QTest::newRow("empty file") << QByteArray() << true;
        QTest::newRow("no section 风险题分值")
            << gbk_lines({"[比赛信息]", "比赛名称=甲", "界面风格=默认", "[字号]", "主标题字号=36"}) << true;
        QTest::newRow("last line without a line end, blanks and comments")
            << gbk_lines({"; 说明", "[字号]", " 问题字号 = 20 ", "", "[柱宽]", "柱宽=60"}) << true;
        QTest::newRow("repeated section") << gbk_lines({"[字号]", "答案字号=1", "[字号]", "答案字号=2", ""}) << true;
    }
    // Writing several settings at once must give the same bytes as writing them one at a time,
    // starting from the same file. The values include an empty value, a value with a line break, a
    // GBK value and keys whose section may not exist yet.
    void several_settings_at_once_give_the_bytes_of_single_writes()
    {
        QFETCH(QByteArray, start);
        QFETCH(bool, exists);
        const QList<SettingValue> values = {
            {ContestSettings::contest_name, gbk("新名称")},
            {ContestSettings::question_font_size, "24"},
            {ContestSettings::answer_font_size, ""},
            {ContestSettings::risk_points_3, gbk("三十")},
            {ContestSettings::bar_width, "40"},
            {ContestSettings::custom_button_2, "a\r\nb"}};
        ContestFolder folder(false);
        QVERIFY(QDir().mkpath(folder.path("\\data")));
        // Puts the starting file back, or removes it for the no-file row, so both runs start from
        // the same bytes.
        const auto reset = [&] {
            if (exists)
                folder.write("\\data\\比赛信息.ini", start);
            else
                folder.remove("\\data\\比赛信息.ini");
        };
        reset();
        for (const SettingValue& v : values)
            QVERIFY(write_setting(v.setting, v.value));
        const QByteArray one_by_one = folder.read("\\data\\比赛信息.ini");
        reset();
        QVERIFY(write_settings(values));
        QCOMPARE(folder.read("\\data\\比赛信息.ini"), one_by_one);
        QCOMPARE(read_setting(ContestSettings::risk_points_3), gbk("三十"));
    }

    // With no file yet, write_setting creates it with its section header and key, each line ending
    // in CRLF. In an existing file, a new key is placed after the last key line of its section,
    // before the blank line. A last line with no line end gets one, and a section missing from the
    // file is added at the end.
    void missing_keys_and_sections_are_added()
    {
        ContestFolder folder(false);
        QVERIFY(QDir().mkpath(folder.path("\\data")));
        QVERIFY(write_setting(ContestSettings::contest_name, gbk("甲")));  // no file yet
        QCOMPARE(folder.read("\\data\\比赛信息.ini"), gbk("[比赛信息]\r\n比赛名称=甲\r\n"));

        // A key goes to the end of its own section, before the next one.
        folder.write("\\data\\比赛信息.ini", gbk("[比赛信息]\r\n比赛名称=甲\r\n\r\n[字号]\r\n主标题字号=36"));
        QVERIFY(write_setting(ContestSettings::organizer, gbk("乙")));
        QVERIFY(write_setting(ContestSettings::subtitle_font_size, "24"));
        QVERIFY(write_setting(ContestSettings::bar_width, "60"));
        QCOMPARE(folder.read("\\data\\比赛信息.ini"),
                 gbk("[比赛信息]\r\n比赛名称=甲\r\n主办单位=乙\r\n\r\n[字号]\r\n主标题字号=36\r\n"
                     "副标题字号=24\r\n[柱宽]\r\n柱宽=60\r\n"));
    }

    // Each CR and LF in a value becomes a blank, so "\r\n" turns into two blanks and "\n" into
    // one. "[x]" then stays inside the value and cannot start a section, and the skin setting is
    // still read as before.
    void a_setting_value_stays_on_one_line()
    {
        ContestFolder folder;
        QVERIFY(write_setting(ContestSettings::contest_name, "a\r\n[x]\nb"));
        QCOMPARE(read_setting(ContestSettings::contest_name), QByteArray("a  [x] b"));
        QCOMPARE(read_setting(ContestSettings::skin), gbk("默认"));
    }

    // Neither one setting nor several are written over a settings file
    // that cannot be read.
    void an_unreadable_settings_file_is_not_overwritten()
    {
        // A folder at the settings path cannot be read, so both the single and the batch write
        // fail and leave the folder where it is.
        ContestFolder folder(false);
        QVERIFY(folder.replace_with_folder("\\data\\比赛信息.ini"));
        QVERIFY(!write_setting(ContestSettings::contest_name, "x"));
        QVERIFY(QFileInfo(folder.path("\\data\\比赛信息.ini")).isDir());
        QVERIFY(!write_settings({{ContestSettings::contest_name, "x"}}));
        QVERIFY(QFileInfo(folder.path("\\data\\比赛信息.ini")).isDir());
    }

    // contest_path puts a backslash path under the base folder it is asked for and uses forward
    // slashes. Photo and skin paths always use the current folder. Because the base is read on
    // every call, changing the fake current folder changes the next path.
    void paths_use_their_base_folder()
    {
        ContestFolder folder(false);
        const QString program = folder.root() + "/program";
        const QString current = folder.root() + "/current";
        const QString elsewhere = folder.root() + "/elsewhere";
        for (const QString& f : {program, current, elsewhere})
            QVERIFY(QDir().mkpath(f));
        folder.fakes().program_folder = program;
        folder.fakes().current_folder = current;
        QCOMPARE(contest_path(Base::program_folder, paths::rules), program + "/data/比赛规则.txt");
        QCOMPARE(contest_path(Base::current_directory, paths::roster), current + "/data/选手.txt");
        QCOMPARE(skin_picture_path(skin_folder(gbk("蓝色")), paths::cover_picture),
                 current + "/skin/蓝色/比赛封面.jpg");
        QCOMPARE(skin_folder(gbk("蓝色")), gbk("\\skin\\蓝色\\"));
        QCOMPARE(photo_path(gbk("张三.jpg")), current + "/选手照片/张三.jpg");
        // The base is asked for at every access.
        folder.fakes().current_folder = elsewhere;
        QCOMPARE(photo_path("a.jpg"), elsewhere + "/选手照片/a.jpg");
        // A name whose second GBK byte is that of "\" is not a separator.
        QCOMPARE(photo_path(QByteArray("\x81\x5C.jpg")),
                 elsewhere + "/选手照片/" + platform::from_gbk("\x81\x5C") + ".jpg");
    }

    // A base folder that is gone (the contest folder deleted while the
    // console runs) or cannot be told never becomes the file system's root.
    void a_base_folder_that_is_gone_gives_no_paths()
    {
        // The base folder was never made. Every path built on it comes out empty, and so does one
        // built on an empty current folder, so nothing is read or written relative to '/'. The
        // final check shows that the failed writes did not create the folder.
        ContestFolder folder(false);
        const QString gone = folder.root() + "/gone";
        folder.fakes().program_folder = gone;
        folder.fakes().current_folder = gone;
        QCOMPARE(contest_path(Base::current_directory, paths::roster), QString());
        QCOMPARE(contest_path(Base::program_folder, paths::roster), QString());
        QCOMPARE(photo_path("a.jpg"), QString());
        QCOMPARE(skin_picture_path(skin_folder("s"), paths::cover_picture), QString());
        QVERIFY(!write_text(contest_path(Base::current_directory, paths::roster), "x"));
        QVERIFY(!write_setting(ContestSettings::contest_name, "x"));
        folder.fakes().current_folder = QString();
        QCOMPARE(contest_path(Base::current_directory, paths::roster), QString());
        QVERIFY(!QFileInfo::exists(gone));
    }

    // The real folder service in a current directory that has been removed.
    void the_real_current_directory_removed_gives_no_paths()
    {
        // Makes a folder the process's current directory and then removes it. The real folder
        // service is used here, not the fakes.
        QTemporaryDir dir;
        const QString before = QDir::currentPath();
        const QString doomed = dir.path() + "/doomed";
        QVERIFY(QDir().mkpath(doomed));
        QVERIFY(QDir::setCurrent(doomed));
        QVERIFY(QDir().rmdir(doomed));
        platform::use_real_services();
        const QString roster = contest_path(Base::current_directory, paths::roster);
        const bool wrote = bool(write_text(roster, "x"));
        // The old directory is restored before the checks, because a failing QCOMPARE returns from
        // the function and would otherwise leave later tests in a removed directory.
        QDir::setCurrent(before);
        QCOMPARE(roster, QString());
        QVERIFY(!wrote);
        // Nothing was written under the file system root, which an empty base joined with the
        // roster's path would have named.
        QVERIFY(!QFileInfo::exists("/data/选手.txt"));
    }

    // Names that step outside the folder ("..", an absolute path, a backslash, a slash inside)
    // give no photo path. For a skin, an empty or "." name stands for the skin folder itself.
    void names_reaching_outside_their_folder_read_as_missing_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("skin_itself");
        QTest::newRow("parent") << QByteArray("..") << false;
        QTest::newRow("self") << QByteArray(".") << true;
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("absolute") << QByteArray("/etc/passwd") << false;
        QTest::newRow("backslash") << QByteArray("..\\data\\x.jpg") << false;
        QTest::newRow("slash inside") << QByteArray("sub/x.jpg") << false;
    }
    void names_reaching_outside_their_folder_read_as_missing()
    {
        QFETCH(QByteArray, name);
        QFETCH(bool, skin_itself);
        ContestFolder folder;
        QCOMPARE(photo_path(name), QString());
        QCOMPARE(read_file(photo_path(name)).state, FileState::missing);
        // An empty or "." skin name is the skin folder itself, as the path
        // "\skin\" + name + "\" says; any other of these names is missing.
        QCOMPARE(skin_picture_path(skin_folder(name), paths::cover_picture),
                 skin_itself ? folder.root() + "/skin/比赛封面.jpg" : QString());
    }

    void contest_state_lists_and_release()
    {
        // After the reset there are no players and no questions. set_player_lines sets
        // player_count to the number of lines it gets. release_contest_state empties the strings
        // and lists and sets the count back to 0, but other integers such as question_points keep
        // their values.
        testing::reset_contest_state();
        QCOMPARE(state.player_count, 0);
        QVERIFY(state.question_lines.isEmpty());
        set_player_lines({"a", "b", "c"});
        QCOMPARE(state.player_count, 3);
        state.skin_dir = "x";
        state.draw_pool = {"1"};
        state.question_points = 5;
        release_contest_state();
        QVERIFY(state.skin_dir.isEmpty());
        QVERIFY(state.player_lines.isEmpty() && state.draw_pool.isEmpty());
        QCOMPARE(state.player_count, 0);
        // Integers other than the count are left as they were.
        QCOMPARE(state.question_points, 5);
    }
};

// QTEST_MAIN supplies main, which creates the application object and runs every test slot. The moc
// include is needed because a Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(ContestFilesTest)
#include "test_contest_files.moc"
