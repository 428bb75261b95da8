#pragma once
// Work started on a worker thread of the pool before its result is needed,
// done by whoever claims it first: a worker when it gets to it, or the
// thread that needs the result before any worker has begun it, which then
// does the work itself instead of waiting for a worker to be woken and
// scheduled (on a busy machine that can take longer than the work). Work
// no one needs any longer is taken out of the pool's queue unrun.
//
// A WorkAhead belongs to the thread that made it; only the work itself runs
// on a worker, and it must be safe there.

#include "worker_placement.h"

#include <QRunnable>
#include <QThreadPool>
#include <functional>
#include <future>
#include <memory>
#include <mutex>

namespace platform {

template <class Result>
class WorkAhead {
public:
    // Hands the work to the pool at once. `beside_this_thread`: the calling
    // thread has much else to do until it needs the result, and the worker
    // keeps off its core while at work (worker_placement.h).
    explicit WorkAhead(std::function<Result()> work, bool beside_this_thread = false)
        : state_(std::make_shared<State>())
    {
        state_->work = std::move(work);
        state_->off_core = beside_this_thread ? current_core() : -1;
        state_->job = new Job(state_);
        QThreadPool::globalInstance()->start(state_->job);
    }

    // Work still waiting for a worker is taken out of the queue; a worker
    // that has begun it finishes it unwaited.
    ~WorkAhead() { claim(); }

    WorkAhead(const WorkAhead&) = delete;
    WorkAhead& operator=(const WorkAhead&) = delete;

    // The result: made here when no worker has begun the work yet, waited
    // for otherwise. Once only.
    Result take()
    {
        if (claim())
            return state_->work();
        return state_->made.get_future().get();
    }

private:
    struct State;

    class Job : public QRunnable {
    public:
        explicit Job(std::shared_ptr<State> state) : state_(std::move(state)) {}
        void run() override
        {
            {
                const std::lock_guard lock(state_->mutex);
                if (state_->claimed)
                    return;
                state_->claimed = true;
            }
            const AwayFromCore away(state_->off_core);
            state_->made.set_value(state_->work());
        }

    private:
        std::shared_ptr<State> state_;
    };

    struct State {
        std::mutex mutex;
        bool claimed = false;
        // Valid while unclaimed: the pool deletes a job only after its run.
        Job* job = nullptr;
        int off_core = -1;
        std::function<Result()> work;
        std::promise<Result> made;
    };

    // Claims the work for this thread; false when a worker has claimed it
    // first. A claimed job still queued leaves the queue.
    bool claim()
    {
        const std::lock_guard lock(state_->mutex);
        if (state_->claimed)
            return false;
        state_->claimed = true;
        if (QThreadPool::globalInstance()->tryTake(state_->job))
            delete state_->job;
        state_->job = nullptr;
        return true;
    }

    std::shared_ptr<State> state_;
};

}  // namespace platform
