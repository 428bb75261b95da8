#pragma once
// A push button whose caption may come from a contest file (GBK bytes) or
// from the program itself.

#include "gbk.h"

#include <QPushButton>

namespace platform {

class Button : public QPushButton {
    Q_OBJECT
public:
    explicit Button(QWidget* parent = nullptr);

    void set_caption(const Text& caption) { setText(from_gbk(caption)); }
    void set_caption(const QString& caption) { setText(caption); }
    void set_disabled(bool disabled) { setEnabled(!disabled); }
};

}  // namespace platform
