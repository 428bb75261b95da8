#include "scoring.h"

#include "contest_state.h"
#include "controls.h"
#include "operator_messages.h"
#include "player_list.h"
#include "roster_write_back.h"

#include <climits>
#include <optional>

namespace console {

using platform::from_gbk;

namespace {

// The current player's roster line with the given score, as the program
// writes it: number, name, unit and photo from the shown line, then the score.
Text player_line(int score)
{
    return join_fields({state.player_number, state.player_name, state.player_unit,
                        state.player_photo, integer_to_text(score)},
                       PlayerRecord::field_count);
}

// The score a change gives, or nothing when it would leave the 32-bit range.
std::optional<int> changed_score(long long score)
{
    if (score < INT_MIN || score > INT_MAX)
        return std::nullopt;
    return static_cast<int>(score);
}

void show_preview(char sign)
{
    ui().编辑框分数->set_text(integer_to_text(state.player_score) + sign
                              + integer_to_text(state.question_points));
}

// The new score on the four score labels of both halves.
void show_score_on_labels(const Text& score)
{
    Controls& c = ui();
    c.透明标签选手得分1->set_text(score);
    c.透明标签选手得分->set_text(score);
    c.右透明标签选手得分1->set_text(score);
    c.右透明标签选手得分->set_text(score);
}

// The message for a new score that did not reach the roster: the screens
// show it, the file does not hold it.
QString not_saved(const QString& reason, const QString& path, const QString& what_next = QString())
{
    const QString score = from_gbk(integer_to_text(state.player_score));
    const QString lead = QStringLiteral("%1号选手的新分数 %2 没有保存：%3\n屏幕上显示的分数 %2 还不在选手文件中。")
                             .arg(from_gbk(state.player_number), score, reason);
    return unsaved_file_message(lead + what_next, path);
}

// Writes new_player_line in place of old_player_line into the roster under
// the current directory, then refills the player list. The file is written
// only when the player's line is found in it, and is flushed to the disk
// before this returns. Whatever keeps the score from being stored is told to
// the operator; the list then shows what the file holds, the labels keep the
// new score, and the next change looks for the line that is still stored.
void write_back_player_line()
{
    const QString path = contest_path(Base::current_directory, paths::roster);
    const FileContent roster = read_file(path);
    state.player_file_text = roster.bytes;

    QString failure;
    if (roster.state == FileState::missing) {
        failure = not_saved(QStringLiteral("找不到选手文件。"), path);
    } else if (roster.state == FileState::unreadable) {
        failure = not_saved(QStringLiteral("选手文件无法读取，文件未改动。"), path);
    } else {
        ReplacedLines result =
            replace_player_line(state.player_file_text, state.old_player_line, state.new_player_line);
        if (result.replaced == 0) {
            failure = not_saved(QStringLiteral("选手文件中找不到该选手的这一行：\n")
                                    + from_gbk(state.old_player_line)
                                    + QStringLiteral("\n文件未改动。"),
                                path);
        } else {
            state.player_file_text = std::move(result.text);
            const WriteResult written = write_text(path, state.player_file_text);
            if (!written)
                failure = not_saved(QStringLiteral("选手文件无法写入，") + file_after_failed_write(written),
                                    path, QStringLiteral("可以写入后，按“手动改分”即可存入分数框中的分数。"));
        }
    }

    if (!failure.isEmpty()) {
        refresh_player_list();
        tell_operator(failure);
        return;
    }
    state.stored_player_score = state.player_score;
    // The roster now holds exactly the text just written: the list takes its
    // lines from that text instead of reading the file back.
    set_player_lines(split_lines(state.player_file_text));
    fill_player_list();
}

}  // namespace

void prepare_add_points()
{
    show_preview('+');
    state.score_add_mode = 1;
}

void prepare_deduct_points()
{
    show_preview('-');
    state.score_add_mode = 0;
}

void confirm_score()
{
    const long long points = state.question_points;
    const std::optional<int> score =
        changed_score(state.score_add_mode == 1 ? state.player_score + points
                                                : state.player_score - points);
    if (!score) {
        tell_operator(QStringLiteral("新分数超出了可以记录的范围，分数没有改动。"));
        return;
    }
    state.old_player_line = player_line(state.stored_player_score);
    state.player_score = *score;
    const Text shown = integer_to_text(state.player_score);
    ui().编辑框分数->set_text(shown);
    show_score_on_labels(shown);
    state.new_player_line = player_line(state.player_score);
    write_back_player_line();
}

void apply_manual_score()
{
    const std::optional<Text> typed = ui().编辑框分数->text_bytes();
    const std::optional<int> score = typed ? whole_number(*typed) : std::nullopt;
    if (!score) {
        tell_operator(QStringLiteral("分数框中须是一个整数（可带正负号），分数没有改动。"));
        return;
    }
    state.old_player_line = player_line(state.stored_player_score);
    state.player_score = *score;
    show_score_on_labels(integer_to_text(state.player_score));
    state.new_player_line = player_line(state.player_score);
    write_back_player_line();
}

}  // namespace console
