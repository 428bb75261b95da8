#include "startup.h"

#include "arrange_screens.h"
#include "contest_state.h"
#include "control_locks.h"
#include "controls.h"
#include "display_pair.h"
#include "folder_check.h"
#include "player_list.h"

#include "platform/warm_up.h"

namespace console {

namespace {

// The settings file, read once for the whole loading; each value is taken
// from these bytes as read_setting would take it from the file.
class SettingsFile {
public:
    SettingsFile() : bytes_(read_text(contest_path(Base::current_directory, paths::settings))) {}

    Text operator()(const SettingKey& key) const
    {
        return setting_in(bytes_, key.section, key.key);
    }
    int integer(const SettingKey& key) const { return text_to_integer((*this)(key)); }

private:
    Text bytes_;
};

// A font size from a setting: n on the monitor copy, the right-copy rule on
// the audience copy.
void set_left_font_size(TransparentLabel* label, const SettingsFile& setting,
                        const SettingKey& key)
{
    label->set_font_size(setting.integer(key));
}

void set_right_font_size(TransparentLabel* label, const SettingsFile& setting,
                         const SettingKey& key)
{
    label->set_font_size(right_copy_font_size(setting.integer(key)));
}

// A skin picture into the box of each half, read once for both.
void load_skin_picture(PictureBox* left, PictureBox* right, QStringView picture)
{
    const QByteArray bytes = read_picture(skin_picture_path(state.skin_dir, picture));
    left->set_picture(bytes);
    right->set_picture(bytes);
}

Text read_rules_text()
{
    return read_text(contest_path(Base::program_folder, paths::rules));
}

}  // namespace

void load_contest_settings()
{
    Controls& c = ui();
    using S = ContestSettings;
    const SettingsFile setting;

    c.透明标签比赛名称->set_text(setting(S::contest_name));
    set_left_font_size(c.透明标签比赛名称, setting, S::title_font_size);
    c.右透明标签比赛名称->set_text(setting(S::contest_name));
    set_right_font_size(c.右透明标签比赛名称, setting, S::title_font_size);
    c.透明标签主办单位->set_text(setting(S::organizer));
    set_left_font_size(c.透明标签主办单位, setting, S::subtitle_font_size);
    c.右透明标签主办单位->set_text(setting(S::organizer));
    set_right_font_size(c.右透明标签主办单位, setting, S::subtitle_font_size);

    state.skin_dir = skin_folder(setting(S::skin));
    state.bar_width = setting.integer(S::bar_width);

    c.风险题分值1->set_text(setting(S::risk_points_1));
    c.右风险题分值1->set_text(setting(S::risk_points_1));
    c.风险题分值2->set_text(setting(S::risk_points_2));
    c.右风险题分值2->set_text(setting(S::risk_points_2));
    c.风险题分值3->set_text(setting(S::risk_points_3));
    c.右风险题分值3->set_text(setting(S::risk_points_3));

    load_skin_picture(c.图片框比赛封面, c.右图片框比赛封面, paths::cover_picture);
    load_skin_picture(c.图片框比赛规则, c.右图片框比赛规则, paths::rules_picture);
    load_skin_picture(c.图片框选手一览, c.右图片框选手一览, paths::overview_picture);
    load_skin_picture(c.图片框分数底图, c.右图片框分数底图, paths::score_plate_picture);
    load_skin_picture(c.图片框答题界面, c.右图片框答题界面, paths::answering_picture);
    load_skin_picture(c.图片框问题背景, c.右图片框问题背景, paths::question_background_picture);
    load_skin_picture(c.图片框答案背景, c.右图片框答案背景, paths::answer_background_picture);
    load_skin_picture(c.图片框排名界面, c.右图片框排名界面, paths::ranking_picture);

    const Text rules = read_rules_text();
    c.透明标签比赛规则->set_text(rules);
    set_left_font_size(c.透明标签比赛规则, setting, S::rules_font_size);
    c.右透明标签比赛规则->set_text(rules);
    set_right_font_size(c.右透明标签比赛规则, setting, S::rules_font_size);
    set_left_font_size(c.透明标签问题, setting, S::question_font_size);
    set_left_font_size(c.透明标签答案, setting, S::answer_font_size);
    set_right_font_size(c.右透明标签问题, setting, S::question_font_size);
    set_right_font_size(c.右透明标签答案, setting, S::answer_font_size);

    c.按钮10->set_caption(setting(S::custom_button_1));
    c.按钮7->set_caption(setting(S::custom_button_2));
    state.bar_label_font_size = setting.integer(S::bar_label_font_size);

    state.current_player_index = 1;
    state.question_lines =
        read_text_lines(contest_path(Base::current_directory, paths::question_bank));
    // The roster is read by the refill itself.
    refresh_player_list();
}

QByteArray read_cover_picture()
{
    return read_picture(
        skin_picture_path(skin_folder(read_setting(ContestSettings::skin)), paths::cover_picture));
}

void start_console()
{
    Controls& c = ui();
    // What is wrong with the folder is told before the console opens on it.
    report_contest_folder_problems();
    arrange_screens();
    c.图片框比赛封面->raise();
    c.右图片框比赛封面->raise();
    load_contest_settings();
    c.列表框选手->set_selection(0);
    set_question_controls_locked(1);
    set_player_list_locked(1);
    show_current_player();
    // A while after the first frame, the texts of the screens not shown yet
    // are drawn off screen once, so that a screen's first showing finds
    // their fonts and glyphs made.
    constexpr int kWarmUpDelayMs = 250;
    const QList<TransparentLabel*> labels = c.窗口->findChildren<TransparentLabel*>();
    platform::warm_up_later(QList<QWidget*>(labels.cbegin(), labels.cend()), kWarmUpDelayMs);
}

}  // namespace console
