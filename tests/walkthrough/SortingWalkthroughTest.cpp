// The sorting hall played by its walkthrough: the first key taken at the far end of a belt that pushes
// the player back, the panels of the first two belts set as the chart shows, the raised belt then
// starting and dropping "theKey" within reach, and the two keys spent on the inner door and the exit.
// Set otherwise, the panels leave the key up on its belt.
#include <gtest/gtest.h>

#include "Playthrough.h"

#include "components/ConveyerC.h"
#include "core/Entity.h"
#include "core/Names.h"
#include "core/TickData.h"
#include "levels/LevelChain.h"
#include "scene/TransformC.h"

namespace {
class SortingWalkthrough : public Playthrough {
protected:
    void SetUp() override {
        Playthrough::SetUp();
        playLevel(Chain::twoKeyPuzzle.file);
    }
};
} // namespace

TEST_F(SortingWalkthrough, TheChartsPanelsDropTheKeyAndBothKeysOpenTheWayOut) {
    ASSERT_TRUE(takeTheKeyOnTheBelt());

    EXPECT_FALSE(beltRunning("belt3"));
    const float high = heightOf(WellKnown::key);
    ASSERT_TRUE(setBeltPanel("belt1", "blue-panel-b"));
    ASSERT_TRUE(setBeltPanel("belt2", "blue-panel-c"));
    ASSERT_TRUE(until([this] { return beltRunning("belt3"); }, 1.0)) << "the raised belt did not start";
    ASSERT_TRUE(until([&] { return heightOf(WellKnown::key) < high - 1.4f; }, 3.0)) << "the key did not drop";

    ASSERT_TRUE(take(WellKnown::key)) << "the dropped key is out of reach";
    EXPECT_EQ(keysCarried(), 2);
    ASSERT_TRUE(throughTheInnerDoor());
    ASSERT_TRUE(unlockExit(Chain::twoKeyPuzzle));
    ASSERT_TRUE(leaveBy(Chain::twoKeyPuzzle));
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

    const float high = heightOf(WellKnown::key);
    ASSERT_TRUE(setBeltPanel("belt1", "blue-panel-c"));
    ASSERT_TRUE(setBeltPanel("belt2", "blue-panel-b"));
    frames(120);
    EXPECT_FALSE(beltRunning("belt3"));
    EXPECT_FLOAT_EQ(heightOf(WellKnown::key), high);
}
