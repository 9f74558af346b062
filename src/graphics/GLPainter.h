#pragma once
#include "scene/ShapePainter.h"

// Draws debug shapes with immediate-mode GL in the current program and model-view (the camera view);
// the GL colour is set to each shape's colour.
class GLPainter : public ShapePainter {
public:
    void lineStrip(const std::vector<Point>& vertices, const Point& colour) override;
    void lines(const std::vector<Point>& endpoints, const Point& colour) override;
    void point(const Point& position, const Point& colour) override;
};
