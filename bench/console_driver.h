#pragma once
// Drives the console window as the operator does: mouse clicks on buttons
// and list items found by their names, then the event loop until the
// window has repainted what changed.

#include <QString>
#include <QWidget>

namespace platform {
class FakeServices;
class ListBox;
}

namespace bench {

// A step of the benchmark could not be taken (a control is missing or
// disabled, or an action did not show what it should).
struct BenchFailure {
    QString message;
};

class ConsoleDriver {
public:
    explicit ConsoleDriver(QWidget* window);
    ~ConsoleDriver();
    ConsoleDriver(const ConsoleDriver&) = delete;
    ConsoleDriver& operator=(const ConsoleDriver&) = delete;

    QWidget* window() const { return window_; }

    // The control of the window with this object name.
    QWidget* control(const QString& name) const;
    platform::ListBox* list(const QString& name) const;

    // A left click in the middle of an enabled button.
    void click(const QString& button);
    // Scrolls a list so that the item at a position can be clicked.
    void show_item(const QString& list_name, int position);
    // A left click on the item at a position of an enabled list.
    void pick(const QString& list_name, int position);
    // The first click of a left double click in the middle of a visible
    // control: a press and a release.
    void first_click(const QString& name);
    // A left double click in the middle of a visible control: what the
    // control gets of the second click.
    void double_click(const QString& name);
    // One tick of a timer, as if its period had passed.
    void tick(const QString& timer);

    // The name of the screen on top of the audience half.
    QString audience_screen() const;

    // Runs the event loop until every pending event has been handled,
    // the repaint of what changed included.
    void settle();
    // Runs the event loop for a while with nothing to do, as between two
    // clicks of the operator, so that work the console puts off until it
    // waits for the operator gets done.
    void idle(int milliseconds);
    // How many paint events the window's controls have received so far.
    int paints() const { return paints_; }

    // A scratch value an action keeps between its steps (e.g. the item it picks).
    int target = -1;
    // The recording services the console runs with: nothing plays, waits or
    // pops up, so a message box returns at once and a pause takes no time.
    platform::FakeServices* fakes = nullptr;

private:
    class PaintCounter;
    // The control found by its name, when shown.
    QWidget* visible_control(const QString& name) const;
    QWidget* window_;
    PaintCounter* counter_;
    int paints_ = 0;
};

}  // namespace bench
