/*
 * Supplies time as nanosecond counts, from the steady clock or from a driven value that moves only
 * through drive and advance. CounterTimer subtracts two such counts and divides by the frequency
 * to get seconds.
 */
#include "core/PerformanceCounter.h"

#include <chrono>

namespace {
bool driven = false;
std::int64_t drivenCount = 0;
} // namespace

std::int64_t PerformanceCounter::count() {
    if (driven) return drivenCount;
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

std::int64_t PerformanceCounter::frequency() {
    return 1'000'000'000;
}

void PerformanceCounter::drive(std::int64_t startCount) {
    driven = true;
    drivenCount = startCount;
}

void PerformanceCounter::advance(double seconds) {
    // At this frequency 0.5 seconds adds 500,000,000 counts; a fraction of a count is cut off.
    drivenCount += static_cast<std::int64_t>(seconds * static_cast<double>(frequency()));
}

void PerformanceCounter::release() {
    driven = false;
}

void CounterTimer::start() {
    startCount = PerformanceCounter::count();
    frequency = PerformanceCounter::frequency();
    elapsedSeconds = 0.0;
}

double CounterTimer::elapsed() {
    // The counts are subtracted as integers first, since large counts would lose low digits as
    // doubles.
    elapsedSeconds =
        static_cast<double>(PerformanceCounter::count() - startCount) / static_cast<double>(frequency);
    return elapsedSeconds;
}

double CounterTimer::restart() {
    double seconds = elapsed();
    startCount = PerformanceCounter::count();
    return seconds;
}
