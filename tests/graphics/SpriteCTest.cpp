/*
 * Checks how a sprite is read from stored text, written back, and changed through its quads. Most
 * reading tests build a record in the layout of a chosen version and hand it to SpriteC::read with
 * a version number, so the reader is held to layouts that its own write did not produce. The quad
 * tests work on the primary and secondary slots directly, without any text. The last group needs a
 * world around the sprite, because it asks about loaded textures, a transform beside the sprite,
 * or an owner.
 */
#include <gtest/gtest.h>

#include "GraphicsWorld.h"
#include "io/TextReader.h"
#include "io/TextWriter.h"

namespace {

// The fields one stored quad can carry; each version stores a subset of them.
struct StoredQuad {
    // The numbers all differ, so a reader that swaps two fields or skips one fails on a value that
    // names the culprit.
    float spriteRotationY = 11, spriteRotationX = 12;
    float localX = 13, localY = 14, localZ = 15;
    Point offset{1, 2, 3};
    float spriteRotationZ = 16;
    // Slot 1 of two names shows "b"; a reader that ignored the slot and took entry 0 would be
    // caught.
    int primarySlot = 1;
    std::vector<std::string> names{"a", "b"};
    int frame = 4;        // of the shown texture, "b"
    double elapsed = 0.05; // seconds on that frame
};

// Writes a record as a sprite of the given stored version wrote it.
std::string storedSprite(unsigned version, const std::vector<StoredQuad>& quads) {
    // The order of these writes is the layout itself. The version checks add up: a version 3
    // record has the three rotations and the local ones, but neither opacity nor the visible flag.
    TextWriter out;
    if (version >= 6) out.write(0.5f);  // opacity
    if (version >= 4) out.write(false); // visible
    if (version >= 2) {
        // The sprite's own rotations start with X and end with Z, while a quad's sprite rotations
        // below are stored Y before X.
        out.write(21.0f);
        out.write(22.0f);
        out.write(23.0f);
    }
    // The count stands before the quads and may promise more than follows, which the truncation
    // test relies on.
    out.write(static_cast<int>(quads.size()));
    for (const StoredQuad& q : quads) {
        if (version >= 5) {
            out.write(q.spriteRotationY);
            out.write(q.spriteRotationX);
        }
        if (version >= 3) {
            out.write(q.localX);
            out.write(q.localY);
            out.write(q.localZ);
        }
        out.write(q.offset);
        out.write(q.spriteRotationZ);
        out.write(q.primarySlot);
        out.write(static_cast<int>(q.names.size()));
        for (const auto& name : q.names)
            out.write(name);
        if (version >= 7) {
            // One clock per quad, after all its names; it belongs to the texture at primarySlot,
            // not to each name.
            out.write(q.frame);
            out.write(q.elapsed);
        }
    }
    return out.text();
}

// The version travels beside the text, not in it, so a test can pair a record with a number that
// does not match its layout.
void readInto(SpriteC& sprite, const std::string& text, unsigned version) {
    TextReader in = TextReader::fromText(text);
    sprite.read(in, version);
}

class SpriteVersions : public ::testing::TestWithParam<unsigned> {};

TEST_P(SpriteVersions, EachVersionReadsItsOwnFieldsAndDefaultsTheRest) {
    const unsigned v = GetParam();
    SpriteC sprite;
    sprite.rotationX = 99; // absent rotations become 0
    readInto(sprite, storedSprite(v, {StoredQuad{}}), v);
    EXPECT_FLOAT_EQ(sprite.opacity, v >= 6 ? 0.5f : 1.0f);
    // From version 4 on the record says false, so true can only be the default for older ones.
    EXPECT_EQ(sprite.visible, v < 4);
    EXPECT_FLOAT_EQ(sprite.rotationX, v >= 2 ? 21.0f : 0.0f);
    EXPECT_FLOAT_EQ(sprite.rotationZ, v >= 2 ? 23.0f : 0.0f);
    ASSERT_EQ(sprite.quads.size(), 1u);
    const Quad& quad = sprite.quads.front();
    EXPECT_FLOAT_EQ(quad.spriteRotationY, v >= 5 ? 11.0f : 0.0f);
    EXPECT_FLOAT_EQ(quad.spriteRotationX, v >= 5 ? 12.0f : 0.0f);
    EXPECT_FLOAT_EQ(quad.localRotationX, v >= 3 ? 13.0f : 0.0f);
    EXPECT_FLOAT_EQ(quad.localRotationZ, v >= 3 ? 15.0f : 0.0f);
    EXPECT_EQ(quad.offset, Point(1, 2, 3));
    EXPECT_FLOAT_EQ(quad.spriteRotationZ, 16.0f);
    EXPECT_EQ(quad.primarySlot, 1);
    // The slot after the primary one, wrapping round: 1 + 1 is past the last of two names, so 0.
    EXPECT_EQ(quad.secondarySlot, 0);
    ASSERT_EQ(quad.textures.size(), 2u);
    EXPECT_EQ(quad.textures[1].name, "b");
    EXPECT_EQ(quad.textures[1].frame, v >= 7 ? 4 : 0);
    EXPECT_DOUBLE_EQ(quad.textures[1].elapsed, v >= 7 ? 0.05 : 0.0);
    EXPECT_EQ(quad.textures[0].frame, 0) << "only the shown texture's clock is stored";
}

// Version 0 has a different layout and 8 is not known to the reader, so each has a test of its own
// below.
INSTANTIATE_TEST_SUITE_P(Versions1To7, SpriteVersions, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u, 7u));

