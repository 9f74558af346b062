#pragma once
#include <string>

#include "core/TickData.h"
#include "io/VirtualFile.h"

class SystemManager;

// One screen of the game's stack of states. Pushing a state loads its level file into the world and
// popping it removes that file's entities; only the top state is updated each tick.
class SystemState {
public:
    SystemState(int kind, std::string levelFile) : levelFile(std::move(levelFile)), kind(kind) {}
    SystemState(const SystemState&) = delete;
    SystemState& operator=(const SystemState&) = delete;
    virtual ~SystemState() = default;

    virtual void enter() {}     // after the push, once the level file is loaded
    virtual void update() {}    // every tick while on top
    virtual void covered() {}   // a state is about to be pushed on top
    virtual void uncovered() {} // the state above was popped
    virtual void exit() {}      // about to be popped, before its entities are removed

    bool finished = false;
    SystemManager* system = nullptr;
    std::string levelFile;
    // The file levelFile is read from when it is not the data folder's one: a level maker's own file,
    // anywhere. Its entities still carry levelFile as their level name.
    std::string sourcePath;
    const std::string& filePath() const { return sourcePath.empty() ? levelFile : sourcePath; }
    VirtualFile snapshot;
    // The report of the last read of the state's level file when it did not read whole (the world's
    // loadProblem), shown over the screen; empty when it did.
    std::string loadProblem;
    const int kind;
};
