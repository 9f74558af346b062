#pragma once
#include "core/PerformanceCounter.h"
#include "states/SystemState.h"

// A blank pause of fixed length with no level; a duration of 0 never ends by itself.
class WaitState : public SystemState {
public:
    explicit WaitState(float duration);

    void enter() override { timer.start(); }
    void uncovered() override { timer.start(); }
    void update() override;

    CounterTimer timer;
    float duration; // seconds
};