// A stored clock that is no number of seconds starts the frame again; a frame the texture lacks is put
// back in range when the sprite is drawn.
TEST(SpriteC, AStoredClockThatIsNoTimeStartsTheFrameAgain) {
    for (double elapsed : {-1.0, 1e300}) {
        StoredQuad quad;
        quad.elapsed = elapsed;
        SpriteC sprite;
        readInto(sprite, storedSprite(7, {quad}), 7);
        ASSERT_EQ(sprite.quads.size(), 1u);
        // Entry 1 is the shown one, as StoredQuad's slot is 1, and so the one that received the
        // bad clock.
        EXPECT_EQ(sprite.quads.front().textures[1].elapsed, 0.0) << elapsed;
    }
}

TEST(SpriteC, VersionZeroIsASingleTextureName) {
    SpriteC sprite;
    TextWriter out;
    // The name is the entire record: no quad count, slot or offset. The reader has to make the one
    // quad itself.
    out.write(std::string("door_closed"));
    readInto(sprite, out.text(), 0);
    ASSERT_EQ(sprite.quads.size(), 1u);
    ASSERT_EQ(sprite.quads.front().textures.size(), 1u);
    EXPECT_EQ(sprite.quads.front().textures[0].name, "door_closed");
}

TEST(SpriteC, AFutureVersionLeavesTheSpriteWithoutQuads) {
    SpriteC sprite;
    // The text is a sound version 7 record announced as 8. Its opacity is 0.5, so the 1.0 expected
    // below shows that nothing was taken from it.
    readInto(sprite, storedSprite(7, {StoredQuad{}}), 8);
    EXPECT_TRUE(sprite.quads.empty());
    EXPECT_FLOAT_EQ(sprite.opacity, 1.0f);
}

