#pragma once
#include "states/SystemState.h"

// Freezes the player, the camera, every sprite and every body while the pause menu is shown above it.
class PauseState : public SystemState {
public:
    PauseState() : SystemState(StateKind::pause, "") {}

    void enter() override;
    void exit() override;
};

inline constexpr const char* pausedReason = "paused";
