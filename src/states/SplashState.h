#pragma once
#include "core/PerformanceCounter.h"
#include "states/SystemState.h"

// A timed logo screen: ends after its duration or at once on a mouse button, Space or Enter.
class SplashState : public SystemState {
public:
    SplashState(std::string levelFile, double duration);

    void enter() override;
    void update() override;
    void covered() override;
    void uncovered() override;

    CounterTimer timer;
    double duration; // seconds
};
