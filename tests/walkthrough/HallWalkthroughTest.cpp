// The hall of lanterns played by its walkthrough: the lanterns glow up as the player passes, the ghost
// wall dissolves as the player walks into it, and the gate of light, solid before it can be touched,
// is passed along the front of the hall. Walking straight on ends at the gate.
#include <gtest/gtest.h>

#include "Playthrough.h"

#include "components/PromptC.h"
#include "core/Entity.h"
#include "core/Names.h"
#include "core/TickData.h"
#include "graphics/SpriteC.h"
#include "levels/LevelChain.h"
#include "physics/PhysicsC.h"

namespace {
constexpr const char* lantern = "lantern-55Glow"; // the first lantern's light, west of the ghost wall
constexpr const char* ghostWall = "ghostWall";
constexpr const char* gate = "lightGate";

class HallWalkthrough : public Playthrough {
protected:
    void SetUp() override {
        Playthrough::SetUp();
        playLevel(Chain::fadingIntro.file);
    }
    float opacityOf(const std::string& name) {
        return entity(name)->getComponent<SpriteC>(ComponentTypes::sprite)->opacity;
    }
    bool solid(const std::string& name) {
        return entity(name)->getComponent<PhysicsC>(ComponentTypes::physics)->collidable;
    }
};
} // namespace

TEST_F(HallWalkthrough, TheLanternsWakeTheGhostWallFadesAndTheGateIsPassedAlongTheFront) {
    EXPECT_LT(opacityOf(lantern), 0.3f) << "the lantern glows from afar";
    EXPECT_FLOAT_EQ(opacityOf(ghostWall), 1.0f);
    EXPECT_TRUE(solid(ghostWall));
    ASSERT_TRUE(walkTo(centreOf(lantern).x));
    EXPECT_GT(opacityOf(lantern), 0.8f) << "the lantern did not wake";

    // Into the ghost wall: it fades as the player comes, and the player walks through.
    ASSERT_TRUE(walkTo(centreOf(ghostWall).x - 1.5f));
    EXPECT_LT(opacityOf(ghostWall), 1.0f);
    EXPECT_GT(opacityOf(ghostWall), 0.0f);
    ASSERT_TRUE(walkThroughTheGhostWall());
    EXPECT_LT(opacityOf(lantern), 0.3f) << "the lantern stays lit behind the player";

    // The gate: solid before the player reaches it; the front of the hall goes past it.
    ASSERT_TRUE(walkTo(centreOf(gate).x - 1.5f));
    EXPECT_TRUE(solid(gate));
    EXPECT_GT(opacityOf(gate), 0.9f);
    ASSERT_TRUE(passTheGateOfLight()) << "the front of the hall is barred too";
    EXPECT_GT(playerPosition().x, centreOf(gate).x);
    ASSERT_TRUE(leaveBy(Chain::fadingIntro));
}

TEST_F(HallWalkthrough, WalkingStraightOnEndsAtTheGate) {
    const float gateX = centreOf(gate).x;
    EXPECT_FALSE(walkTo(gateX + 1.5f));
    EXPECT_LT(playerPosition().x, gateX - 0.5f);
    EXPECT_TRUE(solid(gate));
}
