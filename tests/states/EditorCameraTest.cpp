// The level maker's camera while a level is edited: panned by the held arrow keys at a rate over the
// frame time, moved nearer and farther by the wheel within the depths the scene allows, sent back to
// the player by Home, and given back to the level as it was when playing goes on.
#include <gtest/gtest.h>

#include "core/Entity.h"
#include "core/Names.h"
#include "graphics/CameraC.h"
#include "graphics/SpriteC.h"
#include "levels/Level.h"
#include "scene/TransformC.h"
#include "states/EditState.h"
#include "states/EditorCamera.h"
#include "support/TestGame.h"

namespace {

constexpr const char* room = "room.lvl";
const Point levelCamera(1.5f, 0.75f, 2.0f);
const Point playerPlace(1.5f, 0.25f, 0.0f);

class EditorCameraTest : public TestGame {
protected:
    void SetUp() override {
        TestGame::SetUp();
        registerType<TransformC>(ComponentTypes::transform, SystemNames::componentManager);
        registerType<SpriteC>(ComponentTypes::sprite, SystemNames::componentManager);
        addTemplate("placedE", "transformC");
        addTemplate("pictureE", "transformC spriteC");
        game->pushState(std::make_unique<Level>(room));
        place("placedE", WellKnown::camera, levelCamera);
        place("placedE", WellKnown::player, playerPlace);
    }

    void place(const char* type, const char* name, Point where) {
        auto entity = world().spawnEntity(type, name, room);
        entity->getComponent<TransformC>(ComponentTypes::transform)->position = where;
    }

    // Looked up afresh: the editor and the level read their entities again from snapshots.
    std::shared_ptr<TransformC> transformOf(const char* name) {
        auto entity = world().findEntity(name);
        return entity ? entity->getComponent<TransformC>(ComponentTypes::transform) : nullptr;
    }
    Point cameraAt() {
        auto camera = transformOf(WellKnown::camera);
        return camera ? camera->position : Point(-99, -99, -99);
    }

