// The house of two rooms played by its walkthrough: the key in plain sight unlocks the door to room B,
// the pair of doors carries the player there and back, the exit shows only close by and is locked, and
// the second key, hidden in room A, is found through the telescope. Without the telescope the hidden key
// cannot be taken and the exit stays shut.
#include <gtest/gtest.h>

#include "LevelPlay.h"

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
constexpr float roomsApart = 15.0f; // x beyond which the player is in room B
constexpr double doorSeconds = 3.0; // an opening animation, the pass and the arrival

class HouseWalkthrough : public LevelPlay {
protected:
    void SetUp() override {
        LevelPlay::SetUp();
        playLevel(Chain::halfFadedDoor.file);
    }
    float opacityOf(const std::string& name) {
        return entity(name)->getComponent<SpriteC>(ComponentTypes::sprite)->opacity;
    }
    bool inRoomB() { return playerPosition().x > roomsApart; }

    void take(const std::string& key) {
        const int before = keysCarried();
        ASSERT_TRUE(walkTo(centreOf(key).x));
        EXPECT_EQ(shownTexture(WellKnown::prompt), PromptTextures::pickUp);
        press(Keys::interact);
        ASSERT_TRUE(until([&] { return keysCarried() == before + 1; }, 1.0)) << key << " was not taken";
    }
    // At an unlocked (or now unlocked) door: E opens it and the open door carries the player through.
    void goThrough(const std::string& door, bool toRoomB) {
        ASSERT_TRUE(walkTo(centreOf(door).x));
        press(Keys::interact);
        ASSERT_TRUE(until([&] { return inRoomB() == toRoomB; }, doorSeconds))
            << door << " did not carry the player";
    }
    void unlockAndGoThrough(const std::string& door) {
        const int before = keysCarried();
        ASSERT_TRUE(walkTo(centreOf(door).x));
        press(Keys::interact);
        ASSERT_TRUE(until([&] { return keysCarried() == before - 1; }, 1.0)) << door << " took no key";
        EXPECT_TRUE(hears(DoorSounds::unlock));
        ASSERT_NO_FATAL_FAILURE(goThrough(door, true));
    }
};
} // namespace

TEST_F(HouseWalkthrough, TwoKeysTheDoorPairAndTheTelescopeOpenTheFaintExit) {
    ASSERT_NO_FATAL_FAILURE(take(firstKey));
    ASSERT_NO_FATAL_FAILURE(unlockAndGoThrough(doorA));
    EXPECT_LT(opacityOf(exitDoor), 0.05f) << "the exit shows from the door of arrival";

    // The exit fades in close by, and is locked.
    ASSERT_TRUE(walkTo(centreOf(exitDoor).x));
    EXPECT_GT(opacityOf(exitDoor), 0.9f);
    press(Keys::interact);
    EXPECT_TRUE(hears(DoorSounds::locked));
    frames(60);
    EXPECT_FALSE(topLevelFile() == Chain::halfFadedDoor.next);

    // Back to room A, where the telescope finds the second key.
    ASSERT_NO_FATAL_FAILURE(goThrough(doorB, false));
    ASSERT_TRUE(walkTo(centreOf(hiddenKey).x + 2.0f));
    EXPECT_EQ(shownTexture(hiddenKey), PickUp::hiddenTexture);
    ASSERT_TRUE(raiseTelescope());
    ASSERT_TRUE(aimAt(hiddenKey));
    clickThroughTelescope();
    ASSERT_TRUE(lowerTelescope());
    EXPECT_EQ(shownTexture(hiddenKey), "key");
    ASSERT_NO_FATAL_FAILURE(take(hiddenKey));

    ASSERT_NO_FATAL_FAILURE(goThrough(doorA, true));
    const int keys = keysCarried();
    ASSERT_TRUE(walkTo(centreOf(exitDoor).x));
    press(Keys::interact);
    ASSERT_TRUE(until([&] { return keysCarried() == keys - 1; }, 1.0)) << "the exit took no key";
    press(Keys::interact);
    EXPECT_TRUE(until([this] { return topLevelFile() == Chain::halfFadedDoor.next; }, doorSeconds))
        << "the top state is " << topLevelFile();
}

TEST_F(HouseWalkthrough, WithoutTheTelescopeTheHiddenKeyIsNotThereToTake) {
    ASSERT_TRUE(walkTo(centreOf(hiddenKey).x));
    EXPECT_NE(shownTexture(WellKnown::prompt), PromptTextures::pickUp);
    press(Keys::interact);
    frames(30);
    EXPECT_EQ(keysCarried(), 0);
    EXPECT_TRUE(entity(hiddenKey));
}
