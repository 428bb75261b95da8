/*
 * Turns a precise QTimer's timeouts into tick signals, dropping any timeout that arrives while a
 * tick's handler still runs; set_period starts, restarts or stops it.
 */
#include "timer.h"

#include <QPointer>

namespace platform {

Timer::Timer(QObject* parent) : QObject(parent)
{
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &Timer::on_timeout);
}

void Timer::set_period(int milliseconds)
{
    period_ = milliseconds > 0 ? milliseconds : 0;
    if (period_ == 0) {
        timer_.stop();
        return;
    }
    // Setting the same period again leaves a running timer's rhythm alone.
    if (timer_.isActive() && timer_.interval() == period_)
        return;
    timer_.start(period_);
}

void Timer::on_timeout()
{
    if (ticking_)
        return;
    ticking_ = true;
    // A handler may delete this timer; the guard then leaves the flag untouched.
    const QPointer<Timer> alive(this);
    emit tick();
    if (alive)
        ticking_ = false;
}

}  // namespace platform
