// The clock rooms played by their walkthrough: the clocks tick while time runs; a click through the
// telescope breaks the first clock, which stops the second and freezes the ghost wall as it was while
// the player was far from it, so the player walks through; mending the second clock wakes the exit,
// which shows and opens close by. While time runs the ghost wall is solid before it can be touched.
#include <gtest/gtest.h>

#include "Playthrough.h"

#include "components/ClockC.h"
#include "components/FaderC.h"
#include "components/PromptC.h"
#include "core/Entity.h"
#include "core/Names.h"
#include "core/TickData.h"
#include "levels/LevelChain.h"
#include "levels/LevelFiles.h"
#include "physics/PhysicsC.h"

namespace {
constexpr const char* firstClock = "clockA";
constexpr const char* secondClock = "clockB";
constexpr const char* ward = "timeWard";

class ClockRoomsWalkthrough : public Playthrough {
protected:
    void SetUp() override {
        Playthrough::SetUp();
        playLevel(Chain::clockOtherRoom.file);
    }
    std::shared_ptr<ClockC> clock(const std::string& name) {
        return entity(name)->getComponent<ClockC>(ComponentTypes::clock);
    }
    bool frozen(const std::string& name) {
        return entity(name)->getComponent<FaderC>(ComponentTypes::fader)->isSleeping();
    }
};
} // namespace

TEST_F(ClockRoomsWalkthrough, BreakingTimeFarFromTheWardLetsThePlayerThroughAndMendingItOpensTheExit) {
    frames(150);
    EXPECT_GE(clock(firstClock)->seconds, 2);
    EXPECT_TRUE(hears(ClockNames::tickSound));

    ASSERT_TRUE(clickClock(firstClock));
    EXPECT_EQ(shownTexture(firstClock), ClockNames::brokenFace);
    EXPECT_EQ(shownTexture(secondClock), ClockNames::brokenFace) << "the other clock runs on";
    EXPECT_TRUE(frozen(ward));
    const int stoppedAt = clock(secondClock)->seconds;

    ASSERT_TRUE(intoRoomB());
    ASSERT_TRUE(walkTo(centreOf(secondClock).x)) << "the frozen ward still bars the way";
    EXPECT_EQ(clock(secondClock)->seconds, stoppedAt);

    ASSERT_TRUE(clickClock(secondClock));
    EXPECT_EQ(shownTexture(firstClock), ClockNames::face);
    EXPECT_FALSE(frozen(ward));
    ASSERT_TRUE(leaveBy(Chain::clockOtherRoom));
    EXPECT_EQ(topLevelFile(), LevelFiles::credits);
}

TEST_F(ClockRoomsWalkthrough, WhileTimeRunsTheWardStopsThePlayer) {
    ASSERT_TRUE(intoRoomB());
    const float wardX = centreOf(ward).x;
    EXPECT_FALSE(walkTo(wardX + 1.0f));
    EXPECT_LT(playerPosition().x, wardX - 0.5f);
    EXPECT_TRUE(entity(ward)->getComponent<PhysicsC>(ComponentTypes::physics)->collidable);
}

// Broken while the player stands before the ward, close enough that it is solid, time keeps it solid;
// mended, the clocks run again. (Time must be stopped from the other room, far from the ward.)
TEST_F(ClockRoomsWalkthrough, TimeStoppedNearTheWardKeepsItSolid) {
    ASSERT_TRUE(intoRoomB());
    const float wardX = centreOf(ward).x;
    EXPECT_FALSE(walkTo(wardX));
    ASSERT_TRUE(clickClock(secondClock));
    ASSERT_TRUE(frozen(ward));
    EXPECT_FALSE(walkTo(wardX + 1.0f));
    ASSERT_TRUE(clickClock(secondClock));
    EXPECT_FALSE(frozen(ward));
    EXPECT_EQ(shownTexture(secondClock), ClockNames::face);
}
