// GBK conversion and the encoding check: any bytes decode; whatever decodes
// and encodes again decodes to the same text.
#include "console/folder_check.h"
#include "platform/gbk.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = platform::from_gbk(bytes);
    if (const auto again = platform::to_gbk(text)) {
        if (platform::from_gbk(*again) != text)
            std::abort();
    }
    // A text read from UTF-16 units (anything a widget may hold).
    const QString units = QString::fromUtf16(reinterpret_cast<const char16_t*>(data), qsizetype(size / 2));
    if (const auto encoded = platform::to_gbk(units)) {
        if (platform::from_gbk(*encoded) != units)
            std::abort();
    }
    (void)console::text_encoding(bytes);
    return 0;
}
