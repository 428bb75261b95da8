/*
 * Locks or unlocks the question controls and the player list as groups; a flag of exactly 1
 * disables them, and any other value enables them.
 */
#include "control_locks.h"

#include "controls.h"

namespace console {

void set_question_controls_locked(int flag)
{
    Controls& c = ui();
    const bool disabled = flag == 1;
    QWidget* const question_controls[] = {c.按钮11, c.按钮12, c.按钮18, c.按钮19, c.列表框题组};
    for (QWidget* control : question_controls)
        control->setDisabled(disabled);
}

void set_player_list_locked(int flag)
{
    ui().列表框选手->setDisabled(flag == 1);
}

}  // namespace console
