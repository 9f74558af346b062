#pragma once
#include <memory>

#include "levels/ScriptedLevel.h"

class Entity;

// "office.lvl", one working day: the eight objectives of Office run in order as the level's steps, and
// beside them the level watches three pieces of furniture on every tick. When the telescope turns the
// desk, the lamp or the picture into its blank, the piece is removed and the boss's own piece shows in
// its place. The last step unlocks the exit; once the exit has swung open the game goes on to the ending.
//
// The office's music is a stream of its own, started on entering and stopped when the level leaves the
// stack.
class OfficeLevel : public ScriptedLevel {
public:
    OfficeLevel() : ScriptedLevel(Chain::office) {}

    // The eight steps, the furniture, "streamPlay" of the office's music, then ScriptedLevel::enter,
    // which starts the first step.
    void enter() override;
    // ScriptedLevel::update (the steps and the exit), then the furniture watch.
    void update() override;
    void exit() override;

    std::weak_ptr<Entity> desk, lamp, picture;

private:
    void findFurniture();
    void sendMusic(const char* function) const;
};
