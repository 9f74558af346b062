#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "input/InputEvent.h"

class InputManager;

// A set of input conditions with a callback: while enabled, the input system calls the callback in every
// frame in which all conditions hold. A listener has one owner: the InputC it was added to, or the input
// system when it came in an "addListener" message.
class InputListener {
public:
    using Callback = std::function<void()>;
    using Events = std::vector<std::unique_ptr<InputEvent>>;

    InputListener(Events events, Callback callback);
    InputListener(const InputListener&) = delete;
    InputListener& operator=(const InputListener&) = delete;
    virtual ~InputListener();

    // Builds a listener from any number of conditions: make(callback, std::make_unique<KeyDownEvt>(68)).
    template <typename... E>
    static std::unique_ptr<InputListener> make(Callback callback, std::unique_ptr<E>... events) {
        Events list;
        (list.push_back(std::move(events)), ...);
        return std::make_unique<InputListener>(std::move(list), std::move(callback));
    }

    // Tests the conditions in list order and stops at the first that fails; no conditions always hold.
    bool allHold() const;
    // Calls the callback if there is one.
    void fire() const;

    Events events;
    InputManager* manager = nullptr; // set when it becomes active in an InputC; null for global listeners
    bool enabled = true;
    Callback callback;
};

// A listener whose only condition is the key going down this frame (keysTriggered).
std::unique_ptr<InputListener> makeKeyListener(int keyCode, InputListener::Callback callback);
