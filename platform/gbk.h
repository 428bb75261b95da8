#pragma once
// GBK (code page 936) text. Contest files hold GBK bytes; the program keeps
// them as bytes and converts to Unicode only where a text meets a widget.

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <optional>

namespace platform {

// A text as the contest files hold it: GBK bytes, compared byte for byte.
using Text = QByteArray;

// For display: the bytes taken as GBK. Bytes that are not GBK show as
// substitute characters; the result must never be written back to a file.
QString from_gbk(const Text& bytes);

// The GBK bytes of a Unicode text, or nothing when a character of it has no
// GBK form (it is never replaced silently).
std::optional<Text> to_gbk(QStringView text);

// Where the first character of a text that GBK cannot hold starts (its
// index in the text), or -1 when GBK holds the whole text.
qsizetype first_non_gbk(QStringView text);

// The GBK bytes of one of the program's own texts (section and key names,
// captions, separators). Such texts are always GBK-encodable.
Text gbk(QStringView text);

}  // namespace platform
