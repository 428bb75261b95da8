#pragma once
// The countdown of the current question's time limit on both halves: one
// tick of 时钟1 a second, warning sounds and flashes in the last five
// seconds, the stop sound at zero.

namespace console {

// 按钮11: runs the countdown on from the seconds time_left holds.
void start_countdown();

// 按钮12: stops the countdown; time_left and the labels keep their values.
void pause_countdown();

// One tick of 时钟1: one second less, shown on both time labels; from 5 to 1
// the warning sound and a black-then-red flash of the labels; at exactly 0
// the timer stopped and the stop sound played.
void countdown_tick();

}  // namespace console
