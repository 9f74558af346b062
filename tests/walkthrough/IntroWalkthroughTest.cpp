// The intro played by its walkthrough: the telescope taken from the back rock, the hidden exit door found
// and made real by a click through it, and the door swung open into the hall of lanterns. Without the
// click the same walk ends at an empty frame.
#include <gtest/gtest.h>

#include "Playthrough.h"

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
constexpr double swingAndStepSeconds = 3.0;    // the one-second swing and the level change after it

class IntroWalkthrough : public Playthrough {
protected:
    void SetUp() override {
        Playthrough::SetUp();
        playLevel(LevelFiles::intro);
    }

    // West to the telescope, which offers itself, then E.
    void takeTheTelescopeAndHearIt() {
        ASSERT_TRUE(takeTheTelescope());
        EXPECT_FALSE(entity(telescope));
        EXPECT_TRUE(hears(TelescopeC::pickUpSound));
    }
};
} // namespace

TEST_F(IntroWalkthrough, TheDoorTheTelescopeFindsLeadsToTheHallOfLanterns) {
    ASSERT_NO_FATAL_FAILURE(takeTheTelescopeAndHearIt());
    ASSERT_TRUE(aimAtTheIntroDoor());
    clickThroughTelescope();
    EXPECT_EQ(shownTexture(Chain::intro.exitDoor), DoorTextures::defaultType);
    EXPECT_TRUE(hears(SpriteC::telescopeShiftSound));
    ASSERT_TRUE(lowerTelescope());
    EXPECT_EQ(shownTexture(Chain::intro.exitDoor), DoorTextures::defaultType)
        << "the door went with the telescope";

    ASSERT_TRUE(leaveBy(Chain::intro));
    EXPECT_EQ(topLevelFile(), LevelFiles::fadingIntro);
    EXPECT_TRUE(played(DoorSounds::open));
}

TEST_F(IntroWalkthrough, WithoutTheClickTheDoorStaysHiddenAndTheIntroGoesOn) {
    ASSERT_NO_FATAL_FAILURE(takeTheTelescopeAndHearIt());
    ASSERT_TRUE(aimAtTheIntroDoor());
    ASSERT_TRUE(lowerTelescope());
    EXPECT_EQ(shownTexture(Chain::intro.exitDoor), DoorTextures::hidden);

    ASSERT_TRUE(walkTo(centreOf(Chain::intro.exitDoor).x));
    EXPECT_NE(shownTexture(WellKnown::prompt), PromptTextures::open);
    press(Keys::interact);
    EXPECT_FALSE(until([this] { return topLevelFile() != LevelFiles::intro; }, swingAndStepSeconds))
        << "the hidden door led on to " << topLevelFile();
    EXPECT_FALSE(played(DoorSounds::open));
}
