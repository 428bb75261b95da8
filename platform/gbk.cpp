#include "gbk.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace platform {
namespace {

// Opening a converter costs far more than most conversions: each thread
// keeps one of each. Stateless, they carry nothing from one text to the next.
QStringDecoder& gbk_decoder()
{
    thread_local QStringDecoder decoder("GBK", QStringConverter::Flag::Stateless);
    return decoder;
}

QStringEncoder& gbk_encoder()
{
    thread_local QStringEncoder encoder("GBK", QStringConverter::Flag::Stateless);
    return encoder;
}

}  // namespace

QString from_gbk(const Text& bytes)
{
    return gbk_decoder().decode(bytes);
}

std::optional<Text> to_gbk(QStringView text)
{
    QStringEncoder& encoder = gbk_encoder();
    Text bytes = encoder.encode(text);
    // The converter marks a character it cannot map, and keeps the mark: a
    // fresh one takes its place for the next text. A decode that does not
    // give the text back catches anything else it may have substituted.
    if (encoder.hasError()) {
        encoder = QStringEncoder("GBK", QStringConverter::Flag::Stateless);
        return std::nullopt;
    }
    if (from_gbk(bytes) != text)
        return std::nullopt;
    return bytes;
}

qsizetype first_non_gbk(QStringView text)
{
    // Line by line, then character by character in the first line that fails,
    // so that a long text takes few conversions.
    qsizetype line_start = 0;
    while (line_start <= text.size()) {
        qsizetype line_end = text.indexOf(QLatin1Char('\n'), line_start);
        if (line_end < 0)
            line_end = text.size();
        const QStringView line = text.mid(line_start, line_end - line_start);
        if (!to_gbk(line)) {
            for (qsizetype i = 0; i < line.size();) {
                const qsizetype length =
                    line.at(i).isHighSurrogate() && i + 1 < line.size() && line.at(i + 1).isLowSurrogate()
                        ? 2
                        : 1;
                if (!to_gbk(line.mid(i, length)))
                    return line_start + i;
                i += length;
            }
            return line_start;  // the line as a whole fails, no single character does
        }
        line_start = line_end + 1;
    }
    return -1;
}

Text gbk(QStringView text)
{
    auto bytes = to_gbk(text);
    Q_ASSERT(bytes.has_value());
    return bytes.value_or(Text());
}

}  // namespace platform
