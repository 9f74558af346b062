#pragma once
#include <deque>
#include <memory>

#include "levels/LevelState.h"
#include "states/SystemState.h"

// A playable level: its file's entities are the level. While it is played the editor's components
// sleep; around a pause or an edit its entities are kept in the snapshot and restored from it.
class Level : public SystemState {
public:
    explicit Level(std::string levelFile) : SystemState(StateKind::level, std::move(levelFile)) {}

    void enter() override;
    void update() override;
    void covered() override;
    void uncovered() override;
    void exit() override;

    std::deque<std::unique_ptr<LevelState>> steps; // the front is the current step

protected:
    void sleepEditorComponents();
    void wakeEditorComponents();
};
