/*
 * Turns a pick-up into a flag set on the player, with a separate action made for the sound.
 */
#include "components/TelescopeC.h"

#include "components/PlayerC.h"

std::shared_ptr<Component> TelescopeC::clone(const std::shared_ptr<Entity>& owner) const {
    return makeFor<TelescopeC>(owner);
}

std::unique_ptr<ObjectAction> TelescopeC::makeTakeAction() const {
    return std::make_unique<TakeTelescope>();
}

void TelescopeC::give(PlayerC& player) const {
    player.hasTelescope = true;
}
