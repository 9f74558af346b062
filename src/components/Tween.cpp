/*
 * Derives progress from counter time at each read, so restart must come before the first value.
 */
#include "components/Tween.h"

#include "core/PerformanceCounter.h"

void Tween::restart() {
    finished = false;
    start = PerformanceCounter::count();
}

float Tween::value() {
    elapsed = static_cast<double>(PerformanceCounter::count() - start) /
              static_cast<double>(PerformanceCounter::frequency());
    // At exactly duration, finished is still unset.
    if (elapsed > duration) {
        finished = true;
        return to;
    }
    return from + static_cast<float>(elapsed / duration) * (to - from);
}
