#pragma once
// Scoring on the operator's panel: the add and deduct previews in the score
// box, the confirmed change and the manual score, each written into the
// current player's line of the roster before the click returns.

namespace console {

// "加分": the score box shows "<score>+<points>"; the next confirm adds.
void prepare_add_points();
// "扣分": the score box shows "<score>-<points>"; the next confirm deducts.
void prepare_deduct_points();
// "确认分数": adds or deducts the current question's points, shows the new
// score in the score box and on the four score labels, and writes it into
// the player's roster line.
void confirm_score();
// "手动改分": sets the score to the whole number typed into the score box,
// shows it on the four score labels and writes it into the roster line. Any
// other text changes nothing and tells the operator.
void apply_manual_score();

}  // namespace console