TEST(SpriteC, WritingAndReadingBackKeepsEveryStoredField) {
    SpriteC written;
    written.opacity = 0.25f;
    written.visible = false;
    written.rotationY = 5;
    written.addQuad();
    // This reference points into the sprite's vector, so no quad may be added while it is in use.
    Quad& second = written.quads.back();
    second.offset = Point(1, -2, 0.5f);
    second.spriteRotationX = 1;
    second.spriteRotationY = 2;
    second.spriteRotationZ = 3;
    second.localRotationX = 4;
    second.localRotationY = 5;
    second.localRotationZ = 6;
    // Each entry is elapsed time, frame, name. Entry 0 gets a clock as well, to show that it is
    // lost while that of the shown entry 2 survives.
    second.textures = {{0.5, 3, "x"}, {0.0, 0, "y"}, {0.25, 2, "z"}};
    second.primarySlot = 2;
    TextWriter out;
    written.write(out);
    SpriteC read;
    // Reading uses the version the sprite itself reports, so write and version() have to change
    // together.
    readInto(read, out.text(), read.version());
    EXPECT_FLOAT_EQ(read.opacity, 0.25f);
    EXPECT_FALSE(read.visible);
    EXPECT_FLOAT_EQ(read.rotationY, 5);
    ASSERT_EQ(read.quads.size(), 2u);
    const Quad& back = read.quads.back();
    EXPECT_EQ(back.offset, Point(1, -2, 0.5f));
    EXPECT_FLOAT_EQ(back.spriteRotationX, 1);
    EXPECT_FLOAT_EQ(back.spriteRotationY, 2);
    EXPECT_FLOAT_EQ(back.spriteRotationZ, 3);
    EXPECT_FLOAT_EQ(back.localRotationX, 4);
    EXPECT_FLOAT_EQ(back.localRotationY, 5);
    EXPECT_FLOAT_EQ(back.localRotationZ, 6);
    EXPECT_EQ(back.primarySlot, 2);
    EXPECT_EQ(back.secondarySlot, 0); // derived, not stored
    ASSERT_EQ(back.textures.size(), 3u);
    EXPECT_EQ(back.textures[0].name, "x");
    EXPECT_EQ(back.textures[0].frame, 0) << "the clock of a texture not shown is not stored";
    EXPECT_EQ(back.textures[2].frame, 2) << "the shown texture goes on from its frame";
    EXPECT_DOUBLE_EQ(back.textures[2].elapsed, 0.25);
}

TEST(SpriteC, TheSecondarySlotIsDerivedFromThePrimaryOne) {
    struct Case {
        int stored;
        std::vector<std::string> names;
        int primary, secondary;
    };
    // Three names with 2 stored wrap to secondary 0; a single name gives 0 for both; a stored 5
    // with no names at all falls back to 0 and 0.
    const Case cases[] = {{2, {"a", "b", "c"}, 2, 0},
                          {0, {"a", "b", "c"}, 0, 1},
                          {1, {"a", "b", "c"}, 1, 2},
                          {0, {"a"}, 0, 0},
                          {5, {}, 0, 0}};
    for (const Case& c : cases) {
        StoredQuad q;
        q.primarySlot = c.stored;
        q.names = c.names;
        SpriteC sprite;
        readInto(sprite, storedSprite(6, {q}), 6);
        ASSERT_EQ(sprite.quads.size(), 1u);
        EXPECT_EQ(sprite.quads.front().primarySlot, c.primary) << "stored " << c.stored;
        EXPECT_EQ(sprite.quads.front().secondarySlot, c.secondary) << "stored " << c.stored;
    }
}

TEST(SpriteC, ATruncatedRecordKeepsOnlyCompleteQuads) {
    std::string text = storedSprite(6, {StoredQuad{}, StoredQuad{}});
    text.resize(text.size() - 4); // cut into the second quad's last name
    SpriteC sprite;
    readInto(sprite, text, 6);
    EXPECT_EQ(sprite.quads.size(), 1u);
    SpriteC hostile;
    // Opacity 1, visible 1, three zero rotations, then two billion quads. Setting memory aside on
    // the count's word alone would fail here.
    readInto(hostile, "1 1 0 0 0 2000000000 ", 6); // a huge count with nothing behind it
    EXPECT_TRUE(hostile.quads.empty());
}

