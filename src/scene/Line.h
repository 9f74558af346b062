#pragma once
#include "core/Point.h"
#include "scene/Shape.h"

// A debug line from one world point to another (velocities, rays).
class Line : public Shape {
public:
    Line(const Point& from, const Point& to, const Point& colour) : from(from), to(to), colour(colour) {}
    void draw(ShapePainter& painter) const override;

    Point from;
    Point to;
    Point colour; // r, g, b, a
};
