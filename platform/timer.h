#pragma once
// A periodic event source with no visible form: a period in milliseconds,
// 0 meaning stopped.

#include <QObject>
#include <QTimer>

namespace platform {

class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject* parent = nullptr);

    // 0 (or less) stops the timer; any other value (re)starts it with that period.
    void set_period(int milliseconds);
    int period() const { return period_; }

signals:
    void tick();

private:
    QTimer timer_;
    int period_ = 0;
};

}  // namespace platform
