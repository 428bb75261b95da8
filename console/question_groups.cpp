#include "question_groups.h"

#include "contest_state.h"
#include "controls.h"

#include <QSet>

namespace console {

void refresh_group_list()
{
    ListBox* list = ui().列表框题组;
    const int remembered = list->selection();
    scan_question_bank();
    list->clear_items();
    for (const Text& line : state.question_lines)
        list->add_item(field(split_fields(line), QuestionRecord::group));
    list->set_selection(0);
    remove_duplicate_items(list);
    // A position past the end of the refilled list selects nothing.
    list->set_selection(remembered);
}

void scan_question_bank()
{
    for (const Text& line : state.question_lines) {
        state.question_fields = split_fields(line);
        const Fields& f = state.question_fields;
        state.question_number = field(f, QuestionRecord::id);
        state.question_kind = field(f, QuestionRecord::kind);
        state.question_type = field(f, QuestionRecord::type);
        state.question_group = field(f, QuestionRecord::group);
        state.question_points = text_to_integer(field(f, QuestionRecord::points));
        state.time_left = text_to_integer(field(f, QuestionRecord::time_limit));
        state.question_text = field(f, QuestionRecord::question);
        state.answer_text = field(f, QuestionRecord::answer);
    }
}

void remove_duplicate_items(ListBox* list)
{
    QSet<Text> seen;
    const int count = list->item_count();
    int removed = 0;
    for (int i = 1; i <= count; ++i) {
        const int position = i - 1 - removed;
        const Text text = list->item_text(position);
        if (seen.contains(text)) {
            list->delete_item(position);
            ++removed;
        } else {
            seen.insert(text);
        }
    }
}

void build_question_pool()
{
    Controls& c = ui();
    state.selected_group = c.列表框题组->item_text(c.列表框题组->selection());
    state.draw_pool = TextLines();
    for (const Text& line : state.question_lines) {
        state.pool_scan_fields = split_fields(line);
        if (field(state.pool_scan_fields, QuestionRecord::group) == state.selected_group)
            state.draw_pool.append(join_fields(state.pool_scan_fields, QuestionRecord::field_count));
    }
    if (state.draw_pool.isEmpty()) {
        c.按钮19->set_caption(QStringLiteral("题已抽完"));
        c.按钮19->set_disabled(true);
    } else {
        c.按钮19->set_caption(QStringLiteral("随机抽题"));
        c.按钮19->set_disabled(false);
    }
}

}  // namespace console
