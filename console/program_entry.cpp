#include "program_entry.h"

#include "contest_state.h"
#include "main_window.h"

#include <QApplication>

namespace console {

namespace {

// Releases the contest state when the entry routine is left, whichever way.
struct ReleaseAtExit {
    ~ReleaseAtExit() { release_contest_state(); }
};

}  // namespace

int program_entry(int argc, char** argv, WindowPart further_part)
{
    create_contest_lists();
    ReleaseAtExit release;
    QApplication application(argc, argv);
    MainWindow window(further_part);
    window.show();
    return application.exec();
}

}  // namespace console
