// The sorting hall played by its walkthrough: the first key taken at the far end of a belt that pushes
// the player back, the panels of the first two belts set as the chart shows, the raised belt then
// starting and dropping "theKey" within reach, and the two keys spent on the inner door and the exit.
// Set otherwise, the panels leave the key up on its belt.
#include <gtest/gtest.h>

#include "LevelPlay.h"

#include "components/ConveyerC.h"
#include "core/Entity.h"
#include "core/Names.h"
#include "core/TickData.h"
#include "levels/LevelChain.h"
#include "scene/TransformC.h"

namespace {
constexpr double doorSeconds = 3.0;
constexpr float backOfTheHall = -0.45f, frontOfTheHall = 0.6f;
constexpr float bayFrom = 15.0f;

class SortingWalkthrough : public LevelPlay {
protected:
    void SetUp() override {
        LevelPlay::SetUp();
        playLevel(Chain::twoKeyPuzzle.file);
    }
    // From the front of the hall beside the belt's panel, clicks on the belt through the telescope until
    // its panel shows the picture.
    void setPanel(const std::string& belt, const std::string& wanted) {
        ASSERT_TRUE(walkToZ(frontOfTheHall));
        ASSERT_TRUE(walkTo(centreOf(belt).x + 0.3f));
        ASSERT_TRUE(raiseTelescope());
        for (int click = 0; click < 4 && shownTexture(belt) != wanted; ++click) {
            ASSERT_TRUE(aimAt(belt));
            clickThroughTelescope();
            frames(3);
        }
        ASSERT_TRUE(lowerTelescope());
        ASSERT_EQ(shownTexture(belt), wanted);
    }
    bool running(const std::string& belt) {
        return entity(belt)->getComponent<ConveyerC>(ComponentTypes::conveyer)->working;
    }
    float keyHeight() {
        return entity(WellKnown::key)->getComponent<TransformC>(ComponentTypes::transform)->position.y;
    }
};
} // namespace

TEST_F(SortingWalkthrough, TheChartsPanelsDropTheKeyAndBothKeysOpenTheWayOut) {
    // Around the first belt along the front, and back onto it by the key.
    ASSERT_TRUE(walkToZ(frontOfTheHall));
    ASSERT_TRUE(walkTo(centreOf("key").x));
    ASSERT_TRUE(walkToZ(backOfTheHall));
    press(Keys::interact);
    ASSERT_TRUE(until([this] { return keysCarried() == 1; }, 1.0)) << "the first key was not taken";

    EXPECT_FALSE(running("belt3"));
    const float high = keyHeight();
    ASSERT_NO_FATAL_FAILURE(setPanel("belt1", "blue-panel-b"));
    ASSERT_NO_FATAL_FAILURE(setPanel("belt2", "blue-panel-c"));
    ASSERT_TRUE(until([this] { return running("belt3"); }, 1.0)) << "the raised belt did not start";
    ASSERT_TRUE(until([&] { return keyHeight() < high - 1.4f; }, 3.0)) << "the key did not drop";

    ASSERT_TRUE(walkTo(centreOf(WellKnown::key).x));
    press(Keys::interact);
    ASSERT_TRUE(until([this] { return keysCarried() == 2; }, 1.0)) << "the dropped key is out of reach";

    ASSERT_TRUE(walkTo(centreOf("innerDoor").x));
    press(Keys::interact);
    ASSERT_TRUE(until([this] { return keysCarried() == 1; }, 1.0));
    press(Keys::interact);
    ASSERT_TRUE(until([this] { return playerPosition().x > bayFrom; }, doorSeconds));
    ASSERT_TRUE(walkTo(centreOf(Chain::twoKeyPuzzle.exitDoor).x));
    press(Keys::interact);
    ASSERT_TRUE(until([this] { return keysCarried() == 0; }, 1.0));
    press(Keys::interact);
    EXPECT_TRUE(until([this] { return topLevelFile() == Chain::twoKeyPuzzle.next; }, doorSeconds))
        << "the top state is " << topLevelFile();
}

TEST_F(SortingWalkthrough, TheBeltPushesBackAndOtherPanelsKeepTheKeyUp) {
    // Walking east along the back onto the first belt, the belt holds the player's pace down to a third
    // (1.2 units a second walking, 0.8 pushed back), but the player still makes headway.
    const float beltStart =
        entity("belt1")->getComponent<TransformC>(ComponentTypes::transform)->position.x - 2.0f;
    ASSERT_TRUE(walkToZ(backOfTheHall));
    ASSERT_TRUE(walkTo(beltStart - 0.3f));
    const float from = playerPosition().x;
    holdKey(68, 3.0);
    const float gained = playerPosition().x - from;
    EXPECT_LT(gained, 2.0f) << "the belt did not push back";
    EXPECT_GT(gained, 0.5f) << "the belt stops a player walking against it";

    const float high = keyHeight();
    ASSERT_NO_FATAL_FAILURE(setPanel("belt1", "blue-panel-c"));
    ASSERT_NO_FATAL_FAILURE(setPanel("belt2", "blue-panel-b"));
    frames(120);
    EXPECT_FALSE(running("belt3"));
    EXPECT_FLOAT_EQ(keyHeight(), high);
}
