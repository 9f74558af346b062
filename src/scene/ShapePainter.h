#pragma once
#include <vector>

#include "core/Point.h"

// The renderer's drawing routines for debug shapes, in world coordinates under the current camera view.
// The GL canvas draws them with the geometry program; tests record them. Colours are r, g, b, a.
class ShapePainter {
public:
    virtual ~ShapePainter() = default;
    // One connected line through the vertices, in order.
    virtual void lineStrip(const std::vector<Point>& vertices, const Point& colour) = 0;
    // Separate lines: vertices 0-1, 2-3, ...
    virtual void lines(const std::vector<Point>& endpoints, const Point& colour) = 0;
    // One smoothed point of the current point size (3 pixels).
    virtual void point(const Point& position, const Point& colour) = 0;
};
