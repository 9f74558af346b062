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

struct LeanCase {
    const char* label;
    Point pointer; // window pixels of a 1280 x 800 view
    Point lean;    // from half a unit above the player
};

class CameraLean : public CameraFollow, public ::testing::WithParamInterface<LeanCase> {};

// The lean depends on the pointer's place in the view alone: none near the centre, up to 1.5 units
// across, 0.75 up and 1.25 down at the edges (growing with the cube of the way out), on an ellipse
// toward the corners. The camera heads for it
// quickly, its speed proportional to the distance, and a blue dot marks the aim point.
TEST_P(CameraLean, ThePointersPlaceInTheViewLeansTheView) {
    const LeanCase& row = GetParam();
    const Point view(1280, 800);
    expectNear(CameraC::aimLean(row.pointer, view), row.lean);

    debugQueue().debugDraw = true;
    telescopeOf(player)->telescopeOut = true;
    telescopeOf(player)->ray = Point(0, 0, -1000, 0);
    bodyOf(player)->lastMove = Point(3, 0, 0, 0); // no lead while aiming
    TickData inputs = frame(0.008, StateKind::level);
    inputs.mousePos = row.pointer;
    cameraOf(camera)->step(inputs);
    const Point aim(playerAt.x + row.lean.x, playerAt.y + 0.5f + row.lean.y, playerAt.z);
    expectNear(cameraVelocity(), Point((aim.x - cameraAt.x) * CameraC::aimCatchUpRate, (aim.y - cameraAt.y) * CameraC::aimCatchUpRate, 0.0f));
    ASSERT_EQ(debugQueue().debugShapes.size(), 1u);
    const auto* dot = dynamic_cast<const Dot*>(debugQueue().debugShapes.front().get());
    ASSERT_NE(dot, nullptr);
    expectNear(dot->position, aim);
    EXPECT_EQ(dot->colour, Point(0, 0, 1, 1));
}

INSTANTIATE_TEST_SUITE_P(
    Pointer, CameraLean,
    ::testing::Values(LeanCase{"centre", Point(640, 400), Point(0, 0)},
                      LeanCase{"withinTheDeadZone", Point(670, 415), Point(0, 0)},
                      LeanCase{"rightEdge", Point(1280, 400), Point(1.5f, 0)},
                      LeanCase{"topEdge", Point(640, 0), Point(0, 0.75f)},
                      LeanCase{"halfWayLeft", Point(320, 400),
                               Point(-1.5f * (0.42f / 0.92f) * (0.42f / 0.92f) * (0.42f / 0.92f), 0)},
                      LeanCase{"bottomEdge", Point(640, 800), Point(0, -1.25f)},
                      LeanCase{"bottomLeftCorner", Point(0, 800), Point(-1.5f * 0.70710678f, -1.25f * 0.70710678f)},
                      LeanCase{"beyondTheWindow", Point(3000, 400), Point(1.5f, 0)}),
    [](const auto& info) { return std::string(info.param.label); });

// Closer to its point than two thousandths of a unit, an aiming camera stands there; a frame longer
// than the catch-up takes never carries it past the point.
TEST_F(CameraFollow, AnAimingCameraStopsAtItsPointAndNeverPassesIt) {
    telescopeOf(player)->telescopeOut = true;
    telescopeOf(player)->ray = Point(0, 0, -1000, 0);
    const Point rest(playerAt.x, playerAt.y + 0.5f, playerAt.z + 2.0f);
    camera->getComponent<TransformC>(ComponentTypes::transform)->position = Point(rest.x + 0.001f, rest.y, rest.z);
    bodyOf(camera)->velocity = Point(5, 5, 0, 0);
    TickData inputs = frame(0.008, StateKind::level);
    inputs.mousePos = Point(640, 400);
    cameraOf(camera)->step(inputs);
    expectNear(camera->getComponent<TransformC>(ComponentTypes::transform)->position, Point(rest.x, rest.y, rest.z));
    expectNear(cameraVelocity(), Point(0, 0, 0));

    camera->getComponent<TransformC>(ComponentTypes::transform)->position = cameraAt;
    TickData slow = frame(0.5, StateKind::level); // a stall of half a second
    slow.mousePos = Point(640, 400);
    cameraOf(camera)->step(slow);
    expectNear(cameraVelocity() * 0.5f, Point(rest.x - cameraAt.x, rest.y - cameraAt.y, 0.0f));
}

TEST_F(CameraFollow, AimingWithoutAPointerKeepsTheAimPointAboveThePlayer) {
    telescopeOf(player)->telescopeOut = true;
    bodyOf(player)->lastMove = Point(3, 0, 0, 0);
    // A ray still zero (the pointer has not moved yet): no pointer to lean to.
    telescopeOf(player)->ray = Point(0, 0, 0, 0);
    bodyOf(camera)->velocity = Point(7, 7, 7, 0);
    TickData inputs = frame(0.008, StateKind::level);
    inputs.mousePos = Point(0, 0);
    cameraOf(camera)->step(inputs);
    expectNear(cameraVelocity(), Point(0.0f, (playerAt.y + 0.5f - cameraAt.y) * CameraC::aimCatchUpRate, 0.0f));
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
