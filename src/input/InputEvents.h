#pragma once
// The input conditions. They form one table (what each one tests), so they share a file. Key codes are
// the window toolkit's: upper-case ASCII for letters, ASCII for punctuation, 27 for Escape.
#include "input/InputEvent.h"

// The key went down since the previous frame (keysTriggered); with anyKey, some key did.
class KeyTriggeredEvt : public KeyEvent {
public:
    explicit KeyTriggeredEvt(int keyCode, bool anyKey = false) : keyCode(keyCode), anyKey(anyKey) {}
    bool check(InputManager* manager) const override;

    int keyCode;
    bool anyKey;
};

// The key is held (keysDown); with anyKey, some key is. A key pressed and released within one frame is
// triggered but no longer down.
class KeyDownEvt : public KeyEvent {
public:
    explicit KeyDownEvt(int keyCode, bool anyKey = false) : keyCode(keyCode), anyKey(anyKey) {}
    bool check(InputManager* manager) const override;

    int keyCode;
    bool anyKey;
};

// The key is not held, which includes a key never pressed.
class KeyNotDownEvt : public KeyEvent {
public:
    explicit KeyNotDownEvt(int keyCode) : keyCode(keyCode) {}
    bool check(InputManager* manager) const override;

    int keyCode;
};

// The right button went down since the previous frame.
class MouseRightTriggeredEvent : public MouseEvent {
public:
    bool check(InputManager* manager) const override;
};

// The pointer moved since the previous frame (mouseDelta is not zero).
class MouseMovedEvent : public MouseEvent {
public:
    bool check(InputManager* manager) const override;
};
