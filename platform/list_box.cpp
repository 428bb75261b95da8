#include "list_box.h"

#include "colour.h"

#include <QMouseEvent>

namespace platform {

ListBox::ListBox(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::currentRowChanged, this, &ListBox::on_current_row_changed);
    set_background_colour(background_);
}

void ListBox::add_item(const Text& text)
{
    const bool was_writing = writing_;
    writing_ = true;
    auto* item = new QListWidgetItem(from_gbk(text));
    item->setData(Qt::UserRole, text);
    addItem(item);
    writing_ = was_writing;
}

void ListBox::clear_items()
{
    const bool was_writing = writing_;
    writing_ = true;
    clear();
    writing_ = was_writing;
}

int ListBox::item_count() const { return count(); }

Text ListBox::item_text(int position) const
{
    const QListWidgetItem* it = item(position);
    return it ? it->data(Qt::UserRole).toByteArray() : Text();
}

void ListBox::delete_item(int position)
{
    const bool was_writing = writing_;
    writing_ = true;
    delete takeItem(position);
    writing_ = was_writing;
}

int ListBox::selection() const
{
    const QListWidgetItem* it = currentItem();
    return it && it->isSelected() ? currentRow() : -1;
}

void ListBox::set_selection(int position)
{
    const bool was_writing = writing_;
    writing_ = true;
    if (position >= 0 && position < count()) {
        setCurrentRow(position, QItemSelectionModel::ClearAndSelect);
    } else {
        setCurrentRow(-1);
        clearSelection();
    }
    writing_ = was_writing;
}

void ListBox::set_background_colour(int bgr)
{
    background_ = bgr;
    QPalette pal = palette();
    pal.setColor(QPalette::Base, colour_from_bgr(bgr));
    setPalette(pal);
}

void ListBox::mousePressEvent(QMouseEvent* event)
{
    // A click beside the items keeps the selection as it is.
    if (!itemAt(event->position().toPoint())) {
        event->accept();
        return;
    }
    reported_ = false;
    QListWidget::mousePressEvent(event);
    // A click on the item that is already selected changes no row but is a
    // pick all the same.
    if (!reported_ && event->button() == Qt::LeftButton && selection() >= 0)
        emit picked();
    reported_ = false;
}

void ListBox::on_current_row_changed()
{
    if (writing_ || selection() < 0)
        return;
    reported_ = true;
    emit picked();
}

}  // namespace platform
