#pragma once
#include "actions/ObjectAction.h"
#include "core/PerformanceCounter.h"
#include "core/Point.h"

// Moves the target entity's transform ("transformC") in a straight line from `from` to `to` over
// `duration` seconds of the performance counter, counted from its first update. Blocking: what is queued
// behind it waits until the move is over. Only x, y and z are written; the transform's w stays.
class InterpolateAction : public ObjectAction {
public:
    InterpolateAction(const Point& from, const Point& to, double duration);

    // The fraction of the time that has passed is not clamped: in the last frame the target may pass
    // `to` by the part of that frame that lies beyond the duration. A duration of 0 puts it at `to`.
    // A target that has gone, or has no transform, is not moved; the action still finishes on time.
    void update() override;
    // Seconds since the first update; 0 before it.
    double secondsRun() const;

    bool started = false;
    CounterTimer timer; // started by the first update
    Point from;         // x, y, z used
    Point to;
    double duration; // seconds
};
