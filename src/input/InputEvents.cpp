/*
 * Answers each condition from the current TickData and ignores the manager.
 */
#include "input/InputEvents.h"

#include "core/TickData.h"

bool KeyTriggeredEvt::check(InputManager*) const {
    const TickData& tick = tickData();
    // With anyKey set, keyCode is not looked at; TextBufferC passes 0 for it.
    return anyKey ? tick.anyKeyTriggered() : tick.keyTriggered(keyCode);
}

bool KeyDownEvt::check(InputManager*) const {
    const TickData& tick = tickData();
    return anyKey ? tick.anyKeyDown() : tick.isKeyDown(keyCode);
}

bool KeyNotDownEvt::check(InputManager*) const {
    return !tickData().isKeyDown(keyCode);
}

bool MouseRightTriggeredEvent::check(InputManager*) const {
    return tickData().rightPressed;
}

bool MouseMovedEvent::check(InputManager*) const {
    // A delta of (3, -4) has length 5, so the direction of the movement does not matter.
    return tickData().mouseDelta.length() > 0.0f;
}
