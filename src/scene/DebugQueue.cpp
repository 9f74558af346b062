/*
 * Turns requests for lines, boxes and dots into heap-allocated shapes, which one shared queue owns
 * until the frame pass draws and deletes them.
 */
#include "scene/DebugQueue.h"

#include "scene/Box.h"
#include "scene/Dot.h"
#include "scene/Line.h"

void DebugQueue::line(const Point& from, const Point& to, const Point& colour) {
    if (debugDraw) debugShapes.push_back(std::make_unique<Line>(from, to, colour));
}

void DebugQueue::box(float width, float height, float depth, const Point& centre, const Point& colour) {
    if (debugDraw) debugShapes.push_back(std::make_unique<Box>(centre, width, height, depth, colour));
}

void DebugQueue::dot(const Point& position, const Point& colour) {
    if (debugDraw) debugShapes.push_back(std::make_unique<Dot>(position, colour));
}

void DebugQueue::drawAndClear(ShapePainter* painter) {
    // Shapes queued before debugDraw was switched off are not drawn, but the clear below still
    // deletes them.
    if (debugDraw && painter != nullptr)
        for (const auto& shape : debugShapes)
            shape->draw(*painter);
    debugShapes.clear();
}

DebugQueue& debugQueue() {
    // Built on the first call; the queue's own methods take no lock.
    static DebugQueue queue;
    return queue;
}
