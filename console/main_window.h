#pragma once
// The main window 窗口: 2048x768, its left half on the operator's display and
// its right half on the audience display.

#include "controls.h"

namespace console {

class MainWindow : public QWidget {
    Q_OBJECT
public:
    // Builds every control as designed, binds the events and runs start-up.
    MainWindow();
    ~MainWindow() override;

    Controls& controls() { return controls_; }

private:
    Controls controls_;
};

}  // namespace console
