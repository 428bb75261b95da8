/*
 * Keeps the scoring panel's player list and the on-screen player details in step with the roster
 * file. Reading the roster refills state.player_lines and draws the ranking chart ahead.
 * refresh_player_list and show_current_player read it first, while fill_player_list uses the lines
 * already held. select_player turns the picked list position into the 1-based
 * current_player_index, and show_current_player resolves that index against the roster and writes
 * the player to both halves.
 */
#include "player_list.h"

#include "contest_state.h"
#include "controls.h"
#include "ranking_chart.h"

namespace console {

using platform::gbk;

namespace {

// Reads the roster into player_lines and player_count, together; the
// ranking chart of what was read is drawn ahead.
void read_roster()
{
    set_player_lines(read_text_lines(contest_path(Base::current_directory, paths::roster)));
    draw_ranking_chart_ahead();
}

Text list_item_text(const Text& line)
{
    // These are static, so each GBK conversion runs once; for example, number 3, name 张三 and score
    // 85 give "3号 张三 85分".
    static const Text number_suffix = gbk(u"号 ");
    static const Text score_suffix = gbk(u"分");
    const QByteArrayView number = field_of_line(line, PlayerRecord::number);
    const QByteArrayView name = field_of_line(line, PlayerRecord::name);
    const QByteArrayView score = field_of_line(line, PlayerRecord::score);
    Text item;
    item.reserve(number.size() + number_suffix.size() + name.size() + 1 + score.size()
                 + score_suffix.size());
    item.append(number).append(number_suffix).append(name).append(' ').append(score).append(
        score_suffix);
    return item;
}

QByteArray read_photo()
{
    return read_picture(photo_path(state.player_photo));
}

}  // namespace

void refresh_player_list()
{
    read_roster();
    fill_player_list();
}

void fill_player_list()
{
    ListBox* list = ui().列表框选手;
    const int remembered = list->selection();
    list->clear_items();
    QList<Text> items;
    items.reserve(state.player_lines.size());
    for (const Text& line : state.player_lines)
        items.append(list_item_text(line));
    list->add_items(items);
    // A position past the end of the refilled list selects nothing.
    list->set_selection(remembered);
    draw_ranking_chart_ahead();
}

void show_current_player()
{
    read_roster();
    const int index = state.current_player_index;
    // Positions are 1-based. An index of 0 or one past player_count yields an empty line, so every
    // field is empty and the score shown is 0.
    const Text line =
        index >= 1 && index <= state.player_count ? state.player_lines.at(index - 1) : Text();
    state.player_fields = split_fields(line);
    state.player_number = field(state.player_fields, PlayerRecord::number);
    state.player_name = field(state.player_fields, PlayerRecord::name);
    state.player_unit = field(state.player_fields, PlayerRecord::unit);
    state.player_photo = field(state.player_fields, PlayerRecord::photo);
    state.player_score = text_to_integer(field(state.player_fields, PlayerRecord::score));
    state.stored_player_score = state.player_score;

    Controls& c = ui();
    const Text score = integer_to_text(state.player_score);
    const Text number_caption = state.player_number + gbk(u"号选手");
    c.编辑框分数->set_text(score);
    c.透明标签选手得分->set_text(score);
    c.右透明标签选手得分->set_text(score);
    // The photo file is read once for each half.
    c.图片框选手照片->set_picture(read_photo());
    c.右图片框选手照片->set_picture(read_photo());
    c.透明标签选手序号->set_text(state.player_number);
    c.右透明标签选手序号->set_text(state.player_number);
    c.透明标签选手序号1->set_text(number_caption);
    c.右透明标签选手序号1->set_text(number_caption);
    c.透明标签选手姓名->set_text(state.player_name);
    c.右透明标签选手姓名->set_text(state.player_name);
    c.透明标签选手姓名1->set_text(state.player_name);
    c.右透明标签选手姓名1->set_text(state.player_name);
    c.透明标签选手单位->set_text(state.player_unit);
    c.右透明标签选手单位->set_text(state.player_unit);
    c.透明标签选手得分1->set_text(score);
    c.右透明标签选手得分1->set_text(score);
}

void select_player()
{
    Controls& c = ui();
    // The previous player's question and answer are hidden before the new player is shown.
    c.透明标签问题->hide();
    c.图片框答案背景->hide();
    c.右透明标签问题->hide();
    c.右图片框答案背景->hide();
    // The list selection is 0-based while current_player_index is 1-based, so the first item
    // becomes player 1.
    state.current_player_index = c.列表框选手->selection() + 1;
    show_current_player();
}

}  // namespace console
