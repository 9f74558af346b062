// A game controller as the game takes it: the keys and mouse buttons each control stands for, only the
// changes passed on, the aim kept inside the view; and the controllers themselves through SDL's virtual
// controller, plugged in and pulled out while the game reads them.
#include <SDL.h>

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "app/GamepadDevice.h"
#include "app/GamepadInput.h"
#include "components/PlayerC.h"
#include "core/Globals.h"
#include "core/TickData.h"
#include "support/TestGame.h"

namespace {

// Hand-made GamepadState values go through one GamepadInput into the test game, and the outcome is
// read from game->thisTick. The same input object takes a test's states one after another, so what
// counts is the change from the previous state as well as the state itself.
class GamepadMapping : public TestGame {
protected:
    // Plugged in with its controls at rest. A plain GamepadState{} is used below for a controller
    // that is gone.
    GamepadState connected() const {
        GamepadState state;
        state.connected = true;
        return state;
    }
    bool down(int key) const { return game->thisTick.isKeyDown(key); }
    GamepadInput input;
};

// A row moves one control from rest and checks the whole list of keys, so a control that presses a
// key too many fails as well as one that presses none.
TEST_F(GamepadMapping, EachControlStandsForItsKeyOrButton) {
    // The setter is a plain function pointer, so the lambdas in the table cannot capture anything.
    struct Case {
        const char* what;
        void (*set)(GamepadState&);
        std::vector<int> keys; // held while the control is
    };
    // Negative leftY is up, which walks back. A stick at 0.3 must press nothing while 0.6 must
    // count, so the dead zone ends between the two. The d-pad holds two keys at once, the walking
    // key and the arrow key.
    const Case cases[] = {
        {"left stick left", [](GamepadState& s) { s.leftX = -0.8f; }, {PlayerKeys::left}},
        {"left stick right", [](GamepadState& s) { s.leftX = 0.9f; }, {PlayerKeys::right}},
        {"left stick up", [](GamepadState& s) { s.leftY = -1.0f; }, {PlayerKeys::back}},
        {"left stick down", [](GamepadState& s) { s.leftY = 0.6f; }, {PlayerKeys::forward}},
        {"left stick inside its dead zone", [](GamepadState& s) { s.leftX = 0.3f; }, {}},
        {"d-pad left", [](GamepadState& s) { s.left = true; }, {PlayerKeys::left, Keys::left}},
        {"d-pad right", [](GamepadState& s) { s.right = true; }, {PlayerKeys::right, Keys::right}},
        {"d-pad up", [](GamepadState& s) { s.up = true; }, {PlayerKeys::back, Keys::up}},
        {"d-pad down", [](GamepadState& s) { s.down = true; }, {PlayerKeys::forward, Keys::down}},
        {"A", [](GamepadState& s) { s.a = true; }, {Keys::interact, Keys::enter}},
        {"Start", [](GamepadState& s) { s.start = true; }, {Keys::escape}},
    };
    // A key that a new row stands for has to be listed here too, or its press is never looked for.
    const std::vector<int> every = {PlayerKeys::left, PlayerKeys::right, PlayerKeys::back, PlayerKeys::forward,
                                    Keys::left,       Keys::right,       Keys::up,         Keys::down,
                                    Keys::interact,   Keys::enter,       Keys::escape};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GamepadState state = connected();
        c.set(state);
        input.apply(state, 0.008, *game);
        for (int key : every) {
            // For "A" this is true for interact and enter and false for the other nine keys.
            const bool wanted = std::find(c.keys.begin(), c.keys.end(), key) != c.keys.end();
            EXPECT_EQ(down(key), wanted) << "key " << key;
            EXPECT_EQ(game->thisTick.keyTriggered(key), wanted) << "key " << key;
        }
        // The rows share one game and one input, so the control returns to rest here; a key left
        // down would fail the next row.
        input.apply(connected(), 0.008, *game); // let go
        for (int key : c.keys)
            EXPECT_FALSE(down(key)) << "key " << key << " still held after the control came back";
        // Drops this row's key triggers, which the next row would otherwise find where it expects
        // none.
        game->clearTickInput();
    }
}

// First a keyboard key must survive a controller that is idle and then gone; then a held stick
// must press its key once and let it go when the controller vanishes.
TEST_F(GamepadMapping, OnlyChangesArePassedOnSoTheKeyboardIsLeftAlone) {
    game->onKeyDown(PlayerKeys::right); // the player walks with the keyboard
    for (int i = 0; i < 3; ++i)
        input.apply(connected(), 0.008, *game);
    input.apply(GamepadState{}, 0.008, *game);
    EXPECT_TRUE(down(PlayerKeys::right)) << "a controller at rest or gone released a key it never pressed";

    GamepadState walking = connected();
    walking.leftX = -1.0f;
    input.apply(walking, 0.008, *game);
    // Clears the trigger of the first press, so a trigger seen after the second apply could only
    // come from the stick being held.
    game->clearTickInput();
    input.apply(walking, 0.008, *game);
    EXPECT_TRUE(down(PlayerKeys::left));
    EXPECT_FALSE(game->thisTick.keyTriggered(PlayerKeys::left)) << "a held stick pressed the key again";
    input.apply(GamepadState{}, 0.008, *game); // pulled out mid-walk
    EXPECT_FALSE(down(PlayerKeys::left));
}

