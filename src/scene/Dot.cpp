/*
 * Draws a dot by passing its position and colour to the painter.
 */
#include "scene/Dot.h"

#include "scene/ShapePainter.h"

void Dot::draw(ShapePainter& painter) const {
    painter.point(position, colour);
}
