#include "cover_lock.h"

#include "contest_state.h"
#include "control_locks.h"
#include "controls.h"
#include "display_pair.h"
#include "platform/visibility.h"

namespace console {

namespace {

// An audience-half font size from a font-size setting as the file holds it now.
int audience_font_size(const SettingKey& key)
{
    return right_copy_font_size(text_to_integer(read_setting(key)));
}

}  // namespace

void toggle_cover_lock()
{
    Controls& c = ui();
    using S = ContestSettings;

    c.外形框锁定右屏->setVisible(!platform::visible_flag(c.外形框锁定右屏));
    c.外形框锁定右屏->move(1024, 0);  // exactly over 右屏框
    c.右图片框比赛封面1->move(0, 0);
    c.右图片框比赛封面1->set_picture(
        read_picture(skin_picture_path(state.skin_dir, paths::cover_picture)));
    c.右透明标签比赛名称1->set_text(read_setting(S::contest_name));
    c.右透明标签比赛名称1->set_font_size(audience_font_size(S::title_font_size));
    c.右透明标签主办单位1->set_text(read_setting(S::organizer));
    c.右透明标签主办单位1->set_font_size(audience_font_size(S::subtitle_font_size));
    set_question_controls_locked(1);
    set_player_list_locked(1);
}

}  // namespace console
