// The keyboard's focus through a menu's buttons: the reading order, the keys that move it and press, the
// pointer taking it away, and buttons that sleep.
#include "ButtonWorld.h"
#include "core/TickData.h"
#include "states/MenuFocus.h"

namespace {
// Plays a menu from the keyboard, one key per tick: the fixture lays out four buttons, feeds a key
// into the game's input, lets the focus read that tick and then steps the world so that the
// buttons react. Results are read in three places: the name in focus, the face slot of each
// button, and the messages kept for takeSent. The order within a tick matters, because step clears
// the input that the focus reads.
constexpr int tab = 9;

class MenuFocusTest : public ButtonWorld {
protected:
    // Four buttons of one menu: "top", then a row of "left" and "right", then "bottom".
    void SetUp() override {
        ButtonWorld::SetUp();
        addPointer();
        // Spawned in neither reading nor alphabetical order, so top, left, right, bottom can only
        // come out right if the positions decide. In the middle row left stands 0.02 higher than
        // right.
        const std::pair<const char*, Point> places[] = {{"right", {1.2f, 0.0f, 0.01f}},
                                                        {"bottom", {0.0f, -1.0f, 0.01f}},
                                                        {"top", {0.0f, 1.0f, 0.01f}},
                                                        {"left", {-1.2f, 0.02f, 0.01f}}};
        for (const auto& [name, at] : places) {
            addButton(ButtonTypes::mute, "buttonE", "button-mute", name);
            world().findEntity(name)->getComponent<TransformC>(ComponentTypes::transform)->position = at;
        }
        step();
        discardSent();
    }

    // One tick with the key pressed (Shift held with it when asked), then the button's own frame.
    void press(int key, bool shift = false) {
        if (shift) game->onKeyDown(Keys::shift);
        game->onKeyDown(key);
        // Has to run before step, whose clearTickInput would wipe the key from the tick.
        focus.update(world(), "test", game->thisTick);
        collectSent(); // before the step delivers what a press sent
        game->onKeyUp(key);
        if (shift) game->onKeyUp(Keys::shift);
        step();
    }

    MenuFocus focus;
};
} // namespace

TEST_F(MenuFocusTest, KeysMoveTheFocusInReadingOrderRoundTheEndsAndShowTheHoverFace) {
    struct Move {
        int key;
        bool shift;
        const char* focused;
    };
    // One unbroken walk, each row starting where the last ended: the fifth goes from bottom round
    // to top, the sixth back from top to bottom, and Shift with tab then steps backwards to right.
    const Move moves[] = {
        {Keys::down, false, "top"},   {Keys::down, false, "left"}, {tab, false, "right"},
        {Keys::right, false, "bottom"}, {Keys::down, false, "top"},  {Keys::up, false, "bottom"},
        {tab, true, "right"},         {Keys::left, false, "left"}, {Keys::up, false, "top"},
    };
    for (const Move& move : moves) {
        press(move.key, move.shift);
        SCOPED_TRACE(std::string("after key ") + std::to_string(move.key) + " focus on " + move.focused);
        EXPECT_EQ(focus.focused(), move.focused);
        // Slot 1 is the "-hover" texture that addButton pushes second. Checking all four buttons
        // also catches one that keeps its hover face after losing the focus.
        for (const char* name : {"top", "left", "right", "bottom"})
            EXPECT_EQ(faceOf(name).primarySlot, name == std::string(move.focused) ? 1 : 0) << name;
    }
    EXPECT_TRUE(takeSent().empty()) << "moving the focus presses nothing";
}

TEST_F(MenuFocusTest, UpFocusesTheLastButtonFirst) {
    press(Keys::up);
    EXPECT_EQ(focus.focused(), "bottom");
}

TEST_F(MenuFocusTest, EnterAndSpacePressTheFocusedButtonOnly) {
    press(Keys::enter);
    press(Keys::space);
    EXPECT_TRUE(takeSent().empty()) << "no button has the focus yet";
    press(Keys::down);
    for (int key : {Keys::enter, Keys::space}) {
        press(key);
        EXPECT_EQ(takeSent(), (std::vector<std::string>{clickSound, "soundManager mute (ButtonC)"})) << key;
    }
}

TEST_F(MenuFocusTest, MovingThePointerTakesTheFocusAway) {
    press(Keys::down);
    ASSERT_EQ(focus.focused(), "top");
    // Only the input reports motion here; the pointer's box stays far off, so no contact can keep
    // the hover face on.
    game->onMotion(300.0f, 200.0f);
    game->onMotion(305.0f, 200.0f);
    focus.update(world(), "test", game->thisTick);
    collectSent();
    step();
    EXPECT_EQ(focus.focused(), "");
    EXPECT_EQ(faceOf("top").primarySlot, 0);
    press(Keys::enter);
    EXPECT_TRUE(takeSent().empty());
}

TEST_F(MenuFocusTest, ASleepingButtonIsPassedOverAndLosesTheFocus) {
    press(Keys::down); // top
    world().sleepEntity("test", "left");
    press(Keys::down);
    EXPECT_EQ(focus.focused(), "right");
    world().sleepEntity("test", "right");
    // The focus is dropped in the same update that reads Enter, so the press must find no button.
    press(Keys::enter);
    EXPECT_EQ(focus.focused(), "") << "the focused button fell asleep";
    EXPECT_TRUE(takeSent().empty());
}
