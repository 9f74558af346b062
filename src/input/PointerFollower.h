#pragma once
#include <memory>

#include "core/Component.h"

class Entity;

// What the input system needs from the pointer entity's mouse-follow component (type
// "mouseFollowLogicC", on "theMouse"). MouseFollowLogicC derives from this. The input system runs it
// first in every frame, whether it sleeps or not, and nothing else of the input system runs while no
// live one is registered.
class PointerFollower : public Component {
public:
    ~PointerFollower() override;

    // The entity under the pointer, found from the picking ray's contacts of the previous physics step;
    // empty when the pointer touches nothing.
    virtual std::weak_ptr<Entity> hoveredEntity() const = 0;
    // Called when the editor selects an entity: an entity with a "transformC" makes the z of its
    // position the working depth (the plane z = depth in which the pointer's depth point is computed and
    // entities are dragged); one without leaves the depth as it is. The follower reads the transform
    // because the transform belongs to the graphics layer, which the input system does not depend on.
    virtual void takeWorkingDepthFrom(const Entity& selected) = 0;
};