TEST(SpriteC, SetTextureShowsTheNameFromItsFirstFrame) {
    SpriteC sprite;
    // With no quads left, setTexture must make one rather than reach for the first.
    sprite.quads.clear();
    sprite.setTexture("lamp");
    ASSERT_EQ(sprite.quads.size(), 1u);
    ASSERT_EQ(sprite.quads.front().textures.size(), 1u);
    Quad& quad = sprite.quads.front();
    quad.textures = {{0.3, 4, "a"}, {0, 0, "b"}, {0, 0, "c"}};
    quad.primarySlot = 2;
    // Entry 0 is overwritten and shown: "a" with frame 4 becomes "door" with frame 0, the slot
    // goes from 2 to 0, and the other two entries stay.
    sprite.setTexture("door");
    EXPECT_EQ(quad.primarySlot, 0);
    EXPECT_EQ(quad.textures[0].name, "door");
    EXPECT_EQ(quad.textures[0].frame, 0);
    EXPECT_EQ(quad.textures[0].elapsed, 0.0);
    EXPECT_EQ(quad.textures.size(), 3u);
}

TEST(SpriteC, ShowsAndRotatesByThePrimaryTextureName) {
    SpriteC sprite;
    sprite.setTexture("a");
    sprite.addQuad();
    sprite.quads.back().textures = {{0, 0, "hidden"}, {0, 0, "b"}};
    sprite.quads.back().primarySlot = 1;
    EXPECT_TRUE(sprite.showsTexture("b"));
    EXPECT_FALSE(sprite.showsTexture("hidden")); // only primary entries count
    EXPECT_TRUE(sprite.rotateQuad("b", 45));
    // Turning adds to the angle instead of setting it: 45 twice gives 90. The first quad shows "a"
    // and stays at 0.
    EXPECT_TRUE(sprite.rotateQuad("b", 45));
    EXPECT_FLOAT_EQ(sprite.quads.back().spriteRotationZ, 90);
    EXPECT_FLOAT_EQ(sprite.quads.front().spriteRotationZ, 0);
    EXPECT_FALSE(sprite.rotateQuad("nothing", 45));
}

TEST(Quad, TheTelescopeCyclesThroughTheTextures) {
    Quad quad;
    quad.textures = {{0, 0, "A"}, {0, 0, "B"}, {0, 0, "C"}};
    quad.primarySlot = 0;
    quad.secondarySlot = 1;
    std::vector<std::pair<int, int>> seen;
    for (int i = 0; i < 3; ++i) {
        quad.cycleSlots();
        seen.emplace_back(quad.primarySlot, quad.secondarySlot);
    }
    // Both slots step by one and wrap, so three steps over three textures end where they began, at
    // 0 and 1.
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{1, 2}, {2, 0}, {0, 1}}));
}

TEST(Quad, RemovingATextureKeepsBothSlotsInRange) {
    struct Case {
        std::size_t count;
        int primary;
        std::size_t removed;
        int expectedPrimary, expectedSecondary;
        std::size_t expectedCount;
    };
    const Case cases[] = {
        {1, 0, 0, 0, 0, 1}, // the only entry stays
        {3, 0, 0, 0, 1, 2}, // removing entry 0 while showing it keeps slot 0
        {3, 2, 2, 1, 0, 2}, // the shown last entry goes: the one before it shows
        {3, 1, 0, 0, 1, 2}, // an entry before the shown one goes: the same texture stays shown
        {3, 0, 2, 0, 1, 2}, // an entry after the shown one goes
        {2, 1, 1, 0, 0, 1}, // removing the shown entry of two leaves one
    };
    for (const Case& c : cases) {
        Quad quad;
        for (std::size_t i = 0; i < c.count; ++i)
            quad.textures.push_back({0, 0, std::string(1, char('A' + i))});
        quad.primarySlot = c.primary;
        quad.deriveSecondarySlot();
        // The entry is passed by reference into the quad's own list. For {3, 1, 0}, "A" goes, the
        // shown "B" moves from 1 to 0, and the secondary slot becomes 1.
        quad.removeTexture(quad.textures[c.removed]);
        EXPECT_EQ(quad.textures.size(), c.expectedCount);
        EXPECT_EQ(quad.primarySlot, c.expectedPrimary) << "count " << c.count << " removed " << c.removed;
        EXPECT_EQ(quad.secondarySlot, c.expectedSecondary) << "count " << c.count << " removed " << c.removed;
        EXPECT_NE(quad.primary(), nullptr);
        EXPECT_NE(quad.secondary(), nullptr);
    }
}

