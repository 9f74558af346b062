#pragma once
#include <memory>
#include <string>

#include "levels/Level.h"
#include "levels/LevelChain.h"

class Entity;

// A level of the story: it plays its music while it is on the stack (Level), entering it chooses its
// footstep set, and once its exit door, a swinging door, has swung open the game is asked to open the
// next level of the chain, which replaces this one (and so stops its music before the next starts). The exit
// door is looked up on every tick, because a pause or an edit recreates the level's entities from the
// snapshot and a kept reference would no longer resolve.
class ScriptedLevel : public Level {
public:
    static constexpr const char* sender = "Levels";

    explicit ScriptedLevel(const ChainLink& link, std::string musicSender = sender)
        : Level(link.file, link.music, std::move(musicSender)), link(link) {}

    // Level::enter, then "changeStep" with the footstep set (if any) to "soundManager".
    void enter() override;
    // Level::update, then the exit door watch. A door that has opened sends "openLevel" with the next
    // file to the game, once: the game replaces this level at the end of the tick.
    void update() override;

    const ChainLink& link;
    std::weak_ptr<Entity> exitDoor;

private:
    bool exitOpen() const;

    bool leaving = false;
};
