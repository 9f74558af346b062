#pragma once
// A shipped level played as a player plays it, headless: the game's own registry (every component type
// and entity template of the game, the real component, input and physics systems, a renderer that runs
// the frame pass without GL over the shipped textures' frame sheets, and a sound recorder) with the
// game's data folder as the working directory, the level opened as the game opens it, and time driven
// in frames of 1/60 s. The data folder is only read: TearDown checks that no file in it changed.
//
// The data folder is the one the generators wrote in the build tree unless a fixture names another
// (dataFolder); a fixture may also start the game in its own way (startGame), e.g. from its menus.
//
// The helpers return an AssertionResult where a player could get stuck, so that a walkthrough reads
// ASSERT_TRUE(walkTo(...)) and fails where the way is blocked.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "support/FramePass.h"
#include "support/GameFixture.h"
#include "support/SoundRecorder.h"

#include "app/StartUp.h"

#include "components/PlayerC.h"
#include "core/ComponentManager.h"
#include "core/Point.h"
#include "physics/PhysicsManager.h"

class Entity;

// What a player may put into the play: a pause, or a look in the editor.
enum class Interruption { none, pause, edit };
// Interruptions inserted into a play: before every step (a walk, a key held or pressed, the telescope
// raised, lowered or aimed, a click) when atSteps, and every `stride` ticks when above 0.
struct Interruptions {
    Interruption kind = Interruption::none;
    bool atSteps = false;
    int stride = 0;
};

class LevelPlay : public GameFixture {
protected:
    static constexpr double frameSeconds = 1.0 / 60.0;

    void SetUp() override;
    void TearDown() override;
    // The folder the game runs in.
    virtual std::filesystem::path dataFolder() const;
    // After the game is made in the data folder with the systems below: the registry filled, "config.lvl"
    // read and the game's mailbox entered, as start-up does before its opening states.
    virtual void startGame();
    Systems systems();

    // The level file opened as the game opens a level (game->openLevel), then one frame played.
    void playLevel(const std::string& levelFile);

    // Input and time. afterTick, when set, is called after every tick a frame plays.
    void frames(int count);
    std::function<void()> afterTick;
    void holdKey(int code, double seconds);
    void press(int code); // down, one frame, up
    // D or A (W or S) held until the player's position passes x (z); a failure once the player has had
    // twice the time a free walk takes and a second more, which is what a blocked walk runs into.
    ::testing::AssertionResult walkTo(float x);
    ::testing::AssertionResult walkToZ(float z);
    // Frames until the condition holds (checked before each); false when maxSeconds pass without it.
    bool until(const std::function<bool()>& condition, double maxSeconds);

    // The telescope: a right click, then frames until the player aims (or stands with it put away).
    ::testing::AssertionResult raiseTelescope();
    ::testing::AssertionResult lowerTelescope();
    // Whether the player stands with the telescope raised.
    bool aiming();
    // The pointer over the centre of the entity's body as the current camera shows it, moved again every
    // frame while the camera drifts after the aim, until it stays within half a pixel and the pointer's
    // ray touches the body. A failure when the entity has no body or lies outside the window.
    ::testing::AssertionResult aimAt(const std::string& entityName);
    // A left click where the pointer is.
    void clickThroughTelescope();

    // What a player may put into the play, as the game takes it: the pause (its command, as Escape sends
    // it, a few frames under the pause menu, the command again) or the editor (F2, a few frames, F2 back).
    // Only while a level is played; false, with a message, when the level did not come back.
    ::testing::AssertionResult interrupt(Interruption kind, const std::string& where = "");
    Interruptions interruptions;
    int interruptionsMade = 0;
    std::string lastInterruption; // where the last one was made: the level and the step or the tick
    std::string interruptionProblem; // the first interruption the level did not come back from

    // What the level shows.
    std::shared_ptr<Entity> entity(const std::string& name);
    // The centre of the entity's first box (its position without one), world units.
    Point centreOf(const std::string& entityName);
    Point playerPosition();
    std::shared_ptr<PlayerC> player();
    int keysCarried();
    bool hasTelescope();
    // The primary texture of the entity's first quad; "" without a sprite.
    std::string shownTexture(const std::string& entityName);
    std::string topLevelFile() const;
    // Whether the sound system was told to play the file ("soundPlay") since the level was opened.
    bool played(const std::string& file) const;
    // The same, given the frames a message takes to arrive (it goes out with the next world step).
    bool hears(const std::string& file);

    ComponentManager components;
    PhysicsManager physics;
    FramePass renderer;
    SoundRecorder sound;

private:
    void beforeStep(const char* step);
    ::testing::AssertionResult walk(float target, float Point::*axis, int increasingKey, int decreasingKey);

    std::map<std::string, std::string> dataBefore; // every data file's size and write time
    bool interrupting = false;
    long ticksPlayed = 0;
};
