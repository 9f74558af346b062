#pragma once
#include <memory>
#include <vector>

#include "core/Point.h"
#include "scene/Shape.h"

class ShapePainter;

// The debug shapes of one frame. Anyone may queue during a world step (the physics step, the camera)
// through debugQueue(), without a window; nothing is queued while debugDraw is off. The frame pass draws the
// queue over the sprites and empties it every frame, also when debug drawing is off or the frame is skipped,
// so shapes never pile up.
class DebugQueue {
public:
    void line(const Point& from, const Point& to, const Point& colour);
    void box(float width, float height, float depth, const Point& centre, const Point& colour);
    void dot(const Point& position, const Point& colour);

    // Draws the queued shapes in queue order if debugDraw is on (and a painter is given), then empties
    // the queue in any case.
    void drawAndClear(ShapePainter* painter);
    void clear() { debugShapes.clear(); }

    bool debugDraw = false;
    std::vector<std::unique_ptr<Shape>> debugShapes;
};

// The process-wide queue the renderer draws.
DebugQueue& debugQueue();
