#pragma once
// A container that shows a picture, given as the bytes of a JPEG file,
// stretched to its own size. Bytes that hold no picture give a blank box.

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace platform {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    void set_picture(const QByteArray& file_bytes);
    // The bytes last given (empty when none were, or when they were empty).
    const QByteArray& picture_bytes() const { return bytes_; }
    // The decoded picture; null when the box is blank.
    const QImage& picture() const { return image_; }

    void set_border_drawn(bool drawn);

signals:
    void double_clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QByteArray bytes_;
    QImage image_;
    QPixmap scaled_;  // the picture at the box's size, made when first painted
    bool border_ = false;
};

}  // namespace platform
