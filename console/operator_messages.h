#pragma once
// What the console tells the operator: a modal message box titled "提示"
// with one confirming button.

#include <QString>

namespace console {

inline const QString kMessageTitle = QStringLiteral("提示");

// Shows the text in a message box titled "提示"; returns when it is closed.
void tell_operator(const QString& text);

// The message for a data file that could not be written: the lead text,
// then the file named by its path, so the operator knows which one.
QString unsaved_file_message(const QString& lead, const QString& path);

}  // namespace console
