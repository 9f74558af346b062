#pragma once
#include <memory>

#include "core/Point.h"
#include "input/Draggable.h"

class MouseFollowLogicC;
class PhysicsC;
class TransformC;

// Lets the editor drag its entity with the mouse in the plane of the pointer's working depth, which the
// editor's selection set to this entity's z, so the entity stays under the pointer. The input system
// calls beginDrag and drag while the left button is held and the pointer moves, runs update every frame
// while this component is awake, and ends the drag when the button is released. Only one entity is
// dragged at a time (InputState::dragInProgress). Stores nothing and adds no editor fields.
class DragC : public Draggable {
public:
    void initialize() override;
    // Follows the pointer while a drag is in progress (drag does nothing unless it is this one).
    void update() override;
    std::shared_ptr<Component> clone(const std::shared_ptr<Entity>& owner) const override;

    // Starts a drag only while awake, with a live transform and a live physics sibling, when neither this
    // component nor any other is dragging, and when the pointer entity "theMouse" has its mouse follower:
    // offset = this entity's position minus the pointer's depth point, z 0.
    void beginDrag() override;
    // While dragging and awake: x and y become the pointer's depth point plus offset; z stays.
    void drag() override;

    std::weak_ptr<TransformC> transform;
    std::weak_ptr<PhysicsC> physics; // a drag starts only while the entity has a body
    // dragging (Draggable): this component is dragging its entity.
    Point offset{0.0f, 0.0f, 0.0f, 1.0f}; // entity minus the pointer's depth point at the start, z 0

private:
    std::shared_ptr<MouseFollowLogicC> pointer() const;
};
