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
    if (isVisible())
        make_ahead_soon();
    update();
}

bool PictureBox::in_view() const
{
    // Seen when the window is: shown up to the window, and neither the box
    // nor any of its ancestors lies under an opaque sibling that covers it.
    for (const QWidget* w = this; !w->isWindow(); w = w->parentWidget()) {
        if (!visible_flag(w))
            return false;
        const QObjectList& siblings = w->parentWidget()->children();
        for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(w)) + 1; i < siblings.size(); ++i) {
            const auto* above = qobject_cast<const QWidget*>(siblings.at(i));
            if (above && !above->isWindow() && visible_flag(above)
                && (above->testAttribute(Qt::WA_OpaquePaintEvent) || above->autoFillBackground())
                && above->geometry().contains(w->geometry()))
                return false;
        }
    }
    return true;
}

void PictureBox::make_ahead_if_in_view()
{
    follow_size();
    if (in_view())
        picture_->make_ahead();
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

void PictureBox::make_ahead_soon()
{
    // Once the handler at work has finished with the window, before it is
    // painted: the pictures it leaves in view, this one's and those of the
    // boxes inside it, are made on workers side by side.
    if (ahead_scheduled_)
        return;
    ahead_scheduled_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            ahead_scheduled_ = false;
            make_ahead_if_in_view();
            for (PictureBox* inner : findChildren<PictureBox*>())
                inner->make_ahead_if_in_view();
        },
        Qt::QueuedConnection);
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

bool PictureBox::event(QEvent* event)
{
    // About to come into view: the picture is made on a worker thread while
    // the rest of the window gets ready.
    if (event->type() == QEvent::Show)
        make_ahead_if_in_view();
    else if (event->type() == QEvent::ZOrderChange && isVisible())
        make_ahead_soon();
    return QWidget::event(event);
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
