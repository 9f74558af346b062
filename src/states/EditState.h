#pragma once
#include "states/SystemState.h"

class Level;

// In-game editing of a level. While it is on top the camera is awake and the buttons sleep; the
// level's own entities are brought back from the level's snapshot so the editor works on them.
class EditState : public SystemState {
public:
    explicit EditState(Level* level) : SystemState(StateKind::edit, ""), level(level) {}

    void enter() override;
    void update() override;
    void exit() override;

    Level* level;

private:
    void holdModes();
};
