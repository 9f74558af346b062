// The belt puzzle headless: its own belt stopped after loading, the condition as a table of panels
// and working belts, the stop when it no longer holds, the key slid out and dropped on the driven
// counter, a key already taken, and the stored form of every version.
#include <gtest/gtest.h>

#include <functional>

#include "BeltWorld.h"
#include "io/TextReader.h"
#include "io/TextWriter.h"

namespace {

class Checker : public BeltWorld {
protected:
    static constexpr const char* ownBelt = "beltC";

    // Belts A and B and the checker's own belt, each showing the panel the puzzle wants; the key at the
    // origin, a static body. The key comes last, so it is updated after the checker in the same walk.
    std::shared_ptr<ConveyerCheckerC> addPuzzle() {
        addBelt("beltA", Point(-3, 0, 0), BeltTemplates::belt, ConveyerPanels::first);
        addBelt("beltB", Point(3, 0, 0), BeltTemplates::belt, ConveyerPanels::second);
        addBelt(ownBelt, Point(0, 0, 0), BeltTemplates::checker, ConveyerPanels::own);
        auto checker = checkerOf();
        checker->targetName1 = "beltA";
        checker->targetName2 = "beltB";
        world().spawnEntity(BeltTemplates::key, WellKnown::key, levelName);
        return checker;
    }
    std::shared_ptr<ConveyerCheckerC> checkerOf() {
        return world().findEntity(ownBelt)->getComponent<ConveyerCheckerC>(ComponentTypes::conveyerChecker);
    }
    std::shared_ptr<KeyC> keyOf() {
        return world().findEntity(WellKnown::key)->getComponent<KeyC>(ComponentTypes::key);
    }
    Point keyAt() { return transformOf(world().findEntity(WellKnown::key))->position; }
};

// A checker read as unsolved stops its own belt one step after loading; one read as solved keeps its
// stored `triggered` and leaves its belt running, as it was.
TEST_F(Checker, AnUnsolvedCheckerStopsItsOwnBeltAfterLoadingASolvedOneLeavesItRunning) {
    addBelt(ownBelt, Point(0, 0, 0), BeltTemplates::checker);
    auto checker = checkerOf();
    EXPECT_TRUE(beltOf(ownBelt)->working);
    tick();
    EXPECT_FALSE(beltOf(ownBelt)->working);

    sendToBelt(ownBelt, ConveyerMessages::start);
    tick();
    ASSERT_TRUE(beltOf(ownBelt)->working);
    TextWriter out;
    out.write(true);
    out.write(std::string("beltA"));
    out.write(std::string("beltB"));
    TextReader in = TextReader::fromText(out.text());
    checker->read(in, 1);
    checker->initialize();
    tick();
    EXPECT_TRUE(checker->triggered);
    EXPECT_TRUE(beltOf(ownBelt)->working);
}

// Solved only when A shows "blue-panel-b" and B "blue-panel-c" on their first quads, its own sprite
// "blue-panel-a", and A and B both work. Solved, its belt runs and the key gets its two moves.
TEST_F(Checker, ThePanelsAndBothOtherBeltsDecide) {
    struct Case {
        const char* what;
        const char *a, *b, *own;
        bool aWorks, bWorks;
        bool solved;
        bool aPanelOnSecondQuad = false;
    };
    using namespace ConveyerPanels;
    const Case cases[] = {
        {"all as wanted", first, second, own, true, true, true},
        {"A shows the wrong panel", second, second, own, true, true, false},
        {"B shows the wrong panel", first, first, own, true, true, false},
        {"its own panel is wrong", first, second, first, true, true, false},
        {"A is switched off", first, second, own, false, true, false},
        {"B is switched off", first, second, own, true, false, false},
        {"A's panel is not on its first quad", first, second, own, true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world().unloadLevel(levelName);
        addPuzzle();
        spriteOf("beltA")->setTexture(c.a);
        spriteOf("beltB")->setTexture(c.b);
        spriteOf(ownBelt)->setTexture(c.own);
        if (c.aPanelOnSecondQuad) {
            auto& quads = spriteOf("beltA")->quads;
            quads.push_front(quads.front());
            quads.front().primary()->name = beltTexture;
        }
        beltOf("beltA")->working = c.aWorks;
        beltOf("beltB")->working = c.bWorks;
        tick(2); // the stop of initialize, then the checker's start, each taken a step later
        EXPECT_EQ(checkerOf()->triggered, c.solved);
        EXPECT_EQ(beltOf(ownBelt)->working, c.solved);
        EXPECT_EQ(keyOf()->actions.size(), c.solved ? 2u : 0u);
    }
}

// The key goes out once: solving the puzzle again only restarts the belt, and the key is not pushed on
// beyond where the first release takes it.
TEST_F(Checker, SwitchingBOffStopsItsBeltAndSolvingAgainRestartsItButLeavesTheKey) {
    addPuzzle();
    tick(2);
    ASSERT_TRUE(beltOf(ownBelt)->working);
    sendToBelt("beltB", ConveyerMessages::stop);
    tick(2); // B stops, then the checker's stop reaches its own belt
    EXPECT_FALSE(checkerOf()->triggered);
    EXPECT_FALSE(beltOf(ownBelt)->working);
    EXPECT_EQ(keyOf()->actions.size(), 2u); // the first release still under way

    sendToBelt("beltB", ConveyerMessages::start);
    tick(2);
    EXPECT_TRUE(checkerOf()->triggered);
    EXPECT_TRUE(beltOf(ownBelt)->working);
    EXPECT_EQ(keyOf()->actions.size(), 2u);
}

// The key's moves are not stored. Read back with the key partway along its way, the checker sends it on
// to the end of the drop; a key lying at the end or anywhere off the way stays where it is.
TEST_F(Checker, AKeyStoredOnItsWayGoesOnToTheEndOfTheDrop) {
    struct Case {
        const char* what;
        Point storedAt;
        Point endsAt;
    };
    const Point end(1.8f, -1.5f, 0);
    for (const Case& c : {Case{"halfway along the slide", Point(0.9f, 0, 0), end},
                          Case{"at the start", Point(0, 0, 0), end},
                          Case{"a third of the way down", Point(1.8f, -0.5f, 0), end},
                          Case{"at the end", end, end},
                          Case{"put elsewhere", Point(4, 2, 0), Point(4, 2, 0)}}) {
        SCOPED_TRACE(c.what);
        world().unloadLevel(levelName);
        addPuzzle();
        auto checker = checkerOf();
        checker->triggered = true;
        checker->released = true;
        checker->releasedFrom = Point(0, 0, 0);
        checker->initialize();
        transformOf(world().findEntity(WellKnown::key))->setPosition(c.storedAt);
        for (int i = 0; i < 300; ++i)
            frameOf(0.01);
        EXPECT_NEAR(keyAt().x, c.endsAt.x, 0.02f);
        EXPECT_NEAR(keyAt().y, c.endsAt.y, 0.02f);
        EXPECT_TRUE(keyOf()->actions.empty());
    }
}

// The two moves take a second each; the drop starts in the frame after the slide has ended, so over
// 10-millisecond frames the key may lag the ideal by one frame's travel.
TEST_F(Checker, TheKeySlidesOutAlongXForASecondAndThenDrops) {
    constexpr double frame = 0.01;
    constexpr float oneFrameOfTravel = 0.02f;
    addPuzzle();
    tick();
    ASSERT_TRUE(checkerOf()->triggered) << "released in this frame";
    struct Case {
        double seconds;
        Point at;
    };
    double elapsed = 0.0;
    for (const Case& c : {Case{0.5, Point(0.9f, 0, 0)}, Case{1.0, Point(1.8f, 0, 0)},
                          Case{2.0, Point(1.8f, -1.5f, 0)}, Case{3.0, Point(1.8f, -1.5f, 0)}}) {
        SCOPED_TRACE(testing::Message() << c.seconds << " s after the release");
        while (elapsed < c.seconds - frame / 2) {
            frameOf(frame);
            elapsed += frame;
        }
        EXPECT_NEAR(keyAt().x, c.at.x, oneFrameOfTravel);
        EXPECT_NEAR(keyAt().y, c.at.y, oneFrameOfTravel);
        EXPECT_NEAR(keyAt().z, c.at.z, oneFrameOfTravel);
    }
    EXPECT_TRUE(keyOf()->actions.empty());
}

TEST_F(Checker, WithTheKeyAlreadyTakenItOnlyStartsItsBelt) {
    addPuzzle();
    spriteOf(ownBelt)->setTexture(beltTexture); // unsolved while the key is taken
    world().findEntity(WellKnown::key)->kill();
    tick();
    ASSERT_FALSE(world().findEntity(WellKnown::key));
    spriteOf(ownBelt)->setTexture(ConveyerPanels::own);
    tick(2);
    EXPECT_TRUE(checkerOf()->triggered);
    EXPECT_TRUE(beltOf(ownBelt)->working);
}

TEST_F(Checker, WithoutBothTargetsNothingIsSent) {
    auto checker = addPuzzle();
    checker->targetName2 = "";
    tick(3);
    EXPECT_FALSE(checker->triggered);
    EXPECT_FALSE(beltOf(ownBelt)->working);
    EXPECT_TRUE(keyOf()->actions.empty());
}

TEST(ConveyerCheckerStoredForm, EachVersionReadsItsOwnFields) {
    TextWriter out;
    out.write(true);
    out.write(std::string("beltA"));
    out.write(std::string("beltB"));
    const std::string versionOne = out.text();
    const std::string versionZero = versionOne.substr(versionOne.find(' ') + 1);
    out.write(true);
    out.write(Point(1, 2.5f, -0.5f));
    const std::string versionTwo = out.text();
    struct Case {
        unsigned version;
        std::string record;
        bool triggered;
        std::string target1, target2;
        bool released;
        Point from;
    };
    for (const Case& c : {Case{2, versionTwo, true, "beltA", "beltB", true, Point(1, 2.5f, -0.5f)},
                          Case{1, versionOne, true, "beltA", "beltB", false, Point()},
                          Case{0, versionZero, false, "beltA", "beltB", false, Point()},
                          Case{3, versionTwo, false, "", "", false, Point()}}) {
        SCOPED_TRACE("version " + std::to_string(c.version));
        ConveyerCheckerC checker;
        TextReader in = TextReader::fromText(c.record);
        checker.read(in, c.version);
        EXPECT_EQ(checker.triggered, c.triggered);
        EXPECT_EQ(checker.targetName1, c.target1);
        EXPECT_EQ(checker.targetName2, c.target2);
        EXPECT_EQ(checker.released, c.released);
        EXPECT_EQ(checker.releasedFrom, c.from);
        EXPECT_FALSE(in.failed());
    }

    ConveyerCheckerC written;
    written.triggered = true;
    written.targetName1 = "beltA";
    written.targetName2 = "beltB";
    written.released = true;
    written.releasedFrom = Point(1, 2.5f, -0.5f);
    EXPECT_EQ(written.version(), 2u);
    TextWriter again;
    written.write(again);
    EXPECT_EQ(again.text(), versionTwo) << "the stored order";
}

} // namespace
