#pragma once
// The main window 窗口: 2048x768, its left half on the operator's display and
// its right half on the audience display.

#include "controls.h"

namespace console {

// Adds a further part to the window (the back-office settings panel): its
// controls, inside the console's, and its events. Runs after the console's
// own controls exist and before start-up.
using WindowPart = void (*)(Controls&);

class MainWindow : public QWidget {
    Q_OBJECT
public:
    // Builds every control as designed, adds the further part (if any),
    // binds the events and runs start-up.
    explicit MainWindow(WindowPart further_part = nullptr);
    ~MainWindow() override;

    Controls& controls() { return controls_; }

private:
    Controls controls_;
};

}  // namespace console
