#include "picture_box.h"

#include "shown_pictures.h"
#include "visibility.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

PictureBox::PictureBox(QWidget* parent)
    : QWidget(parent), picture_(ShownPicture::of(QByteArray())), shown_size_(size())
{
    // The box covers its whole area, so whatever lies beneath it need not be painted.
    setAttribute(Qt::WA_OpaquePaintEvent);
    picture_->add_shown_size(shown_size_);
}

PictureBox::~PictureBox()
{
    picture_->remove_shown_size(shown_size_);
}

void PictureBox::set_picture(const QByteArray& file_bytes)
{
    follow_size();
    // The new picture is taken before the old one is let go, so that bytes
    // given again keep what was decoded of them.
    std::shared_ptr<ShownPicture> next = ShownPicture::of(file_bytes);
    next->add_shown_size(shown_size_);
    picture_->remove_shown_size(shown_size_);
    picture_ = std::move(next);
    update();
}

void PictureBox::make_picture_ahead()
{
    follow_size();
    picture_->make_ahead();
    for (PictureBox* inner : findChildren<PictureBox*>())
        if (visible_flag(inner)) {
            inner->follow_size();
            inner->picture_->make_ahead();
        }
}

void PictureBox::follow_size()
{
    // A box resized while hidden learns of it only when shown; its size is
    // already the new one.
    if (size() == shown_size_)
        return;
    picture_->add_shown_size(size());
    picture_->remove_shown_size(shown_size_);
    shown_size_ = size();
}

const QByteArray& PictureBox::picture_bytes() const { return picture_->bytes(); }

QImage PictureBox::picture() const { return picture_->at_own_size(); }

bool PictureBox::has_picture() const { return picture_->holds_picture(); }

void PictureBox::set_border_drawn(bool drawn)
{
    border_ = drawn;
    update();
}

void PictureBox::resizeEvent(QResizeEvent* event)
{
    follow_size();
    QWidget::resizeEvent(event);
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    follow_size();
    QPainter painter(this);
    const QImage image = picture_->at_size(size());
    if (image.isNull())
        painter.fillRect(rect(), Qt::white);
    else
        painter.drawImage(event->rect().topLeft(), image, event->rect());
    if (border_) {
        painter.setPen(QColor(64, 64, 64));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    emit pressed();
    // Not taken: it goes on to the box's parent, as for any plain widget.
    QWidget::mousePressEvent(event);
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    emit double_clicked();
}

}  // namespace platform
