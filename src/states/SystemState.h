#pragma once
#include <string>

#include "io/VirtualFile.h"

class SystemManager;

// Kind numbers of the states; Game keeps the top one in topStateKind (wait also when the stack is empty).
namespace StateKind {
inline constexpr int edit = 0;
inline constexpr int level = 2;
inline constexpr int pause = 3;
inline constexpr int menu = 4;
inline constexpr int splash = 5;
inline constexpr int wait = 6;
} // namespace StateKind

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
    VirtualFile snapshot;
    const int kind;
};
