/*
 * Builds the camera matrices from the drawing size and inverts them for a window point.
 */
#include "graphics/ViewGeometry.h"

Matrix4 ViewGeometry::projection() const {
    // Height 0 would divide by zero, so the view counts as square; 1280 x 800 gives 1.6.
    const float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
    return Matrix4::perspective(fieldOfView, aspect, nearPlane, farPlane);
}

Viewport ViewGeometry::viewport() const {
    return {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
}

Matrix4 ViewGeometry::cameraView(const Point& camera) {
    return Matrix4::lookAt(camera, Point(camera.x, camera.y, camera.z - 0.1f), Point(0, 1, 0, 0));
}

Point ViewGeometry::screenToWorld(float x, float y, const Point& camera, int flipHeight) const {
    // Depth 0 is the near plane.
    const Point window(x, static_cast<float>(flipHeight) - y, 0.0f);
    return unproject(window, cameraView(camera), projection(), viewport());
}