TEST(Quad, AnEntryOfAnotherQuadIsNotRemoved) {
    Quad a = Quad::makeDefault(), b = Quad::makeDefault();
    a.addTexture();
    // The entry lies in b's list, so a must keep both of its own.
    a.removeTexture(b.textures[0]);
    EXPECT_EQ(a.textures.size(), 2u);
    a.addTexture();
    EXPECT_EQ(a.textures.back().name, "default");
}

class SpriteInWorld : public GraphicsWorld {};

TEST_F(SpriteInWorld, IsAtLastFrameAsksTheRenderersTable) {
    // Three frames, so the last index is 2.
    addTexture("opening", 3, false);
    auto sprite = addSprite("door", 0, "opening");
    TextureData& shown = sprite->quads.front().textures[0];
    EXPECT_FALSE(sprite->isAtLastFrame("opening"));
    shown.frame = 2;
    EXPECT_TRUE(sprite->isAtLastFrame("opening"));
    EXPECT_FALSE(sprite->isAtLastFrame("closing")); // no quad shows it
    sprite->setTexture("unloaded");
    // Set after setTexture, which puts the frame back to 0. However high the frame, a texture with
    // no entry has no last frame to be at.
    sprite->quads.front().textures[0].frame = 9;
    EXPECT_FALSE(sprite->isAtLastFrame("unloaded")); // not in the table
}

TEST_F(SpriteInWorld, TheEntityNamedMouseEIsAQuarterUnitBox) {
    auto mouse = world.spawnEntity("staticE", SpriteC::mouseEntityName, "test");
    auto transform = mouse->getComponent<TransformC>(ComponentTypes::transform);
    auto sprite = mouse->getComponent<SpriteC>(ComponentTypes::sprite);
    EXPECT_FLOAT_EQ(transform->sizeX, 0.25f);
    EXPECT_FLOAT_EQ(transform->sizeY, 0.25f);
    EXPECT_FLOAT_EQ(transform->sizeZ, 1.0f);
    EXPECT_EQ(sprite->quads.front().textures[0].name, SpriteC::mouseTextureName);
    // Also when what was stored leaves it without quads.
    sprite->quads.clear();
    // A size other than 0.25, so that the check below passes only if initialize sets it again.
    transform->sizeX = 3;
    sprite->initialize();
    EXPECT_FLOAT_EQ(transform->sizeX, 0.25f);
    EXPECT_TRUE(sprite->showsTexture(SpriteC::mouseTextureName));
}

TEST_F(SpriteInWorld, OtherEntitiesKeepTheirSizes) {
    // The name begins like the one in the test above, so matching only the start of a name would
    // shrink this entity too.
    auto other = world.spawnEntity("staticE", "mouseEntity", "test");
    EXPECT_FLOAT_EQ(other->getComponent<TransformC>(ComponentTypes::transform)->sizeX, 1.0f);
    EXPECT_EQ(other->getComponent<SpriteC>(ComponentTypes::sprite)->quads.front().textures[0].name,
              "default");
}

TEST_F(SpriteInWorld, CloneMakesADefaultSprite) {
    SpriteC prototype;
    // The prototype is made to differ from a new sprite, hidden and with a second quad, so a clone
    // that copied it would fail both checks below.
    prototype.visible = false;
    prototype.addQuad();
    auto entity = world.spawnEntity("staticE", "x", "test");
    auto made = std::dynamic_pointer_cast<SpriteC>(prototype.clone(entity));
    ASSERT_TRUE(made);
    EXPECT_TRUE(made->visible);
    EXPECT_EQ(made->quads.size(), 1u);
    EXPECT_EQ(made->getOwner(), entity);
    EXPECT_EQ(made->kind(), VisualKind::sprite);
}

} // namespace
