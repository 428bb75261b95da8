#include "gbk.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace platform {

QString from_gbk(const Text& bytes)
{
    // Opening the converter costs far more than converting a short text; a
    // stateless decoder carries nothing from one text to the next.
    thread_local QStringDecoder decoder("GBK", QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

std::optional<Text> to_gbk(QStringView text)
{
    QStringEncoder encoder("GBK", QStringConverter::Flag::Stateless);
    Text bytes = encoder.encode(text);
    // The converter marks a character it cannot map; a decode that does not
    // give the text back catches anything else it may have substituted.
    if (encoder.hasError() || from_gbk(bytes) != text)
        return std::nullopt;
    return bytes;
}

Text gbk(QStringView text)
{
    auto bytes = to_gbk(text);
    Q_ASSERT(bytes.has_value());
    return bytes.value_or(Text());
}

}  // namespace platform
