#pragma once
#include "core/Point.h"
#include "scene/Shape.h"

// A debug point of 3 pixels at a world position (the camera's aim point, contact points).
class Dot : public Shape {
public:
    Dot(const Point& position, const Point& colour) : position(position), colour(colour) {}
    void draw(ShapePainter& painter) const override;

    Point position;
    Point colour; // r, g, b, a
};
