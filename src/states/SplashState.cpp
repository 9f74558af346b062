/*
 * Runs a timed screen: enter and uncovered start the timer, and update compares it with duration
 * and raises finished, leaving the removal of the state to others.
 */
#include "states/SplashState.h"

#include "core/SystemManager.h"
#include "core/TickData.h"

SplashState::SplashState(std::string levelFile_, double duration_)
    : SystemState(StateKind::splash, std::move(levelFile_)), duration(duration_) {}

void SplashState::enter() {
    timer.start();
}

void SplashState::update() {
    const TickData& tick = tickData();
    bool skipped = tick.leftPressed || tick.rightPressed || tick.keyTriggered(Keys::space) ||
                   tick.keyTriggered(Keys::enter);
    if (skipped || timer.elapsed() > duration) finished = true;
}

void SplashState::covered() {
    system->unloadLevel(levelFile);
}

void SplashState::uncovered() {
    // Started before the load, so the time spent loading counts towards duration.
    timer.start();
    system->loadLevel(levelFile);
    loadProblem = system->loadProblem();
}
