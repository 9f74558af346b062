/*
 * Draws a dot as one painter point in its colour.
 */
#include "physics/Dot.h"

#include "graphics/ShapePainter.h"

void Dot::draw(ShapePainter& painter) const {
    painter.point(position, colour);
}
