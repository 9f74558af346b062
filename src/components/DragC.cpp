/*
 * Moves an entity with the pointer by keeping the gap between them measured when the drag began.
 * beginDrag stores that gap and claims the shared dragInProgress flag; update and drag then place
 * the entity from it. Each position is computed afresh from the pointer, so running drag twice in
 * a frame adds no extra movement.
 */
#include "components/DragC.h"

#include "components/MouseFollowLogicC.h"
#include "core/Entity.h"
#include "core/Globals.h"
#include "core/Names.h"
#include "core/SystemManager.h"
#include "input/InputState.h"
#include "physics/PhysicsC.h"
#include "scene/TransformC.h"

std::shared_ptr<Component> DragC::clone(const std::shared_ptr<Entity>& owner) const {
    return makeFor<DragC>(owner);
}

void DragC::initialize() {
    if (auto entity = getOwner()) {
        transform = entity->getComponent<TransformC>(ComponentTypes::transform);
        physics = entity->getComponent<PhysicsC>(ComponentTypes::physics);
    }
    dragging = false;
}

void DragC::update() {
    if (inputState().dragInProgress) drag();
}

void DragC::beginDrag() {
    if (dragging || inputState().dragInProgress || isSleeping()) return;
    auto own = transform.lock();
    if (!own || physics.expired()) return;
    auto follower = pointer();
    if (!follower) return;
    // With the entity at x 5 and the pointer at 4.5 the offset is 0.5, so a pointer at 6 gives
    // 6.5; without it the entity would jump onto the pointer.
    offset = own->position - follower->depthPoint;
    offset.z = 0.0f;
    dragging = true;
    moved = false;
    inputState().dragInProgress = true;
}

void DragC::drag() {
    if (!dragging || isSleeping()) return;
    auto own = transform.lock();
    if (!own) return;
    auto follower = pointer();
    if (!follower) return;
    Point to = own->position;
    to.x = follower->depthPoint.x + offset.x;
    to.y = follower->depthPoint.y + offset.y;
    // Stays true until the next beginDrag, even if the entity returns to its start.
    if (to.x != own->position.x || to.y != own->position.y) moved = true;
    own->setPosition(to);
}

std::shared_ptr<MouseFollowLogicC> DragC::pointer() const {
    auto entity = getOwner();
    SystemManager* world = entity && entity->system != nullptr ? entity->system : globals().system;
    auto mouse = world != nullptr ? world->findEntity(WellKnown::mouse) : nullptr;
    return mouse ? mouse->getComponent<MouseFollowLogicC>(ComponentTypes::mouseFollowLogic) : nullptr;
}
