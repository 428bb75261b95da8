#include "picture_box.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent)
{
    // The box covers its whole area, so whatever lies beneath it need not be painted.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::set_picture(const QByteArray& file_bytes)
{
    bytes_ = file_bytes;
    image_ = QImage();
    scaled_ = QPixmap();
    if (!file_bytes.isEmpty())
        image_.loadFromData(file_bytes);
    update();
}

void PictureBox::set_border_drawn(bool drawn)
{
    border_ = drawn;
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (image_.isNull()) {
        painter.fillRect(rect(), Qt::white);
    } else {
        if (scaled_.size() != size())
            scaled_ = QPixmap::fromImage(
                image_.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        painter.drawPixmap(0, 0, scaled_);
    }
    if (border_) {
        painter.setPen(QColor(64, 64, 64));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    emit double_clicked();
}

}  // namespace platform
