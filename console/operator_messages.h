#pragma once
// What the console tells the operator: a modal message box titled "提示"
// with one confirming button.

#include "contest_files.h"

#include <QString>

namespace console {

inline const QString kMessageTitle = QStringLiteral("提示");

// Shows the text in a message box titled "提示"; returns when it is closed.
void tell_operator(const QString& text);

// The message for a data file that could not be written: the lead text,
// then the file named by its path, so the operator knows which one.
QString unsaved_file_message(const QString& lead, const QString& path);

// What a failed write left of the file, as a sentence: as it was, or, when
// a write over the file itself failed part-way and the old bytes could not
// be put back, possibly incomplete.
QString file_after_failed_write(const WriteResult& result);

}  // namespace console
