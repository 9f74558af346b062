/*
 * Fills in the steps PickUp::pickUp leaves open for a key: count and sound.
 */
#include "components/KeyC.h"

#include "components/PlayerC.h"

std::shared_ptr<Component> KeyC::clone(const std::shared_ptr<Entity>& owner) const {
    return makeFor<KeyC>(owner);
}

std::unique_ptr<ObjectAction> KeyC::makeTakeAction() const {
    return std::make_unique<TakeKey>();
}

// Runs before pickUp kills this key's entity.
void KeyC::give(PlayerC& player) const {
    ++player.keys;
}
