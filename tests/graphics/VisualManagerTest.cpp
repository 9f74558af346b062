/*
 * Checks which visuals the renderer keeps, in what order it draws them and when it lets them go,
 * by reading back the quads it recorded. Tests put a camera, sprites and texts into the fixture's
 * world, then walk one or more frames: a walk takes in the waiting visuals, runs them, sorts them
 * by depth and appends to renderer.drawn. That list carries over from walk to walk, so a test that
 * compares a later frame empties it first. A walk without a camera returns false and draws
 * nothing, which is why most tests begin by adding one.
 */
#include <gtest/gtest.h>

#include "GraphicsWorld.h"
#include "actions/ObjectAction.h"

namespace {

using Names = std::vector<std::string>;

class VisualManagerTest : public GraphicsWorld {
protected:
    // "solid" has to be loaded before a frame is walked: a quad naming a texture that is not
    // loaded is skipped, and the sprites would leave nothing to compare.
    void SetUp() override {
        GraphicsWorld::SetUp();
        addTexture("solid");
    }
    Names drawOrderNames() const {
        Names names;
        for (const auto& sprite : renderer.drawOrder())
            names.push_back(sprite->getOwner()->name);
        return names;
    }
};

TEST_F(VisualManagerTest, VisualsAreSortedIntoTheirListsByKind) {
    addSprite("a", 0);
    addCamera();
    // Only the sprite waits here; the camera is in use at once, without a walk. The walk below
    // moves the sprite from the pending list to the visuals.
    EXPECT_EQ(renderer.pendingCount(), 1u);
    EXPECT_EQ(renderer.visualCount(), 0u);
    EXPECT_EQ(renderer.componentCount(), 0u); // nothing runs in the base walk
    ASSERT_TRUE(renderer.liveCamera());
    renderer.addComponent(std::make_shared<TransformC>()); // not a visual: ignored
    EXPECT_EQ(renderer.pendingCount(), 1u);
    renderer.walkFrame(frame());
    EXPECT_EQ(renderer.pendingCount(), 0u);
    EXPECT_EQ(renderer.visualCount(), 1u);
}

// Texts take their place among the sprites by depth, after the sprites of their own depth; each glyph
// is two quads, and a line is drawn in one go, every backing before any letter.
TEST_F(VisualManagerTest, TextsAreRunOncePerFrameAndDrawnInDepthWithTheSprites) {
    addFont();
    addCamera();
    addSprite("near", 1);
    auto onTheWall = addText("onTheWall", Point(0, 0, 0), "AB");
    // Added after the text of the same depth, yet drawn before it: at equal depth the kind decides
    // between a sprite and a text, not the arrival.
    addSprite("wall", 0);
    auto far = addText("farLabel", Point(0, 0, -1), "A");
    renderer.walkFrame(frame());
    EXPECT_EQ(renderer.drawnEntities(), (Names{"farLabel", "farLabel", "wall", "onTheWall", "onTheWall",
                                               "onTheWall", "onTheWall", "near"}));
    std::vector<int> wallFrames;
    for (const DrawnQuad& quad : renderer.drawn)
        if (quad.entity == "onTheWall") {
            wallFrames.push_back(quad.frame);
            EXPECT_EQ(quad.texture, TextC::fontTexture);
            EXPECT_EQ(quad.program, SpriteProgram::sprite);
        }
    // Glyph n has its letter in frame 2n and its backing in 2n + 1, so "AB" gives the backings 1
    // and 3 first, then the letters 0 and 2. Drawn glyph by glyph, B's backing could cover part of
    // A.
    EXPECT_EQ(wallFrames, (std::vector<int>{1, 3, 0, 2}));
    EXPECT_EQ(renderer.glyphDraws, 2) << "one draw per line";
    renderer.walkFrame(frame());
    EXPECT_EQ(onTheWall->ticks, 2u);
    EXPECT_EQ(far->ticks, 2u);

    EXPECT_EQ(renderer.textCount(), 2u);
    renderer.removeComponents("farLabel");
    renderer.drawn.clear();
    renderer.walkFrame(frame());
    EXPECT_EQ(renderer.textCount(), 1u);
    // Still 2 after the third walk: a removed text is no longer run.
    EXPECT_EQ(far->ticks, 2u);
    EXPECT_EQ(renderer.drawnEntities(),
              (Names{"wall", "onTheWall", "onTheWall", "onTheWall", "onTheWall", "near"}));
}

TEST_F(VisualManagerTest, WithoutTheFontTextsAreRunButNotDrawn) {
    addCamera();
    auto label = addText("label", Point(0, 0, 0), "AB");
    renderer.addComponent(std::make_shared<TextC>()); // no entity: it expires at once
    renderer.walkFrame(frame());
    EXPECT_EQ(label->ticks, 1u);
    EXPECT_TRUE(renderer.drawn.empty());
    // Only the label is left; the text without an entity was dropped during the walk.
    EXPECT_EQ(renderer.textCount(), 1u);
    addTexture(TextC::fontTexture); // the picture alone, without its glyph table
    renderer.walkFrame(frame());
    EXPECT_TRUE(renderer.drawn.empty());
}

// The pen starts at the entity's position plus local, at the left end of the baseline: there lies the
// point of the first cell that is originX from its left and baseline from its top. sizeX widens the line
// (the pen moves on by twice the advance), sizeY heightens it; a line of size 1 is lineHeight high.
TEST_F(VisualManagerTest, TheLineStandsOnItsBaselineFromTheEntityPlusLocal) {
    addFont();
    addCamera();
    auto label = addText("label", Point(1, 2, 0.5f), "AB");
    label->local = Point(0.5f, 0.25f, 0, 0);
    auto transform = label->getOwner()->getComponent<TransformC>(ComponentTypes::transform);
    transform->sizeX = 2;
    renderer.walkFrame(frame());
    ASSERT_EQ(renderer.drawn.size(), 4u);
    // World units per font pixel at size 1. The 32 pixel cell is therefore a little higher than
    // the line itself.
    const float perPixel = TextC::lineHeight / 30; // the font's line is 30 pixels
    // In the unit quad's coordinates (-1..1, y up) the pen point of a 20 x 32 cell.
    const Point penInCell(-1 + 2 * 2.0f / 20, 1 - 2 * 24.0f / 32, 0);
    // Quads 0 and 1 are the backings, so 2 and 3 are the letters A and B. The pen point is 2
    // pixels from the cell's left and 24 from its top, which is (-0.8, -0.5) in the unit quad.
    const Point first = renderer.drawn[2].model * penInCell, second = renderer.drawn[3].model * penInCell;
    // Position 1 plus local 0.5: sizeX stretches the line from the pen onward but does not double
    // the local offset.
    EXPECT_FLOAT_EQ(first.x, 1.5f);
    EXPECT_FLOAT_EQ(first.y, 2.25f);
    EXPECT_FLOAT_EQ(first.z, 0.5f);
    EXPECT_FLOAT_EQ(second.x, 1.5f + 10 * perPixel * 2);
    EXPECT_FLOAT_EQ(second.y, 2.25f);
    const Point topLeft = renderer.drawn[2].model * Point(-1, 1, 0),
                bottomRight = renderer.drawn[2].model * Point(1, -1, 0);
    EXPECT_NEAR(bottomRight.x - topLeft.x, 20 * perPixel * 2, 1e-6f);
    EXPECT_NEAR(topLeft.y - bottomRight.y, 32 * perPixel, 1e-6f);
    EXPECT_EQ(renderer.drawn[0].model, renderer.drawn[2].model) << "a backing lies under its letter";
}

TEST_F(VisualManagerTest, TheLastCameraAddedIsTheCamera) {
    addCamera(Point(0, 0, 2));
    auto other = world.spawnEntity("cameraE", "otherCamera", "test");
    // No walk is needed for the newer camera to take over from the first.
    EXPECT_EQ(renderer.liveCamera()->getOwner()->name, "otherCamera");
}

TEST_F(VisualManagerTest, FarSpritesAreDrawnFirstAndEqualDepthKeepsArrivalOrder) {
    addCamera();
    addSprite("near", 1);
    addSprite("farFirst", 0);
    addSprite("farSecond", 0);
    renderer.walkFrame(frame());
    EXPECT_EQ(renderer.drawnEntities(), (Names{"farFirst", "farSecond", "near"}));
    // A later arrival at the same depth goes after the sprites already listed.
    addSprite("farThird", 0);
    renderer.drawn.clear();
    renderer.walkFrame(frame());
    EXPECT_EQ(renderer.drawnEntities(), (Names{"farFirst", "farSecond", "farThird", "near"}));
}

TEST_F(VisualManagerTest, MovingASpriteInDepthReordersItNextFrame) {
    addCamera();
    auto back = addSprite("back", 0);
    addSprite("front", 1);
    renderer.walkFrame(frame());
    // From behind "front" (0 against 1) to before it. The order has to be worked out anew in the
    // walk, not just when a sprite arrives.
    back->transform.lock()->position.z = 2;
    renderer.drawn.clear();
    renderer.walkFrame(frame());
    EXPECT_EQ(renderer.drawnEntities(), (Names{"front", "back"}));
}

TEST_F(VisualManagerTest, WithoutACameraNothingIsRunOrDrawn) {
    auto sprite = addSprite("a", 0);
    EXPECT_FALSE(renderer.walkFrame(frame()));
    EXPECT_TRUE(renderer.drawn.empty());
    addCamera();
    EXPECT_TRUE(renderer.walkFrame(frame()));
    EXPECT_EQ(renderer.drawn.size(), 1u);
    renderer.removeComponents(WellKnown::camera);
    EXPECT_FALSE(renderer.walkFrame(frame()));
    // Still the one quad of the walk that had a camera: the list was not emptied, and the last
    // walk added nothing.
    EXPECT_EQ(renderer.drawn.size(), 1u);
}

// A world without a camera that makes and removes entities keeps no entry of them: each holds the
// memory of its component.
TEST_F(VisualManagerTest, WithoutACameraRemovedVisualsLeaveTheLists) {
    for (int round = 0; round < 3; ++round) {
        addSprite("kept", 0);
        addSprite("gone", 0);
        addText("label", Point(0, 0, 0), "gone");
        // Unloaded before any walk, so these entries expire while still waiting in the lists.
        world.unloadLevel("test");
        addSprite("kept", 0);
        EXPECT_FALSE(renderer.walkFrame(frame()));
        // Only the sprite added after the unload counts. The walk returns false but still clears
        // out expired entries; otherwise the number would grow with each round.
        EXPECT_EQ(renderer.pendingCount(), 1u);
        EXPECT_EQ(renderer.textCount(), 0u);
        world.unloadLevel("test");
    }
    addCamera();
    EXPECT_TRUE(renderer.walkFrame(frame()));
    EXPECT_EQ(renderer.visualCount(), 0u);
}

TEST_F(VisualManagerTest, TheViewLooksFromTheCameraAlongMinusZ) {
    addCamera(Point(1, 2, 3));
    renderer.walkFrame(frame());
    // The point lies straight ahead of the camera, 3 units away, so in view space it is (0, 0,
    // -3).
    const Point seen = renderer.view * Point(1, 2, 0);
    EXPECT_NEAR(seen.x, 0, 1e-5f);
    EXPECT_NEAR(seen.y, 0, 1e-5f);
    EXPECT_NEAR(seen.z, -3, 1e-5f);
}

TEST_F(VisualManagerTest, RemovingAnEntityDropsItsFirstSprite) {
    addCamera();
    addSprite("a", 0);
    addSprite("b", 0);
    renderer.walkFrame(frame());
    renderer.removeComponents("a");
    renderer.drawn.clear();
    renderer.walkFrame(frame());
    EXPECT_EQ(renderer.drawnEntities(), (Names{"b"}));
    EXPECT_TRUE(renderer.liveCamera());
}

TEST_F(VisualManagerTest, AnUnloadedSpriteLeavesTheDrawList) {
    addCamera();
    addSprite("a", 0);
    world.spawnEntity("staticE", "other", "elsewhere")
        ->getComponent<SpriteC>(ComponentTypes::sprite)
        ->setTexture("solid");
    // This walk puts both sprites in the draw list, so that the unload has to take one out of
    // there and not out of the pending list.
    renderer.walkFrame(frame());
    world.unloadLevel("elsewhere");
    renderer.drawn.clear();
    renderer.walkFrame(frame());
    EXPECT_EQ(renderer.drawnEntities(), (Names{"a"}));
    EXPECT_EQ(renderer.visualCount(), 1u);
}

TEST_F(VisualManagerTest, QuadsNamingUnknownTexturesOrSlotsAreSkipped) {
    addCamera();
    auto sprite = addSprite("a", 0);
    sprite->addQuad(); // shows "default", which is not loaded
    sprite->quads.emplace_back(Quad::makeDefault());
    // A loaded texture, so that the slot alone is the reason to skip this quad.
    sprite->quads.back().textures[0].name = "solid";
    sprite->quads.back().secondarySlot = 3; // out of range
    sprite->quads.emplace_back();           // no TextureData at all
    renderer.walkFrame(frame());
    // The quad addSprite made is the one drawn; each of the other three fails for its own reason,
    // and none stops the rest.
    EXPECT_EQ(renderer.drawn.size(), 1u);
}

TEST_F(VisualManagerTest, TheSecondaryTextureMustBeLoadedToo) {
    addCamera();
    auto sprite = addSprite("a", 0);
    Quad& quad = sprite->quads.front();
    quad.addTexture(); // "default", not loaded
    quad.deriveSecondarySlot();
    renderer.walkFrame(frame());
    EXPECT_TRUE(renderer.drawn.empty());
    // Naming a loaded texture is enough: names are looked up again in the next walk.
    quad.textures[1].name = "solid";
    renderer.walkFrame(frame());
    EXPECT_EQ(renderer.drawn.size(), 1u);
}

// An action that counts its turns and never finishes.
class CountingAction : public ObjectAction {
public:
    // The sprite takes ownership of the action, so the count is kept in the test's own variable,
    // which must outlive the action's turns.
    explicit CountingAction(int& turns) : turns(turns) {}
    void update() override { ++turns; }
    int& turns;
};

TEST_F(VisualManagerTest, VisibleSpritesAreRunEvenAsleepInvisibleOnesNeither) {
    addCamera();
    auto awake = addSprite("awake", 0);
    auto asleep = addSprite("asleep", 0);
    auto hidden = addSprite("hidden", 0);
    int awakeTurns = 0, asleepTurns = 0, hiddenTurns = 0;
    awake->addAction(std::make_unique<CountingAction>(awakeTurns));
    asleep->addAction(std::make_unique<CountingAction>(asleepTurns));
    hidden->addAction(std::make_unique<CountingAction>(hiddenTurns));
    asleep->sleep("paused");
    hidden->visible = false;
    Dispatch note("anything", "test");
    note.addTarget("hidden");
    note.appendTarget(ComponentTypes::sprite);
    note.send();
    // The note must reach the mailbox before the walk, or the size checked below would say nothing
    // about whether the sprite ran.
    deliverOutbox(world.rootMailboxes);
    renderer.walkFrame(frame());
    EXPECT_EQ(awakeTurns, 1);
    EXPECT_EQ(asleepTurns, 1);
    EXPECT_EQ(hiddenTurns, 0);
    EXPECT_EQ(hidden->mailbox.size(), 1u); // not run: its inbox is kept
    EXPECT_EQ(renderer.drawnEntities(), (Names{"awake", "asleep"}));
}

TEST_F(VisualManagerTest, AnimationsAdvanceWithFrameTimeExceptWhileAsleep) {
    addTexture("walk", 3, true, 0.1);
    addCamera();
    auto awake = addSprite("awake", 0, "walk");
    auto asleep = addSprite("asleep", 0, "walk");
    asleep->sleep("paused");
    std::vector<int> awakeFrames;
    for (int i = 0; i < 4; ++i) {
        renderer.drawn.clear();
        // Longer than a frame's 0.1, yet each walk moves on by one frame: the 0.05 left over does
        // not add up. By total time the third walk, at 0.45, would be past four frames and show
        // frame 1, where 0 is expected.
        renderer.walkFrame(frame(0.15));
        ASSERT_EQ(renderer.drawn.size(), 2u);
        awakeFrames.push_back(renderer.drawn[0].frame);
        // The sleeping sprite is second, by arrival at equal depth; it is still drawn, but stays
        // on its first frame.
        EXPECT_EQ(renderer.drawn[1].frame, 0);
    }
    EXPECT_EQ(awakeFrames, (std::vector<int>{1, 2, 0, 1})); // the drawn frame is the advanced one
    EXPECT_EQ(awake->quads.front().textures[0].frame, 1);
}

TEST_F(VisualManagerTest, PauseAndMenusUseTheSpriteProgram) {
    addCamera();
    addSprite("a", 0);
    for (int kind : {2, 3, 4, 6}) {
        renderer.drawn.clear();
        renderer.walkFrame(frame(0.0, kind));
        ASSERT_EQ(renderer.drawn.size(), 1u);
        EXPECT_EQ(renderer.drawn[0].program, SpriteProgram::sprite);
    }
}

TEST_F(VisualManagerTest, TheQuadIsPlacedAtItsEntity) {
    addCamera();
    auto sprite = addSprite("a", 0);
    sprite->transform.lock()->position = Point(3, 4, 1);
    renderer.walkFrame(frame());
    ASSERT_EQ(renderer.drawn.size(), 1u);
    const Point corner = renderer.drawn[0].model * Point(1, 1, 0);
    // The unit quad's corner (1, 1) lands half a unit from the entity's position, so the quad is
    // one unit wide and high, centred on it.
    EXPECT_FLOAT_EQ(corner.x, 3.5f);
    EXPECT_FLOAT_EQ(corner.y, 4.5f);
    EXPECT_FLOAT_EQ(corner.z, 1.0f);
}

TEST_F(VisualManagerTest, ScreenToWorldWithoutACameraIsTheOrigin) {
    EXPECT_EQ(renderer.screenToWorld(100, 100), Point(0, 0, 0, 1));
    addCamera(Point(1, 1, 3));
    const Point centre = renderer.screenToWorld(640, 400);
    EXPECT_NEAR(centre.x, 1, 1e-4f);
    EXPECT_NEAR(centre.y, 1, 1e-4f);
    // The middle of the view maps to a point 0.1 in front of the camera, not onto the plane of the
    // sprites.
    EXPECT_NEAR(centre.z, 2.9f, 1e-4f);
    EXPECT_EQ(centre.w, 1.0f);
}

TEST_F(VisualManagerTest, ReplacingATextureHandsBackTheOldRecord) {
    auto first = std::make_unique<Texture>();
    // Taken before the move, which leaves the pointer empty, to recognise the record when it is
    // handed back.
    Texture* firstAddress = first.get();
    EXPECT_EQ(renderer.putTexture("x", std::move(first)), nullptr);
    auto replaced = renderer.putTexture("x", std::make_unique<Texture>());
    EXPECT_EQ(replaced.get(), firstAddress);
    // The old record is still held by replaced, so the new one cannot have been given the same
    // address.
    EXPECT_NE(renderer.findTexture("x"), firstAddress);
}

} // namespace
