/*
 * Checks the contest folder at start-up. The settings file must exist inside an existing data
 * folder, and each data file that is present must be readable and must not look like UTF-8 or
 * UTF-16. text_encoding judges the encoding from byte-order marks and a scan for valid UTF-8,
 * using utf8_sequence for one sequence at a time. contest_folder_problems collects one line per
 * problem, and report_contest_folder_problems shows all of them in a single message.
 */
#include "folder_check.h"

#include "contest_files.h"
#include "operator_messages.h"

#include <QDir>
#include <QFileInfo>

namespace console {

namespace {

// The length of the valid UTF-8 sequence at `at`, or 0 when there is none
// (overlong forms, surrogates and values past U+10FFFF are not valid).
int utf8_sequence(const QByteArray& bytes, qsizetype at)
{
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes.at(i)); };
    const unsigned char lead = byte(at);
    int length = 0;
    // Lead bytes E0, ED, F0 and F4 narrow this range to reject overlong forms, surrogates and
    // values past U+10FFFF; for example, ED A0 80 fails because A0 is above 9F.
    unsigned char low = 0x80, high = 0xBF;  // range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    // A sequence cut short by the end of the bytes is invalid, so a truncated last character makes
    // the bytes count as not UTF-8.
    if (at + length > bytes.size())
        return 0;
    if (byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (int i = 2; i < length; ++i)
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF)
            return 0;
    return length;
}

QString shown_path(const QString& path) { return QDir::toNativeSeparators(path); }

}  // namespace

TextEncoding text_encoding(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return TextEncoding::utf8_bom;
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return TextEncoding::utf16;
    bool non_ascii = false;
    for (qsizetype i = 0; i < bytes.size();) {
        if (static_cast<unsigned char>(bytes.at(i)) < 0x80) {
            ++i;
            continue;
        }
        const int length = utf8_sequence(bytes, i);
        // One invalid sequence settles the result as gbk; for example, in C4 E3 the lead C4 starts
        // a two-byte sequence, but E3 lies outside 80–BF.
        if (length == 0)
            return TextEncoding::gbk;
        non_ascii = true;
        i += length;
    }
    // Bytes that are empty or pure ASCII count as gbk.
    return non_ascii ? TextEncoding::utf8 : TextEncoding::gbk;
}

QStringList contest_folder_problems()
{
    QStringList problems;
    const QString settings = contest_path(Base::current_directory, paths::settings);
    // An empty path means the current directory no longer exists, and nothing further can be
    // checked.
    if (settings.isEmpty())
        return {QStringLiteral("找不到比赛文件夹（当前目录已不存在）")};
    const QString data_folder = QFileInfo(settings).absolutePath();
    if (!QFileInfo(data_folder).isDir())
        return {QStringLiteral("找不到 data 文件夹：") + shown_path(data_folder)};

    struct DataFile {
        QString path;
        bool must_exist;
    };
    // Only the settings file must exist. The rules come from the program folder and the other
    // files from the current directory.
    const DataFile files[] = {
        {settings, true},
        {contest_path(Base::program_folder, paths::rules), false},
        {contest_path(Base::current_directory, paths::roster), false},
        {contest_path(Base::current_directory, paths::question_bank), false},
    };
    for (const DataFile& file : files) {
        const FileContent content = read_file(file.path);
        if (content.state == FileState::missing) {
            if (file.must_exist)
                problems << QStringLiteral("找不到设置文件：") + shown_path(file.path);
            continue;
        }
        if (content.state == FileState::unreadable) {
            problems << QStringLiteral("文件无法读取：") + shown_path(file.path);
            continue;
        }
        switch (text_encoding(content.bytes)) {
        case TextEncoding::gbk:
            break;
        case TextEncoding::utf8_bom:
        case TextEncoding::utf8:
            problems << QStringLiteral("文件是 UTF-8 编码，须另存为 GBK（ANSI）编码：")
                            + shown_path(file.path);
            break;
        case TextEncoding::utf16:
            problems << QStringLiteral("文件是 UTF-16 编码，须另存为 GBK（ANSI）编码：")
                            + shown_path(file.path);
            break;
        }
    }
    return problems;
}

void report_contest_folder_problems()
{
    const QStringList problems = contest_folder_problems();
    if (problems.isEmpty())
        return;
    tell_operator(QStringLiteral("比赛文件夹有以下问题：\n") + problems.join(QLatin1Char('\n')));
}

}  // namespace console