// The view size is set before any aiming because the pointer is kept within it. The pointer starts
// in the middle, 640 of 1280 and 400 of 800.
TEST_F(GamepadMapping, TheRightStickAimsInsideTheViewAndTheTriggersClickThere) {
    globals().viewWidth = 1280;
    globals().viewHeight = 800;
    game->onMotion(640, 400);
    GamepadState aiming = connected();
    aiming.rightX = 1.0f;
    input.apply(aiming, 0.1, *game); // a tenth of a second at full travel
    EXPECT_FLOAT_EQ(game->thisTick.mousePos.x, 640 + GamepadInput::aimSpeed * 0.1f);
    EXPECT_FLOAT_EQ(game->thisTick.mousePos.y, 400);
    aiming.rightX = 0.1f; // inside the dead zone: the pointer stays
    aiming.rightY = -1.0f;
    // Two seconds of full upward travel from y = 400. The edge is reached as long as aimSpeed is
    // at least 200 a second, and the pointer must then stop at exactly 0.
    for (int i = 0; i < 20; ++i)
        input.apply(aiming, 0.1, *game);
    EXPECT_FLOAT_EQ(game->thisTick.mousePos.y, 0) << "the aim left the view";

    aiming.rightShoulder = true;
    input.apply(aiming, 0.008, *game);
    EXPECT_TRUE(game->thisTick.rightPressed && game->thisTick.rightDown);
    // 0.7 has to count as pulled and 0.2, further down, as let go. The press is placed where the
    // aim stands, not where the pointer began.
    aiming.rightTrigger = 0.7f;
    input.apply(aiming, 0.008, *game);
    EXPECT_TRUE(game->thisTick.leftPressed && game->thisTick.leftDown);
    EXPECT_EQ(game->thisTick.leftPressPos.x, game->thisTick.mousePos.x);
    aiming.rightTrigger = 0.2f;
    aiming.rightShoulder = false;
    input.apply(aiming, 0.008, *game);
    EXPECT_FALSE(game->thisTick.leftDown);
    EXPECT_FALSE(game->thisTick.rightDown);
    EXPECT_TRUE(game->thisTick.leftReleased);
}

// SDL's virtual controller stands for a real one: plugged in, read, pulled out and plugged in again
// while the device is being read.
TEST(GamepadDevice, ControllersPluggedInAndPulledOutWhileTheGameRuns) {
    GamepadDevice device;
    ASSERT_TRUE(device.available()) << SDL_GetError();
    EXPECT_FALSE(device.poll().connected);

    // Returns the new device's index, or a negative number on failure. The axis and button counts
    // cover SDL's standard controller layout, so the constants used below are valid indices.
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    // Nothing tells the device about the new controller: poll() has to notice it and open it by
    // itself.
    GamepadState state = device.poll();
    ASSERT_TRUE(state.connected) << "the controller plugged in was not opened";
    EXPECT_EQ(device.openCount(), 1);

    // A second handle on the same controller, needed to set its values. SDL counts the opens, so
    // closing this one later does not close the device's own.
    SDL_Joystick* stick = SDL_JoystickOpen(index);
    ASSERT_NE(stick, nullptr);
    // The raw range is lopsided, -32768 to 32767, yet both ends must come out as exactly -1 and 1.
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, -32768);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_DPAD_UP, 1);
    // SDL applies values set on a virtual controller at its next joystick update, so this poll has
    // to bring one about.
    state = device.poll();
    EXPECT_FLOAT_EQ(state.leftX, -1.0f);
    EXPECT_FLOAT_EQ(state.rightTrigger, 1.0f);
    EXPECT_TRUE(state.a);
    EXPECT_TRUE(state.up);
    EXPECT_FALSE(state.start);
    SDL_JoystickClose(stick);

    ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0) << SDL_GetError();
    EXPECT_FALSE(device.poll().connected) << "the controller pulled out is still read";
    EXPECT_EQ(device.openCount(), 0);

    // Plugged in again it may get another index, so the final detach uses this one and leaves no
    // virtual controller behind.
    const int again = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(again, 0);
    EXPECT_TRUE(device.poll().connected) << "a controller plugged in again was not opened";
    SDL_JoystickDetachVirtual(again);
}

} // namespace
