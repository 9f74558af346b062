// The attic played by its walkthrough: the exit is locked, the key by the west wall shows nothing until
// the telescope finds it, a click through the telescope makes it real, and with it the exit unlocks and
// swings open onto the office. Without the key, E at the exit leaves it shut, even after walking over
// the place where the key lies hidden.
#include <gtest/gtest.h>

#include "Playthrough.h"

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

class AtticWalkthrough : public Playthrough {
protected:
    void SetUp() override {
        Playthrough::SetUp();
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

    ASSERT_TRUE(findHidden(atticKey));
    ASSERT_TRUE(take(atticKey));
    EXPECT_EQ(keysCarried(), 1);

    ASSERT_NO_FATAL_FAILURE(pressAtExit());
    ASSERT_TRUE(until([this] { return keysCarried() == 0; }, 1.0)) << "the exit took no key";
    EXPECT_TRUE(hears(DoorSounds::unlock));
    ASSERT_TRUE(leaveBy(Chain::attic));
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
