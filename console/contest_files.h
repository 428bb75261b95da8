#pragma once
// The contest folder: where each file lies, its format, and the shared file
// operations. Every text here is GBK bytes (platform::Text); file contents
// are never converted to Unicode on their way between files and memory.
//
// Paths are a base folder followed by a relative path that begins with a
// backslash, such as "\data\选手.txt". The relative path maps onto the file
// system with "/" separators and UTF-8 file names; the base folder is asked
// for anew at every access.

#include "platform/gbk.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>
#include <cstring>
#include <optional>

namespace console {

using platform::Text;

// A text file read whole and cut into lines at every CR LF (a lone LF also
// ends a line). The line end after the last line does not open an empty
// line; the empty text gives no lines.
using TextLines = QList<Text>;

// A line cut at every "#": fields counted from 1 (field(f, 1) is the first),
// empty fields included, nothing trimmed.
using Fields = QList<Text>;

// Field n (from 1) of a line's fields; a field the line does not have reads
// as the empty text, so a short line never breaks a reader.
Text field(const Fields& fields, int n);

// Field n (from 1) of a line, as field(split_fields(line), n) gives it,
// without cutting the rest of the line. Valid while the line is.
QByteArrayView field_of_line(const Text& line, int n);

// One roster line, "序号#姓名#选手单位或部职别#选手照片名称#起始分数".
struct PlayerRecord {
    static constexpr int number = 1;
    static constexpr int name = 2;
    static constexpr int unit = 3;
    static constexpr int photo = 4;
    static constexpr int score = 5;
    static constexpr int field_count = 5;
};

// One question-bank line,
// "题号#主观题/客观题#题型#分组#分值#限时（秒）#问题#答案".
struct QuestionRecord {
    static constexpr int id = 1;
    static constexpr int kind = 2;
    static constexpr int type = 3;
    static constexpr int group = 4;
    static constexpr int points = 5;
    static constexpr int time_limit = 6;
    static constexpr int question = 7;
    static constexpr int answer = 8;
    static constexpr int field_count = 8;
};

// The kind of an objective question; any other kind text is subjective.
inline constexpr QStringView kObjectiveKind = u"客观题";

// One value of the settings file: its section and key.
struct SettingKey {
    QStringView section;
    QStringView key;
};

// The settings file "\data\比赛信息.ini".
struct ContestSettings {
    static constexpr SettingKey contest_name{u"比赛信息", u"比赛名称"};
    static constexpr SettingKey organizer{u"比赛信息", u"主办单位"};
    static constexpr SettingKey title_font_size{u"字号", u"主标题字号"};
    static constexpr SettingKey subtitle_font_size{u"字号", u"副标题字号"};
    static constexpr SettingKey rules_font_size{u"字号", u"比赛规则字号"};
    static constexpr SettingKey question_font_size{u"字号", u"问题字号"};
    static constexpr SettingKey answer_font_size{u"字号", u"答案字号"};
    static constexpr SettingKey risk_points_1{u"风险题分值", u"分值1"};
    static constexpr SettingKey risk_points_2{u"风险题分值", u"分值2"};
    static constexpr SettingKey risk_points_3{u"风险题分值", u"分值3"};
    static constexpr SettingKey bar_width{u"柱宽", u"柱宽"};
    static constexpr SettingKey bar_label_font_size{u"字号", u"柱下字号"};
    static constexpr SettingKey custom_button_1{u"自定义按钮名称", u"自定义按钮1"};
    static constexpr SettingKey custom_button_2{u"自定义按钮名称", u"自定义按钮2"};
    static constexpr SettingKey skin{u"比赛信息", u"界面风格"};
};

// The two base folders.
enum class Base {
    program_folder,     // the folder that holds the program's executable
    current_directory,  // the process's current directory
};

// Relative paths of the contest folder.
namespace paths {
inline constexpr QStringView settings = u"\\data\\比赛信息.ini";
inline constexpr QStringView rules = u"\\data\\比赛规则.txt";
inline constexpr QStringView roster = u"\\data\\选手.txt";
inline constexpr QStringView question_bank = u"\\data\\题库.txt";
inline constexpr QStringView skins = u"\\skin\\";
inline constexpr QStringView photos = u"\\选手照片\\";
inline constexpr QStringView custom_picture_1 = u"\\自定义界面\\自定义界面1.jpg";
inline constexpr QStringView custom_picture_2 = u"\\自定义界面\\自定义界面2.jpg";
inline constexpr QStringView notice_sound = u"\\sounds\\notice.wav";
inline constexpr QStringView stop_sound = u"\\sounds\\stop.wav";

// The eight skin pictures.
inline constexpr QStringView cover_picture = u"比赛封面.jpg";
inline constexpr QStringView rules_picture = u"比赛规则.jpg";
inline constexpr QStringView overview_picture = u"选手一览.jpg";
inline constexpr QStringView score_plate_picture = u"分数底图.jpg";
inline constexpr QStringView answering_picture = u"答题背景.jpg";
inline constexpr QStringView question_background_picture = u"问题背景.jpg";
inline constexpr QStringView answer_background_picture = u"答案背景.jpg";
inline constexpr QStringView ranking_picture = u"排名背景.jpg";
}  // namespace paths

// The file-system path of a relative path under a base folder; the empty
// path (missing, unwritable) when the base folder cannot be determined or no
// longer exists.
QString contest_path(Base base, QStringView relative);

// "\skin\" + skin name + "\", the relative folder of a skin's pictures.
Text skin_folder(const Text& skin_name);
// The path of a picture under the current directory followed by a skin
// folder as skin_folder() makes it. An empty or "." skin name reads the
// pictures of the "\skin\" folder itself; a name that would reach outside
// it (".." or one holding a path separator) gives the empty path, which
// reads as a missing file.
QString skin_picture_path(const Text& skin_dir, QStringView picture);
// The path of a player photo under the current directory; a photo name that
// would reach outside "\选手照片\" gives the empty path.
QString photo_path(const Text& photo_name);

// What reading a whole file found.
enum class FileState {
    missing,     // no file by that name (or the empty path)
    unreadable,  // something is there but could not be read whole
    read,
};

struct FileContent {
    FileState state = FileState::missing;
    QByteArray bytes;
};

// The largest data file (settings, rules, roster, bank) and the largest
// picture the console reads; anything larger reads as unreadable.
inline constexpr qint64 kDataFileLimit = 64LL * 1024 * 1024;
inline constexpr qint64 kPictureFileLimit = 32LL * 1024 * 1024;

// Reads a whole regular file of at most `limit` bytes. Anything else that
// lies there (a folder, a pipe, a device, a broken link, a larger file) is
// unreadable, and nothing is ever opened that could block or never end.
FileContent read_file(const QString& path, qint64 limit = kDataFileLimit);
// The bytes of a picture file; missing or unreadable gives no bytes.
QByteArray read_picture(const QString& path);
// The whole file as text; a missing or unreadable file gives the empty text.
Text read_text(const QString& path);
// read_text, cut into lines.
TextLines read_text_lines(const QString& path);
// The lines of a text, without their line ends. The lines share the text's
// bytes, as copies of the text do, rather than copying them: changing a line
// changes only that line. A line is read by its size, as every text here
// is; it need not be followed by a terminating zero.
TextLines split_lines(const Text& text);
// Calls f(begin, end, next) for each line of the text, in order, as
// split_lines cuts them: [begin, end) is the line without its line end, and
// next is where the following line starts (the end of the text after the
// last line). Nothing is copied.
template <typename F>
void for_each_line(const Text& text, F&& f)
{
    const char* at = text.constData();
    const char* const stop = at + text.size();
    while (at < stop) {
        const auto* lf = static_cast<const char*>(std::memchr(at, '\n', size_t(stop - at)));
        if (!lf) {
            f(at, stop, stop);  // a last line without a line end
            return;
        }
        f(at, lf > at && lf[-1] == '\r' ? lf - 1 : lf, lf + 1);
        at = lf + 1;
    }
}
// What a write of a whole file came to.
struct WriteResult {
    bool written = false;
    // After a failure: whether the file still holds its old bytes. It does,
    // unless a write over the file itself failed part-way and the old bytes
    // could not be put back.
    bool file_kept = true;
    explicit operator bool() const { return written; }
};

// Replaces the whole file by the text, flushed to the disk before this
// returns. Where the folder allows it, atomically: the text goes to a
// temporary file in the same folder and takes the file's name only when
// complete. Where no temporary file can be made beside it (a folder the
// program may not write into, a full disk or quota) but the file itself can
// be written, the text is written over the file in place: first the part
// beyond the old length (the only step that needs more room; a failure cuts
// the file back), then over the old bytes, then the file is cut to the new
// length; a failure part-way writes the old bytes back. Only an existing
// regular file is written in place; when neither way works, nothing is
// written.
WriteResult write_text(const QString& path, const Text& text);

Fields split_fields(const Text& line);
// Fields 1 to count joined by "#" (missing fields as empty texts).
Text join_fields(const Fields& fields, int count);
// Whether a line begins with the given fields: it is `fields` itself, or
// `fields` followed by "#" and more.
inline bool begins_with_fields(QByteArrayView line, QByteArrayView fields)
{
    return line.size() >= fields.size()
           && (line.size() == fields.size() || line.at(fields.size()) == '#')
           && std::memcmp(line.data(), fields.data(), size_t(fields.size())) == 0;
}

// One value of a settings file's bytes, read as read_setting reads it.
Text setting_in(const QByteArray& file, QStringView section, QStringView key);
// A settings file's bytes with one value replaced or added, as
// write_setting writes it: only that key's line changes (or it is added).
void set_setting_in(QByteArray& file, QStringView section, QStringView key, const Text& value);

// One value of the current directory's settings file. A missing file,
// section or key gives the empty text. Section and key names are compared
// byte for byte; blanks around a key and its value are not part of them;
// lines starting with ";" are comments; the first of repeated sections or
// keys counts.
Text read_setting(QStringView section, QStringView key);
inline Text read_setting(const SettingKey& setting)
{
    return read_setting(setting.section, setting.key);
}
// Writes one value into the current directory's settings file. Only that
// key's line changes (the key is added at the end of its section, the
// section at the end of the file, when missing); every other byte stays.
// Line breaks in the value become blanks, so a value is always one line.
// The file is written as write_text writes it; an unreadable file is not
// written.
WriteResult write_setting(QStringView section, QStringView key, const Text& value);
inline WriteResult write_setting(const SettingKey& setting, const Text& value)
{
    return write_setting(setting.section, setting.key, value);
}

// A value for one key of the settings file.
struct SettingValue {
    SettingKey setting;
    Text value;
};
// Writes several values into the current directory's settings file in one
// replacement of the file: the bytes are those that writing them one after
// the other with write_setting would give, but the file is either wholly
// old or wholly new.
WriteResult write_settings(const QList<SettingValue>& values);

// The integer value of a decimal text: blanks before it are skipped, then an
// optional sign and the digits up to the first other character are taken
// ("0100" gives 100, "-5" gives -5, "12abc" gives 12). A text without
// digits gives 0; a value beyond the 32-bit range gives the nearest end of it.
int text_to_integer(const Text& text);
// The value of a text that is wholly a decimal whole number: blanks around
// it and an optional sign are allowed, nothing else; a text without digits,
// with any other character, or with a value beyond the 32-bit range gives
// nothing.
std::optional<int> whole_number(const Text& text);
// Decimal digits with a leading minus sign when negative.
Text integer_to_text(int value);

}  // namespace console
