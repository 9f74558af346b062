#include "graphics/CameraC.h"

#include "core/Entity.h"
#include "core/Names.h"
#include "graphics/TransformC.h"

void CameraC::initialize() {
    // Hook: enable or disable the movement listeners of the entity's inputC for the current state.
}

void CameraC::update() {
    // Hook: when the state stack changed this tick, switch the movement listeners for the new top state;
    // then, while a level is played (top state kind 2), run the follow step toward "thePlayer".
}

std::shared_ptr<Component> CameraC::clone(const std::shared_ptr<Entity>& owner) const {
    return makeFor<CameraC>(owner);
}

Point CameraC::position() const {
    auto entity = getOwner();
    if (!entity) return {0, 0, 0, 1};
    auto transform = entity->getComponent<TransformC>(ComponentTypes::transform);
    return transform ? transform->position : Point(0, 0, 0, 1);
}
