#include "input/InputC.h"

std::shared_ptr<Component> InputC::clone(const std::shared_ptr<Entity>& newOwner) const {
    return makeFor<InputC>(newOwner);
}

void InputC::addListener(const std::string& name, InputListener* listener) {
    if (listener == nullptr || owns(listener)) return;
    addListener(name, std::unique_ptr<InputListener>(listener));
}

void InputC::addListener(const std::string& name, std::unique_ptr<InputListener> listener) {
    if (!listener) return;
    std::string key = name;
    if (key.empty()) key = std::string(1, static_cast<char>(nextAutoName++));
    if (activeListeners.count(key) != 0) return; // the new listener dies here
    pendingListeners[key] = std::move(listener);
}

bool InputC::setListenerEnabled(const std::string& name, bool enabled) {
    auto it = activeListeners.find(name);
    if (it == activeListeners.end()) return false;
    it->second->enabled = enabled;
    return true;
}

void InputC::setAllListenersEnabled(bool enabled) {
    for (auto& [name, listener] : activeListeners)
        listener->enabled = enabled;
}

// A pending name cannot be active already (addListener refuses those), so nothing is overwritten.
void InputC::activatePendingListeners(InputManager* manager) {
    for (auto& [name, listener] : pendingListeners) {
        listener->manager = manager;
        activeListeners.emplace(name, std::move(listener));
    }
    pendingListeners.clear();
}

// Listeners added by a callback go to the pending map, so the walk over the active map never sees an
// insertion; no callback can remove an active listener while this component is alive.
void InputC::fireListeners() {
    if (isSleeping()) return;
    for (auto& [name, listener] : activeListeners) {
        if (listener->enabled && listener->allHold()) listener->fire();
    }
}

bool InputC::owns(const InputListener* listener) const {
    for (const Listeners* map : {&activeListeners, &pendingListeners}) {
        for (const auto& [name, owned] : *map)
            if (owned.get() == listener) return true;
    }
    return false;
}
