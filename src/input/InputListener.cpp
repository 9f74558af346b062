/*
 * Pairs conditions with a callback; callers ask allHold before fire, because fire itself tests
 * neither the conditions nor enabled.
 */
#include "input/InputListener.h"

#include "input/InputEvents.h"

InputListener::InputListener(Events events_, Callback callback_)
    : events(std::move(events_)), callback(std::move(callback_)) {}

InputListener::~InputListener() = default;

bool InputListener::allHold() const {
    for (const auto& event : events) {
        // A null condition counts as failing, so it keeps the whole listener from firing.
        if (!event || !event->check(manager)) return false;
    }
    return true;
}

void InputListener::fire() const {
    // Calling an empty std::function would throw std::bad_function_call.
    if (callback) callback();
}

std::unique_ptr<InputListener> makeKeyListener(int keyCode, InputListener::Callback callback) {
    return InputListener::make(std::move(callback), std::make_unique<KeyTriggeredEvt>(keyCode));
}
