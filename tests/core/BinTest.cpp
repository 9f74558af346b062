#include <gtest/gtest.h>

#include "core/Dispatch.h"
#include "states/SystemState.h"

TEST(ArgumentList, TakesValuesInTheOrderTheyWereAppended) {
    ArgumentList list;
    appendString(list, "doorOpen.wav");
    appendFloat(list, 0.5f);
    appendString(list, "second");
    EXPECT_EQ(takeString(list), "doorOpen.wav");
    EXPECT_EQ(takeFloat(list), 0.5f);
    EXPECT_EQ(takeString(list), "second");
    EXPECT_TRUE(list.empty());
}

TEST(ArgumentList, ACopiedMessageHasItsOwnArguments) {
    Dispatch original("soundPlay", "test");
    original.addString("keyPickup.wav");
    original.addPoint(Point(1, 2, 3));
    Dispatch copy = original;
    EXPECT_EQ(takeString(copy.arguments), "keyPickup.wav");
    EXPECT_EQ(takePoint(copy.arguments), Point(1, 2, 3));
    EXPECT_TRUE(copy.arguments.empty());
    ASSERT_EQ(original.arguments.size(), 2u);
    EXPECT_EQ(takeString(original.arguments), "keyPickup.wav");
}

namespace {
// A state carried by a message belongs to whoever takes it; dropping the box must not destroy it.
class DestructionReportingState : public SystemState {
public:
    explicit DestructionReportingState(bool& destroyed)
        : SystemState(StateKind::level, ""), destroyed(destroyed) {}
    ~DestructionReportingState() override { destroyed = true; }
    bool& destroyed;
};
} // namespace

TEST(ArgumentList, DroppingAStateBoxLeavesTheState) {
    bool destroyed = false;
    DestructionReportingState state(destroyed);
    {
        ArgumentList list;
        appendState(list, &state);
        appendBool(list, true);
    }
    EXPECT_FALSE(destroyed);
    ArgumentList list;
    appendState(list, &state);
    EXPECT_EQ(takeState(list), &state);
}

TEST(ArgumentList, AWrongOrMissingArgumentGivesTheEmptyValueAndConsumesNothing) {
    ArgumentList list;
    EXPECT_EQ(takeString(list), "");
    EXPECT_EQ(takeFloat(list), 0.0f);
    EXPECT_EQ(takeState(list), nullptr);
    appendFloat(list, 2.0f);
    EXPECT_EQ(takeString(list), "");
    EXPECT_FALSE(takeBool(list));
    EXPECT_EQ(takeListener(list), nullptr);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(takeFloat(list), 2.0f);
}
