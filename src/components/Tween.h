#pragma once
#include <cstdint>

// A value that runs from `from` to `to` in a straight line over `duration` seconds of the performance
// counter, measured each time it is read; tests drive the counter. Reading it after the duration gives
// `to` and sets `finished`, which stays set until the owner clears it or restarts the tween.
struct Tween {
    Tween(float from, float to, double duration) : from(from), to(to), duration(duration) {}

    // From now: finished is cleared and the start is the current count.
    void restart();
    // The value at the current count; sets finished once more than the duration has passed.
    float value();
    // Seconds since the start at the current count; changes nothing.
    double secondsSoFar() const;
    // As if restarted that many seconds ago: a tween read back from its stored seconds goes on from
    // there, and the time it spent stored does not count.
    void resumeAfter(double seconds);

    std::int64_t start = 0; // performance-counter counts
    double elapsed = 0.0;   // seconds since start, as of the latest value()
    float from;
    float to;
    double duration; // seconds
    bool finished = false;
};
