/*
 * Draws a line as one pair of endpoints, giving one segment.
 */
#include "scene/Line.h"

#include "scene/ShapePainter.h"

void Line::draw(ShapePainter& painter) const {
    painter.lines({from, to}, colour);
}
