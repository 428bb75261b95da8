// contest_bench_start: starts the contest console in the current directory
// through the program's own entry, its settings panel included, and reports
// the time to its first painted frame and its peak memory (first_frame.h).
// Run by contest_bench.

#include "first_frame.h"

#include "console/program_entry.h"
#include "settings_panel/settings_panel.h"

namespace {

qint64 started = 0;
int settle = 0;

// The program's further part, with the probe put in first: the window is
// not shown yet, so its first paint is caught. The window owns the probe.
void probe_and_settings_panel(console::Controls& controls)
{
    (new bench::FirstFrameProbe(started, settle))->setParent(controls.窗口);
    settings_panel::add_settings_panel_after_first_frame(controls);
}

}  // namespace

int main(int argc, char** argv)
{
    started = bench::started_ns_from(argc, argv);
    settle = bench::settle_ms_from(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return console::program_entry(argc, argv, probe_and_settings_panel);
}
