#pragma once
#include "states/SystemState.h"

// In-game editing of a level (the state under it). While it is on top the camera is awake and the
// buttons sleep; the level's own entities are brought back from the level's snapshot so the editor
// works on them.
class EditState : public SystemState {
public:
    explicit EditState(SystemState* level) : SystemState(StateKind::edit, ""), level(level) {}

    void enter() override;
    void update() override;
    void exit() override;

    SystemState* level;

private:
    void holdModes();
};
