#pragma once
// The draw button and the answer button of the question panel: a question
// of the picked group drawn at random and shown on both halves, and its
// answer shown or hidden.

namespace console {

// 按钮19: shows the question labels and hides the answer on both halves,
// then draws one entry of draw_pool at random, makes it the current
// question, shows it with the countdown stopped, and takes it out of the
// pool and its line out of the bank in play. With no group picked it tells
// the operator and flashes 列表框题组 instead.
void draw_random_question();

// 按钮18: lays the answer labels out by the current question's kind and
// flips the visibility of each answer background.
void toggle_answer();

}  // namespace console
