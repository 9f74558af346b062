#pragma once
#include <set>

class Game;

// What a game controller reports at one moment, in the game controller layout: sticks from -1 to 1 (y
// positive downwards), the trigger from 0 to 1, and the buttons the game uses.
struct GamepadState {
    bool connected = false;
    float leftX = 0, leftY = 0, rightX = 0, rightY = 0;
    float rightTrigger = 0;
    bool a = false, start = false, rightShoulder = false;
    bool up = false, down = false, left = false, right = false; // the d-pad
};

// Turns a controller into the keyboard and mouse the game already knows, so that every part of the game
// takes it as it takes them:
// - the left stick and the d-pad walk (A, D, W and S); the d-pad also gives the arrow keys, which move
//   the focus of a menu;
// - A is E (use) and Enter (press the focused menu button, skip a splash screen);
// - Start is Escape (pause and resume, back in the options);
// - the right shoulder is the right mouse button (raise and lower the telescope);
// - the right stick moves the pointer (aims the telescope), at most aimSpeed view pixels a second, kept
//   inside the view; the right trigger is the left mouse button at the pointer.
// Only changes are passed on: a press when a control goes down, a release when it comes up or the
// controller goes away, so a controller at rest, or none, leaves the keyboard and mouse alone.
class GamepadInput {
public:
    static constexpr float walkDeadZone = 0.5f;
    static constexpr float aimDeadZone = 0.2f;
    static constexpr float triggerDown = 0.5f;
    static constexpr float aimSpeed = 900.0f;

    // Passes on what changed since the last call; seconds is the time since then (for the aim).
    void apply(const GamepadState& state, double seconds, Game& game);

private:
    std::set<int> keysHeld;
    bool rightHeld = false, leftHeld = false;
};
