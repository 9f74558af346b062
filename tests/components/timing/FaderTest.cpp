// The fader headless: opacity and collidability by distance in both tables, a fader that is not
// tangible or has lost its body leaving collidability alone, the player never shut inside a fader that
// turns solid, and the stored form of every version with its editor rows' order.
#include <gtest/gtest.h>

#include <functional>

#include "TimeWorld.h"
#include "io/TextReader.h"
#include "io/TextWriter.h"

namespace {

class Fader : public TimeWorld {
protected:
    // A marker the fader is aimed at, placed at distance d along x from the fader at the origin.
    void placeTarget(float d) {
        auto marker = world().findEntity("marker");
        if (!marker) marker = world().spawnEntity("wallE", "marker", "test");
        transformOf(marker)->position = Point(d, 0, 0);
    }
};

struct TableCase {
    float solid, clear, d;
    float opacity;
    bool collidable;
};

TEST_F(Fader, OpacityAndSolidityFollowBothTables) {
    const TableCase cases[] = {
        // normal: shown and solid near, gone far
        {0.0f, 1.0f, 0.25f, 0.75f, false},
        {0.0f, 1.0f, 0.0f, 1.0f, true},
        {0.0f, 1.0f, 1.0f, 0.0f, false},
        {0.0f, 1.0f, 1.5f, 0.0f, false},
        {1.0f, 3.0f, 1.0f, 1.0f, true},
        {1.0f, 3.0f, 2.5f, 0.25f, false},
        {2.0f, 2.0f, 2.0f, 1.0f, true}, // S = C: the near case wins at the edge
        // inverted: gone near, shown and solid far
        {3.0f, 1.0f, 0.5f, 0.0f, false},
        {3.0f, 1.0f, 1.0f, 0.0f, false},
        {3.0f, 1.0f, 2.5f, 0.75f, false},
        {3.0f, 1.0f, 3.5f, 1.0f, true},
    };
    for (const TableCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "S " << c.solid << " C " << c.clear << " d " << c.d);
        world().unloadLevel("test");
        auto fader = addFader("fader", Point(0, 0, 0), "marker", c.solid, c.clear);
        bodyOf(*fader)->collidable = !c.collidable;
        placeTarget(c.d);
        tick();
        EXPECT_FLOAT_EQ(spriteOf(*fader)->opacity, c.opacity);
        EXPECT_EQ(bodyOf(*fader)->collidable, c.collidable);
    }
}

TEST_F(Fader, TheDistanceCountsDepthToo) {
    auto fader = addFader("fader", Point(0, 0, 0), "marker", 0.0f, 10.0f);
    auto marker = world().spawnEntity("wallE", "marker", "test");
    transformOf(marker)->position = Point(3, 0, 4);
    tick();
    EXPECT_FLOAT_EQ(spriteOf(*fader)->opacity, 0.5f);
}

TEST_F(Fader, WithoutTangibilityOrWithoutItsBodyCollidabilityIsLeftAlone) {
    auto fader = addFader("fader", Point(0, 0, 0), "marker", 0.0f, 1.0f);
    fader->tangible = false;
    for (bool start : {true, false}) {
        bodyOf(*fader)->collidable = start;
        for (float d : {0.0f, 0.5f, 2.0f}) {
            placeTarget(d);
            tick();
            EXPECT_EQ(bodyOf(*fader)->collidable, start);
        }
    }
    EXPECT_FLOAT_EQ(spriteOf(*fader)->opacity, 0.0f);

    // A body that goes takes the tangibility with it for good.
    auto lost = addFader("lost", Point(0, 0, 0), "marker", 0.0f, 1.0f);
    auto entity = lost->getOwner();
    entity->components.erase(ComponentTypes::physics);
    placeTarget(0.5f);
    tick();
    EXPECT_FALSE(lost->tangible);
    EXPECT_FLOAT_EQ(spriteOf(*lost)->opacity, 0.5f);
}

TEST_F(Fader, NothingChangesWithoutItsTargetOrItsPicture) {
    auto fader = addFader("fader", Point(0, 0, 0), "nobody", 0.0f, 1.0f);
    spriteOf(*fader)->opacity = 0.3f;
    tick();
    EXPECT_FLOAT_EQ(spriteOf(*fader)->opacity, 0.3f);
    EXPECT_TRUE(bodyOf(*fader)->collidable);
}

