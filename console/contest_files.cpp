#include "contest_files.h"

#include "read_ahead.h"

#include "platform/services.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <limits>
#include <optional>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace console {

using platform::from_gbk;
using platform::gbk;

Text field(const Fields& fields, int n)
{
    return n >= 1 && n <= fields.size() ? fields.at(n - 1) : Text();
}

QByteArrayView field_of_line(const Text& line, int n)
{
    if (n < 1)
        return {};
    qsizetype begin = 0;
    for (int k = 1; k < n; ++k) {
        const qsizetype hash = line.indexOf('#', begin);
        if (hash < 0)
            return {};
        begin = hash + 1;
    }
    const qsizetype hash = line.indexOf('#', begin);
    return QByteArrayView(line).sliced(begin, (hash < 0 ? line.size() : hash) - begin);
}

// ---- paths ---------------------------------------------------------------

QString contest_path(Base base, QStringView relative)
{
    const QString folder = base == Base::program_folder ? platform::program_folder()
                                                        : platform::current_folder();
    // A base that cannot be told, or that is gone (the contest folder was
    // deleted while the console runs), must never turn into the root: the
    // empty path reads as missing and cannot be written.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return QString();
    QString tail = relative.toString();
    tail.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return folder + tail;
}

namespace {

// A name that stays inside the folder it is put in.
bool is_plain_name(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
           && !name.contains(QChar(0));
}

}  // namespace

Text skin_folder(const Text& skin_name)
{
    return gbk(paths::skins) + skin_name + '\\';
}

QString skin_picture_path(const Text& skin_dir, QStringView picture)
{
    const QString folder = from_gbk(skin_dir);
    const QString prefix = paths::skins.toString();
    if (!folder.startsWith(prefix) || !folder.endsWith(QLatin1Char('\\')))
        return QString();
    const QString name = folder.mid(prefix.size(), folder.size() - prefix.size() - 1);
    // An empty or "." skin name names the skin folder itself.
    if (name.isEmpty() || name == QLatin1String("."))
        return contest_path(Base::current_directory, prefix + picture.toString());
    if (!is_plain_name(name))
        return QString();
    return contest_path(Base::current_directory, folder + picture.toString());
}

QString photo_path(const Text& photo_name)
{
    const QString name = from_gbk(photo_name);
    if (!is_plain_name(name))
        return QString();
    return contest_path(Base::current_directory, paths::photos.toString() + name);
}

// ---- whole files ---------------------------------------------------------

FileContent read_file(const QString& path, qint64 limit)
{
    if (const ReadAhead::File* ahead = ReadAhead::find(path, limit))
        return ahead->content;
    return read_file_from_disk(path, limit);
}

