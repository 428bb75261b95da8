// The text-to-integer conversion against a plain reading of the same rule:
// blanks, an optional sign, the digits up to the first other character,
// saturated at the ends of the 32-bit range.
#include "console/contest_files.h"

#include <climits>
#include <cstdint>
#include <cstdlib>

using namespace console;

namespace {

long long reference(const Text& text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min<long long>(value * 10 + (text[i] - '0'), 1LL << 40);
    value = negative ? -value : value;
    return std::clamp<long long>(value, INT_MIN, INT_MAX);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Text text(reinterpret_cast<const char*>(data), qsizetype(size));
    const int value = text_to_integer(text);
    if (value != reference(text))
        std::abort();
    if (text_to_integer(integer_to_text(value)) != value)
        std::abort();
    return 0;
}
