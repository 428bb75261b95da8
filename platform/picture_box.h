#pragma once
// A container that shows a picture, given as the bytes of a JPEG file,
// stretched to its own size. Bytes that hold no picture give a blank box.
//
// The picture is decoded at the box's size when the box is first painted,
// or before on a worker thread when a handler asks for it ahead, and shared
// with every other box that was given the same bytes (shown_pictures.h).

#include <QByteArray>
#include <QImage>
#include <QWidget>
#include <memory>

namespace platform {

class ShownPicture;

class PictureBox : public QWidget {
    Q_OBJECT
    // Whether the box holds a picture: bytes that decode to one.
    Q_PROPERTY(bool hasPicture READ has_picture)
    Q_PROPERTY(bool borderDrawn READ border_drawn)
public:
    explicit PictureBox(QWidget* parent = nullptr);
    ~PictureBox() override;

    void set_picture(const QByteArray& file_bytes);
    // The bytes last given (empty when none were, or when they were empty).
    const QByteArray& picture_bytes() const;
    // The decoded picture at its own size; null when the box is blank.
    QImage picture() const;
    bool has_picture() const;

    // Starts making the picture, and those of the boxes shown inside it, on
    // worker threads now: for a handler that is about to bring the box up
    // and has more to do before the window is painted.
    void make_picture_ahead();

    void set_border_drawn(bool drawn);
    bool border_drawn() const { return border_; }

signals:
    // A press of the mouse's button on the box: the first click of what may
    // be a double click, among others.
    void pressed();
    void double_clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // Shows the picture at the box's present size from now on.
    void follow_size();

    std::shared_ptr<ShownPicture> picture_;
    QSize shown_size_;  // the size at which the box has asked for its picture
    bool border_ = false;
};

}  // namespace platform
