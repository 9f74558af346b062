#pragma once
#include <optional>

#include "core/Point.h"
#include "states/EditorCamera.h"
#include "states/SystemState.h"

// In-game editing of a level (the state under it). While it is on top the camera is awake and the
// buttons sleep; the level's own entities are brought back from the level's snapshot so the editor
// works on them. The level maker moves the view (EditorCamera); the level gets its own camera back when
// editing ends. A state pushed above it (the pause) may move the camera; the editor's view is put back
// when that state is popped.
class EditState : public SystemState {
public:
    explicit EditState(SystemState* level) : SystemState(StateKind::edit, ""), level(level) {}

    void enter() override;
    void update() override;
    void covered() override;
    void uncovered() override;
    void exit() override;

    SystemState* level;
    EditorCamera editorCamera;

private:
    void holdModes();
    std::optional<Point> coveredView; // the camera's position when a state came on top
};
