#include "scene/Box.h"

#include "scene/ShapePainter.h"

namespace {
constexpr float lift = 0.001f;      // keeps outlines in front of a sprite at the same depth
constexpr float flatDepth = 0.001f; // at or below this a box is drawn as a single rectangle
} // namespace

std::vector<Point> Box::outline(float z) const {
    const float left = centre.x - width / 2, right = centre.x + width / 2;
    const float bottom = centre.y - height / 2, top = centre.y + height / 2;
    return {{left, top, z}, {left, bottom, z}, {right, bottom, z}, {right, top, z}, {left, top, z}};
}

void Box::draw(ShapePainter& painter) const {
    if (depth <= flatDepth) {
        painter.lineStrip(outline(centre.z + lift), colour);
        return;
    }
    const std::vector<Point> back = outline(centre.z + lift - depth / 2);
    const std::vector<Point> front = outline(centre.z + lift + depth / 2);
    painter.lineStrip(back, colour);
    painter.lineStrip(front, colour);
    std::vector<Point> edges;
    for (std::size_t corner = 0; corner < 4; ++corner) {
        edges.push_back(back[corner]);
        edges.push_back(front[corner]);
    }
    painter.lines(edges, colour);
}
