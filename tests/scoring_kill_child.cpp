// A console that confirms scores without pause, for the crash test: started
// on a contest folder (its one argument), it opens the answering screen,
// previews an addition, prints "ready <score>", and then presses "确认分数"
// again and again, printing each confirmed score once its click has
// returned. A message box (a score not stored) ends it with code 3.

#include "child_output.h"
#include "console/contest_state.h"
#include "console/main_window.h"
#include "platform/fake_services.h"

#include <QApplication>
#include <QFile>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    console::create_contest_lists();
    QApplication application(argc, argv);
    const QString folder = QFile::decodeName(argv[1]);
    platform::FakeServices fakes(folder, folder);
    console::MainWindow window;
    window.show();
    console::Controls& c = window.controls();
    fakes.messages.clear();  // what start-up said of the folder
    c.按钮5->click();
    c.按钮14->click();
    testing::print_line("ready " + QByteArray::number(console::state.player_score));
    for (;;) {
        c.按钮15->click();
        if (!fakes.messages.isEmpty()) {
            testing::print_line("message " + fakes.messages.first().toUtf8());
            return 3;
        }
        testing::print_line(QByteArray::number(console::state.player_score));
    }
}