// A wall that turns solid as its target comes near must not close around the player standing in it:
// it stays passable until the player has left, then it is solid and stops the player walking back in.
TEST_F(Fader, ASolidTurnAroundThePlayerWaitsUntilThePlayerHasLeft) {
    addPlayer(Point(0, 0, 0));
    auto wall = addFader("wall", Point(0, 0, 0), "marker", 1.0f, 3.0f, Point(1, 2, 1));
    placeTarget(5.0f);
    tick();
    ASSERT_FALSE(bodyOf(*wall)->collidable);

    placeTarget(0.5f); // the table says solid, but the player stands inside
    tick(5);
    EXPECT_FALSE(bodyOf(*wall)->collidable);
    EXPECT_FLOAT_EQ(spriteOf(*wall)->opacity, 1.0f);

    press(PlayerKeys::right);
    ASSERT_TRUE(tickUntil([&] { return position().x > 0.8f; }, 400)) << "the player is held in the wall";
    release(PlayerKeys::right);
    tick(2);
    EXPECT_TRUE(bodyOf(*wall)->collidable);

    // Walking back, the player's left side stops at the wall's right face (x = 0.5).
    press(PlayerKeys::left);
    tick(60);
    release(PlayerKeys::left);
    EXPECT_GT(position().x, 0.74f) << "the solid wall lets the player back in";
}

TEST_F(Fader, AGhostBodyTurnsSolidAroundThePlayerAtOnce) {
    addPlayer(Point(0, 0, 0));
    auto key = addFader("key", Point(0, 0, 0), "marker", 3.0f, 1.0f);
    bodyOf(*key)->ghost = true;
    placeTarget(0.5f);
    tick();
    ASSERT_FALSE(bodyOf(*key)->collidable);
    placeTarget(4.0f);
    tick();
    EXPECT_TRUE(bodyOf(*key)->collidable);
}

struct VersionCase {
    unsigned version;
    std::function<void(TextWriter&)> record;
    bool tangible;
    float solid, clear;
    std::string target;
};

TEST_F(Fader, ReadsEveryStoredVersion) {
    const VersionCase cases[] = {
        {2,
         [](TextWriter& out) {
             out.write(false);
             out.write(0.5f);
             out.write(2.5f);
             out.write(std::string("thePlayer"));
         },
         false, 0.5f, 2.5f, "thePlayer"},
        {1,
         [](TextWriter& out) {
             out.write(0.5f);
             out.write(2.5f);
             out.write(std::string("thecamera"));
         },
         true, 0.5f, 2.5f, "thecamera"},
        {0, [](TextWriter&) {}, true, 0.0f, 1.0f, ""},
        {3, [](TextWriter& out) { out.write(0.5f); }, true, 0.0f, 1.0f, ""},
    };
    auto prototype = addFader("fader", Point(0, 0, 0), "", 0.0f, 1.0f);
    for (const VersionCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "version " << c.version);
        TextWriter out;
        c.record(out);
        auto fader = std::static_pointer_cast<FaderC>(prototype->clone(nullptr));
        TextReader in = TextReader::fromText(out.text());
        fader->read(in, c.version);
        EXPECT_EQ(fader->tangible, c.tangible);
        EXPECT_FLOAT_EQ(fader->solidDistance, c.solid);
        EXPECT_FLOAT_EQ(fader->clearDistance, c.clear);
        EXPECT_EQ(fader->target, c.target);
    }

    prototype->tangible = false;
    prototype->solidDistance = 3.0f;
    prototype->clearDistance = 1.25f;
    prototype->target = "thecamera";
    TextWriter out;
    prototype->write(out);
    auto back = std::static_pointer_cast<FaderC>(prototype->clone(nullptr));
    TextReader in = TextReader::fromText(out.text());
    back->read(in, FaderC::currentVersion);
    EXPECT_FALSE(back->tangible);
    EXPECT_FLOAT_EQ(back->solidDistance, 3.0f);
    EXPECT_FLOAT_EQ(back->clearDistance, 1.25f);
    EXPECT_EQ(back->target, "thecamera");
}

} // namespace
