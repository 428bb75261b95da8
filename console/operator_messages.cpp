#include "operator_messages.h"

#include "platform/services.h"

#include <QDir>

namespace console {

void tell_operator(const QString& text)
{
    platform::show_message(text, kMessageTitle);
}

QString unsaved_file_message(const QString& lead, const QString& path)
{
    const QString shown = path.isEmpty() ? QStringLiteral("（比赛文件夹已不存在）")
                                         : QDir::toNativeSeparators(path);
    return lead + QStringLiteral("\n文件：") + shown;
}

}  // namespace console
