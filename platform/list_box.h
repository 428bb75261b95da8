#pragma once
// A list of text items. Items keep the GBK bytes they were given; their
// positions count from 0 and -1 stands for no selection. Only the operator's
// pick of an item reports `picked`; a selection the program writes does not.

#include "gbk.h"

#include <QListWidget>

namespace platform {

class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);

    void add_item(const Text& text);
    void clear_items();
    int item_count() const;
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
    // The operator picked an item, by mouse or keyboard (also the item
    // already selected, when clicked again).
    void picked();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void on_current_row_changed();

    bool writing_ = false;        // the program is changing the selection
    bool reported_ = false;       // a pick was reported during this mouse press
    int background_ = 0xFFFFFF;
};

}  // namespace platform
