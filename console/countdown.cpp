#include "countdown.h"

#include "contest_state.h"
#include "controls.h"
#include "platform/colour.h"
#include "platform/services.h"

#include <climits>

namespace console {

namespace {

constexpr int kRunningPeriodMs = 1000;
constexpr int kStopped = 0;
constexpr int kBlack = platform::bgr(0, 0, 0);
constexpr int kRed = platform::bgr(255, 0, 0);
// How long each colour of a warning flash stays on the time labels.
constexpr int kFlashMs = 200;
constexpr int kLastWarning = 1;
constexpr int kFirstWarning = 5;

// Gives both time labels a text colour and puts them on the screen at once,
// so that the colour is seen for the whole pause that follows.
void colour_time_labels(int bgr)
{
    Controls& c = ui();
    c.透明标签当前题目限时->set_text_colour(bgr);
    c.右透明标签当前题目限时->set_text_colour(bgr);
    c.透明标签当前题目限时->repaint();
    c.右透明标签当前题目限时->repaint();
}

void play(QStringView sound)
{
    platform::play_sound(contest_path(Base::current_directory, sound));
}

}  // namespace

void start_countdown() { ui().时钟1->set_period(kRunningPeriodMs); }

void pause_countdown() { ui().时钟1->set_period(kStopped); }

void countdown_tick()
{
    Controls& c = ui();
    // One second less; the lowest value stays where it is rather than wrap.
    if (state.time_left > INT_MIN)
        --state.time_left;
    const Text shown = integer_to_text(state.time_left);
    c.透明标签当前题目限时->set_text(shown);
    c.右透明标签当前题目限时->set_text(shown);

    if (state.time_left >= kLastWarning && state.time_left <= kFirstWarning) {
        play(paths::notice_sound);
        colour_time_labels(kBlack);
        platform::pause_ms(kFlashMs);
        colour_time_labels(kRed);
        platform::pause_ms(kFlashMs);
    }
    if (state.time_left == 0) {
        pause_countdown();
        play(paths::stop_sound);
    }
}

}  // namespace console