    // A tick that comes the given time after the one before.
    void tickAfter(double seconds) {
        PerformanceCounter::advance(seconds);
        game->tick();
    }
};

void expectNear(const Point& actual, const Point& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

struct Pan {
    std::vector<int> keys;
    double secondsPerTick;
    int ticks;
    float dx, dy; // world units
};

// Every tick moves the view by the rate times the time the game measured for its frame, so the same
// held time pans the same way at any frame rate; keys pulling against each other cancel.
const Pan panTable[] = {
    {{Keys::right}, 0.1, 2, 0.6f, 0.0f},
    {{Keys::right}, 0.025, 8, 0.6f, 0.0f},
    {{Keys::left}, 0.1, 3, -0.9f, 0.0f},
    {{Keys::up}, 0.05, 2, 0.0f, 0.3f},
    {{Keys::down}, 0.1, 1, 0.0f, -0.3f},
    {{Keys::up, Keys::left}, 0.1, 2, -0.6f, 0.6f},
    {{Keys::left, Keys::right}, 0.1, 2, 0.0f, 0.0f},
};

TEST_F(EditorCameraTest, HeldArrowsPanAtARatePerSecondOfFrameTimeAndLeaveThePlayer) {
    game->toggleEditing();
    ASSERT_EQ(game->thisTick.topStateKind, StateKind::edit);
    for (const Pan& row : panTable) {
        const std::string what = "keys " + std::to_string(row.keys.size()) + ", first " +
                                 std::to_string(row.keys.front()) + ", " + std::to_string(row.ticks) +
                                 " ticks";
        tickAfter(row.secondsPerTick); // the ticks of the row are measured at this spacing
        const Point before = cameraAt();
        for (int key : row.keys)
            game->onKeyDown(key);
        for (int i = 0; i < row.ticks; ++i)
            tickAfter(row.secondsPerTick);
        for (int key : row.keys)
            game->onKeyUp(key);
        tickAfter(row.secondsPerTick);
        expectNear(cameraAt(), Point(before.x + row.dx, before.y + row.dy, before.z), what);
        expectNear(transformOf(WellKnown::player)->position, playerPlace, what + ": the player");
    }
}

TEST_F(EditorCameraTest, ArrowsMoveNoCameraWhilePlaying) {
    game->onKeyDown(Keys::right);
    game->onWheel(3.0f);
    for (int i = 0; i < 3; ++i)
        tickAfter(0.1);
    expectNear(cameraAt(), levelCamera, "in play");
}

struct Wheel {
    float notches; // positive: turned away from the user, nearer the scene
    float z;
};

// The frontmost sprite stands at z = 1.2: the view comes no nearer than half a unit in front of it and
// goes no farther than ten units beyond it.
const Wheel wheelTable[] = {
    {-1.0f, 2.5f}, {0.25f, 1.875f}, {1.0f, 1.7f}, {40.0f, 1.7f}, {-40.0f, 11.2f}, {-18.0f, 11.0f},
};

TEST_F(EditorCameraTest, TheWheelMovesTheViewNearerAndFartherWithinTheScenesDepth) {
    place("pictureE", "frontRock", Point(1.8f, -0.75f, 1.2f));
    place("pictureE", "sky", Point(0.0f, 1.6f, -8.0f));
    game->toggleEditing();
    for (const Wheel& row : wheelTable) {
        transformOf(WellKnown::camera)->setPosition(levelCamera);
        game->onWheel(row.notches);
        tickAfter(0.1);
        EXPECT_FLOAT_EQ(cameraAt().z, row.z) << row.notches << " notches";
        EXPECT_FLOAT_EQ(cameraAt().x, levelCamera.x) << row.notches << " notches";
        EXPECT_EQ(game->thisTick.wheelNotches, 0.0f) << "the turns of one tick only";
        tickAfter(0.1);
        EXPECT_FLOAT_EQ(cameraAt().z, row.z) << row.notches << " notches, a tick later";
    }
}

TEST_F(EditorCameraTest, TheDepthRangeAlwaysHoldsTheLevelsOwnView) {
    place("pictureE", "closeUp", Point(0.0f, 0.0f, 1.9f)); // nearer than the gap allows the level camera
    place("pictureE", "hidden", Point(0.0f, 0.0f, 1.95f));
    game->toggleEditing();
    world().findEntity("hidden")->getComponent<SpriteC>(ComponentTypes::sprite)->visible = false;
    auto* editing = static_cast<EditState*>(game->topState());
    const EditorCamera::DepthRange range = editing->editorCamera.depthRange(world());
    EXPECT_FLOAT_EQ(range.nearest, levelCamera.z);
    EXPECT_FLOAT_EQ(range.farthest, 1.9f + EditorCamera::farthestReach);
    game->onWheel(1.0f);
    tickAfter(0.1);
    EXPECT_FLOAT_EQ(cameraAt().z, levelCamera.z);
}

TEST_F(EditorCameraTest, HomeBringsTheViewBackOverThePlayer) {
    game->toggleEditing();
    transformOf(WellKnown::camera)->setPosition(Point(9.0f, 4.0f, 7.0f));
    game->onKeyDown(Keys::home);
    tickAfter(0.1);
    expectNear(cameraAt(),
               Point(playerPlace.x, playerPlace.y + CameraC::lookAbove, playerPlace.z + CameraC::standOff),
               "after Home");
    const Point movedOn(-3.0f, 1.0f, 5.0f);
    transformOf(WellKnown::camera)->setPosition(movedOn);
    tickAfter(0.1);
    expectNear(cameraAt(), movedOn, "Home held down acts once");
    game->onKeyUp(Keys::home);
}

TEST_F(EditorCameraTest, PlayingOnGivesTheLevelTheCameraItHadBeforeEditing) {
    for (int session = 0; session < 2; ++session) {
        game->toggleEditing();
        expectNear(cameraAt(), levelCamera, "the editor starts from the level's view");
        game->onKeyDown(Keys::left);
        game->onWheel(-4.0f);
        tickAfter(0.1);
        tickAfter(0.1);
        game->onKeyUp(Keys::left);
        ASSERT_NE(cameraAt().z, levelCamera.z);
        send(GameCommands::pause); // a pause in between keeps the editor's view, not the level's
        game->tick();
        send(GameCommands::pause);
        game->tick();
        ASSERT_EQ(game->thisTick.topStateKind, StateKind::edit);
        game->toggleEditing();
        ASSERT_EQ(game->thisTick.topStateKind, StateKind::level);
        expectNear(cameraAt(), levelCamera, "session " + std::to_string(session));
    }
}

} // namespace
