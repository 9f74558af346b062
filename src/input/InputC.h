#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/Component.h"
#include "input/InputListener.h"

class InputManager;

// The input of one entity: it owns the entity's listeners under names, so that its sibling components can
// add listeners in their initialize and later enable or disable them by name. The input system
// ("inputManager") turns pending listeners active and fires the enabled ones, in ascending name order.
// Stores nothing and adds no editor fields.
class InputC : public Component {
public:
    using Listeners = std::map<std::string, std::unique_ptr<InputListener>>;

    std::shared_ptr<Component> clone(const std::shared_ptr<Entity>& owner) const override;

    // Takes ownership. An empty name becomes the one-character name with code nextAutoName, which then
    // counts on (wrapping from 255 to 0). A name already active deletes the new listener and changes
    // nothing; otherwise the listener waits under its name until the next input update, replacing (and
    // deleting) a pending one of the same name. A listener this component already owns is not taken a
    // second time, and a null one is ignored.
    void addListener(const std::string& name, InputListener* listener);
    void addListener(const std::string& name, std::unique_ptr<InputListener> listener);
    // Reaches active listeners only: a pending one gives false and stays as it is.
    bool setListenerEnabled(const std::string& name, bool enabled);
    void setAllListenersEnabled(bool enabled);

    // The input system's turn: pending listeners become active (manager set), then, unless this
    // component sleeps, the enabled active ones whose conditions hold fire in ascending name order. A
    // callback that enables a later listener lets it fire in this same turn.
    void activatePendingListeners(InputManager* manager);
    void fireListeners();

    const Listeners& active() const { return activeListeners; }
    const Listeners& pending() const { return pendingListeners; }

    Listeners activeListeners;
    Listeners pendingListeners;
    std::uint8_t nextAutoName = 0;

private:
    bool owns(const InputListener* listener) const;
};
