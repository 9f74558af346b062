#pragma once
#include <vector>

#include "core/Point.h"
#include "scene/Shape.h"

// A debug outline of an axis-aligned box (collision models). A box of depth 0.001 or less is drawn as
// one rectangle; a deeper one as its front and back rectangles joined at the corners. Everything is
// lifted by 0.001 in z so that an outline at a sprite's depth is not hidden by the sprite.
class Box : public Shape {
public:
    Box(const Point& centre, float width, float height, float depth, const Point& colour)
        : centre(centre), width(width), height(height), depth(depth), colour(colour) {}
    void draw(ShapePainter& painter) const override;

    // The closed outline at depth z: five vertices from the top-left corner down the left side and back.
    std::vector<Point> outline(float z) const;

    Point centre;
    float width;
    float height;
    float depth;
    Point colour; // r, g, b, a
};
