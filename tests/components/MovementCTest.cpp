#include <vector>

#include <gtest/gtest.h>

#include "PointerWorld.h"

#include "io/TextReader.h"
#include "io/TextWriter.h"

namespace {

class MovementCTest : public PointerWorld {};

// Driven by the component system frame after frame: 0, 0.01, 0.02, ... up to the first x above 3, down
// to the first x below -3, and up again; y and z are always 0.
TEST_F(MovementCTest, SweepsBetweenTheFirstValuesBeyondThree) {
    auto mover = world().spawnEntity("moverE", "mover", "test");
    transformOf(mover)->position = Point(9, 9, 9);
    std::vector<float> xs;
    for (int i = 0; i < 1300; ++i) {
        frame();
        const Point p = transformOf(mover)->position;
        ASSERT_EQ(p.y, 0.0f);
        ASSERT_EQ(p.z, 0.0f);
        ASSERT_EQ(p.w, 1.0f);
        xs.push_back(p.x);
    }
    EXPECT_EQ(xs[0], 0.0f);
    EXPECT_NEAR(xs[1], 0.01f, 1e-6f);
    EXPECT_NEAR(xs[2], 0.02f, 1e-6f);

    std::vector<float> turns; // the x at which the direction changed
    int direction = 1;
    for (std::size_t i = 1; i < xs.size(); ++i) {
        const float step = xs[i] - xs[i - 1];
        ASSERT_NEAR(std::abs(step), 0.01f, 1e-4f) << "frame " << i;
        const int now = step > 0 ? 1 : -1;
        if (now != direction) turns.push_back(xs[i - 1]);
        direction = now;
    }
    ASSERT_EQ(turns.size(), 2u);
    EXPECT_GT(turns[0], 3.0f);
    EXPECT_LT(turns[0], 3.0f + 0.0101f);
    EXPECT_LT(turns[1], -3.0f);
    EXPECT_GT(turns[1], -3.0f - 0.0101f);
    // Each turn is at the first value beyond the limit: the value before it was still inside.
    for (std::size_t i = 1; i < xs.size(); ++i) {
        if (xs[i] == turns[0]) {
            EXPECT_LE(xs[i - 1], 3.0f);
        }
        if (xs[i] == turns[1]) {
            EXPECT_GE(xs[i - 1], -3.0f);
        }
    }
}

TEST_F(MovementCTest, WithoutTransformNothingHappens) {
    auto mover = world().spawnEntity("placelessMoverE", "mover", "test");
    auto movement = mover->getComponent<MovementC>(ComponentTypes::movement);
    for (int i = 0; i < 5; ++i)
        frame();
    EXPECT_EQ(movement->sweepX, 0.0f);
    EXPECT_EQ(movement->sweepDirection, 1);
}

// The sweep is stored, so a stored mover goes on from where it was, the way it was going; version 0
// stored nothing and a direction other than -1 reads as +1.
TEST_F(MovementCTest, AStoredSweepGoesOnFromWhereItWas) {
    auto mover = world().spawnEntity("moverE", "mover", "test");
    auto movement = mover->getComponent<MovementC>(ComponentTypes::movement);
    movement->sweepX = 2.5f;
    movement->sweepDirection = -1;
    TextWriter out;
    movement->write(out);
    EXPECT_EQ(out.text(), "2.5 -1 ");

    auto back = world().spawnEntity("backE", "mover", "test");
    auto read = back->getComponent<MovementC>(ComponentTypes::movement);
    TextReader in = TextReader::fromText(out.text());
    read->read(in, MovementC::currentVersion);
    read->initialize();
    frame();
    EXPECT_EQ(transformOf(back)->position, Point(2.5f, 0, 0, 1));
    EXPECT_EQ(read->sweepDirection, -1);

    struct Row {
        unsigned version;
        const char* text;
        float x;
        int direction;
    };
    for (const Row& row : {Row{0, "2.5 -1", 0.0f, 1}, Row{1, "-1.5 7", -1.5f, 1}, Row{2, "2.5 -1", 0.0f, 1}}) {
        MovementC fresh;
        TextReader text = TextReader::fromText(row.text);
        fresh.read(text, row.version);
        EXPECT_EQ(fresh.sweepX, row.x) << "version " << row.version;
        EXPECT_EQ(fresh.sweepDirection, row.direction) << "version " << row.version;
    }
}

} // namespace
