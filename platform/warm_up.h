#pragma once
// Getting hidden controls ready to show. The first time Qt draws a text in
// a font and size it has not drawn before, it loads the font and makes a
// picture of every glyph, which can cost a frame's time on its own. A
// warm-up draws controls once off screen, while the program waits for the
// operator, so that their first real showing finds all that made.

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

namespace platform {

// From `delay_ms` on, draws each of the controls, with what lies on it,
// into a scratch picture of its size, one control at each turn of the event
// loop. Nothing of what the controls show, hold or do changes, whether they
// are hidden or not; controls gone by then are passed over.
void warm_up_later(const QList<QWidget*>& controls, int delay_ms);

// From `delay_ms` on, draws the text `sample` gives at that time (its first
// 4,000 characters) in the control's font into a scratch picture, each of
// its lines from the left edge: for a box that will show a text not in it
// yet, each line of it, or each value of several boxes, as one line.
void warm_up_glyphs_later(QWidget* control, std::function<QString()> sample, int delay_ms);

}  // namespace platform
