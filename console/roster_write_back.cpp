#include "roster_write_back.h"

#include "contest_files.h"

#include <cstring>

namespace console {

namespace {

// Whether the line [begin, end) is old_line or begins with old_line + "#".
bool is_players_line(const char* begin, const char* end, const Text& old_line)
{
    const qsizetype length = end - begin;
    const qsizetype wanted = old_line.size();
    if (length < wanted)
        return false;
    if (length > wanted && begin[wanted] != '#')
        return false;
    return std::memcmp(begin, old_line.constData(), size_t(wanted)) == 0;
}

}  // namespace

ReplacedLines replace_player_line(const Text& text, const Text& old_line, const Text& new_line)
{
    ReplacedLines result;
    result.text.reserve(text.size());
    for_each_line(text, [&](const char* begin, const char* end, const char* next) {
        if (is_players_line(begin, end, old_line)) {
            result.text += new_line;
            result.text.append(begin + old_line.size(), next - begin - old_line.size());
            ++result.replaced;
        } else {
            result.text.append(begin, next - begin);
        }
    });
    return result;
}

}  // namespace console
