#pragma once
#include <memory>
#include <string>

#include "levels/Level.h"
#include "levels/LevelChain.h"

class Entity;

// A level of the story: entering it starts its music (and its footstep set), and once its exit door, a
// swinging door, has swung open the game is asked to open the next level of the chain and the music
// stops. The exit door is looked up on every tick, because a pause or an edit recreates the level's
// entities from the snapshot and a kept reference would no longer resolve.
class ScriptedLevel : public Level {
public:
    static constexpr const char* sender = "Levels";

    explicit ScriptedLevel(const ChainLink& link) : Level(link.file), link(link) {}

    // Level::enter, then "playBGM" with the music (if any) and "changeStep" with the footstep set (if
    // any) to "soundManager".
    void enter() override;
    // Level::update, then the exit door watch. A door that has opened sends "openLevel" with the next
    // file to the game and "stop" with the music to "soundManager", once: the game replaces this level
    // at the end of the tick, and the sound system takes the stop before the next level's "playBGM".
    void update() override;

    const ChainLink& link;
    std::weak_ptr<Entity> exitDoor;

protected:
    // Who starts the music: the story's first level is started by the new-game button.
    virtual const char* musicSenderName() const { return sender; }

private:
    bool exitOpen() const;

    bool leaving = false;
};
