#pragma once
#include <memory>
#include <string>

#include "levels/LevelState.h"

class Entity;
class SystemManager;

// The eight objectives of the office, run in this order by OfficeLevel. Each reveals its part of the
// office by waking entities for the reason "level", waits for a condition on the office's entities and
// hides some of them again when it finishes. The entities a step watches are looked up by name on every
// update, because a pause or an edit recreates the level's entities from a snapshot; while one its
// condition needs is gone, the step waits.
namespace Office {

// Some quad of the entity's sprite has its primary texture named texture; false without a sprite.
bool shows(const Entity& entity, const std::string& texture);

// What every step shares: the world it looks in, and how it looks.
class Step : public LevelState {
public:
    explicit Step(SystemManager& world) : world(world) {}

protected:
    // The live entity of that name; null when there is none or it has been removed.
    std::shared_ptr<Entity> live(const std::string& name) const;
    bool exists(const std::string& name) const { return live(name) != nullptr; }
    // Some quad of the entity's sprite has its primary texture named texture; false without the entity.
    bool shows(const std::string& name, const std::string& texture) const;
    void wake(const std::string& name) const;
    void sleep(const std::string& name) const;

    SystemManager& world;
};

// The boss talks; done once the player looks at the time clock through the raised telescope.
class Start : public Step {
public:
    using Step::Step;
    void start() override;
    void update() override;
    std::weak_ptr<Entity> timeClock, thePlayer;
};

// Coffee as the boss likes it: done when the word puzzle "madeCoffee" is solved.
class Coffee : public Step {
public:
    using Step::Step;
    void start() override;
    void update() override;
    void finish() override;
    std::weak_ptr<Entity> needCoffee, madeCoffee, thePlayer;
};

// No games at work: done when the computer shows its work.
class WordShield : public Step {
public:
    using Step::Step;
    void start() override;
    void update() override;
    void finish() override;
    std::weak_ptr<Entity> thePlayer, compScreen;
};

// The printer is dead: done when it is plugged in.
class Unplugged : public Step {
public:
    using Step::Step;
    void start() override;
    void update() override;
    void finish() override;
    std::weak_ptr<Entity> thePlayer, plug;
};

// The cartridges are mixed up: done when each shows its own colour. The player is not needed.
class Ink : public Step {
public:
    using Step::Step;
    void start() override;
    void update() override;
    void finish() override;
    std::weak_ptr<Entity> magenta, cyan, yellow, thePlayer;
};

// The report is done: done when the time clock shows five o'clock.
class Clock : public Step {
public:
    using Step::Step;
    void start() override;
    void update() override;
    std::weak_ptr<Entity> thePlayer, timeClock;
};

// Done when the desk, the lamp and the picture are all gone (the level's furniture watch removes them).
class Furniture : public Step {
public:
    using Step::Step;
    void update() override;
    void finish() override;
};

// The day is over: the exit is unlocked. This step never finishes.
class LeaveWork : public Step {
public:
    using Step::Step;
    void start() override;
};

} // namespace Office
