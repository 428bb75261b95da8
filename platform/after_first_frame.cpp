#include "after_first_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWindow>

namespace platform {

namespace {

// Waits for the window to be shown (its platform window exists from then
// on), then for that platform window's first exposure, which Qt answers by
// painting the window then and there: the job is put after it.
class FirstFrameWatch : public QObject {
public:
    FirstFrameWatch(QWidget* window, QObject* context, std::function<void()> job)
        : QObject(window), context_(context), job_(std::move(job))
    {
        if (QWindow* handle = window->windowHandle(); handle && window->isVisible()) {
            if (handle->isExposed()) {
                run_soon();
                return;
            }
            handle->installEventFilter(this);
        } else {
            window->installEventFilter(this);
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched == parent()) {
            watched->removeEventFilter(this);
            if (QWindow* handle = static_cast<QWidget*>(watched)->windowHandle())
                handle->installEventFilter(this);
        } else if (event->type() == QEvent::Expose) {
            if (auto* handle = qobject_cast<QWindow*>(watched); handle && handle->isExposed()) {
                handle->removeEventFilter(this);
                run_soon();
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool event(QEvent* event) override
    {
        if (event->type() != run_event_type())
            return QObject::event(event);
        if (context_)
            job_();
        deleteLater();
        return true;
    }

    // The job is posted at low priority: whatever the window's first frame
    // itself posted is handled before it.
    void run_soon()
    {
        QCoreApplication::postEvent(this, new QEvent(run_event_type()), Qt::LowEventPriority);
    }

    static QEvent::Type run_event_type()
    {
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }

    QPointer<QObject> context_;
    std::function<void()> job_;
};

}  // namespace

void after_first_frame(QWidget* window, QObject* context, std::function<void()> job)
{
    new FirstFrameWatch(window, context, std::move(job));
}

}  // namespace platform
