// The roster write-back's line replacement: whatever the roster text and
// lines, only matching lines change, and only in their leading part.
#include "console/contest_files.h"
#include "console/roster_write_back.h"

#include <cstdint>
#include <cstdlib>

using namespace console;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The input is the roster text, then the old and the new line, split at
    // the last two NUL bytes (lines hold no line ends).
    const Text input(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype second = input.lastIndexOf('\0');
    const qsizetype first = second > 0 ? input.lastIndexOf('\0', second - 1) : -1;
    if (first < 0)
        return 0;
    const Text text = input.left(first);
    Text old_line = input.mid(first + 1, second - first - 1);
    Text new_line = input.mid(second + 1);
    old_line.replace('\n', ' ');
    new_line.replace('\n', ' ');
    // A player's line always ends in its score: never empty, never in a CR.
    if (old_line.isEmpty() || new_line.isEmpty() || old_line.endsWith('\r') || new_line.endsWith('\r'))
        return 0;

    const ReplacedLines result = replace_player_line(text, old_line, new_line);
    const TextLines before = split_lines(text);
    const TextLines after = split_lines(result.text);
    if (before.size() != after.size())
        std::abort();
    int replaced = 0;
    for (qsizetype i = 0; i < before.size(); ++i) {
        const Text& line = before[i];
        const bool matches = line == old_line || line.startsWith(old_line + '#');
        if (matches) {
            ++replaced;
            if (after[i] != new_line + line.mid(old_line.size()))
                std::abort();
        } else if (after[i] != line) {
            std::abort();
        }
    }
    if (replaced != result.replaced)
        std::abort();
    // Line ends stay where they were: the text without its lines is the same.
    if (text.count('\n') != result.text.count('\n') || text.endsWith('\n') != result.text.endsWith('\n'))
        std::abort();
    if (replaced == 0 && result.text != text)
        std::abort();
    return 0;
}
