// The attic played by its walkthrough: the exit is locked, the key by the west wall shows nothing until
// the telescope finds it, a click through the telescope makes it real, and with it the exit unlocks and
// swings open onto the office. Without the key, E at the exit leaves it shut, even after walking over
// the place where the key lies hidden.
#include <gtest/gtest.h>

#include "LevelPlay.h"

#include "components/DoorBase.h"
#include "components/PickUp.h"
#include "components/PromptC.h"
#include "components/SwingingDoorLogicC.h"
#include "core/Entity.h"
#include "core/Names.h"
#include "core/TickData.h"
#include "levels/LevelChain.h"

namespace {
constexpr const char* atticKey = "atticKey";
constexpr const char* exitDoor = Chain::attic.exitDoor;
constexpr double doorSeconds = 3.0; // the opening animation and the level's look at the door
constexpr float aimingRoom = 2.0f;  // how far east of the key the player stands to aim down at it

class AtticWalkthrough : public LevelPlay {
protected:
    void SetUp() override {
        LevelPlay::SetUp();
        playLevel(Chain::attic.file);
    }
    std::shared_ptr<SwingingDoorLogicC> exitLogic() {
        return entity(exitDoor)->getComponent<SwingingDoorLogicC>(ComponentTypes::swingingDoorLogic);
    }
    void pressAtExit() {
        ASSERT_TRUE(walkTo(centreOf(exitDoor).x));
        EXPECT_TRUE(until([this] { return shownTexture(WellKnown::prompt) == PromptTextures::open; }, 1.0));
        press(Keys::interact);
    }
};
} // namespace

TEST_F(AtticWalkthrough, TheTelescopeFindsTheKeyInTheDustAndTheExitOpensOntoTheOffice) {
    ASSERT_TRUE(hasTelescope()) << "the player comes up without the telescope";
    ASSERT_NO_FATAL_FAILURE(pressAtExit());
    EXPECT_TRUE(hears(DoorSounds::locked));

    ASSERT_TRUE(walkTo(centreOf(atticKey).x + aimingRoom));
    EXPECT_EQ(shownTexture(atticKey), PickUp::hiddenTexture);
    ASSERT_TRUE(raiseTelescope());
    ASSERT_TRUE(aimAt(atticKey));
    clickThroughTelescope();
    ASSERT_TRUE(lowerTelescope());
    ASSERT_EQ(shownTexture(atticKey), "key") << "the click through the telescope did not find the key";

    ASSERT_TRUE(walkTo(centreOf(atticKey).x));
    EXPECT_TRUE(until([this] { return shownTexture(WellKnown::prompt) == PromptTextures::pickUp; }, 1.0));
    press(Keys::interact);
    ASSERT_TRUE(until([this] { return keysCarried() == 1; }, 1.0)) << "the key was not taken";

    ASSERT_NO_FATAL_FAILURE(pressAtExit());
    ASSERT_TRUE(until([this] { return keysCarried() == 0; }, 1.0)) << "the exit took no key";
    EXPECT_TRUE(hears(DoorSounds::unlock));
    press(Keys::interact);
    EXPECT_TRUE(until([this] { return topLevelFile() == Chain::attic.next; }, doorSeconds))
        << "the top state is " << topLevelFile();
}

TEST_F(AtticWalkthrough, WithoutTheKeyTheExitStaysShut) {
    ASSERT_TRUE(walkTo(centreOf(atticKey).x)); // over the dust: nothing there to take
    EXPECT_NE(shownTexture(WellKnown::prompt), PromptTextures::pickUp);
    press(Keys::interact);
    frames(30);
    ASSERT_EQ(keysCarried(), 0);

    for (int attempt = 0; attempt < 2; ++attempt) {
        ASSERT_NO_FATAL_FAILURE(pressAtExit());
        frames(60);
    }
    EXPECT_TRUE(hears(DoorSounds::locked));
    EXPECT_TRUE(exitLogic()->locked);
    EXPECT_FALSE(exitLogic()->open);
    EXPECT_EQ(topLevelFile(), Chain::attic.file);
}
