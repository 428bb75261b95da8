#include "settings_panel.h"

#include "data_saving.h"
#include "outside_editor.h"
#include "panel_layout.h"

#include "console/contest_files.h"
#include "console/contest_state.h"
#include "platform/after_first_frame.h"
#include "platform/warm_up.h"

#include <utility>

namespace settings_panel {

namespace {

PanelControls current_panel;

// How long after the panel is made its controls are drawn off screen: the
// window's first frame is out by then, and the operator has not yet acted.
constexpr int kWarmUpDelayMs = 250;

// The first lines of a text, as a box shows them first.
QString beginning(const console::TextLines& lines)
{
    return platform::from_gbk(lines.mid(0, platform::TextArea::kFirstLines).join('\n'));
}

// The values of the panel's one-line boxes, in the order of setting_boxes,
// from one reading of the settings file.
QList<console::Text> setting_values(const PanelControls& p)
{
    using console::Base;
    const console::Text settings =
        console::read_text(console::contest_path(Base::current_directory, console::paths::settings));
    QList<console::Text> values;
    for (const SettingBox& row : setting_boxes(p))
        values << console::setting_in(settings, row.setting.section, row.setting.key);
    return values;
}

void on_click(Button* button, void (*operation)())
{
    QObject::connect(button, &QPushButton::clicked, button, [operation] { operation(); });
}

// The console whose panel is still to be built, while it waits for the
// window's first frame.
console::Controls* waiting_console = nullptr;

// The panel's controls on 图片框后台设置, their events and their warm-ups.
void build_panel(console::Controls& c)
{
    current_panel = PanelControls{};
    build_panel_controls(c.图片框后台设置, current_panel);
    PanelControls& p = current_panel;
    on_click(p.按钮21, close_settings_panel);
    on_click(p.按钮保存基本设置, save_basic_settings);
    on_click(p.按钮保存选手, save_roster);
    on_click(p.按钮保存题库, save_question_bank);
    on_click(p.按钮打开选手文档, open_roster_in_editor);
    on_click(p.按钮打开题库文档, open_question_bank_in_editor);

    // A while after the window's first frame, the panel's controls are drawn
    // once off screen, so that its first opening need not make the fonts and
    // glyphs of its captions.
    platform::warm_up_later({p.分组框1, p.分组框2, p.分组框3}, kWarmUpDelayMs);
    // So are the lines its boxes will most likely show first: the settings'
    // values (the one-line boxes share one font: all of them together, as
    // the settings file holds them then), and the beginnings of the texts
    // the console read at its start.
    platform::warm_up_glyphs_later(p.编辑框比赛名称, [p] {
        return platform::from_gbk(setting_values(p).join('\n'));
    }, kWarmUpDelayMs);
    platform::warm_up_glyphs_later(p.编辑框比赛规则, [rules = c.透明标签比赛规则] {
        return rules->shown_text();
    }, kWarmUpDelayMs);
    platform::warm_up_glyphs_later(p.编辑框选手, [] {
        return beginning(console::state.player_lines);
    }, kWarmUpDelayMs);
    platform::warm_up_glyphs_later(p.编辑框题库, [] {
        return beginning(console::state.question_lines);
    }, kWarmUpDelayMs);
}

void build_waiting_panel()
{
    if (console::Controls* c = std::exchange(waiting_console, nullptr))
        build_panel(*c);
}

// What opens the panel, bound from the start, and the forgetting of the
// panel with the window that holds it.
void bind_panel_opening(console::Controls& c)
{
    current_panel = PanelControls{};
    waiting_console = nullptr;
    QObject::connect(c.图片框后台设置, &QObject::destroyed, [](QObject* gone) {
        if (current_panel.图片框后台设置 == gone)
            current_panel = PanelControls{};
        if (waiting_console && waiting_console->图片框后台设置 == gone)
            waiting_console = nullptr;
    });

    QObject::connect(c.图片框比赛封面, &PictureBox::double_clicked, c.图片框比赛封面,
                     [] { open_settings_panel(); });
    // The first click of the double click: the panel's picture is made on a
    // worker while the operator clicks again, and is kept from then on.
    QObject::connect(c.图片框比赛封面, &PictureBox::pressed, c.图片框后台设置,
                     [box = c.图片框后台设置] { box->make_picture_ahead(); });
}

}  // namespace

PanelControls& panel()
{
    build_waiting_panel();
    Q_ASSERT(current_panel.图片框后台设置);
    return current_panel;
}

void add_settings_panel(console::Controls& c)
{
    bind_panel_opening(c);
    build_panel(c);
}

void add_settings_panel_after_first_frame(console::Controls& c)
{
    bind_panel_opening(c);
    waiting_console = &c;
    platform::after_first_frame(c.窗口, c.图片框后台设置, [] { build_waiting_panel(); });
}

void open_settings_panel()
{
    using console::Base;
    using console::contest_path;
    using console::read_text;
    namespace paths = console::paths;
    PanelControls& p = panel();

    p.按钮保存基本设置->set_caption(kSaveCaption);
    p.图片框后台设置->setVisible(true);
    p.图片框后台设置->raise();
    p.编辑框比赛名称->setFocus();

    // The settings file is read once; each box takes its value from it.
    const QList<SettingBox> rows = setting_boxes(p);
    const QList<console::Text> values = setting_values(p);
    for (qsizetype i = 0; i < rows.size(); ++i)
        rows.at(i).box->set_text(values.at(i));

    p.编辑框比赛规则->set_text(read_text(contest_path(Base::current_directory, paths::rules)));
    p.编辑框选手->set_text(read_text(contest_path(Base::current_directory, paths::roster)));
    p.编辑框题库->set_text(read_text(contest_path(Base::current_directory, paths::question_bank)));
}

void close_settings_panel()
{
    panel().图片框后台设置->setVisible(false);
}

}  // namespace settings_panel
