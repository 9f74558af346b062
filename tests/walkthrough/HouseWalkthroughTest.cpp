// The house of two rooms played by its walkthrough: the key in plain sight unlocks the door to room B,
// the pair of doors carries the player there and back, the exit shows only close by and is locked, and
// the second key, hidden in room A, is found through the telescope. Without the telescope the hidden key
// cannot be taken and the exit stays shut.
#include <gtest/gtest.h>

#include "Playthrough.h"

#include "components/DoorBase.h"
#include "components/KeyC.h"
#include "components/PickUp.h"
#include "components/PromptC.h"
#include "core/Entity.h"
#include "core/Names.h"
#include "core/TickData.h"
#include "graphics/SpriteC.h"
#include "levels/LevelChain.h"

namespace {
constexpr const char* firstKey = "key";
constexpr const char* hiddenKey = "hiddenKey";
constexpr const char* doorA = "doorA";
constexpr const char* doorB = "doorB";
constexpr const char* exitDoor = Chain::halfFadedDoor.exitDoor;

class HouseWalkthrough : public Playthrough {
protected:
    void SetUp() override {
        Playthrough::SetUp();
        playLevel(Chain::halfFadedDoor.file);
    }
    float opacityOf(const std::string& name) {
        return entity(name)->getComponent<SpriteC>(ComponentTypes::sprite)->opacity;
    }
};
} // namespace

TEST_F(HouseWalkthrough, TwoKeysTheDoorPairAndTheTelescopeOpenTheFaintExit) {
    ASSERT_TRUE(take(firstKey));
    ASSERT_TRUE(unlockAndGoThrough(doorA));
    EXPECT_TRUE(played(DoorSounds::unlock));
    EXPECT_LT(opacityOf(exitDoor), 0.05f) << "the exit shows from the door of arrival";

    // The exit fades in close by, and is locked.
    ASSERT_TRUE(walkTo(centreOf(exitDoor).x));
    EXPECT_GT(opacityOf(exitDoor), 0.9f);
    press(Keys::interact);
    EXPECT_TRUE(hears(DoorSounds::locked));
    frames(60);
    EXPECT_FALSE(topLevelFile() == Chain::halfFadedDoor.next);

    // Back to room A, where the telescope finds the second key.
    ASSERT_TRUE(goThrough(doorB, false));
    ASSERT_TRUE(findHidden(hiddenKey));
    ASSERT_TRUE(take(hiddenKey));

    ASSERT_TRUE(goThrough(doorA, true));
    ASSERT_TRUE(unlockExit(Chain::halfFadedDoor));
    ASSERT_TRUE(leaveBy(Chain::halfFadedDoor));
}

TEST_F(HouseWalkthrough, WithoutTheTelescopeTheHiddenKeyIsNotThereToTake) {
    ASSERT_TRUE(walkTo(centreOf(hiddenKey).x));
    EXPECT_NE(shownTexture(WellKnown::prompt), PromptTextures::pickUp);
    press(Keys::interact);
    frames(30);
    EXPECT_EQ(keysCarried(), 0);
    EXPECT_TRUE(entity(hiddenKey));
}
