/*
 * Feeds the game key, button and motion reports and checks what the input conditions make of them
 * within one frame. A table pairs a callback that reports input with a factory for a condition;
 * the parameterised test runs the first, then asks the second. The other tests cover what outlives
 * a frame, what the conditions answer without a game, and how a listener combines its conditions
 * and calls its callback. Input has to be reported before a condition is asked, and frame() ends
 * the tick, which clears triggered keys and motion but leaves held keys down.
 */
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "InputDoubles.h"
#include "input/InputEvents.h"

namespace {

struct ConditionCase {
    // Becomes the end of the test's name, so it must be unique in the table and made of letters,
    // digits and underscores.
    std::string name;
    std::function<void(Game&)> input; // what the window reported during the frame
    // A factory rather than a finished condition: the test generator copies the rows, and a
    // unique_ptr member would make them uncopyable.
    std::function<std::unique_ptr<InputEvent>()> condition;
    bool holds;
};

// There is no frame() between the two calls, so both fall into the same tick: the key counts as
// triggered there but is no longer down.
void pressAndRelease(Game& game, int key) {
    game.onKeyDown(key);
    game.onKeyUp(key);
}

const ConditionCase conditionCases[] = {
    {"TriggeredAfterPressAndReleaseInOneFrame", [](Game& g) { pressAndRelease(g, 'E'); },
     [] { return std::make_unique<KeyTriggeredEvt>('E'); }, true},
    {"NotDownAfterPressAndReleaseInOneFrame", [](Game& g) { pressAndRelease(g, 'E'); },
     [] { return std::make_unique<KeyDownEvt>('E'); }, false},
    {"TriggeredOnlyForItsOwnKey", [](Game& g) { g.onKeyDown('D'); },
     [] { return std::make_unique<KeyTriggeredEvt>('E'); }, false},
    {"DownWhileHeld", [](Game& g) { g.onKeyDown('D'); }, [] { return std::make_unique<KeyDownEvt>('D'); },
     true},
    {"NotDownHoldsForAKeyNeverPressed", [](Game&) {}, [] { return std::make_unique<KeyNotDownEvt>('A'); },
     true},
    {"NotDownFailsWhileHeld", [](Game& g) { g.onKeyDown('A'); },
     [] { return std::make_unique<KeyNotDownEvt>('A'); }, false},
    {"NotDownHoldsAfterRelease", [](Game& g) { pressAndRelease(g, 'A'); },
     [] { return std::make_unique<KeyNotDownEvt>('A'); }, true},
    {"AnyKeyDownWhileSomeKeyHeld", [](Game& g) { g.onKeyDown('Q'); },
     [] { return std::make_unique<KeyDownEvt>('E', true); }, true},
    {"AnyKeyDownFailsWithAllReleased", [](Game& g) { pressAndRelease(g, 'Q'); },
     [] { return std::make_unique<KeyDownEvt>('Q', true); }, false},
    {"AnyKeyTriggeredAfterAnyPress", [](Game& g) { pressAndRelease(g, 'Q'); },
     [] { return std::make_unique<KeyTriggeredEvt>('E', true); }, true},
    {"AnyKeyTriggeredFailsWithoutPress", [](Game&) {},
     [] { return std::make_unique<KeyTriggeredEvt>(0, true); }, false},
    {"RightTriggeredAfterRightPress", [](Game& g) { g.onRightDown(); },
     [] { return std::make_unique<MouseRightTriggeredEvent>(); }, true},
    {"RightTriggeredNotByLeftPress", [](Game& g) { g.onLeftDown(1, 1); },
     [] { return std::make_unique<MouseRightTriggeredEvent>(); }, false},
    {"MovedAfterMotion", [](Game& g) { g.onMotion(3, 4); },
     [] { return std::make_unique<MouseMovedEvent>(); }, true},
    {"NotMovedWithoutMotion", [](Game&) {}, [] { return std::make_unique<MouseMovedEvent>(); }, false},
};

class ConditionTable : public InputWorld, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(ConditionTable, HoldsAsTheFrameInputSays) {
    const ConditionCase& row = GetParam();
    // The condition is asked straight after this, still in the same tick; a frame() in between
    // would clear the triggered and moved states.
    row.input(*game);
    EXPECT_EQ(row.condition()->check(input.get()), row.holds);
}

INSTANTIATE_TEST_SUITE_P(Conditions, ConditionTable, ::testing::ValuesIn(conditionCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(InputWorld, TriggeredAndMovedEndWithTheTickButHeldKeysStay) {
    game->onKeyDown('W');
    game->onMotion(5, 0);
    // Ends the tick that saw the press and the motion. W is not released, so its down state
    // carries over into the next tick.
    frame();
    EXPECT_FALSE(KeyTriggeredEvt('W').check(nullptr));
    EXPECT_FALSE(MouseMovedEvent().check(nullptr));
    EXPECT_TRUE(KeyDownEvt('W').check(nullptr));
}

// Without a game the conditions read an idle tick: no key or button is down, nothing moved.
TEST(InputConditions, WithoutAGameOnlyKeyNotDownHolds) {
    resetGlobals();
    // The any-key flag is set, so the false answer covers every key and not just E.
    EXPECT_FALSE(KeyTriggeredEvt('E', true).check(nullptr));
    EXPECT_FALSE(KeyDownEvt('E', true).check(nullptr));
    EXPECT_TRUE(KeyNotDownEvt('E').check(nullptr));
    EXPECT_FALSE(MouseRightTriggeredEvent().check(nullptr));
    EXPECT_FALSE(MouseMovedEvent().check(nullptr));
}

// Counts how often it was asked; holds as told.
class CountedCondition : public InputEvent {
public:
    CountedCondition(bool holds, int& asked) : holds(holds), asked(asked) {}
    bool check(InputManager*) const override {
        // Allowed in a const method because asked is a reference: the counter it names lies
        // outside the object.
        ++asked;
        return holds;
    }
    bool holds;
    // Refers to a counter of the test, which must outlive the listener that owns this condition.
    int& asked;
};

TEST(InputListenerConditions, AllHoldStopsAtTheFirstFailure) {
    int first = 0, second = 0, third = 0;
    auto listener = InputListener::make({}, std::make_unique<CountedCondition>(true, first),
                                        std::make_unique<CountedCondition>(false, second),
                                        std::make_unique<CountedCondition>(true, third));
    // The conditions are asked in the order given: the first holds, the second fails and ends the
    // round, so the third counter stays at 0.
    EXPECT_FALSE(listener->allHold());
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(third, 0);
    EXPECT_TRUE(InputListener::make({})->allHold()) << "no conditions always hold";
}

TEST_F(InputWorld, KeyListenerHelperFiresOnTheTriggeredFrameOnly) {
    int calls = 0;
    auto listener = makeKeyListener(Keys::escape, [&] { ++calls; });
    game->onKeyDown(Keys::escape);
    ASSERT_TRUE(listener->allHold());
    // Asking and firing are separate steps: allHold() only reports on the conditions, and fire()
    // runs the callback, which brings calls to 1.
    listener->fire();
    frame();
    EXPECT_FALSE(listener->allHold()) << "still held, no longer triggered";
    EXPECT_EQ(calls, 1);
    InputListener(InputListener::Events{}, {}).fire(); // an empty callback is not called
}

} // namespace
