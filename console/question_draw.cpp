#include "question_draw.h"

#include "question_groups.h"

#include "contest_state.h"
#include "controls.h"
#include "countdown.h"
#include "operator_messages.h"
#include "platform/colour.h"
#include "platform/services.h"
#include "platform/visibility.h"

#include <algorithm>

namespace console {

namespace {

constexpr int kRed = platform::bgr(255, 0, 0);
constexpr int kWhite = platform::bgr(255, 255, 255);
// How long each colour of the no-group flash stays on the group list.
constexpr int kFlashMs = 400;

// The draw shows the question and its information on both halves and hides
// the answer, on every press.
void show_question_labels()
{
    Controls& c = ui();
    const auto show_half = [](TransparentLabel* question, PictureBox* answer_background,
                              TransparentLabel* points, TransparentLabel* time_limit,
                              TransparentLabel* group, TransparentLabel* type) {
        question->show();
        answer_background->hide();
        points->show();
        time_limit->show();
        group->show();
        type->show();
    };
    show_half(c.透明标签问题, c.图片框答案背景, c.透明标签当前题目分值, c.透明标签当前题目限时,
              c.透明标签当前题目题组, c.透明标签当前题目题型);
    show_half(c.右透明标签问题, c.右图片框答案背景, c.右透明标签当前题目分值,
              c.右透明标签当前题目限时, c.右透明标签当前题目题组, c.右透明标签当前题目题型);
}

// Gives the group list a background colour and puts it on the screen at
// once, so that the colour is seen for the whole pause that follows.
void colour_group_list(int bgr)
{
    ListBox* list = ui().列表框题组;
    list->set_background_colour(bgr);
    list->repaint();
}

// No group picked: the operator is told, and the group list flashes
// red, white, red, white.
void ask_for_a_group()
{
    tell_operator(QStringLiteral("请先选择分组再抽题！"));
    colour_group_list(kRed);
    platform::pause_ms(kFlashMs);
    colour_group_list(kWhite);
    platform::pause_ms(kFlashMs);
    colour_group_list(kRed);
    platform::pause_ms(kFlashMs);
    colour_group_list(kWhite);
}

void show_current_question()
{
    Controls& c = ui();
    const auto both = [](TransparentLabel* left, TransparentLabel* right, const Text& text) {
        left->set_text(text);
        right->set_text(text);
    };
    both(c.透明标签问题, c.右透明标签问题, state.question_text);
    both(c.透明标签答案, c.右透明标签答案, state.answer_text);
    both(c.透明标签当前题目题型, c.右透明标签当前题目题型, state.question_type);
    both(c.透明标签当前题目题组, c.右透明标签当前题目题组, state.question_group);
    both(c.透明标签当前题目限时, c.右透明标签当前题目限时, integer_to_text(state.time_left));
    both(c.透明标签当前题目分值, c.右透明标签当前题目分值, integer_to_text(state.question_points));
}

// Whether a bank line is the line a pool entry was made of: the entry is the
// line's first eight fields joined by "#".
bool entry_came_from(const Text& entry, const Text& line)
{
    // A line of fewer than eight fields was padded with empty ones.
    return begins_with_fields(line, entry)
           || (line.count('#') < QuestionRecord::field_count - 1
               && join_fields(split_fields(line), QuestionRecord::field_count) == entry);
}

// Takes the line a drawn entry was made of out of the bank in play (the
// first such line; equal lines are the same question). The file is not
// touched: the question comes back at the next loading.
void remove_from_bank(const Text& entry)
{
    TextLines& bank = state.question_lines;
    for (qsizetype i = 0; i < bank.size(); ++i) {
        if (entry_came_from(entry, bank.at(i))) {
            bank.removeAt(i);
            return;
        }
    }
}

}  // namespace

void draw_random_question()
{
    show_question_labels();

    platform::reseed_random();
    const int count = static_cast<int>(state.draw_pool.size());
    const int r = platform::random_in_range(1, count);

    if (state.selected_group.isEmpty()) {
        ask_for_a_group();
        return;
    }

    if (!state.draw_pool.isEmpty()) {
        const int position = std::clamp(r, 1, count) - 1;
        const Text entry = state.draw_pool.at(position);
        set_current_question(entry);
        pause_countdown();
        show_current_question();
        state.draw_pool.removeAt(position);
        remove_from_bank(entry);
    }

    show_whether_anything_is_left();
}

void toggle_answer()
{
    Controls& c = ui();
    const bool objective = state.question_kind == platform::gbk(kObjectiveKind);
    for (TransparentLabel* answer : {c.透明标签答案, c.右透明标签答案}) {
        if (objective) {
            answer->set_horizontal_alignment(TransparentLabel::HCentre);
            answer->set_vertical_alignment(TransparentLabel::Top);
            answer->set_word_wrap(true);
        } else {
            answer->set_horizontal_alignment(TransparentLabel::Left);
            answer->set_vertical_alignment(TransparentLabel::VCentre);
        }
    }
    c.图片框答案背景->setVisible(!platform::visible_flag(c.图片框答案背景));
    c.右图片框答案背景->setVisible(!platform::visible_flag(c.右图片框答案背景));
}

}  // namespace console
