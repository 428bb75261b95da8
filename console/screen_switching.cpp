/*
 * Switches both screen halves between the contest screens. Each function raises its picture boxes
 * on the left and right halves, and most also set the question-control and player-list locks. The
 * overview shows the current player and copies the contest name into its title label. The score
 * tour builds on the overview, and the answer screen and point-selection overlay mark an empty
 * question bank on the draw button.
 */
#include "screen_switching.h"

#include "contest_state.h"
#include "control_locks.h"
#include "controls.h"
#include "player_list.h"
#include "question_groups.h"
#include "platform/visibility.h"

namespace console {

namespace {

void lock_controls(int question_controls, int player_list)
{
    set_question_controls_locked(question_controls);
    set_player_list_locked(player_list);
}

// With no question left in the bank in play the draw button says so and
// cannot be pressed.
void mark_bank_used_up_if_empty()
{
    if (!state.question_lines.isEmpty())
        return;
    // Nothing in this file enables the button again.
    Button* draw = ui().按钮19;
    draw->set_caption(QStringLiteral("题已抽完"));
    draw->set_disabled(true);
}

void show_custom_screen(PictureBox* left, PictureBox* right, QStringView picture)
{
    left->raise();
    right->raise();
    // The picture is read from the contest folder once for each half, on every press.
    left->set_picture(read_picture(contest_path(Base::current_directory, picture)));
    right->set_picture(read_picture(contest_path(Base::current_directory, picture)));
}

}  // namespace

void show_cover_screen()
{
    Controls& c = ui();
    c.图片框比赛封面->raise();
    c.右图片框比赛封面->raise();
    lock_controls(1, 1);
}

void show_rules_screen()
{
    Controls& c = ui();
    c.图片框比赛规则->raise();
    c.右图片框比赛规则->raise();
    lock_controls(1, 1);
}

void show_player_overview_screen()
{
    Controls& c = ui();
    c.右图片框选手一览->raise();
    c.图片框选手一览->raise();
    show_current_player();
    lock_controls(1, 0);
    c.图片框分数底图->hide();
    c.右图片框分数底图->hide();
    c.透明标签题头标题->set_text(c.透明标签比赛名称->text());
    c.右透明标签题头标题->set_text(c.透明标签比赛名称->text());
}

void show_score_tour_screen()
{
    // This call must come first because the overview hides the score plate, and the next lines
    // show it again.
    show_player_overview_screen();
    Controls& c = ui();
    c.图片框分数底图->show();
    c.右图片框分数底图->show();
}

void show_answer_screen()
{
    Controls& c = ui();
    // The screen's pictures are made on workers while the group list is refilled.
    c.图片框答题界面->make_picture_ahead();
    c.右图片框答题界面->make_picture_ahead();
    c.图片框选择分值->hide();
    c.右图片框选择分值->hide();
    refresh_group_list();
    c.透明标签题头标题1->set_text(c.透明标签比赛名称->text());
    c.右透明标签题头标题1->set_text(c.透明标签比赛名称->text());
    lock_controls(0, 0);
    mark_bank_used_up_if_empty();
    c.图片框答题界面->raise();
    c.右图片框答题界面->raise();
    // On every showing, these start hidden on both halves: the answer background, the question
    // text, and the current question's points, time limit, group and type.
    QWidget* const hidden[] = {c.图片框答案背景, c.右图片框答案背景, c.透明标签问题, c.右透明标签问题,
                               c.透明标签当前题目分值, c.透明标签当前题目限时, c.透明标签当前题目题组,
                               c.透明标签当前题目题型, c.右透明标签当前题目分值,
                               c.右透明标签当前题目限时, c.右透明标签当前题目题组,
                               c.右透明标签当前题目题型};
    for (QWidget* w : hidden)
        w->hide();
}

void toggle_point_selection()
{
    Controls& c = ui();
    lock_controls(0, 0);
    // Each half flips its own visibility, so if the halves differ they stay different after a
    // press.
    c.图片框选择分值->setVisible(!platform::visible_flag(c.图片框选择分值));
    c.右图片框选择分值->setVisible(!platform::visible_flag(c.右图片框选择分值));
    c.图片框选择分值->raise();
    c.右图片框选择分值->raise();
    mark_bank_used_up_if_empty();
}

void show_custom_screen_1()
{
    Controls& c = ui();
    show_custom_screen(c.图片框自定义界面1, c.右图片框自定义界面1, paths::custom_picture_1);
}

void show_custom_screen_2()
{
    Controls& c = ui();
    show_custom_screen(c.图片框自定义界面2, c.右图片框自定义界面2, paths::custom_picture_2);
}

}  // namespace console
