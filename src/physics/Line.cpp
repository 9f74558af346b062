/*
 * Draws a line by passing both ends to the painter.
 */
#include "physics/Line.h"

#include "graphics/ShapePainter.h"

void Line::draw(ShapePainter& painter) const {
    painter.lines({from, to}, colour);
}
