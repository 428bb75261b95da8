#include "question_groups.h"

#include "contest_state.h"
#include "controls.h"

#include <QByteArrayView>
#include <QSet>
#include <string_view>
#include <unordered_set>

namespace console {

namespace {

// Each group of the bank once, in the order in which the groups first occur.
QList<Text> groups_of(const TextLines& lines)
{
    std::unordered_set<std::string_view> seen;
    QList<Text> groups;
    for (const Text& line : lines) {
        const QByteArrayView group = field_of_line(line, QuestionRecord::group);
        if (seen.insert(std::string_view(group.data(), group.size())).second)
            groups.append(group.toByteArray());
    }
    return groups;
}

}  // namespace

void refresh_group_list()
{
    ListBox* list = ui().列表框题组;
    const int remembered = list->selection();
    scan_question_bank();
    // The list holds each line's group with the repeats taken out: the groups
    // are gathered first and the list filled once, so no item is ever added
    // only to be deleted again.
    list->clear_items();
    list->add_items(groups_of(state.question_lines));
    // A position past the end of the refilled list selects nothing.
    list->set_selection(remembered);
}

void scan_question_bank()
{
    // Every line in turn sets the current question's values, so after the
    // walk they hold those of the last line: that line alone decides them.
    if (!state.question_lines.isEmpty())
        set_current_question(state.question_lines.last());
}

void set_current_question(const Text& line)
{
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

void remove_duplicate_items(ListBox* list)
{
    QSet<Text> seen;
    for (int position = 0; position < list->item_count();) {
        const Text text = list->item_text(position);
        if (seen.contains(text)) {
            list->delete_item(position);
        } else {
            seen.insert(text);
            ++position;
        }
    }
}

void build_question_pool()
{
    Controls& c = ui();
    state.selected_group = c.列表框题组->item_text(c.列表框题组->selection());
    state.draw_pool = TextLines();
    // Only the lines of the selected group are cut into fields.
    for (const Text& line : state.question_lines)
        if (field_of_line(line, QuestionRecord::group) == QByteArrayView(state.selected_group))
            state.draw_pool.append(join_fields(split_fields(line), QuestionRecord::field_count));
    show_whether_anything_is_left();
}

void show_whether_anything_is_left()
{
    Button* draw = ui().按钮19;
    if (state.draw_pool.isEmpty()) {
        draw->set_caption(QStringLiteral("题已抽完"));
        draw->set_disabled(true);
    } else {
        draw->set_caption(QStringLiteral("随机抽题"));
        draw->set_disabled(false);
    }
}

}  // namespace console
