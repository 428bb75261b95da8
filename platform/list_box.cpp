#include "list_box.h"

#include "colour.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTextLayout>
#include <QTimer>
#include <climits>
#include <cmath>

namespace platform {

namespace {

// How many items the list's first layout lays out before the list is first
// painted: more than it shows.
constexpr int kFirstBatch = 32;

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
// The texts of new items are measured from this long after they were
// added, so many at each turn of the event loop (about a millisecond's work).
constexpr int kLearnDelayMs = 100;
constexpr int kLearnedAtATime = 200;

}  // namespace

ListBox::ListBox(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setLayoutMode(QListView::Batched);
    setBatchSize(kFirstBatch);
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
    // Each new item takes its bytes and, when known, its size before the
    // list lays it out; no one else looks at these.
    const QSignalBlocker quiet(model());
    bool unknown = false;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        QListWidgetItem* added = item(first + int(i));
        added->setData(Qt::UserRole, texts.at(i));
        if (const auto known = known_sizes_.constFind(shown.at(i)); known != known_sizes_.cend())
            added->setData(Qt::SizeHintRole, known.value());
        else
            unknown = true;
    }
    if (unknown)
        learn_sizes_soon();
}

QSize ListBox::measure_text(const QString& shown, const QFont& font)
{
    // As the style measures an item's text: laid out in lines (a line
    // separator or paragraph break in the text starts a new one), as wide
    // as its widest line and as high as its lines together.
    QTextLayout layout(shown, font);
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

void ListBox::learn_size(const QString& shown)
{
    if (known_sizes_.size() >= kMostKnownSizes)
        known_sizes_.clear();
    known_sizes_.insert(shown, measure_text(shown, font()) + style_margins());
}

void ListBox::learn_sizes_soon()
{
    learn_at_ = 0;
    if (learning_)
        return;
    learning_ = true;
    // Once the list has been laid out and painted with what it holds.
    QTimer::singleShot(kLearnDelayMs, this, [this] { learn_sizes(); });
}

void ListBox::finish_first_layout() const
{
    if (layoutMode() == QListView::SinglePass)
        return;
    auto* self = const_cast<ListBox*>(this);
    self->setLayoutMode(QListView::SinglePass);
    // Laid out all but the last item so far: lay out all at once.
    if (count() > 0 && !QListWidget::visualRect(model()->index(count() - 1, 0)).isValid())
        self->doItemsLayout();
}

QRect ListBox::visualRect(const QModelIndex& index) const
{
    // An item of the first layout's first part lies where it will stay.
    const QRect laid_out = QListWidget::visualRect(index);
    if (laid_out.isValid() || layoutMode() == QListView::SinglePass)
        return laid_out;
    finish_first_layout();
    return QListWidget::visualRect(index);
}

void ListBox::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    if (!QListWidget::visualRect(index).isValid())
        finish_first_layout();
    QListWidget::scrollTo(index, hint);
}

QModelIndex ListBox::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    finish_first_layout();
    return QListWidget::moveCursor(action, modifiers);
}

void ListBox::learn_sizes()
{
    finish_first_layout();
    int measured = 0;
    while (learn_at_ < count() && measured < kLearnedAtATime) {
        const QString shown = item(learn_at_++)->text();
        if (!known_sizes_.contains(shown)) {
            learn_size(shown);
            ++measured;
        }
    }
    if (learn_at_ < count()) {
        QTimer::singleShot(0, this, [this] { learn_sizes(); });
        return;
    }
    learning_ = false;
}

void ListBox::size_items_again()
{
    // The style measures every item anew, and the list learns the new sizes.
    margins_ = QSize();
    known_sizes_.clear();
    for (int i = 0; i < count(); ++i)
        item(i)->setData(Qt::SizeHintRole, QVariant());
    if (count() > 0)
        learn_sizes_soon();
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