namespace {

// Closes a file descriptor when it goes out of scope.
struct OpenFile {
    int fd;
    ~OpenFile() { ::close(fd); }
};

// Opens the file at a path only when it is a regular file of at most
// `limit` bytes: a folder, a named pipe (whose opening would wait for a
// writer), a device (which may never end) or a broken link is never
// opened. The type is checked before opening, and again on the opened file.
// Returns the descriptor and sets *size to the file's size, or returns -1.
int open_regular_file(const QByteArray& name, int flags, qint64 limit, qint64* size)
{
    struct stat target {};
    if (::stat(name.constData(), &target) != 0 || !S_ISREG(target.st_mode) || target.st_size > limit)
        return -1;
    const int fd = ::open(name.constData(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_size > limit) {
        ::close(fd);
        return -1;
    }
    *size = opened.st_size;
    return fd;
}

// The size of a file read to its end when nothing bounds it.
constexpr qint64 kUnbounded = std::numeric_limits<qint64>::max();

// Reads an open file of the given size from its start to its end. The size
// may change while it is read: it is read to its end, but never beyond the
// limit; nothing is returned then, nor after a failure to read.
std::optional<QByteArray> read_to_end(int fd, qint64 size, qint64 limit)
{
    QByteArray bytes(qsizetype(size) + 1, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        if (total == bytes.size()) {
            if (total > limit)
                return std::nullopt;
            bytes.resize(qsizetype(std::min(limit, total * 2 + 4095) + 1));
        }
        const ssize_t got = ::read(fd, bytes.data() + total, size_t(bytes.size() - total));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        total += got;
    }
    if (total > limit)
        return std::nullopt;
    bytes.truncate(qsizetype(total));
    return bytes;
}

}  // namespace

FileContent read_file_from_disk(const QString& path, qint64 limit)
{
    if (path.isEmpty())
        return {};
    const QByteArray name = QFile::encodeName(path);
    struct stat entry {};
    if (::lstat(name.constData(), &entry) != 0)
        return {errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG ? FileState::missing
                                                                              : FileState::unreadable,
                {}};
    // Only a regular file is data: anything else in a file's place is there
    // but cannot be read.
    qint64 size = 0;
    const int fd = open_regular_file(name, O_RDONLY, limit, &size);
    if (fd < 0)
        return {FileState::unreadable, {}};
    const OpenFile open_file{fd};
    std::optional<QByteArray> bytes = read_to_end(fd, size, limit);
    if (!bytes)
        return {FileState::unreadable, {}};
    return {FileState::read, std::move(*bytes)};
}

QByteArray read_picture(const QString& path)
{
    return read_file(path, kPictureFileLimit).bytes;
}

Text read_text(const QString& path)
{
    return read_file(path).bytes;
}

namespace {

// Where one line of a text lies: its content, without the line end, and
// the start of the next line.
struct LineSpan {
    qsizetype begin;
    qsizetype end;
    qsizetype next;
};

// The lines of a text, as for_each_line finds them.
QList<LineSpan> line_spans(const QByteArray& text)
{
    QList<LineSpan> lines;
    const char* const base = text.constData();
    for_each_line(text, [&](const char* begin, const char* end, const char* next) {
        lines.append({begin - base, end - base, next - base});
    });
    return lines;
}

// The bytes [begin, end) of the text, sharing the text's bytes as a copy of
// the text does: nothing is copied, the bytes live as long as any part of
// them does, and changing a part changes only that part. Like a text made
// from raw data, a part need not be followed by a terminating zero: it is
// read by its size, as every text here is.
Text shared_part(const Text& text, const char* begin, const char* end)
{
    Q_ASSERT(text.cbegin() <= begin && begin <= end && end <= text.cend());
    Text part = text;
    Text::DataPointer& bytes = part.data_ptr();
    // Raw data outside any allocation has no owner to share: it is copied.
    if (!bytes.isMutable())
        return Text(begin, end - begin);
    bytes.ptr = const_cast<char*>(begin);
    bytes.size = end - begin;
    return part;
}

}  // namespace

TextLines split_lines(const Text& text)
{
    qsizetype count = 0;
    for_each_line(text, [&](const char*, const char*, const char*) { ++count; });
    TextLines lines;
    lines.reserve(count);
    for_each_line(text, [&](const char* begin, const char* end, const char*) {
        lines.append(shared_part(text, begin, end));
    });
    return lines;
}

TextLines read_text_lines(const QString& path)
{
    if (const ReadAhead::File* ahead = ReadAhead::find(path, kDataFileLimit))
        return ahead->lines;
    return split_lines(read_text(path));
}

namespace {

// Makes a completed rename durable: the folder's entry is flushed too.
void sync_folder_of(const QString& path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

namespace {

// Writes all `size` bytes at offset `at`. On a failure errno tells why and
// *done (when given) holds how many bytes were written from `at` on.
bool write_all_at(int fd, const char* data, qint64 size, qint64 at, qint64* done = nullptr)
{
    qint64 written = 0;
    bool complete = true;
    while (written < size) {
        const size_t part = size_t(std::min<qint64>(size - written, qint64(1) << 30));
        const ssize_t n = ::pwrite(fd, data + written, part, off_t(at + written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            complete = false;
            break;
        }
        written += n;
    }
    if (done)
        *done = written;
    return complete;
}

// What became of a replacement through a temporary file.
enum class Replacement {
    done,
    no_room,  // no temporary file could be made or filled beside the file
    failed,
};

Replacement replace_through_temporary_file(const QString& path, const Text& text)
{
    QSaveFile file(path);
    // Unbuffered: the bytes go straight to the file, so that a failure's
    // reason is the system's own.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Replacement::no_room;
    if (!write_all_at(file.handle(), text.constData(), text.size(), 0) || ::fsync(file.handle()) != 0) {
        const int error = errno;
        file.cancelWriting();
        return error == ENOSPC || error == EDQUOT ? Replacement::no_room : Replacement::failed;
    }
    if (!file.commit())
        return Replacement::failed;
    sync_folder_of(path);
    return Replacement::done;
}

// Writes the text over an existing regular file itself, for a folder where
// no temporary file can be made.
WriteResult write_in_place(const QString& path, const Text& text)
{
    qint64 size = 0;
    const int fd = open_regular_file(QFile::encodeName(path), O_RDWR, kUnbounded, &size);
    if (fd < 0)
        return {};
    const OpenFile open_file{fd};
    // The old bytes are kept to be written back should the write fail
    // part-way; a file whose bytes cannot be read is not written over.
    const std::optional<QByteArray> read = read_to_end(fd, size, kUnbounded);
    if (!read)
        return {};
    const QByteArray& old = *read;
    const qint64 old_size = old.size();
    const qint64 new_size = text.size();

    // Puts the first `overwritten` old bytes and the old length back; after
    // a shortening, every old byte.
    const auto put_back = [&](qint64 overwritten) {
        return write_all_at(fd, old.constData(), overwritten, 0) && ::ftruncate(fd, off_t(old_size)) == 0
               && ::fsync(fd) == 0;
    };
    if (new_size > old_size
        && !write_all_at(fd, text.constData() + old_size, new_size - old_size, old_size))
        return {false, ::ftruncate(fd, off_t(old_size)) == 0};
    const qint64 common = std::min(old_size, new_size);
    qint64 overwritten = 0;
    if (!write_all_at(fd, text.constData(), common, 0, &overwritten))
        return {false, put_back(overwritten)};
    if ((new_size < old_size && ::ftruncate(fd, off_t(new_size)) != 0) || ::fsync(fd) != 0)
        return {false, put_back(old_size)};
    return {true, true};
}

}  // namespace

WriteResult write_text(const QString& path, const Text& text)
{
    if (path.isEmpty())
        return {};
    switch (replace_through_temporary_file(path, text)) {
    case Replacement::done:
        return {true, true};
    case Replacement::no_room:
        return write_in_place(path, text);
    case Replacement::failed:
        break;
    }
    return {};
}

// ---- fields --------------------------------------------------------------

Fields split_fields(const Text& line)
{
    // "#" is never part of a two-byte GBK character, so a byte search is exact.
    return line.split('#');
}

Text join_fields(const Fields& fields, int count)
{
    Text line;
    for (int n = 1; n <= count; ++n) {
        if (n > 1)
            line += '#';
        line += field(fields, n);
    }
    return line;
}

// ---- numbers -------------------------------------------------------------

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// A decimal number at the start of a text: blanks, an optional sign, then
// the digits up to the first other character.
struct ScannedNumber {
    long long value = 0;     // signed; its size saturated at INT_MAX + 1
    bool saturated = false;  // the digits gave more than INT_MAX + 1
    bool has_digits = false;
    qsizetype end = 0;       // just after the last digit (or the sign)
};

ScannedNumber scan_number(const Text& text)
{
    ScannedNumber number;
    qsizetype i = 0;
    while (i < text.size() && is_blank(text.at(i)))
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == '-' || text.at(i) == '+')) {
        negative = text.at(i) == '-';
        ++i;
    }
    long long value = 0;
    for (; i < text.size() && text.at(i) >= '0' && text.at(i) <= '9'; ++i) {
        number.has_digits = true;
        value = value * 10 + (text.at(i) - '0');
        if (value > static_cast<long long>(INT_MAX) + 1) {
            value = static_cast<long long>(INT_MAX) + 1;  // the rest cannot matter
            number.saturated = true;
        }
    }
    number.value = negative ? -value : value;
    number.end = i;
    return number;
}

}  // namespace

int text_to_integer(const Text& text)
{
    const long long value = scan_number(text).value;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

std::optional<int> whole_number(const Text& text)
{
    const ScannedNumber number = scan_number(text);
    if (!number.has_digits || number.saturated)
        return std::nullopt;
    for (qsizetype i = number.end; i < text.size(); ++i)
        if (!is_blank(text.at(i)))
            return std::nullopt;
    if (number.value < INT_MIN || number.value > INT_MAX)
        return std::nullopt;
    return static_cast<int>(number.value);
}

Text integer_to_text(int value)
{
    return Text::number(value);
}

// ---- the settings file ---------------------------------------------------

namespace {

Text trimmed_blanks(const Text& text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && is_blank(text.at(from)))
        ++from;
    while (to > from && is_blank(text.at(to - 1)))
        --to;
    return text.mid(from, to - from);
}

// The section a header line names, if the line is a header: "[name]", the
// closing bracket being the first that is not the second byte of a GBK
// character.
bool section_header(const Text& content, Text* name)
{
    const Text line = trimmed_blanks(content);
    if (!line.startsWith('['))
        return false;
    for (qsizetype i = 1; i < line.size(); ++i) {
        const auto byte = static_cast<unsigned char>(line.at(i));
        if (byte == ']') {
            *name = trimmed_blanks(line.mid(1, i - 1));
            return true;
        }
        if (byte >= 0x81 && i + 1 < line.size())
            ++i;  // the next byte belongs to this character
    }
    return false;
}

// Where a key's line and its section lie in the file.
struct IniPlace {
    qsizetype section_header = -1;     // index of the section's header line
    qsizetype section_last_line = -1;  // index of its last non-empty line
    qsizetype key_line = -1;           // index of the key's line
    qsizetype value_begin = -1;        // offset in the file where the value starts
    qsizetype after_equals = -1;       // offset in the file just after the "="
    Text value;
};

IniPlace find_setting(const QByteArray& file, const QList<LineSpan>& lines, const Text& section,
                      const Text& key)
{
    IniPlace place;
    bool inside = false;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const Text content = file.mid(lines[n].begin, lines[n].end - lines[n].begin);
        Text name;
        if (section_header(content, &name)) {
            if (inside)
                break;  // the first section of that name has ended
            inside = name == section;
            if (inside)
                place.section_header = place.section_last_line = n;
            continue;
        }
        if (!inside)
            continue;
        if (!trimmed_blanks(content).isEmpty())
            place.section_last_line = n;
        const Text line = trimmed_blanks(content);
        if (line.startsWith(';'))
            continue;
        const qsizetype equals = content.indexOf('=');
        if (equals < 0 || place.key_line >= 0)
            continue;
        if (trimmed_blanks(content.left(equals)) == key) {
            place.key_line = n;
            qsizetype value_at = equals + 1;
            while (value_at < content.size() && is_blank(content.at(value_at)))
                ++value_at;
            place.value_begin = lines[n].begin + value_at;
            place.after_equals = lines[n].begin + equals + 1;
            place.value = trimmed_blanks(content.mid(equals + 1));
        }
    }
    return place;
}

const Text kLineEnd = "\r\n";

}  // namespace

