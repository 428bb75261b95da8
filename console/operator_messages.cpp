/*
 * Builds and shows operator messages: a plain box, a failed-write message that names the file, and
 * a sentence on what the failed write left of it.
 */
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
    // An empty path shows that the contest folder is gone.
    const QString shown = path.isEmpty() ? QStringLiteral("（比赛文件夹已不存在）")
                                         : QDir::toNativeSeparators(path);
    return lead + QStringLiteral("\n文件：") + shown;
}

QString file_after_failed_write(const WriteResult& result)
{
    return result.file_kept ? QStringLiteral("文件保持原样。")
                            : QStringLiteral("文件写到一半出错，原来的内容也未能写回，文件可能不完整，请检查。");
}

}  // namespace console
