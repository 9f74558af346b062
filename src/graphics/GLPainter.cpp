/*
 * Sends debug shapes to GL vertex by vertex; the public methods differ only in the primitive mode
 * they hand to emit. glew.h stays first because it must come before other GL headers.
 */
#include <GL/glew.h>

#include "graphics/GLPainter.h"

namespace {
void emit(GLenum mode, const std::vector<Point>& vertices, const Point& colour) {
    glColor4f(colour.r(), colour.g(), colour.b(), colour.a());
    glBegin(mode);
    for (const Point& v : vertices)
        glVertex3f(v.x, v.y, v.z);
    glEnd();
}
} // namespace

void GLPainter::lineStrip(const std::vector<Point>& vertices, const Point& colour) {
    emit(GL_LINE_STRIP, vertices, colour);
}

// Each pair of points is one separate segment.
void GLPainter::lines(const std::vector<Point>& endpoints, const Point& colour) {
    emit(GL_LINES, endpoints, colour);
}

void GLPainter::point(const Point& position, const Point& colour) {
    emit(GL_POINTS, {position}, colour);
}
