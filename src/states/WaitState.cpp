/*
 * Finishes the wait once elapsed time exceeds a non-zero duration.
 */
#include "states/WaitState.h"

WaitState::WaitState(float duration_) : SystemState(StateKind::wait, ""), duration(duration_) {}

void WaitState::update() {
    if (duration != 0.0f && timer.elapsed() > duration) finished = true;
}
