/*
 * Reports the calling thread's core and, while an AwayFromCore lives, keeps the calling thread off
 * one core, giving back its earlier cores on destruction.
 */
#include "worker_placement.h"

#include <QtGlobal>
#include <cerrno>
#include <cstring>

namespace platform {

int current_core() { return sched_getcpu(); }

AwayFromCore::AwayFromCore(int core)
{
    CPU_ZERO(&allowed_before_);
    if (core < 0 || core >= CPU_SETSIZE)
        return;
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0)
        return;
    // Barring the thread's only allowed core would leave it none; a core it cannot use needs no
    // barring.
    if (!CPU_ISSET(core, &allowed) || CPU_COUNT(&allowed) < 2)
        return;
    allowed_before_ = allowed;
    CPU_CLR(core, &allowed);
    moved_ = sched_setaffinity(0, sizeof allowed, &allowed) == 0;
}

AwayFromCore::~AwayFromCore()
{
    if (!moved_)
        return;
    // Failing, the worker would keep off that core for every later job.
    if (sched_setaffinity(0, sizeof allowed_before_, &allowed_before_) != 0)
        qWarning("A worker thread could not take back all of its cores: %s", std::strerror(errno));
}

}  // namespace platform