Text setting_in(const QByteArray& file, QStringView section, QStringView key)
{
    return find_setting(file, line_spans(file), gbk(section), gbk(key)).value;
}

Text read_setting(QStringView section, QStringView key)
{
    return setting_in(read_text(contest_path(Base::current_directory, paths::settings)), section, key);
}

void set_setting_in(QByteArray& file, QStringView section, QStringView key, const Text& value)
{
    Text one_line = value;
    one_line.replace('\r', ' ').replace('\n', ' ');

    const Text section_bytes = gbk(section);
    const Text key_bytes = gbk(key);
    const QList<LineSpan> lines = line_spans(file);
    const IniPlace place = find_setting(file, lines, section_bytes, key_bytes);
    const Text entry = key_bytes + '=' + one_line;

    if (place.key_line >= 0) {
        // The blanks between "=" and the old value stay, unless the new
        // value brings blanks of its own (so that writing the same value
        // twice gives the same bytes).
        const bool own_blanks = !one_line.isEmpty() && is_blank(one_line.front());
        const qsizetype from = own_blanks ? place.after_equals : place.value_begin;
        file.replace(from, lines[place.key_line].end - from, one_line);
    } else if (place.section_header >= 0) {
        const LineSpan& after = lines[place.section_last_line];
        if (after.next == after.end)  // the last line of the file has no line end
            file.insert(after.end, kLineEnd + entry);
        else
            file.insert(after.next, entry + kLineEnd);
    } else {
        if (!file.isEmpty() && !file.endsWith('\n'))
            file += kLineEnd;
        file += '[' + section_bytes + ']' + kLineEnd + entry + kLineEnd;
    }
}

WriteResult write_setting(QStringView section, QStringView key, const Text& value)
{
    return write_settings({{{section, key}, value}});
}

WriteResult write_settings(const QList<SettingValue>& values)
{
    const QString path = contest_path(Base::current_directory, paths::settings);
    const FileContent current = read_file(path);
    if (current.state == FileState::unreadable)
        return {};  // never overwrite a file that could not be read
    QByteArray file = current.bytes;
    for (const SettingValue& v : values)
        set_setting_in(file, v.setting.section, v.setting.key, v.value);
    return write_text(path, file);
}

}  // namespace console
