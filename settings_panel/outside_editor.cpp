#include "outside_editor.h"

#include "console/contest_files.h"
#include "console/operator_messages.h"
#include "platform/services.h"

#include <QFileInfo>

namespace settings_panel {

namespace {

// Hands the file to the desktop's program for it (no shell is involved) and
// returns at once. A file that is not there, or that the desktop cannot
// open, is told to the operator.
void open_in_editor(QStringView relative)
{
    using console::tell_operator;
    using console::unsaved_file_message;
    const QString path = console::contest_path(console::Base::program_folder, relative);
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        tell_operator(unsaved_file_message(QStringLiteral("找不到这个文件，无法打开。"), path));
        return;
    }
    if (!platform::open_document(path))
        tell_operator(unsaved_file_message(
            QStringLiteral("无法打开这个文件：系统中没有能打开它的程序。"), path));
}

}  // namespace

void open_roster_in_editor()
{
    open_in_editor(console::paths::roster);
}

void open_question_bank_in_editor()
{
    open_in_editor(console::paths::question_bank);
}

}  // namespace settings_panel
