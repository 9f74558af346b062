#pragma once
#include "physics/CollisionModel.h"

// An axis-aligned box: it occupies centre +- extent/2 on each axis, centre = owner position + position.
// A box of depth 0 is flat in z and touches another flat box only within the pair tests' tolerance.
class BoundingBox : public CollisionModel {
public:
    explicit BoundingBox(PhysicsC* owner) : CollisionModel(owner) {}

    int kind() const override { return ModelKinds::box; }
    Point localPosition() const override { return position; }
    void write(OSO& out) const override;
    void read(ISO& in, unsigned physicsVersion) override;

    // Declared (and stored) height before width.
    float height = 1.0f; // extent along y, world units
    float width = 1.0f;  // extent along x
    float depth = 1.0f;  // extent along z
    Point position{0.0f, 0.0f, 0.0f, 1.0f};
};
