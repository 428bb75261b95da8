// A console that changes every data file without pause, for the crash test.
// Started on a contest folder (its one argument) with the settings panel
// open, it goes round and round: confirms a score for the first player,
// saves the basic settings with a new contest name, saves the roster with a
// new unit for the second player, saves the question bank with a new
// question text. After each click has returned it prints what is now stored
// ("score 110", "settings 3", "roster 3", "bank 3"). A message box other
// than "保存成功！" (a file not stored) ends it with code 3.

#include "child_output.h"
#include "console/contest_state.h"
#include "console/main_window.h"
#include "platform/fake_services.h"
#include "settings_panel/panel_controls.h"
#include "settings_panel/settings_panel.h"

#include <QApplication>
#include <QFile>

namespace {

void check(platform::FakeServices& fakes, const QByteArray& done)
{
    fakes.messages.removeAll(QStringLiteral("保存成功！"));
    if (!fakes.messages.isEmpty()) {
        testing::print_line("message " + fakes.messages.first().toUtf8());
        ::_exit(3);
    }
    testing::print_line(done);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    console::create_contest_lists();
    QApplication application(argc, argv);
    const QString folder = QFile::decodeName(argv[1]);
    int generation = QByteArray(argv[2]).toInt();
    platform::FakeServices fakes(folder, folder);
    console::MainWindow window(settings_panel::add_settings_panel);
    window.show();
    console::Controls& c = window.controls();
    auto& p = settings_panel::panel();
    fakes.messages.clear();  // what start-up said of the folder
    c.按钮5->click();
    c.按钮14->click();
    settings_panel::open_settings_panel();
    testing::print_line("ready " + QByteArray::number(console::state.player_score));
    for (;;) {
        ++generation;
        c.按钮15->click();
        check(fakes, "score " + QByteArray::number(console::state.player_score));

        p.编辑框比赛名称->setText(QStringLiteral("名称%1").arg(generation));
        p.按钮保存基本设置->click();
        check(fakes, "settings " + QByteArray::number(generation));

        p.编辑框选手->setPlainText(QStringLiteral("1#先锋队#第一车间#01.jpg#%1\n2#雄鹰队#二车间%2#02.jpg#95")
                                       .arg(console::state.player_score)
                                       .arg(generation));
        p.按钮保存选手->click();
        check(fakes, "roster " + QByteArray::number(generation));

        p.编辑框题库->setPlainText(QStringLiteral("1#客观题#判断题#必答题#10#30#问%1#对").arg(generation));
        p.按钮保存题库->click();
        check(fakes, "bank " + QByteArray::number(generation));
    }
}
