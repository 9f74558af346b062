#pragma once

class ShapePainter;

// A short-lived debug drawing: queued on the debug queue while debug drawing is on, drawn over the
// frame in queue order and deleted at the end of every frame.
class Shape {
public:
    virtual ~Shape();
    virtual void draw(ShapePainter& painter) const = 0;
};
