#pragma once
// A console started on a contest folder, with its settings panel at hand.

#include "contest_fixture.h"

#include "settings_panel/panel_controls.h"
#include "settings_panel/settings_panel.h"

#include <QTest>
#include <memory>

namespace testing {

struct PanelConsole {
    // A copy of the demo contest, changed by `prepare` before the console starts.
    template <class Prepare>
    explicit PanelConsole(Prepare prepare, console::WindowPart further_part = nullptr)
    {
        prepare(folder);
        console = std::make_unique<Console>(folder, further_part);
    }
    PanelConsole() : PanelConsole([](ContestFolder&) {}) {}
    // The panel added as the program adds it: built after the window's first frame.
    struct AsTheProgram {};
    explicit PanelConsole(AsTheProgram)
        : PanelConsole([](ContestFolder&) {}, settings_panel::add_settings_panel_after_first_frame)
    {
    }

    console::Controls& c() { return console->c(); }
    settings_panel::PanelControls& p() { return settings_panel::panel(); }
    QWidget* window() { return &console->window(); }
    platform::FakeServices& fakes() { return folder.fakes(); }

    // A click, or a double click, of the operator at a point of the window,
    // delivered to whatever control lies there.
    void click_at(QPoint at) { mouse_at(QTest::MouseClick, at); }
    void double_click_at(QPoint at) { mouse_at(QTest::MouseDClick, at); }
    void mouse_at(QTest::MouseAction action, QPoint at)
    {
        QWidget* target = window()->childAt(at);
        QVERIFY(target);
        QTest::mouseEvent(action, target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(window(), at));
    }
    // Opens the panel as the operator does: a double click on the monitor's cover.
    void open_panel()
    {
        double_click_at({400, 300});
        QVERIFY(settings_panel::panel().图片框后台设置->isVisible());
    }

    ContestFolder folder;
    std::unique_ptr<Console> console;
};

}  // namespace testing
