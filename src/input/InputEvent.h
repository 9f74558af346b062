#pragma once

class InputManager;

// One condition of an InputListener, tested against the input state that the game object keeps for the
// current frame (keys and mouse flags of the process-wide Game). Without a game nothing holds.
class InputEvent {
public:
    InputEvent() = default;
    InputEvent(const InputEvent&) = delete;
    InputEvent& operator=(const InputEvent&) = delete;
    virtual ~InputEvent();

    // The manager is the one testing the listener; no condition needs it, it is there for conditions
    // that would ask the input system itself.
    virtual bool check(InputManager* manager) const = 0;
};

// Conditions on the keyboard.
class KeyEvent : public InputEvent {};

// Conditions on the mouse.
class MouseEvent : public InputEvent {};
