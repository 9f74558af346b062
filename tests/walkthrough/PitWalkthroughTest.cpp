// The pit played by its walkthrough: the lift opened and boarded with E, the ride down, the panel
// switched through the telescope to the key's floor and then to the exit's, the lift door carrying the
// player to each. The panel's first floor is the top again: without switching it the lift door leads
// back up, and the exit's floor is not reached.
#include <gtest/gtest.h>

#include "Playthrough.h"

#include "components/DoorLogicC.h"
#include "components/PromptC.h"
#include "core/Entity.h"
#include "core/Names.h"
#include "core/TickData.h"
#include "levels/LevelChain.h"

namespace {
class PitWalkthrough : public Playthrough {
protected:
    void SetUp() override {
        Playthrough::SetUp();
        playLevel(Chain::pit.file);
    }
};
} // namespace

TEST_F(PitWalkthrough, TheLiftAndThePanelLeadToTheKeyAndThenToTheExit) {
    ASSERT_TRUE(rideDown());
    EXPECT_NE(shownTexture(WellKnown::player), PlayerAnimations::riding);
    holdKey(PlayerKeys::right, 0.5); // the player walks again after the ride
    ASSERT_TRUE(setLiftPanel(1));
    ASSERT_TRUE(throughLiftDoor(liftFloorOneFrom));
    ASSERT_TRUE(take("key"));
    ASSERT_TRUE(backToTheLiftDoor("floor1Door"));
    ASSERT_TRUE(setLiftPanel(2));
    ASSERT_TRUE(throughLiftDoor(liftFloorTwoFrom));
    ASSERT_TRUE(unlockExit(Chain::pit));
    ASSERT_TRUE(leaveBy(Chain::pit));
}

TEST_F(PitWalkthrough, UnswitchedTheLiftDoorLeadsBackToTheTop) {
    ASSERT_TRUE(rideDown());
    ASSERT_TRUE(walkTo(centreOf("liftDoor").x));
    press(Keys::interact);
    EXPECT_TRUE(until([this] { return playerPosition().x < liftBottomFrom; }, doorSeconds));
    EXPECT_EQ(topLevelFile(), Chain::pit.file);
}
