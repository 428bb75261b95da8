#include "roster_write_back.h"

#include <cstring>

namespace console {

namespace {

// Whether the line text[begin, end) is old_line or begins with old_line + "#".
bool is_players_line(const Text& text, qsizetype begin, qsizetype end, const Text& old_line)
{
    const qsizetype length = end - begin;
    const qsizetype wanted = old_line.size();
    if (length < wanted)
        return false;
    if (length > wanted && text.at(begin + wanted) != '#')
        return false;
    return std::memcmp(text.constData() + begin, old_line.constData(), size_t(wanted)) == 0;
}

}  // namespace

ReplacedLines replace_player_line(const Text& text, const Text& old_line, const Text& new_line)
{
    ReplacedLines result;
    result.text.reserve(text.size());
    const char* const bytes = text.constData();
    const qsizetype size = text.size();
    qsizetype begin = 0;
    while (begin < size) {
        const qsizetype lf = text.indexOf('\n', begin);
        const qsizetype next = lf < 0 ? size : lf + 1;
        qsizetype end = lf < 0 ? size : lf;
        if (lf > begin && bytes[lf - 1] == '\r')
            end = lf - 1;
        if (is_players_line(text, begin, end, old_line)) {
            result.text += new_line;
            result.text.append(bytes + begin + old_line.size(), next - begin - old_line.size());
            ++result.replaced;
        } else {
            result.text.append(bytes + begin, next - begin);
        }
        begin = next;
    }
    return result;
}

}  // namespace console
