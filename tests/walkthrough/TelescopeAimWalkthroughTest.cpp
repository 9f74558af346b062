// The raised telescope's view on every level of the story, played headless: with the pointer held still
// anywhere in the view (its centre, each edge, each corner, or trembling by two pixels) the camera comes
// to rest within half a second of game time and stays at rest, at 30 frames a second as at 125; aimed
// with a controller's right stick, the same. And a click reaches what the pointer is over as the player
// sees it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "Playthrough.h"

#include "app/GamepadInput.h"
#include "core/Entity.h"
#include "core/Globals.h"
#include "core/Names.h"
#include "core/SystemManager.h"
#include "core/PerformanceCounter.h"
#include "graphics/CameraC.h"
#include "graphics/SpriteC.h"
#include "graphics/Texture.h"
#include "physics/BoundingBox.h"
#include "physics/PhysicsC.h"
#include "scene/TransformC.h"
#include "support/ViewPixels.h"
#include "levels/LevelChain.h"

namespace {

class TelescopeAim : public Playthrough {
protected:
    // One tick of the given length, the pointer at the pixel.
    void tickOf(double seconds, Point pointer) {
        game->onMotion(pointer.x, pointer.y);
        PerformanceCounter::advance(seconds);
        game->tick();
    }
    Point cameraAt() { return renderer.liveCamera()->position(); }
};

TEST_F(TelescopeAim, AStillPointerGivesAViewAtRestWithinHalfASecondOnEveryLevel) {
    struct Place {
        const char* what;
        Point pixel;
        bool trembling = false; // two pixels to the right every other frame
    };
    const Place places[] = {
        {"the centre", Point(640, 400)},        {"the left edge", Point(0, 400)},
        {"the right edge", Point(1279, 400)},   {"the top edge", Point(640, 0)},
        {"the bottom edge", Point(640, 799)},   {"the top left corner", Point(0, 0)},
        {"the top right corner", Point(1279, 0)}, {"the bottom left corner", Point(0, 799)},
        {"the bottom right corner", Point(1279, 799)}, {"a trembling hand", Point(900, 300), true},
    };
    constexpr double settling = 0.5;   // seconds of game time
    constexpr double watched = 1.0;    // seconds at rest after that
    constexpr float atRest = 0.01f;    // world units a second: a third of a pixel's drift a second
    for (const ChainLink& link : Chain::links()) {
        for (const double frame : {1.0 / 30.0, 1.0 / 125.0}) {
            playLevel(link.file);
            ASSERT_TRUE(player()) << link.file;
            player()->hasTelescope = true;
            ASSERT_TRUE(raiseTelescope()) << link.file;
            for (const Place& place : places) {
                SCOPED_TRACE(std::string(link.file) + ", " + place.what + ", " +
                             std::to_string(static_cast<int>(std::lround(1.0 / frame))) + " frames a second");
                int tick = 0;
                const auto pointer = [&] {
                    return place.trembling && tick % 2 == 1 ? Point(place.pixel.x + 2, place.pixel.y) : place.pixel;
                };
                for (double t = 0.0; t < settling; t += frame, ++tick)
                    tickOf(frame, pointer());
                float fastest = 0.0f;
                for (double t = 0.0; t < watched; t += frame, ++tick) {
                    const Point before = cameraAt();
                    tickOf(frame, pointer());
                    const Point moved = cameraAt() - before;
                    fastest = std::max(fastest, static_cast<float>(std::hypot(moved.x, moved.y) / frame));
                }
                EXPECT_LT(fastest, atRest) << "the view still moves at " << fastest << " units a second";
                ASSERT_TRUE(aiming()) << "the telescope came down";
            }
        }
    }
}

// The controller's right stick moves the pointer, so the view it aims comes to rest the same way once the
// stick is let go: the stick pushed up and right for a third of a second, then at rest.
TEST_F(TelescopeAim, TheRightStickAimsTheSameWayAndTheViewComesToRest) {
    globals().viewWidth = 1280;
    globals().viewHeight = 800;
    playLevel(Chain::fadingIntro.file);
    game->onMotion(640, 400);
    ASSERT_TRUE(raiseTelescope());
    GamepadInput pad;
    GamepadState stick;
    stick.connected = true;
    stick.rightX = 1.0f;
    stick.rightY = -0.6f;
    constexpr double frame = 1.0 / 60.0;
    const Point before = cameraAt();
    for (double t = 0.0; t < 0.33; t += frame) {
        pad.apply(stick, frame, *game);
        PerformanceCounter::advance(frame);
        game->tick();
    }
    stick.rightX = stick.rightY = 0.0f;
    for (double t = 0.0; t < 0.5; t += frame) {
        pad.apply(stick, frame, *game);
        PerformanceCounter::advance(frame);
        game->tick();
    }
    EXPECT_GT(cameraAt().x - before.x, 0.15f) << "the stick did not lean the view";
    const Point rested = cameraAt();
    for (int i = 0; i < 60; ++i) {
        pad.apply(stick, frame, *game);
        PerformanceCounter::advance(frame);
        game->tick();
    }
    EXPECT_LT(std::hypot(cameraAt().x - rested.x, cameraAt().y - rested.y), 0.01f)
        << "the view still moves a second after the stick was let go";
}

// What a click reaches is what the player sees: a crate whose body is a speck at its centre is clicked on
// its picture's edge, far from the body. The lens shows it glowing while the pointer is over it, and the
// click changes it (to its second picture) and makes it flash.
TEST_F(TelescopeAim, AClickReachesAPictureFarBeyondItsBodyAndTheLensShowsIt) {
    playLevel(Chain::fadingIntro.file);
    const Point at = playerPosition() + Point(1.2f, 0.6f, -0.3f, 0);
    auto crate = world().spawnEntity("staticE", "testCrate", topLevelFile());
    ASSERT_TRUE(crate);
    crate->getComponent<TransformC>(ComponentTypes::transform)->setPosition(at);
    auto sprite = crate->getComponent<SpriteC>(ComponentTypes::sprite);
    sprite->setTexture("crate");
    Quad& quad = sprite->quads.front();
    quad.textures.push_back(TextureData{0.0, 0, "key"});
    quad.deriveSecondarySlot();
    auto body = crate->getComponent<PhysicsC>(ComponentTypes::physics);
    body->clearModels();
    body->addModelOfKind(ModelKinds::box); // a default box, then made a speck
    auto* box = dynamic_cast<BoundingBox*>(body->models.front().get());
    ASSERT_NE(box, nullptr);
    box->width = box->height = box->depth = 0.02f;
    const Texture* picture = renderer.findTexture("crate");
    ASSERT_NE(picture, nullptr);
    const float halfWidth = picture->frameWidth / 512.0f;

    game->onMotion(640, 400);
    ASSERT_TRUE(raiseTelescope());
    const Point edge = at + Point(0.7f * halfWidth, 0, 0, 0);
    Point pixel;
    for (int i = 0; i < 60; ++i) { // the pointer follows the edge until the view is at rest
        pixel = pixelOver(edge, cameraAt());
        game->onMotion(pixel.x, pixel.y);
        frames(1);
    }
    ASSERT_FALSE(body->isTouching(WellKnown::mouse)) << "the pointer touches the body: the case shows nothing";
    EXPECT_EQ(renderer.pickedSprite(), sprite) << "the crate under the pointer is not the one a click reaches";
    clickThroughTelescope();
    frames(1);
    EXPECT_EQ(shownTexture("testCrate"), "key") << "the click missed the picture";
    EXPECT_EQ(std::count(sound.played.begin(), sound.played.end(), "telescopeShift.wav"), 1);
}

} // namespace
