#pragma once
#include <memory>
#include <optional>

#include "core/Point.h"
#include "input/PointerFollower.h"

class Entity;
class InputC;
class PhysLine;
class PhysicsC;
class TransformC;
class VisualManager;

// The mouse follower of the pointer entity "theMouse" and its picking ray. The input system runs it first
// in every frame: it puts its entity on the camera's near plane under the mouse, aims the entity's
// physics line from there into the scene, and finds where that ray meets the plane z = depth (the
// working depth, in which the editor drags). Its update has the physics system find the line's
// contacts at once (the physics step finds them again later), and hoveredEntity picks the nearest. It
// installs one listener on the sibling "inputC": whenever the mouse moved, follow again. Stores nothing and
// adds no editor fields.
class MouseFollowLogicC : public PointerFollower {
public:
    // rayVector is rayDir scaled by this: from the near plane it reaches far beyond the far plane.
    static constexpr float rayLength = 1000.0f;

    // Links the siblings, installs the mouse-moved listener (once per InputC, however often this runs) and
    // makes the physics sibling's first model the picking line: a body whose first model is not a line
    // loses all its models and gets one line with both ends at its origin.
    void initialize() override;
    // follow; then, with a view (see below) and a physics sibling, the line is aimed along rayVector,
    // the depth point is computed again from that new ray and the line's contacts are refreshed.
    void update() override;
    std::shared_ptr<Component> clone(const std::shared_ptr<Entity>& owner) const override;

    // screenPos takes the game's mousePos. With a view: rayDir = near-plane point under screenPos minus
    // the camera position, the entity moves to that near-plane point, and depthPoint is recomputed.
    // Without a view nothing but screenPos changes.
    void follow();
    // Where the ray from this entity along rayVector meets the plane z = d; the result is also kept in
    // depthPoint. A ray that does not cross the plane (parallel to it, or the crossing is not a finite
    // point) and an entity without a transform keep the last depthPoint and return it. Without a view it
    // returns (0, 0, 0, 1) and leaves depthPoint alone.
    Point pointAtDepth(float d);
    // The entity named by the contact whose point has the greatest z (nearest the viewer; the first of
    // equals wins); empty without a physics sibling, without contacts, or when no entity has that name.
    std::weak_ptr<Entity> hoveredEntity() const override;
    // An entity with a "transformC" makes its z the working depth (and depthPoint is found again on it);
    // one without leaves both.
    void takeWorkingDepthFrom(const Entity& selected) override;

    std::weak_ptr<TransformC> transform;
    Point screenPos{0.0f, 0.0f, 0.0f, 1.0f};  // window pixels, origin top left
    Point rayDir{0.0f, 0.0f, 0.0f, 1.0f};     // near-plane point minus the camera position (w 0 once set)
    Point depthPoint{0.0f, 0.0f, 0.0f, 1.0f}; // where the picking ray meets the plane z = depth
    float depth = -5.0f;                      // the working depth, world units
    Point rayVector{0.0f, 0.0f, 0.0f, 0.0f};  // rayDir * rayLength, w 0: the picking ray's extent
    std::weak_ptr<PhysicsC> physics;          // carries the picking line and collects its contacts

private:
    // A view is the entity "thecamera" together with a renderer that has a live camera to unproject with.
    struct View {
        VisualManager* renderer;
        Point camera; // the camera entity's position
    };
    std::optional<View> findView() const;
    void listenForMouseMoves(Entity& entity);
    static PhysLine& pickingLine(PhysicsC& body);

    std::weak_ptr<InputC> listeningOn; // the InputC that holds this component's listener
};
