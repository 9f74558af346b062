// The interpolated move on the driven counter: the place by elapsed time, the zero-length move, moves
// queued one behind the other, and targets that have gone or have nowhere to be placed.
#include <memory>

#include <gtest/gtest.h>

#include "actions/InterpolateAction.h"
#include "core/Entity.h"
#include "core/Names.h"
#include "core/PerformanceCounter.h"
#include "core/Positioned.h"

namespace {

// An entity with a transform and the component whose queue runs the moves.
class InterpolateTest : public ::testing::Test {
protected:
    void SetUp() override {
        PerformanceCounter::drive();
        transform->position = Point(0, 0, 0, 1);
        entity->components[ComponentTypes::transform] = transform;
        queue->owner = entity;
    }
    void TearDown() override { PerformanceCounter::release(); }

    // One frame `seconds` after the previous one.
    void frame(double seconds) {
        PerformanceCounter::advance(seconds);
        queue->runActions();
    }

    std::shared_ptr<Entity> entity = std::make_shared<Entity>("", "mover", "", nullptr);
    std::shared_ptr<Positioned> transform = std::make_shared<Positioned>();
    std::shared_ptr<Component> queue = std::make_shared<Component>();
};

TEST_F(InterpolateTest, PlacesTheTargetByTheTimeSinceItsFirstUpdate) {
    struct Sample {
        double at; // seconds since the first update
        Point place;
        bool done;
    };
    // (0, 4, -2) to (10, 0, -4) over one second; w is not the move's to change.
    const Sample samples[] = {
        {0.0, {0, 4, -2, 7}, false},
        {0.25, {2.5f, 3, -2.5f, 7}, false},
        {0.5, {5, 2, -3, 7}, false},
        {1.0, {10, 0, -4, 7}, true},
    };
    transform->position.w = 7;
    queue->addAction(std::make_unique<InterpolateAction>(Point(0, 4, -2, 0), Point(10, 0, -4, 0), 1.0));
    PerformanceCounter::advance(3.0); // waiting in the queue does not count
    double now = 0.0;
    for (const Sample& sample : samples) {
        frame(sample.at - now);
        now = sample.at;
        SCOPED_TRACE(sample.at);
        EXPECT_FLOAT_EQ(transform->position.x, sample.place.x);
        EXPECT_FLOAT_EQ(transform->position.y, sample.place.y);
        EXPECT_FLOAT_EQ(transform->position.z, sample.place.z);
        EXPECT_EQ(transform->position.w, 7);
        ASSERT_EQ(queue->actions.size(), 1u);
        EXPECT_EQ(queue->actions.front()->done, sample.done);
    }
    frame(0.008);
    EXPECT_TRUE(queue->actions.empty());
}

TEST_F(InterpolateTest, TheLastFrameMayPassTheEnd) {
    queue->addAction(std::make_unique<InterpolateAction>(Point(0, 0, 0), Point(10, 0, 0), 1.0));
    frame(0.0);
    frame(1.1);
    EXPECT_FLOAT_EQ(transform->position.x, 11.0f);
    EXPECT_TRUE(queue->actions.front()->done);
}

TEST_F(InterpolateTest, ALengthOfZeroArrivesAtOnceAndIsGoneTheNextFrame) {
    queue->addAction(std::make_unique<InterpolateAction>(Point(1, 1, 1), Point(3, -2, 5), 0.0));
    frame(0.0);
    EXPECT_EQ(transform->position, Point(3, -2, 5, 1));
    frame(0.008);
    EXPECT_TRUE(queue->actions.empty());
}

TEST_F(InterpolateTest, AMoveBehindAnotherStartsWhenTheFirstHasFinished) {
    queue->addAction(std::make_unique<InterpolateAction>(Point(0, 0, 0), Point(2, 0, 0), 0.5));
    queue->addAction(std::make_unique<InterpolateAction>(Point(2, 0, 0), Point(2, 4, 0), 1.0));
    frame(0.0);
    frame(0.5); // the first is done at (2, 0, 0)
    EXPECT_EQ(transform->position, Point(2, 0, 0, 1));
    frame(0.25); // the first is taken out and the second starts here
    EXPECT_EQ(transform->position, Point(2, 0, 0, 1));
    frame(0.5);
    EXPECT_FLOAT_EQ(transform->position.y, 2.0f);
}

TEST_F(InterpolateTest, WithoutAPlaceToMoveItOnlyCountsTime) {
    for (bool targetGone : {true, false}) {
        SCOPED_TRACE(targetGone ? "target gone" : "no transform");
        queue->addAction(std::make_unique<InterpolateAction>(Point(0, 0, 0), Point(10, 0, 0), 1.0));
        if (targetGone)
            static_cast<ObjectAction&>(*queue->actions.front()).target.reset();
        else
            entity->components.clear();
        frame(0.0);
        frame(0.5);
        EXPECT_FALSE(queue->actions.front()->done);
        frame(0.5);
        EXPECT_TRUE(queue->actions.front()->done);
        EXPECT_EQ(transform->position, Point(0, 0, 0, 1));
        queue->actions.clear();
    }
}

} // namespace
