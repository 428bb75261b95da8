// contest_bench_start: starts the contest console in the current directory
// exactly as the program does, its settings panel included, and reports the
// time to its first painted frame and its peak memory (first_frame.h). Run
// by contest_bench.

#include "first_frame.h"

#include "console/contest_state.h"
#include "console/main_window.h"
#include "settings_panel/settings_panel.h"

int main(int argc, char** argv)
{
    const qint64 started = bench::started_ns_from(argc, argv);
    const int settle = bench::settle_ms_from(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    console::create_contest_lists();
    int result = 0;
    {
        QApplication application(argc, argv);
        bench::FirstFrameProbe probe(started, settle);
        console::MainWindow window(settings_panel::add_settings_panel);
        window.show();
        result = application.exec();
    }
    console::release_contest_state();
    return result;
}
