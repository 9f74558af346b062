#include <gtest/gtest.h>

#include "TelescopeWorld.h"
#include "core/TickData.h"
#include "input/InputListener.h"
#include "scene/Dot.h"
#include "states/SystemState.h"

namespace {

class CameraFollow : public TelescopeWorld {
protected:
    void SetUp() override {
        TelescopeWorld::SetUp();
        player = addPlayer(playerAt);
        camera = addFollowCamera(cameraAt);
    }

    // One camera step while a level is played.
    void followOnce() { cameraOf(camera)->step(frame(0.008, StateKind::level)); }
    Point cameraVelocity() { return bodyOf(camera)->velocity; }
    // The ray the pointer's follower would hold for a pointer over world point p: 1000 times the vector
    // from the camera to where p shows on the near plane (any point of that line will do).
    Point rayTowards(const Point& p) const { return (p - cameraAt) * 1000.0f; }

    Point playerAt{1.0f, 0.0f, -1.0f};
    Point cameraAt{1.0f, 0.5f, 1.0f};
    std::shared_ptr<Entity> player, camera;
};

TEST_F(CameraFollow, WalkingLeadsThePlayersMotionAndLooksAHalfUnitAbove) {
    bodyOf(player)->lastMove = Point(0.4f, 0, 0, 0);
    bodyOf(player)->velocity = Point(0.2f, 0, 0, 0);
    followOnce();
    // Aim point: x + 1.75 * 0.6, y + 0.5, z + 2; the camera heads there at 1.5 times the distance.
    const Point aim(1.0f + 1.05f, 0.5f, 1.0f);
    expectNear(cameraVelocity(), Point((aim.x - cameraAt.x) * 1.5f, (aim.y - cameraAt.y) * 1.5f, 0.0f));
    EXPECT_EQ(debugQueue().debugShapes.size(), 0u);
}

struct AimCase {
    const char* label;
    Point pointerOffset; // from the player, on its depth plane
    Point aimOffset;     // expected aim point minus the player, before the 2 units in z
};

class CameraAim : public CameraFollow, public ::testing::WithParamInterface<AimCase> {};

// The pointer 5 units to the right puts the aim point 1.5 units to the right; a diagonal beyond reach is
// shortened along its own direction; within reach the aim point is the pointer's point itself.
TEST_P(CameraAim, TheAimPointFollowsThePointerAtMostOneAndAHalfUnitsFromThePlayer) {
    const AimCase& row = GetParam();
    debugQueue().debugDraw = true;
    telescopeOf(player)->telescopeOut = true;
    telescopeOf(player)->ray = rayTowards(playerAt + row.pointerOffset);
    bodyOf(player)->lastMove = Point(3, 0, 0, 0); // no lead while aiming
    followOnce();

    const Point aim = playerAt + row.aimOffset;
    expectNear(cameraVelocity(), Point((aim.x - cameraAt.x) * 1.5f, (aim.y - cameraAt.y) * 1.5f, 0.0f));
    ASSERT_EQ(debugQueue().debugShapes.size(), 1u);
    const auto* dot = dynamic_cast<const Dot*>(debugQueue().debugShapes.front().get());
    ASSERT_NE(dot, nullptr);
    expectNear(dot->position, aim); // on the player's plane
    EXPECT_EQ(dot->colour, Point(0, 0, 1, 1));
}

INSTANTIATE_TEST_SUITE_P(
    Pointer, CameraAim,
    ::testing::Values(AimCase{"fiveRight", Point(5, 0, 0, 0), Point(1.5f, 0, 0, 0)},
                      AimCase{"diagonalBeyondReach", Point(3, -4, 0, 0), Point(0.9f, -1.2f, 0, 0)},
                      AimCase{"withinReach", Point(-1, 0.5f, 0, 0), Point(-1, 0.5f, 0, 0)}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(CameraFollow, AimingWithoutAPointerKeepsTheAimPointOnThePlayer) {
    telescopeOf(player)->telescopeOut = true;
    bodyOf(player)->lastMove = Point(3, 0, 0, 0);
    followOnce();
    expectNear(cameraVelocity(), Point(0.0f, (playerAt.y - cameraAt.y) * 1.5f, 0.0f));
    // A ray still zero (the pointer has not moved yet) meets the depth plane nowhere: the same.
    telescopeOf(player)->ray = Point(0, 0, 0, 0);
    bodyOf(camera)->velocity = Point(7, 7, 7, 0);
    followOnce();
    expectNear(cameraVelocity(), Point(0.0f, (playerAt.y - cameraAt.y) * 1.5f, 0.0f));
}

struct RangeCase {
    float distance; // from the camera to its aim point, straight along z
    bool steers;
};

class CameraRange : public CameraFollow, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(CameraRange, BeyondTenUnitsTheVelocityIsLeftAlone) {
    const RangeCase& row = GetParam();
    // Aim point of the standing player: (x, y + 0.5, z + 2).
    camera->getComponent<TransformC>(ComponentTypes::transform)->position =
        Point(playerAt.x, playerAt.y + 0.5f, playerAt.z + 2.0f + row.distance);
    bodyOf(camera)->velocity = Point(3, 0, 0, 0);
    followOnce();
    EXPECT_EQ(cameraVelocity().x, row.steers ? 0.0f : 3.0f);
}

INSTANTIATE_TEST_SUITE_P(Distances, CameraRange,
                         ::testing::Values(RangeCase{9.5f, true}, RangeCase{10.0f, true},
                                           RangeCase{11.0f, false}));

TEST_F(CameraFollow, OnlyALevelOnTopMovesTheCamera) {
    bodyOf(camera)->velocity = Point(3, 0, 0, 0);
    for (int kind :
         {StateKind::edit, StateKind::pause, StateKind::menu, StateKind::splash, StateKind::wait}) {
        cameraOf(camera)->step(frame(0.008, kind));
        EXPECT_EQ(cameraVelocity().x, 3.0f) << "kind " << kind;
    }
    cameraOf(camera)->step(frame(0.008, StateKind::level));
    EXPECT_EQ(cameraVelocity().x, 0.0f);
}

TEST_F(CameraFollow, WithoutTheBodiesOrThePlayersTelescopeNothingMoves) {
    bodyOf(camera)->velocity = Point(3, 0, 0, 0);
    world.unloadLevel("test");
    auto placeless = addPlayer(playerAt, "placelessPlayerE"); // no transform
    camera = addFollowCamera(cameraAt);
    bodyOf(camera)->velocity = Point(3, 0, 0, 0);
    followOnce();
    EXPECT_EQ(cameraVelocity().x, 3.0f);
    world.unloadLevel("test");
    camera = addFollowCamera(cameraAt); // no player at all
    bodyOf(camera)->velocity = Point(3, 0, 0, 0);
    followOnce();
    EXPECT_EQ(cameraVelocity().x, 3.0f);
    EXPECT_EQ(cameraOf(camera)->target.lock(), nullptr);
}

// The camera switches only its five movement listeners, and only when the state stack changed.
TEST_F(CameraFollow, TheMovementListenersAreOnInTheEditorAndOffInALevel) {
    auto input = camera->getComponent<InputC>(ComponentTypes::input);
    for (const char* name : {"moveUp", "stop", "zoom"})
        input->addListener(name, InputListener::make([] {}));
    input->activatePendingListeners(nullptr);
    const auto enabled = [&](const char* name) { return input->active().at(name)->enabled; };

    TickData editing = frame(0.008, StateKind::edit);
    editing.stateChanged = true;
    input->setListenerEnabled("moveUp", false);
    input->setListenerEnabled("zoom", false);
    cameraOf(camera)->step(editing);
    EXPECT_TRUE(enabled("moveUp"));
    EXPECT_TRUE(enabled("stop"));
    EXPECT_FALSE(enabled("zoom")); // not one of the camera's

    TickData playing = frame(0.008, StateKind::level);
    cameraOf(camera)->step(playing); // the stack did not change
    EXPECT_TRUE(enabled("moveUp"));
    playing.stateChanged = true;
    cameraOf(camera)->step(playing);
    EXPECT_FALSE(enabled("moveUp"));
    EXPECT_FALSE(enabled("stop"));

    TickData pausing = frame(0.008, StateKind::pause);
    pausing.stateChanged = true;
    cameraOf(camera)->step(pausing);
    EXPECT_FALSE(enabled("moveUp")); // other kinds leave them
}

} // namespace
