/*
 * Follows the telescope from geometry to effect: the limits of the aim arc, the values the
 * renderer computes per frame, and the click that switches a sprite's textures. The arc tests need
 * just a FakeTelescope and plain vectors. The frame tests place a player and a camera, set a
 * pointer position, call walkFrame and read back the renderer's values and the programs it chose.
 * The click tests skip rendering: they put a pointer contact on a body by hand, call
 * telescopeClick and check the slots and the queued sound messages.
 */
#include <gtest/gtest.h>

#include "TelescopeWorld.h"
#include "core/Dispatch.h"
#include "graphics/TelescopeAim.h"
#include "physics/Contact.h"
#include "states/SystemState.h"

namespace {

// --- the aim arcs ---

struct ArcCase {
    const char* label;
    float degrees;   // of the aim, counter-clockwise from +x, y up
    float limitedTo; // the direction it is limited to (equal to degrees when inside the arc)
};

class AimArc : public ::testing::TestWithParam<ArcCase> {};

// Right of the player the arc runs from 44 down to -89 degrees, left of it from 136 round to 269; an aim
// beyond a limit becomes that limit at the aim's own length.
TEST_P(AimArc, AnAimBeyondTheArcIsTurnedOntoItsNearerLimit) {
    const ArcCase& row = GetParam();
    FakeTelescope holder;
    // The length of 80 must survive the limiting. The tolerance is wider than expectNear's default
    // because rounding errors grow with that length.
    const Point limited = limitToAimArc(towards(row.degrees, 80.0f), holder);
    expectNear(limited, towards(row.limitedTo, 80.0f), 1e-2f);
}

// An aim at 60 degrees lies 16 beyond the upper right limit and becomes 44. An x of exactly 0
// belongs to the left side, so 90 degrees goes to 136 and not to 44, and 270 goes to 269.
INSTANTIATE_TEST_SUITE_P(
    Directions, AimArc,
    ::testing::Values(ArcCase{"rightLevel", 0, 0}, ArcCase{"rightJustBelowTop", 43, 43},
                      ArcCase{"rightAboveTop", 60, 44}, ArcCase{"rightJustAboveBottom", -88, -88},
                      ArcCase{"rightBelowBottom", -89.5f, -89}, ArcCase{"leftLevel", 180, 180},
                      ArcCase{"leftJustBelowTop", 137, 137}, ArcCase{"leftAboveTop", 120, 136},
                      ArcCase{"straightUpIsLeft", 90, 136}, ArcCase{"leftJustAboveBottom", 268, 268},
                      ArcCase{"leftBelowBottom", 269.5f, 269}, ArcCase{"straightDownIsLeft", 270, 269}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(TelescopeHolder, TheLimitsAreUnitVectorsAtTheirAnglesWithNormalsIntoTheArc) {
    FakeTelescope holder;
    const struct {
        const Point& limit;
        const Point& normal;
        float limitDegrees, normalDegrees;
    } rows[] = {{holder.rightTop, holder.rightTopNormal, 44, -46},
                {holder.rightBottom, holder.rightBottomNormal, -89, 1},
                {holder.leftTop, holder.leftTopNormal, 136, -134},
                {holder.leftBottom, holder.leftBottomNormal, -91, 179}};
    for (const auto& row : rows) {
        expectNear(row.limit, towards(row.limitDegrees), 1e-5f);
        expectNear(row.normal, towards(row.normalDegrees), 1e-5f);
        // A w of 0 marks a direction, which a translation does not move.
        EXPECT_EQ(row.limit.w, 0.0f);
    }
}

// --- the frame pass ---

class FrameTelescope : public TelescopeWorld {
protected:
    void SetUp() override {
        TelescopeWorld::SetUp();
        addCamera(cameraAt);
    }
    // The position is in window pixels with y running down from the top, so callers turn a pixelUp
    // result round with 800 - y.
    TickData pointerAt(float x, float y, int kind = StateKind::level) {
        TickData inputs = frame(0.0, kind);
        inputs.mousePos = Point(x, y, 0, 1);
        return inputs;
    }

    // The expected pixels are worked out from this same point, so the camera and the calculation
    // cannot drift apart.
    Point cameraAt{0.0f, 0.5f, 2.0f};
};

TEST_F(FrameTelescope, PlayerPositionAimAndConeComeFromThePlayerAndThePointer) {
    // With the camera at (0, 0.5, 2), the point half a unit above the player is (1, 0.2, 0) and
    // shows at about pixel (986.4, 296.1) from the bottom left. The pointer then goes to about
    // (1106.4, 553.9) in window coordinates, which is 120 right and 50 down.
    const Point playerAt(1.0f, -0.3f, 0.0f);
    auto player = addPlayer(playerAt);
    // Half a unit above the player, seen from the camera; the pointer 120 pixels right of it and 50
    // below (the pointer's y runs down the window).
    const Point expectedWindow = pixelUp(playerAt + Point(0, 0.5f, 0, 0), cameraAt);
    ASSERT_TRUE(renderer.walkFrame(pointerAt(expectedWindow.x + 120, 800 - expectedWindow.y + 50)));

    const auto& values = renderer.frameTelescope();
    ASSERT_TRUE(values.has_value());
    EXPECT_NEAR(values->playerPos[0], expectedWindow.x, 0.05f);
    EXPECT_NEAR(values->playerPos[1], expectedWindow.y, 0.05f);
    expectNear(telescopeOf(player)->aim, Point(120, -50, 0), 0.05f); // y up, like the arcs
    EXPECT_NEAR(values->PtoM[0], 120, 0.05f);                        // inside the right-hand arc
    EXPECT_NEAR(values->PtoM[1], -50, 0.05f);
    EXPECT_FLOAT_EQ(values->angle, 0.2617994f);
    EXPECT_FLOAT_EQ(values->horizAngle, 0.2617994f);
}

// The aim keeps the pointer's direction; only what the shader gets is limited.
TEST_F(FrameTelescope, ThePointerStraightAboveThePlayerAimsUpAndTheConeStopsAt136Degrees) {
    auto player = addPlayer(Point(0, 0, 0));
    // This point is level with the camera and straight ahead of it, so it shows in the middle of
    // the window at (640, 400) and the pointer goes to (640, 300).
    const Point window = pixelUp(Point(0, 0.5f, 0), cameraAt);
    renderer.walkFrame(pointerAt(window.x, 800 - window.y - 100));
    expectNear(telescopeOf(player)->aim, Point(0, 100, 0), 0.05f);
    const auto& values = renderer.frameTelescope();
    ASSERT_TRUE(values.has_value());
    // At length 100 the limit of 136 degrees is about (-71.9, 69.5), while the component's own aim
    // stays (0, 100).
    EXPECT_NEAR(values->PtoM[0], towards(136, 100).x, 0.05f);
    EXPECT_NEAR(values->PtoM[1], towards(136, 100).y, 0.05f);
}

TEST_F(FrameTelescope, WithoutAPlayerTelescopeAndPlaceNoValuesAreComputed) {
    renderer.walkFrame(pointerAt(10, 10));
    EXPECT_FALSE(renderer.frameTelescope().has_value());
    // This template has no transform, so a player with a telescope exists but has no position to
    // start from.
    auto player = addPlayer(Point(0, 0, 0), "placelessPlayerE");
    renderer.walkFrame(pointerAt(10, 10));
    EXPECT_FALSE(renderer.frameTelescope().has_value());
    // The aim keeps its initial zero, since it is left alone when no values can be computed.
    EXPECT_EQ(telescopeOf(player)->aim, Point(0, 0, 0, 0));
}

struct ProgramCase {
    int kind;
    bool telescopeOut;
    SpriteProgram scenery; // the player's own sprite always takes the sprite program
};

// The fixture already descends from a gtest test class, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class TelescopeProgram : public FrameTelescope, public ::testing::WithParamInterface<ProgramCase> {};

TEST_P(TelescopeProgram, OtherSpritesShowThroughTheRaisedTelescopeOnlyInPlay) {
    const ProgramCase& row = GetParam();
    // At z 1 the player is expected second in the draw list, behind the scenery, which the indices
    // below rely on.
    auto player = addPlayer(Point(0, 0, 1));
    telescopeOf(player)->telescopeOut = row.telescopeOut;
    addSprite("scenery", 0);
    renderer.walkFrame(pointerAt(10, 10, row.kind));
    ASSERT_EQ(renderer.drawn.size(), 2u);
    EXPECT_EQ(renderer.drawn[0].entity, "scenery");
    EXPECT_EQ(renderer.drawn[0].program, row.scenery);
    EXPECT_EQ(renderer.drawn[1].program, SpriteProgram::sprite);
}

// A raised telescope alone is not enough: the pause and menu rows have it out and still expect the
// plain sprite program.
INSTANTIATE_TEST_SUITE_P(States, TelescopeProgram,
                         ::testing::Values(ProgramCase{StateKind::level, true, SpriteProgram::telescope},
                                           ProgramCase{StateKind::level, false, SpriteProgram::sprite},
                                           ProgramCase{StateKind::edit, true, SpriteProgram::telescope},
                                           ProgramCase{StateKind::pause, true, SpriteProgram::sprite},
                                           ProgramCase{StateKind::menu, true, SpriteProgram::sprite}));

// --- the telescope click ---

class TelescopeClick : public TelescopeWorld {
protected:
    void SetUp() override {
        TelescopeWorld::SetUp();
        player = addPlayer(Point(0, 0, 0));
        telescopeOf(player)->telescopeOut = true;
        target = world.spawnEntity("bodyE", "mural", "test");
        // Three textures with slots 0 and 1 let a click show the next texture while a third
        // remains to be offered.
        auto& quad = spriteOf(target)->quads.front();
        quad.textures = {TextureData{0, 0, "A"}, TextureData{0, 0, "B"}, TextureData{0, 0, "C"}};
        quad.primarySlot = 0;
        quad.secondarySlot = 1;
        touchPointer(true);
        // Messages queued while the world was being set up must not be counted among those of a
        // click.
        globals().outbox.clear();
    }
    static std::shared_ptr<SpriteC> spriteOf(const std::shared_ptr<Entity>& entity) {
        return entity->getComponent<SpriteC>(ComponentTypes::sprite);
    }
    // Stands in for the physics step, which does not run here. Earlier contacts are dropped first,
    // so a call with false leaves the body untouched by anything.
    void touchPointer(bool touching) {
        auto& contacts = bodyOf(target)->contacts;
        contacts.clear();
        if (!touching) return;
        Contact contact;
        contact.hit = true;
        contact.selfName = "mural";
        contact.otherName = WellKnown::mouse;
        contacts.push_back(contact);
    }
    TickData click(int kind = StateKind::level) {
        TickData inputs = frame(0.008, kind);
        inputs.leftPressed = true;
        return inputs;
    }
    std::pair<int, int> slots() {
        const Quad& quad = spriteOf(target)->quads.front();
        return {quad.primarySlot, quad.secondarySlot};
    }
    // Checks name, sender and target of every queued message on the way, so any message other than
    // a sound request fails the test that called it.
    std::vector<std::string> soundsSent() {
        std::vector<std::string> sounds;
        for (const auto& message : globals().outbox) {
            EXPECT_EQ(message->functionName, "soundPlay");
            EXPECT_EQ(message->sender, ComponentTypes::player);
            EXPECT_EQ(message->targets, std::vector<Dispatch::Path>{{SystemNames::soundManager}});
            // Taken as a copy, so reading the file name leaves the queued message as it was.
            ArgumentList arguments = message->arguments;
            sounds.push_back(takeString(arguments));
        }
        return sounds;
    }

    std::shared_ptr<Entity> player, target;
};

TEST_F(TelescopeClick, EachClickShowsTheOfferedTextureAndOffersTheNext) {
    // The slots start at (0, 1), so the third click arrives back there. The outbox is not cleared
    // in between, hence three sounds at the end.
    const std::pair<int, int> expected[] = {{1, 2}, {2, 0}, {0, 1}};
    for (const auto& slotsAfter : expected) {
        EXPECT_TRUE(spriteOf(target)->telescopeClick(click()));
        EXPECT_EQ(slots(), slotsAfter);
    }
    EXPECT_EQ(soundsSent(), std::vector<std::string>(3, "telescopeShift.wav"));
}

TEST_F(TelescopeClick, InALevelEveryQuadSoundsOnceElsewhereNone) {
    spriteOf(target)->addQuad();
    spriteOf(target)->telescopeClick(click(StateKind::level));
    // One click switches both quads, and each sends its own message.
    EXPECT_EQ(soundsSent().size(), 2u);
    globals().outbox.clear();
    spriteOf(target)->telescopeClick(click(StateKind::edit));
    EXPECT_EQ(slots(), (std::pair<int, int>{2, 0})); // cycled twice, the second time without a sound
    EXPECT_TRUE(globals().outbox.empty());
}

// Takes away one condition at a time and restores it before the next, so each refusal has a single
// cause. The slots and the outbox are checked once at the end, which covers all the attempts on
// the mural.
TEST_F(TelescopeClick, NothingChangesWithoutAPressARaisedTelescopeOrThePointerOnTheSprite) {
    EXPECT_FALSE(spriteOf(target)->telescopeClick(frame(0.008, StateKind::level))); // no press
    telescopeOf(player)->telescopeOut = false;
    EXPECT_FALSE(spriteOf(target)->telescopeClick(click()));
    telescopeOf(player)->telescopeOut = true;
    touchPointer(false);
    EXPECT_FALSE(spriteOf(target)->telescopeClick(click()));
    auto scenery = addSprite("bodiless", 0); // no body to be touched
    EXPECT_FALSE(scenery->telescopeClick(click()));
    EXPECT_EQ(slots(), (std::pair<int, int>{0, 1}));
    EXPECT_TRUE(globals().outbox.empty());
}

} // namespace
