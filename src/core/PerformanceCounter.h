#pragma once
#include <cstdint>

// The platform's high-resolution monotonic counter, over std::chrono::steady_clock. Tests drive it: once
// drive() is called, count() returns the driven value until release().
class PerformanceCounter {
public:
    static std::int64_t count();
    static std::int64_t frequency(); // counts per second

    static void drive(std::int64_t startCount = 0);
    static void advance(double seconds); // driven counter only
    static void release();
};

// A performance-counter record: the count at start, the frequency, and the last elapsed seconds measured.
struct CounterTimer {
    std::int64_t startCount = 0;
    std::int64_t frequency = PerformanceCounter::frequency();
    double elapsedSeconds = 0.0;

    void start();
    // Seconds since start, also kept in elapsedSeconds.
    double elapsed();
    // Seconds since start; the measurement starts again from now.
    double restart();
};
