#pragma once
// A list of text items. Items keep the GBK bytes they were given; their
// positions count from 0 and -1 stands for no selection.
//
// Every change of the selection that the operator makes (a click of any
// mouse button on an item, a drag over the items, a navigation key, a typed
// letter) reports `picked` once; so does a click on the item that is already
// selected. A selection the program writes reports nothing. The operator can
// never leave the list without a selection while it has one: Ctrl+click and
// Ctrl+Space select, they do not deselect.

#include "gbk.h"

#include <QHash>
#include <QListWidget>

namespace platform {

class ListBox : public QListWidget {
    Q_OBJECT
    Q_PROPERTY(int selection READ selection)
    Q_PROPERTY(int backgroundColour READ background_colour)
    // The items as shown, for Qt's inspection and test tools.
    Q_PROPERTY(int itemCount READ item_count)
    Q_PROPERTY(QStringList items READ shown_items)
public:
    explicit ListBox(QWidget* parent = nullptr);

    void add_item(const Text& text);
    // Adds the texts as items in their order, as add_item() of each in turn
    // does, in one insertion.
    void add_items(const QList<Text>& texts);
    void clear_items();
    int item_count() const;
    QStringList shown_items() const;
    // The bytes of the item at a position; the empty text outside the list.
    Text item_text(int position) const;
    void delete_item(int position);

    int selection() const;
    // Selects the item at a position (-1 or a position outside the list:
    // no item). Reports nothing.
    void set_selection(int position);

    void set_background_colour(int bgr);
    int background_colour() const { return background_; }

signals:
    // The operator picked an item, by mouse or keyboard.
    void picked();

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Runs one of the operator's events and reports a pick when it changed
    // the selection (or, for a click on an item, always).
    template <class Handle>
    void operator_event(bool click_on_item, Handle handle);

    // Item sizes. Every item is given its size when it is added, exactly
    // as the list's style would lay it out, but measured in fewer steps
    // than the style takes, and only once for each text the list meets:
    // after a refill only the changed items are measured, and laying the
    // list out, all of it at once, measures nothing.
    //
    // The text part of an item's size, which the style puts its margins
    // around: the text laid out as the style lays it out.
    static QSize measure_text(const QString& shown, const QFont& font);
    // The size of an item showing a text, measured when met first.
    QSize item_size(const QString& shown);
    // What the style adds around an item's text, for the list's font;
    // learned again when the font or the style changes.
    QSize style_margins();
    // Gives every item its size anew.
    void size_items_again();

    int background_ = 0xFFFFFF;
    bool in_event_ = false;
    QSize margins_;  // invalid until learned
    QHash<QString, QSize> known_sizes_;
};

}  // namespace platform
