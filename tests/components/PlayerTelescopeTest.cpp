#include <cmath>

#include <gtest/gtest.h>

#include "PlayerWorld.h"

namespace {

using namespace PlayerAnimations;

// The player's own listeners, in name order.
constexpr const char* lowered[] = {PlayerListeners::equipTelescope, PlayerListeners::moveBack,
                                   PlayerListeners::moveForward,    PlayerListeners::moveLeft,
                                   PlayerListeners::moveRight,      PlayerListeners::playerStopped};

// Counts its updates; queued behind the telescope actions it shows when they let it run.
class ProbeAction : public ObjectAction {
public:
    explicit ProbeAction(int& updates) : updates(updates) {}
    void update() override { ++updates; }
    int& updates;
};

class PlayerTelescope : public PlayerWorld {
protected:
    void SetUp() override {
        PlayerWorld::SetUp();
        addPlayer(Point(0, 0, 0), true);
        tick();
        sound.clear();
    }

    // The pointer at `degrees` (counter-clockwise from right, y up) and 100 pixels from the point half a
    // unit above the player, which the camera, half a unit above the player, shows at the view's centre.
    void pointAt(float degrees) {
        const float radians = degrees * 3.14159265f / 180.0f;
        game->onMotion(640.0f + 100.0f * std::cos(radians), 400.0f - 100.0f * std::sin(radians));
    }
    bool raised() { return player()->telescopeOut; }
    bool standing() { return animation() == idleRight || animation() == idleLeft; }
    std::vector<const char*> enabledOfLowered() {
        std::vector<const char*> on;
        for (const char* name : lowered)
            if (listening(name)) on.push_back(name);
        return on;
    }
};

TEST_F(PlayerTelescope, WithoutTheTelescopeARightClickChangesNothing) {
    player()->hasTelescope = false;
    rightClick();
    tick(20);
    EXPECT_FALSE(raised());
    EXPECT_EQ(animation(), idleRight);
    EXPECT_EQ(enabledOfLowered().size(), std::size(lowered));
    EXPECT_TRUE(sound.played.empty());
    press(PlayerKeys::right);
    tick(5);
    EXPECT_GT(position().x, 0.0f);
}

// Lowered -> raising -> aiming -> putting away -> lowered, with the listeners of each state.
TEST_F(PlayerTelescope, RaisingAimingAndPuttingAwayWithTheirListenersAndSounds) {
    pointAt(0);
    press(PlayerKeys::right);
    tick(5);
    bodyOf(playerEntity())->velocity = Point(2, 0, 0, 0);
    rightClick(); // D still held

    // Raising: the player stops and listens to nothing of its own (unequip aside, see initialize).
    EXPECT_EQ(animation(), raiseRight);
    EXPECT_FALSE(raised());
    EXPECT_TRUE(enabledOfLowered().empty());
    EXPECT_EQ(bodyOf(playerEntity())->velocity.x, 0.0f);
    const float stoodAt = position().x;
    rightClick(); // ignored while raising
    ASSERT_TRUE(tickUntil([&] { return raised(); }));
    EXPECT_EQ(position().x, stoodAt);
    tick();
    EXPECT_EQ(animation(), aimRight);
    EXPECT_TRUE(enabledOfLowered().empty());
    EXPECT_TRUE(listening(PlayerListeners::unequipTelescope));
    EXPECT_EQ(sound.played, std::vector<std::string>{PlayerSounds::takeOutTelescope});
    tick(5);
    EXPECT_EQ(position().x, stoodAt);

    // Putting away, started by the next right click.
    release(PlayerKeys::right);
    sound.clear();
    rightClick();
    EXPECT_FALSE(raised());
    tick();
    EXPECT_EQ(animation(), putAwayRight);
    EXPECT_TRUE(enabledOfLowered().empty());
    ASSERT_TRUE(tickUntil([&] { return standing(); }));
    EXPECT_EQ(animation(), idleRight);
    EXPECT_EQ(enabledOfLowered().size(), std::size(lowered));
    EXPECT_FALSE(listening(PlayerListeners::unequipTelescope));
    tick();
    EXPECT_EQ(sound.played, std::vector<std::string>{PlayerSounds::putAwayTelescope});

    press(PlayerKeys::right);
    tick(5);
    EXPECT_GT(position().x, stoodAt);
}

TEST_F(PlayerTelescope, NoFootstepsFromRaisingUntilWalkingAgain) {
    press(PlayerKeys::right);
    tick(5);
    rightClick();
    ASSERT_TRUE(tickUntil([&] { return raised(); }));
    sound.clear();
    tick(5);
    EXPECT_EQ(sound.footsteps, std::vector<bool>(5, false));
}

// Walking is what the player wants when a walk key goes down while aiming: the telescope goes away and,
// with the key still held, the walk starts once it is down. A key already held when the raise began
// does not put it away.
TEST_F(PlayerTelescope, AWalkKeyPressedWhileAimingPutsTheTelescopeAwayAndThenWalks) {
    pointAt(0);
    rightClick();
    ASSERT_TRUE(tickUntil([&] { return raised(); }));
    tick();
    const float stoodAt = position().x;
    press(PlayerKeys::left);
    tick();
    EXPECT_FALSE(raised());
    ASSERT_TRUE(tickUntil([&] { return position().x < stoodAt - 0.05f; })) << "the player did not walk off";
    EXPECT_EQ(animation(), walkLeft);
    release(PlayerKeys::left);
}

// The aim arcs as the pointer sweeps round: the right-hand sheet from 44 degrees (frame 0) down to -89
// (frame 74), the left-hand one from 136 (frame 0) round to 269 (frame 74); put away on the side aimed at.
TEST_F(PlayerTelescope, TheAimFollowsThePointerAndThePutAwayFacesItsSide) {
    pointAt(30);
    rightClick();
    ASSERT_TRUE(tickUntil([&] { return raised(); }));
    tick(2); // the frame pass writes the aim after the actions ran
    EXPECT_EQ(animation(), aimRight);
    EXPECT_EQ(animationFrame(), 7); // (44 - 30) * 75 / 133 = 7.9
    pointAt(200);
    tick(2);
    EXPECT_EQ(animation(), aimLeft);
    EXPECT_EQ(animationFrame(), 74 - 38); // (269 - 200) * 75 / 133 = 38.9
    rightClick();
    tick();
    EXPECT_EQ(animation(), putAwayLeft);
    ASSERT_TRUE(tickUntil([&] { return standing(); }));
    EXPECT_EQ(animation(), idleLeft);
    EXPECT_FALSE(player()->facingRight);
}

// The telescope actions block: what is queued behind the raise waits until the telescope is up, what is
// queued behind the aiming waits until the telescope starts going down.
TEST_F(PlayerTelescope, ActionsQueuedBehindATelescopeActionWaitForIt) {
    rightClick();
    int behindRaise = 0, behindAim = 0;
    player()->addAction(std::make_unique<ProbeAction>(behindRaise));
    tick();
    EXPECT_FALSE(raised());
    EXPECT_EQ(behindRaise, 0);
    ASSERT_TRUE(tickUntil([&] { return raised(); }));
    EXPECT_EQ(behindRaise, 0);
    tick();
    EXPECT_GT(behindRaise, 0);

    player()->addAction(std::make_unique<ProbeAction>(behindAim));
    tick(10);
    EXPECT_EQ(behindAim, 0);
    rightClick(); // the aiming ends in this tick and is removed in the next
    tick();
    EXPECT_GT(behindAim, 0);
}

// The camera reaches the pointer's ray through the player's telescope: the follower's own ray, or none.
TEST_F(PlayerTelescope, ThePointerRayIsThePointerFollowersRay) {
    pointAt(45);
    tick();
    auto mouse = world().findEntity(WellKnown::mouse);
    const Point ray = mouse->getComponent<MouseFollowLogicC>(ComponentTypes::mouseFollowLogic)->rayVector;
    EXPECT_GT(ray.length(), 0.0f);
    ASSERT_TRUE(player()->pointerRay().has_value());
    EXPECT_EQ(*player()->pointerRay(), ray);
    mouse->kill();
    tick();
    EXPECT_FALSE(player()->pointerRay().has_value());
}

struct AimCase {
    const char* label;
    Point aim; // x right, y up
    const char* animation;
    int frame;
};

class AimFrames : public PlayerTelescope, public ::testing::WithParamInterface<AimCase> {};

TEST_P(AimFrames, TheAimVectorPicksTheSheetAndTheFrame) {
    const AimCase& row = GetParam();
    const PlayerC::AimPose pose = player()->aimPose(row.aim);
    EXPECT_STREQ(pose.animation, row.animation);
    EXPECT_EQ(pose.frame, row.frame);
}

Point at(float degrees) {
    const float radians = degrees * 3.14159265f / 180.0f;
    return {std::cos(radians), std::sin(radians), 0.0f, 0.0f};
}

INSTANTIATE_TEST_SUITE_P(Rows, AimFrames,
                         ::testing::Values(AimCase{"straightUp", Point(0, 1, 0, 0), aimLeft, 0},
                                           AimCase{"rightAbove44", at(60), aimRight, 0},
                                           AimCase{"rightAt43", at(43), aimRight, 0},
                                           AimCase{"rightLevel", Point(1, 0, 0, 0), aimRight, 24},
                                           AimCase{"rightDown45", at(-45), aimRight, 50},
                                           AimCase{"rightJustAboveMinus89", at(-88.9f), aimRight, 74},
                                           AimCase{"rightBelowMinus89", at(-89.5f), aimRight, 74},
                                           AimCase{"leftLevel", Point(-1, 0, 0, 0), aimLeft, 24},
                                           AimCase{"leftAbove136", at(120), aimLeft, 0},
                                           AimCase{"leftDown45", at(225), aimLeft, 50},
                                           AimCase{"leftBelowMinus91", at(269.5f), aimLeft, 74},
                                           AimCase{"straightDown", Point(0, -1, 0, 0), aimLeft, 74},
                                           AimCase{"noAimAtAll", Point(0, 0, 0, 0), aimLeft, 74}),
                         [](const auto& info) { return std::string(info.param.label); });

} // namespace
