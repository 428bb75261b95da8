// Line and field splitting: any bytes give lines without line ends and
// fields that join back to their line.
#include "console/contest_files.h"

#include <cstdint>
#include <cstdlib>

using namespace console;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Text text(reinterpret_cast<const char*>(data), qsizetype(size));
    const TextLines lines = split_lines(text);
    qsizetype content = 0;
    for (const Text& line : lines) {
        if (line.contains('\n'))
            std::abort();
        content += line.size();
        const Fields fields = split_fields(line);
        if (fields.size() != line.count('#') + 1)
            std::abort();
        if (join_fields(fields, int(fields.size())) != line)
            std::abort();
        // Fields past the end read as empty; an entry of eight fields never
        // holds more than seven "#".
        if (!field(fields, int(fields.size()) + 1).isEmpty() || !field(fields, 0).isEmpty())
            std::abort();
        if (join_fields(fields, QuestionRecord::field_count).count('#') != QuestionRecord::field_count - 1)
            std::abort();
    }
    if (content > text.size())
        std::abort();
    return 0;
}
