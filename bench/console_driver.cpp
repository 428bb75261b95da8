/*
 * Drives the console window by finding its controls by object name and sending them synthetic
 * mouse clicks through QTest. An event filter on the application object counts every paint event
 * delivered. A failed lookup, or a control that cannot take the click, throws BenchFailure with a
 * message, so a caller catches one type for any unusable step. settle() and idle() pump the event
 * loop after an action, so the paints it causes are counted before paints() is read.
 */
#include "console_driver.h"

#include "platform/list_box.h"
#include "platform/timer.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QTest>

namespace bench {

class ConsoleDriver::PaintCounter : public QObject {
public:
    explicit PaintCounter(int& paints) : paints_(paints) {}
    // Sitting on the application, the filter counts paint events of every object, not only the
    // window's; returning the base result passes each event on unchanged.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints_;
        return QObject::eventFilter(watched, event);
    }

private:
    int& paints_;
};

ConsoleDriver::ConsoleDriver(QWidget* window)
    : window_(window), counter_(new PaintCounter(paints_))
{
    QCoreApplication::instance()->installEventFilter(counter_);
}

// The filter is removed before it is deleted, so the application keeps no pointer to a freed
// object.
ConsoleDriver::~ConsoleDriver()
{
    QCoreApplication::instance()->removeEventFilter(counter_);
    delete counter_;
}

QWidget* ConsoleDriver::control(const QString& name) const
{
    auto* found = window_->findChild<QWidget*>(name);
    if (!found)
        throw BenchFailure{QStringLiteral("no control named %1").arg(name)};
    return found;
}

platform::ListBox* ConsoleDriver::list(const QString& name) const
{
    auto* found = qobject_cast<platform::ListBox*>(control(name));
    if (!found)
        throw BenchFailure{QStringLiteral("%1 is not a list box").arg(name)};
    return found;
}

void ConsoleDriver::click(const QString& button)
{
    auto* b = qobject_cast<QAbstractButton*>(control(button));
    if (!b || !b->isEnabled() || !b->isVisible())
        throw BenchFailure{QStringLiteral("button %1 cannot be clicked").arg(button)};
    // The click goes through the normal press and release handling at the button's centre, not a
    // direct call to its slot.
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
}

void ConsoleDriver::show_item(const QString& list_name, int position)
{
    platform::ListBox* l = list(list_name);
    QListWidgetItem* item = l->item(position);
    if (!item)
        throw BenchFailure{QStringLiteral("list %1 has no item %2").arg(list_name).arg(position)};
    l->scrollToItem(item);
}

void ConsoleDriver::pick(const QString& list_name, int position)
{
    platform::ListBox* l = list(list_name);
    QListWidgetItem* item = l->item(position);
    if (!item || !l->isEnabled())
        throw BenchFailure{QStringLiteral("item %2 of list %1 cannot be picked").arg(list_name).arg(position)};
    // The click goes to the viewport, which holds the items, at the centre of the item's
    // rectangle; call show_item first when the item may lie outside the visible rows, or the point
    // misses the viewport.
    QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier,
                      l->visualItemRect(item).center());
}

QWidget* ConsoleDriver::visible_control(const QString& name) const
{
    QWidget* w = control(name);
    if (!w->isVisible())
        throw BenchFailure{QStringLiteral("%1 cannot be clicked: it is not shown").arg(name)};
    return w;
}

void ConsoleDriver::first_click(const QString& name)
{
    QWidget* w = visible_control(name);
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

void ConsoleDriver::double_click(const QString& name)
{
    QWidget* w = visible_control(name);
    QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

void ConsoleDriver::tick(const QString& timer)
{
    auto* t = window_->findChild<platform::Timer*>(timer);
    if (!t)
        throw BenchFailure{QStringLiteral("no timer named %1").arg(timer)};
    // Emits the tick signal directly, so its handlers run now with no wait for the period.
    emit t->tick();
}

QString ConsoleDriver::audience_screen() const
{
    const QObjectList& children = control(QStringLiteral("右屏框"))->children();
    // Walks the children from the last one, so the most recently added widget child of 右屏框 gives
    // the name; an empty string when it has no widget child.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (auto* w = qobject_cast<QWidget*>(*it))
            return w->objectName();
    return {};
}

void ConsoleDriver::idle(int milliseconds)
{
    // qWait runs the event loop while it waits, so timers and deferred work fire during the pause;
    // settle() then drains what they posted.
    QTest::qWait(milliseconds);
    settle();
}

void ConsoleDriver::settle()
{
    // A repaint is a posted request; what it paints may post more.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

}  // namespace bench
