#pragma once
// A plain container; it may draw a thin frame around its area.

#include <QWidget>

namespace platform {

class FrameBox : public QWidget {
    Q_OBJECT
public:
    explicit FrameBox(QWidget* parent = nullptr);

    void set_frame_drawn(bool drawn);
    void set_fill_colour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool frame_drawn_ = false;
    QColor fill_;
};

}  // namespace platform
