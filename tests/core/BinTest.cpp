/*
 * Checks the argument list a message carries. Values come out from the front in the order they
 * were appended, and a take that asks for another type than the one in front gives an empty value
 * and removes nothing. Copying a message gives the copy a list of its own, but a state inside it
 * is shared between the copies. The tests see who still owns a state through a flag that its
 * destructor sets.
 */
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
    // The copy has been emptied by now, so a list shared between the two messages would have size
    // 0 here.
    ASSERT_EQ(original.arguments.size(), 2u);
    EXPECT_EQ(takeString(original.arguments), "keyPickup.wav");
}

namespace {
// A state carried by a message is owned by the message until someone takes it: a message dropped
// undelivered frees it, a copy shares it, and the taker keeps it alive after the message is gone.
class CountedState : public SystemState {
public:
    explicit CountedState(bool& destroyed) : SystemState(StateKind::menu, "menu.lvl"), destroyed(destroyed) {}
    ~CountedState() override { destroyed = true; }
    bool& destroyed;
};
} // namespace

TEST(ArgumentList, AStateBoxOwnsItsStateUntilItIsTaken) {
    bool destroyed = false;
    {
        ArgumentList list;
        appendState(list, std::make_shared<CountedState>(destroyed));
        appendBool(list, true);
    }
    EXPECT_TRUE(destroyed) << "a dropped message frees the state it carried";

    destroyed = false;
    // Declared outside the block so that it outlives both messages and is the last owner when the
    // block ends.
    std::shared_ptr<SystemState> taken;
    {
        Dispatch original("pushState", "test");
        original.addState(std::make_shared<CountedState>(destroyed));
        Dispatch copy = original;
        taken = takeState(copy.arguments);
        ASSERT_NE(taken, nullptr);
        EXPECT_EQ(taken, takeState(original.arguments)) << "a copied message carries the same state";
    }
    EXPECT_FALSE(destroyed) << "the taker owns the state";
    EXPECT_EQ(taken->levelFile, "menu.lvl");
    taken.reset();
    EXPECT_TRUE(destroyed);
}

TEST(ArgumentList, AWrongOrMissingArgumentGivesTheEmptyValueAndConsumesNothing) {
    ArgumentList list;
    EXPECT_EQ(takeString(list), "");
    EXPECT_EQ(takeFloat(list), 0.0f);
    EXPECT_EQ(takeState(list), nullptr);
    appendFloat(list, 2.0f);
    // A float is in front, so the takes for a string, a bool and a listener come back empty and
    // leave it there: the size stays 1 and 2.0 can still be taken.
    EXPECT_EQ(takeString(list), "");
    EXPECT_FALSE(takeBool(list));
    EXPECT_EQ(takeListener(list), nullptr);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(takeFloat(list), 2.0f);
}
