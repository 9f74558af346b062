#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/Point.h"

// Kind numbers of the states of the game's stack (wait also when the stack is empty).
namespace StateKind {
inline constexpr int edit = 0;
inline constexpr int level = 2;
inline constexpr int pause = 3;
inline constexpr int menu = 4;
inline constexpr int splash = 5;
inline constexpr int wait = 6;
} // namespace StateKind

// The commands the game's mailbox takes, and the mailbox's name. Taken at the end of the tick after the
// one they were sent in.
namespace GameCommands {
inline constexpr const char* mailbox = "game";
inline constexpr const char* pushState = "pushState";               // one owned state (appendState)
inline constexpr const char* popState = "popState";                 // also leaves a pause state under a menu
inline constexpr const char* returnToMain = "returnToMain";         // pops down to the main menu
inline constexpr const char* pause = "pause";                       // pauses a level or resumes it
inline constexpr const char* quit = "quit";                         // the Exit command: the game ends
inline constexpr const char* setMousePosition = "setMousePosition"; // taken, no effect
inline constexpr const char* newGame = "newGame";                   // the first story level over the menu
inline constexpr const char* openMenu = "openMenu";                 // one string: the menu's level file
inline constexpr const char* windowSize = "windowSize";             // two floats: client width, height
inline constexpr const char* toggleFullScreen = "toggleFullScreen";
inline constexpr const char* openLevel = "openLevel"; // one string: the level file that replaces the level
inline constexpr const char* continueGame = "continueGame"; // the story level entered last, over the menu
} // namespace GameCommands

// Key codes the game itself tests (the toolkit's codes: letters are their upper-case ASCII codes).
namespace Keys {
inline constexpr int backspace = 8;
inline constexpr int enter = 13;
inline constexpr int escape = 27;
inline constexpr int space = 32;
inline constexpr int interact = 69; // E: doors, pick-ups and the elevator act on it
inline constexpr int shift = 306;
inline constexpr int home = 313;
inline constexpr int left = 314;
inline constexpr int up = 315;
inline constexpr int right = 316;
inline constexpr int down = 317;
} // namespace Keys

// What one frame tick hands to every system and component: the time since the previous tick, the state
// stack's top, and the keyboard and mouse as the view reported them. The game owns the value and fills
// it; everything below the game reads it through tickData() and never sees the game itself.
struct TickData {
    double frameSeconds = 0.0; // seconds between the two latest ticks
    int topStateKind = StateKind::wait;
    bool stateChanged = false; // a push or pop happened since the previous tick ended
    // This tick's frame reaches the screen. False for a tick that catches up with the clock after a slow
    // frame: another follows at once and its picture would replace this one's before anyone saw it, so
    // the renderer runs the frame pass but does no GL work.
    bool frameDrawn = true;
    // The level names of the state stack, bottom first; a state without a level adds none. The renderer
    // keeps their textures loaded.
    std::vector<std::string> stackLevels;
    // One line the renderer shows over whatever screen is up: why a file it was made of did not read
    // whole, or why a level was refused. Empty when there is nothing to tell.
    std::string notice;

    // Key codes of the toolkit. An entry appears at the first press and is never removed.
    std::map<int, bool> keysDown;                                          // held
    std::map<int, bool> keysTriggered;                                     // went down during this tick
    bool leftPressed = false, rightPressed = false, middlePressed = false; // went down this tick
    bool leftDown = false, rightDown = false, middleDown = false;          // held
    bool leftReleased = false;                                             // went up this tick
    // Turns of the mouse wheel this tick, in notches (fractions from fine-grained wheels); positive when
    // turned away from the user.
    float wheelNotches = 0.0f;
    // Pixels of the drawn view, origin top left (x and y only).
    Point leftPressPos, leftReleasePos, mousePos, mouseDelta, prevMousePos;

    bool keyTriggered(int keyCode) const;
    bool isKeyDown(int keyCode) const;
    // Any key's flag (anyKey) or the flag of one key.
    bool anyKeyDown() const;
    bool anyKeyTriggered() const;
    // A left release at most maxDistance pixels from the press that began it.
    bool isClick(float maxDistance) const;
    // Appends the codes whose flag is set, in ascending order.
    void collectDownKeys(std::vector<int>& codes) const;
    void collectTriggeredKeys(std::vector<int>& codes) const;

    // The end of a tick: triggered keys and the one-tick mouse flags go back to false.
    void clearTickInput();
};

// The tick data the game published, or the value of a game that never ticked (no game: tests, tools).
const TickData& tickData();
