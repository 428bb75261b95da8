#include "main_window.h"

#include "event_bindings.h"
#include "read_ahead.h"
#include "startup.h"
#include "window_layout.h"

#include "platform/shown_pictures.h"

namespace console {

namespace {

Controls* current_controls = nullptr;

}  // namespace

Controls& ui()
{
    Q_ASSERT(current_controls);
    return *current_controls;
}

MainWindow::MainWindow(WindowPart further_part)
{
    // The roster and the question bank are read on workers while the
    // controls are built; the start-up below takes them from there.
    const ReadAhead data_files({contest_path(Base::current_directory, paths::roster),
                                contest_path(Base::current_directory, paths::question_bank)});
    // The cover is what the window opens on: its pictures are made from now
    // on too, and the cover boxes take them when the contest is loaded.
    const platform::PictureAhead cover(read_cover_picture(),
                                       {kMonitorScreenSize, kAudienceScreenSize});
    setObjectName(QStringLiteral("窗口"));
    setWindowTitle(QStringLiteral("榕曦知识竞赛系统"));
    // The client area starts at the desktop's origin and spans both displays,
    // with no title bar or border inside it.
    setWindowFlag(Qt::FramelessWindowHint);
    setFixedSize(2048, 768);
    move(0, 0);

    current_controls = &controls_;
    build_window_controls(this, controls_);
    if (further_part)
        further_part(controls_);
    bind_events(controls_);
    start_console();
}

MainWindow::~MainWindow()
{
    if (current_controls == &controls_)
        current_controls = nullptr;
}

}  // namespace console
