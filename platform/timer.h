#pragma once
// A periodic event source with no visible form: a period in milliseconds,
// 0 meaning stopped.
//
// Ticks keep to the rhythm set when the timer was started (the n-th tick is
// due n periods after the start, however long the handlers take) and never
// overlap: while a tick's handler runs (also while it waits in a nested
// event loop), a tick that falls due is dropped, not queued, so ticks never
// pile up behind a slow handler.

#include <QObject>
#include <QTimer>

namespace platform {

class Timer : public QObject {
    Q_OBJECT
    Q_PROPERTY(int period READ period WRITE set_period)
public:
    explicit Timer(QObject* parent = nullptr);

    // 0 (or less) stops the timer; any other value (re)starts it with that period.
    void set_period(int milliseconds);
    int period() const { return period_; }

signals:
    void tick();

private:
    void on_timeout();

    QTimer timer_;
    int period_ = 0;
    bool ticking_ = false;
};

}  // namespace platform
