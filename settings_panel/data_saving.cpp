#include "data_saving.h"

#include "box_text.h"
#include "panel_controls.h"

#include "console/contest_files.h"
#include "console/operator_messages.h"
#include "console/question_groups.h"
#include "console/player_list.h"
#include "console/startup.h"

namespace settings_panel {

namespace {

using console::Base;
using console::contest_path;
using console::file_after_failed_write;
using console::tell_operator;
using console::unsaved_file_message;
namespace paths = console::paths;

const QString kSaved = QStringLiteral("保存成功！");

// Runs the console's update with the pressed button reading "正在更新数据，
// 请稍候……"; the caption is painted before the work starts, since nothing
// else is painted until the handler returns.
void run_while_busy(Button* button, void (*update)())
{
    button->set_caption(kBusyCaption);
    button->repaint();
    update();
    button->set_caption(kSaveCaption);
}

// Writes a box's text as a whole data file under the program's own folder,
// then has the console take up what the files hold. A failed write is told
// to the operator in place of "保存成功！"; the box keeps its text.
void save_data_file(const TextArea* box, Button* button, QStringView relative,
                    const QString& unsaved, void (*update)())
{
    const auto text = text_to_save(box);
    if (!text)
        return;
    const QString path = contest_path(Base::program_folder, relative);
    const console::WriteResult written = console::write_text(path, *text);
    run_while_busy(button, update);
    if (!written)
        tell_operator(unsaved_file_message(unsaved + file_after_failed_write(written), path));
    else
        tell_operator(kSaved);
}

}  // namespace

void save_basic_settings()
{
    PanelControls& p = panel();
    // Every box is taken before anything is written, so that a box that
    // cannot be saved leaves every file as it was.
    QList<console::SettingValue> values;
    for (const SettingBox& row : setting_boxes(p)) {
        const auto text = text_to_save(row.box);
        if (!text)
            return;
        values.append({row.setting, *text});
    }
    const bool rules_edited = p.编辑框比赛规则->edited();
    const auto rules = text_to_save(p.编辑框比赛规则);
    if (!rules)
        return;

    // The fourteen values in one replacement of the file: never half old,
    // half new.
    const console::WriteResult settings = console::write_settings(values);
    // The rules text goes where the rules screens read it, and only when the
    // operator changed it: a text that was only shown is not copied over
    // another folder's rules. Nothing more is written once the settings
    // could not be.
    QString rules_path;
    console::WriteResult rules_written{true, true};
    if (settings && rules_edited) {
        rules_path = contest_path(Base::program_folder, paths::rules);
        rules_written = console::write_text(rules_path, *rules);
    }

    // The console takes up what the files hold, whatever was written.
    run_while_busy(p.按钮保存基本设置, console::load_contest_settings);
    if (!settings)
        tell_operator(unsaved_file_message(QStringLiteral("基本设置未能保存，设置")
                                               + file_after_failed_write(settings),
                                           contest_path(Base::current_directory, paths::settings)));
    else if (!rules_written)
        tell_operator(unsaved_file_message(QStringLiteral("比赛规则未能保存，规则")
                                               + file_after_failed_write(rules_written)
                                               + QStringLiteral("其余基本设置已保存。"),
                                           rules_path));
    else
        tell_operator(kSaved);
}

void save_roster()
{
    PanelControls& p = panel();
    save_data_file(p.编辑框选手, p.按钮保存选手, paths::roster,
                   QStringLiteral("选手名单未能保存，选手"),
                   console::refresh_player_list);
}

void save_question_bank()
{
    PanelControls& p = panel();
    save_data_file(p.编辑框题库, p.按钮保存题库, paths::question_bank,
                   QStringLiteral("题库未能保存，题库"), console::refresh_group_list);
}

}  // namespace settings_panel
