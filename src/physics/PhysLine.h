#pragma once
#include "physics/CollisionModel.h"

// A line segment from P1 = owner position + position + point1 to P2 (the same with point2). The order
// of the ends matters: the box-line test starts at P1. The pointer's picking ray is one of these.
class PhysLine : public CollisionModel {
public:
    explicit PhysLine(PhysicsC* owner) : CollisionModel(owner) {}

    int kind() const override { return ModelKinds::line; }
    Point localPosition() const override { return position; }
    void write(OSO& out) const override;
    void read(ISO& in, unsigned physicsVersion) override;

    Point point1{0.0f, 0.0f, 0.0f, 0.0f};
    Point point2{0.0f, 0.0f, 0.0f, 0.0f};
    Point position{0.0f, 0.0f, 0.0f, 1.0f};
};
