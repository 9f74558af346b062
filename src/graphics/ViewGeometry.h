#pragma once
#include "core/Point.h"
#include "graphics/Matrix4.h"

// The camera's view of the world as the renderer sets it up: a perspective of 60 degrees vertical field
// of view over the drawing size, near plane 0.1 and far plane 20 world units, looking along -z from the
// camera. The frame pass, screenToWorld and the telescope values all use these same matrices.
struct ViewGeometry {
    static constexpr float fieldOfView = 60.0f; // degrees, vertical
    static constexpr float nearPlane = 0.1f;
    static constexpr float farPlane = 20.0f;

    int width = 1280; // drawing size in pixels
    int height = 800;

    Matrix4 projection() const;
    Viewport viewport() const;
    // Looks from the camera position toward (x, y, z - 0.1) with y up.
    static Matrix4 cameraView(const Point& camera);

    // The point on the near plane under window pixel (x, y), origin top left; flipHeight is the height
    // that turns y into GL's bottom-left origin.
    Point screenToWorld(float x, float y, const Point& camera, int flipHeight) const;
};
