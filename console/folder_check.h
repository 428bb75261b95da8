#pragma once
// What is wrong with a contest folder, told to the operator once at start-up:
// a missing data folder or settings file, a data file that is there but
// cannot be read, and a data file saved in another encoding than GBK.

#include "platform/gbk.h"

#include <QStringList>

namespace console {

// What the bytes of a text file say of their encoding.
enum class TextEncoding {
    gbk,        // nothing speaks against GBK (plain ASCII included)
    utf8_bom,   // begins with the UTF-8 byte-order mark
    utf8,       // has non-ASCII bytes, and all of them form valid UTF-8
    utf16,      // begins with a UTF-16 byte-order mark
};
TextEncoding text_encoding(const QByteArray& bytes);

// The problems of the contest folder, one line each naming the file; empty
// for a sound folder. Missing pictures and sounds are not problems.
QStringList contest_folder_problems();

// Tells the operator the folder's problems in one message box titled
// "提示"; says nothing when there are none.
void report_contest_folder_problems();

}  // namespace console
