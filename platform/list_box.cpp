#include "list_box.h"

#include "colour.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTextLayout>
#include <climits>
#include <cmath>

namespace platform {

namespace {

// An item shows at most this many characters: a list is a few hundred pixels
// wide, and laying out an absurdly long text would hold up the window.
constexpr qsizetype kShownCharacters = 512;

QString shown_text(const Text& text)
{
    // Each character takes at most two bytes, so this cut loses nothing shown.
    QString shown = from_gbk(text.left(kShownCharacters * 2 + 2));
    if (shown.size() > kShownCharacters)
        shown.truncate(kShownCharacters);
    return shown;
}

// The width of a line that never breaks: the widest a text layout takes.
constexpr qreal kUnboundedWidth = INT_MAX / 256;

// Sizes known beyond this many are forgotten, all at once.
constexpr qsizetype kMostKnownSizes = 100000;

}  // namespace

ListBox::ListBox(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    set_background_colour(background_);
}

void ListBox::add_item(const Text& text) { add_items({text}); }

void ListBox::add_items(const QList<Text>& texts)
{
    if (texts.isEmpty())
        return;
    QStringList shown;
    shown.reserve(texts.size());
    for (const Text& text : texts)
        shown.append(shown_text(text));
    const int first = count();
    // One insertion for all of them: the model and the view handle each
    // insertion on its own, and one at a time that was a row's most work.
    insertItems(first, shown);
    // Each new item takes its bytes and its size before the list lays it
    // out; no one else looks at these.
    const QSignalBlocker quiet(model());
    for (qsizetype i = 0; i < texts.size(); ++i) {
        QListWidgetItem* added = item(first + int(i));
        added->setData(Qt::UserRole, texts.at(i));
        added->setData(Qt::SizeHintRole, item_size(shown.at(i)));
    }
}

QSize ListBox::measure_text(const QString& shown, const QFont& font)
{
    // As the style measures an item's text: laid out in lines (a line feed,
    // line separator or paragraph break in the text starts a new one), as
    // wide as its widest line and as high as its lines together.
    QString lines = shown;
    if (lines.contains(QLatin1Char('\n')))
        lines.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(lines, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal width = 0;
    qreal height = 0;
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(kUnboundedWidth);
        line.setPosition(QPointF(0, height));
        height += line.height();
        width = std::max(width, line.naturalTextWidth());
    }
    layout.endLayout();
    return QSize(int(std::ceil(width)), int(std::ceil(height)));
}

QSize ListBox::style_margins()
{
    if (margins_.isValid())
        return margins_;
    // The style's own size of an item with a sample text, less the text's.
    static const QString sample = QStringLiteral("1号 样本 0分");
    QStandardItemModel model;
    model.appendRow(new QStandardItem(sample));
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QSize styled = itemDelegate()->sizeHint(option, model.index(0, 0));
    margins_ = styled - measure_text(sample, option.font);
    return margins_;
}

QSize ListBox::item_size(const QString& shown)
{
    if (const auto known = known_sizes_.constFind(shown); known != known_sizes_.cend())
        return known.value();
    if (known_sizes_.size() >= kMostKnownSizes)
        known_sizes_.clear();
    const QSize size = measure_text(shown, font()) + style_margins();
    known_sizes_.insert(shown, size);
    return size;
}

void ListBox::size_items_again()
{
    margins_ = QSize();
    known_sizes_.clear();
    const QSignalBlocker quiet(model());
    for (int i = 0; i < count(); ++i)
        item(i)->setData(Qt::SizeHintRole, item_size(item(i)->text()));
    // The items were resized unseen: the list lays them out anew.
    scheduleDelayedItemsLayout();
}

void ListBox::changeEvent(QEvent* event)
{
    QListWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        size_items_again();
}

void ListBox::clear_items() { clear(); }

int ListBox::item_count() const { return count(); }

QStringList ListBox::shown_items() const
{
    QStringList texts;
    texts.reserve(count());
    for (int i = 0; i < count(); ++i)
        texts << item(i)->text();
    return texts;
}

Text ListBox::item_text(int position) const
{
    const QListWidgetItem* it = item(position);
    return it ? it->data(Qt::UserRole).toByteArray() : Text();
}

void ListBox::delete_item(int position) { delete takeItem(position); }

int ListBox::selection() const
{
    const QListWidgetItem* it = currentItem();
    return it && it->isSelected() ? currentRow() : -1;
}

void ListBox::set_selection(int position)
{
    if (position >= 0 && position < count()) {
        setCurrentRow(position, QItemSelectionModel::ClearAndSelect);
    } else {
        setCurrentRow(-1);
        clearSelection();
    }
}

void ListBox::set_background_colour(int bgr)
{
    background_ = bgr;
    QPalette pal = palette();
    pal.setColor(QPalette::Base, colour_from_bgr(bgr));
    setPalette(pal);
}

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex& index,
                                                              const QEvent* event) const
{
    QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    // Ctrl+click and Ctrl+Space would deselect the selected item.
    if (command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
        command = QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    return command;
}

template <class Handle>
void ListBox::operator_event(bool click_on_item, Handle handle)
{
    if (in_event_) {
        // An event the toolkit hands on to another one: the outer one reports.
        handle();
        return;
    }
    in_event_ = true;
    const int before = selection();
    handle();
    in_event_ = false;
    int after = selection();
    // Whatever the toolkit did, the operator cannot empty the selection.
    if (after < 0 && before >= 0 && before < count()) {
        set_selection(before);
        after = before;
    }
    if (after >= 0 && (after != before || click_on_item))
        emit picked();
}

void ListBox::mousePressEvent(QMouseEvent* event)
{
    // A click beside the items keeps the selection as it is.
    if (!itemAt(event->position().toPoint())) {
        event->accept();
        return;
    }
    operator_event(true, [&] { QListWidget::mousePressEvent(event); });
}

void ListBox::mouseMoveEvent(QMouseEvent* event)
{
    operator_event(false, [&] { QListWidget::mouseMoveEvent(event); });
}

void ListBox::mouseReleaseEvent(QMouseEvent* event)
{
    operator_event(false, [&] { QListWidget::mouseReleaseEvent(event); });
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The toolkit takes a double click on another item than the one pressed
    // as a press on it.
    if (!itemAt(event->position().toPoint())) {
        event->accept();
        return;
    }
    operator_event(false, [&] { QListWidget::mouseDoubleClickEvent(event); });
}

void ListBox::keyPressEvent(QKeyEvent* event)
{
    operator_event(false, [&] { QListWidget::keyPressEvent(event); });
}

}  // namespace platform
