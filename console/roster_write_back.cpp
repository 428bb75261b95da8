/*
 * Builds a new roster text in which each line that begins with old_line's fields starts with
 * new_line instead, copying every other byte unchanged.
 */
#include "roster_write_back.h"

#include "contest_files.h"

namespace console {

ReplacedLines replace_player_line(const Text& text, const Text& old_line, const Text& new_line)
{
    ReplacedLines result;
    result.text.reserve(text.size());
    for_each_line(text, [&](const char* begin, const char* end, const char* next) {
        if (begins_with_fields(QByteArrayView(begin, end - begin), old_line)) {
            result.text += new_line;
            // This keeps the bytes after old_line, up to and including the line end. For the line
            // "1#A#5\r\n" and old_line "1#A#5", it appends "\r\n".
            result.text.append(begin + old_line.size(), next - begin - old_line.size());
            ++result.replaced;
        } else {
            result.text.append(begin, next - begin);
        }
    });
    return result;
}

}  // namespace console
