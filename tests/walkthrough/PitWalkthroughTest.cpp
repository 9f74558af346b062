// The pit played by its walkthrough: the lift opened and boarded with E, the ride down, the panel
// switched through the telescope to the key's floor and then to the exit's, the lift door carrying the
// player to each. The panel's first floor is the top again: without switching it the lift door leads
// back up, and the exit's floor is not reached.
#include <gtest/gtest.h>

#include "LevelPlay.h"

#include "components/DoorLogicC.h"
#include "components/PromptC.h"
#include "core/Entity.h"
#include "core/Names.h"
#include "core/TickData.h"
#include "levels/LevelChain.h"

namespace {
constexpr const char* panel = "liftPanel";
constexpr const char* liftDoor = "liftDoor";
constexpr double rideSeconds = 14.0; // the doors, the ten-second ride and the arrival
constexpr double doorSeconds = 3.0;
// The places along x: the top below 15, the bottom up to 45, floor 1 up to 75, floor 2 beyond.
constexpr float bottomFrom = 15.0f, floorOneFrom = 45.0f, floorTwoFrom = 75.0f;

class PitWalkthrough : public LevelPlay {
protected:
    void SetUp() override {
        LevelPlay::SetUp();
        playLevel(Chain::pit.file);
    }
    void rideDown() {
        ASSERT_TRUE(walkTo(centreOf(WellKnown::elevator).x));
        EXPECT_TRUE(until([this] { return shownTexture(WellKnown::prompt) == PromptTextures::open; }, 0.5));
        press(Keys::interact);
        ASSERT_TRUE(
            until([this] { return shownTexture(WellKnown::elevator) == "open-elevator"; }, doorSeconds));
        press(Keys::interact);
        ASSERT_TRUE(until([this] { return playerPosition().x > bottomFrom; }, rideSeconds))
            << "the ride did not arrive";
        EXPECT_NE(shownTexture(WellKnown::player), PlayerAnimations::riding);
    }
    // Clicks on the panel through the telescope until it shows the floor's picture.
    void setPanel(int floor) {
        ASSERT_TRUE(walkTo(centreOf(panel).x - 1.0f));
        ASSERT_TRUE(raiseTelescope());
        const std::string wanted = "panel-floor-" + std::to_string(floor);
        for (int click = 0; click < 3 && shownTexture(panel) != wanted; ++click) {
            ASSERT_TRUE(aimAt(panel));
            clickThroughTelescope();
            frames(3);
        }
        ASSERT_TRUE(lowerTelescope());
        ASSERT_EQ(shownTexture(panel), wanted);
    }
    void throughLiftDoor(float arriveBeyond) {
        ASSERT_TRUE(walkTo(centreOf(liftDoor).x));
        press(Keys::interact);
        ASSERT_TRUE(until([&] { return playerPosition().x > arriveBeyond; }, doorSeconds))
            << "the lift door led elsewhere";
    }
    void backToTheLiftDoor(const std::string& floorDoor) {
        ASSERT_TRUE(walkTo(centreOf(floorDoor).x));
        press(Keys::interact);
        ASSERT_TRUE(until([&] { return playerPosition().x < floorOneFrom; }, doorSeconds));
    }
};
} // namespace

TEST_F(PitWalkthrough, TheLiftAndThePanelLeadToTheKeyAndThenToTheExit) {
    ASSERT_NO_FATAL_FAILURE(rideDown());
    ASSERT_NO_FATAL_FAILURE(holdKey(68, 0.5)); // the player walks again after the ride
    ASSERT_NO_FATAL_FAILURE(setPanel(1));
    ASSERT_NO_FATAL_FAILURE(throughLiftDoor(floorOneFrom));
    ASSERT_TRUE(walkTo(centreOf("key").x));
    press(Keys::interact);
    ASSERT_TRUE(until([this] { return keysCarried() == 1; }, 1.0));
    ASSERT_NO_FATAL_FAILURE(backToTheLiftDoor("floor1Door"));
    ASSERT_NO_FATAL_FAILURE(setPanel(2));
    ASSERT_NO_FATAL_FAILURE(throughLiftDoor(floorTwoFrom));
    ASSERT_TRUE(walkTo(centreOf(Chain::pit.exitDoor).x));
    press(Keys::interact);
    ASSERT_TRUE(until([this] { return keysCarried() == 0; }, 1.0)) << "the exit took no key";
    press(Keys::interact);
    EXPECT_TRUE(until([this] { return topLevelFile() == Chain::pit.next; }, doorSeconds))
        << "the top state is " << topLevelFile();
}

TEST_F(PitWalkthrough, UnswitchedTheLiftDoorLeadsBackToTheTop) {
    ASSERT_NO_FATAL_FAILURE(rideDown());
    ASSERT_TRUE(walkTo(centreOf(liftDoor).x));
    press(Keys::interact);
    EXPECT_TRUE(until([this] { return playerPosition().x < bottomFrom; }, doorSeconds));
    EXPECT_EQ(topLevelFile(), Chain::pit.file);
}
