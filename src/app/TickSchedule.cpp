#include "app/TickSchedule.h"

#include <utility>

TickSchedule::TickSchedule(Now now_) : now(std::move(now_)), next(now()) {}

void TickSchedule::restart() {
    next = now();
}

// Deadlines at or before now are due: the one at `next` and every whole period after it.
int TickSchedule::takeDue() {
    const Clock::time_point at = now();
    if (at < next) return 0;
    const auto passed = (at - next) / period + 1;
    if (passed > maxSteps) {
        next = at + period;
        return maxSteps;
    }
    next += passed * period;
    return static_cast<int>(passed);
}
