#pragma once
#include <array>

#include "physics/CollisionModel.h"

// An infinite plane: the points X with normal . X = normal . (owner position + position), dot products
// over x, y, z. The normal is used as entered (not normalised here); its front side is where it points.
class Plane : public CollisionModel {
public:
    explicit Plane(PhysicsC* owner) : CollisionModel(owner) {}

    int kind() const override { return ModelKinds::plane; }
    Point localPosition() const override { return position; }
    void write(OSO& out) const override;
    void read(ISO& in, unsigned physicsVersion) override;

    Point normal{1.0f, 0.0f, 0.0f, 0.0f};
    // Only read from files older than version 4, so that they load; nothing uses the corners.
    std::array<Point, 4> corners{Point{0.0f, 1.0f, 0.0f, 0.0f}, Point{0.0f, -1.0f, 0.0f, 0.0f},
                                 Point{0.0f, -1.0f, -1.0f, 0.0f}, Point{0.0f, 1.0f, -1.0f, 0.0f}};
    Point position{0.0f, 0.0f, 0.0f, 1.0f};
};
