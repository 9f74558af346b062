/*
 * Computes the value from the performance counter at each read, so nothing advances it between
 * reads.
 */
#include "components/Tween.h"

#include "core/PerformanceCounter.h"

void Tween::restart() {
    finished = false;
    start = PerformanceCounter::count();
}

double Tween::secondsSoFar() const {
    return static_cast<double>(PerformanceCounter::count() - start) /
           static_cast<double>(PerformanceCounter::frequency());
}

void Tween::resumeAfter(double seconds) {
    finished = false;
    // With 0.25 seconds stored, start lies a quarter of frequency() counts back, so a one-second
    // tween from 0 to 90 resumes at 22.5.
    start = PerformanceCounter::count() -
            static_cast<std::int64_t>(seconds * static_cast<double>(PerformanceCounter::frequency()));
}

float Tween::value() {
    elapsed = secondsSoFar();
    if (elapsed > duration) {
        finished = true;
        return to;
    }
    return from + static_cast<float>(elapsed / duration) * (to - from);
}
