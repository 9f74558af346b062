// The intro played by its walkthrough: the telescope taken from the back rock, the hidden exit door found
// and made real by a click through it, and the door swung open into the hall of lanterns. Without the
// click the same walk ends at an empty frame.
#include <gtest/gtest.h>

#include "LevelPlay.h"

#include "components/DoorBase.h"
#include "components/PromptC.h"
#include "components/TelescopeC.h"
#include "core/Names.h"
#include "core/TickData.h"
#include "graphics/SpriteC.h"
#include "levels/LevelChain.h"
#include "levels/LevelFiles.h"

namespace {
constexpr const char* telescope = "telescope"; // the entity lying on the back rock
// How far before the door's frame the player stops to look for it: the frame is then well inside the
// view, as a player sees it coming (world units).
constexpr float lookingDistance = 1.5f;
constexpr double swingAndStepSeconds = 3.0; // the one-second swing and the level change after it

class IntroWalkthrough : public LevelPlay {
protected:
    void SetUp() override {
        LevelPlay::SetUp();
        playLevel(LevelFiles::intro);
    }

    // West to the telescope, which offers itself, then E.
    void takeTheTelescope() {
        ASSERT_FALSE(hasTelescope());
        ASSERT_TRUE(walkTo(centreOf(telescope).x));
        EXPECT_EQ(shownTexture(WellKnown::prompt), PromptTextures::pickUp);
        press(Keys::interact);
        ASSERT_TRUE(until([this] { return hasTelescope(); }, 1.0)) << "E did not take the telescope";
        EXPECT_FALSE(entity(telescope));
        EXPECT_TRUE(hears(TelescopeC::pickUpSound));
    }

    // East until the empty frame is in view, and the telescope raised on the door.
    void aimAtTheFrame() {
        ASSERT_TRUE(walkTo(centreOf(Chain::intro.exitDoor).x - lookingDistance));
        EXPECT_EQ(shownTexture(Chain::intro.exitDoor), DoorTextures::hidden);
        ASSERT_TRUE(raiseTelescope());
        ASSERT_TRUE(aimAt(Chain::intro.exitDoor));
    }
};
} // namespace

TEST_F(IntroWalkthrough, TheDoorTheTelescopeFindsLeadsToTheHallOfLanterns) {
    ASSERT_NO_FATAL_FAILURE(takeTheTelescope());
    ASSERT_NO_FATAL_FAILURE(aimAtTheFrame());
    clickThroughTelescope();
    EXPECT_EQ(shownTexture(Chain::intro.exitDoor), DoorTextures::defaultType);
    EXPECT_TRUE(hears(SpriteC::telescopeShiftSound));
    ASSERT_TRUE(lowerTelescope());
    EXPECT_EQ(shownTexture(Chain::intro.exitDoor), DoorTextures::defaultType)
        << "the door went with the telescope";

    ASSERT_TRUE(walkTo(centreOf(Chain::intro.exitDoor).x));
    EXPECT_EQ(shownTexture(WellKnown::prompt), PromptTextures::open);
    press(Keys::interact);
    EXPECT_TRUE(until([this] { return topLevelFile() == LevelFiles::fadingIntro; }, swingAndStepSeconds))
        << "the intro's door did not lead on; the top state is " << topLevelFile();
    EXPECT_TRUE(hears(DoorSounds::open));
}

TEST_F(IntroWalkthrough, WithoutTheClickTheDoorStaysHiddenAndTheIntroGoesOn) {
    ASSERT_NO_FATAL_FAILURE(takeTheTelescope());
    ASSERT_NO_FATAL_FAILURE(aimAtTheFrame());
    ASSERT_TRUE(lowerTelescope());
    EXPECT_EQ(shownTexture(Chain::intro.exitDoor), DoorTextures::hidden);

    ASSERT_TRUE(walkTo(centreOf(Chain::intro.exitDoor).x));
    EXPECT_NE(shownTexture(WellKnown::prompt), PromptTextures::open);
    press(Keys::interact);
    EXPECT_FALSE(until([this] { return topLevelFile() != LevelFiles::intro; }, swingAndStepSeconds))
        << "the hidden door led on to " << topLevelFile();
    EXPECT_FALSE(played(DoorSounds::open));
}
