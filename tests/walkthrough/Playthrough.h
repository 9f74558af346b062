#pragma once
// The solution of every shipped level, as the walkthrough at the top of its generator's source tells it,
// played through LevelPlay's input. A level's solution is a few steps; its own walkthrough test plays
// them one by one and looks at the level between them, and solve() plays them all, from where the level
// opens to the level its way out leads to, which is how the whole game is played.
//
// Every step returns a failure that says where the player got stuck.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "LevelPlay.h"

#include "levels/LevelChain.h"

class Playthrough : public LevelPlay {
protected:
    // The whole solution of the level file on top, which must be the one named; a failure for a level
    // the game has no way on from.
    ::testing::AssertionResult solve(const std::string& levelFile);
    // Where a solved level leads: the intro from the main menu (New game), the chain's next level, the
    // attic from the credits, the main menu from the ending; "" for any other file.
    static std::string leadsTo(const std::string& levelFile);

    // The condition within the time, or a failure saying what did not happen.
    ::testing::AssertionResult within(const std::function<bool()>& condition, double seconds,
                                      const std::string& what);
    // The pointer over the entity's body (the button, the clock...) and a left click there.
    ::testing::AssertionResult clickOn(const std::string& entityName);

    // Steps most levels share.
    // To the item, its pick-up prompt shown, E, and one key more (or the telescope) carried.
    ::testing::AssertionResult take(const std::string& item);
    // The exit of the link, E, and one key fewer: the exit unlocked.
    ::testing::AssertionResult unlockExit(const ChainLink& link);
    // The exit of the link, E, and the level it leads to on top.
    ::testing::AssertionResult leaveBy(const ChainLink& link);
    // Through the raised telescope: clicks on the entity until it shows the texture, a few at most.
    ::testing::AssertionResult clickUntilShown(const std::string& name, const std::string& texture);
    // The telescope lowered if it is raised.
    ::testing::AssertionResult putTelescopeAway();

    // The intro: the telescope taken from its rock; the empty frame in view and the telescope on it.
    ::testing::AssertionResult takeTheTelescope();
    ::testing::AssertionResult aimAtTheIntroDoor();
    // The hall of lanterns: through the fading ghost wall; past the gate of light along the front.
    ::testing::AssertionResult walkThroughTheGhostWall();
    ::testing::AssertionResult passTheGateOfLight();
    // The house: a door of the pair opened (unlocked with a key when it is locked) and passed, to room B
    // or back to room A; a hidden item made real through the telescope (the player stands east of it).
    ::testing::AssertionResult goThrough(const std::string& door, bool toRoomB);
    ::testing::AssertionResult unlockAndGoThrough(const std::string& door);
    ::testing::AssertionResult findHidden(const std::string& item);
    bool inRoomB();
    // The pit: the lift opened, boarded and ridden down; the panel switched to a floor; through the lift
    // door to the floor beyond arriveBeyond; from a floor back to the lift door.
    ::testing::AssertionResult rideDown();
    ::testing::AssertionResult setLiftPanel(int floor);
    ::testing::AssertionResult throughLiftDoor(float arriveBeyond);
    ::testing::AssertionResult backToTheLiftDoor(const std::string& floorDoor);
    // The juniper garden: the key taken with the telescope aimed down at the ground. E pressed every
    // tenth of a second for the time, the pointer held at the pixel; true once the key has left its
    // branch (the player has it at once, even with the telescope raised).
    ::testing::AssertionResult takeTheShyKey();
    bool pressUntilTaken(double seconds, float pointerX, float pointerY);
    // The sorting hall: the first key at the end of the belt; a belt's panel set from the front of the
    // hall. The height of an entity's place, whether a belt runs.
    ::testing::AssertionResult takeTheKeyOnTheBelt();
    ::testing::AssertionResult setBeltPanel(const std::string& belt, const std::string& wanted);
    // The inner door unlocked with a key and passed into the bay of the exit.
    ::testing::AssertionResult throughTheInnerDoor();
    float heightOf(const std::string& name);
    bool beltRunning(const std::string& belt);
    // The clock rooms: a clock clicked through the telescope; through door A into room B.
    ::testing::AssertionResult clickClock(const std::string& name);
    ::testing::AssertionResult intoRoomB();
    // The office, one objective after another.
    ::testing::AssertionResult clockIn();
    ::testing::AssertionResult makeTheCoffee();
    ::testing::AssertionResult printTheReport();
    ::testing::AssertionResult plugInThePrinter();
    ::testing::AssertionResult setTheCartridges();
    ::testing::AssertionResult clockOut();
    // The lamp, the picture and the desk clicked away, the boss's own in their places; the exit unlocks
    // after it.
    ::testing::AssertionResult clearAwayTheFurniture();
    // Whether the entity's sprite shows; the same within a second; a failure saying otherwise.
    bool shown(const std::string& name);
    bool shownSoon(const std::string& name);
    ::testing::AssertionResult soon(const std::string& name, const std::string& otherwise);
    bool exitLocked(const std::string& door);

    // The places the steps use, world units.
    static constexpr float roomsApart = 15.0f;       // house, clock rooms: x beyond which is room B
    static constexpr float liftBottomFrom = 15.0f;   // pit: the top below, the bottom up to floor 1
    static constexpr float liftFloorOneFrom = 45.0f; // pit: floor 1 up to floor 2
    static constexpr float liftFloorTwoFrom = 75.0f; // pit: floor 2 beyond
    static constexpr float backOfTheHall = -0.45f;   // sorting hall z, along the belts
    static constexpr float frontOfTheHall = 0.6f;    // hall of lanterns, sorting hall z
    static constexpr float sortingBayFrom = 15.0f;   // sorting hall: x beyond the inner door
    static constexpr double doorSeconds = 3.0;       // an opening, the pass and the arrival
    static constexpr double rideSeconds = 14.0;      // the lift's doors, its ride and the arrival
    static constexpr double stepSeconds = 1.0;       // a step seen within a frame or two
    static constexpr float lookingDistance = 1.5f;   // intro: before the door's frame, to look for it

private:
    ::testing::AssertionResult solveIntro();
    ::testing::AssertionResult solveHall();
    ::testing::AssertionResult solveHouse();
    ::testing::AssertionResult solveGarden();
    ::testing::AssertionResult solvePit();
    ::testing::AssertionResult solveSortingHall();
    ::testing::AssertionResult solveClockRooms();
    ::testing::AssertionResult solveAttic();
    ::testing::AssertionResult solveOffice();
    // The credits and the ending: a click on their button, and the level it leads to on top.
    ::testing::AssertionResult pressButtonTo(const std::string& button, const std::string& opens);
};
