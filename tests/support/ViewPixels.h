#pragma once
// Window pixels and world points of the renderer's view, worked out from the field of view alone (60
// degrees vertically over a 1280 x 800 view, looking along -z from the camera), independent of the
// unprojection the renderer does.
#include <cmath>

#include "core/Point.h"

// The world point at depth z under window pixel (x, y).
inline Point worldUnderPixel(float x, float y, float z, const Point& camera) {
    const float halfHeight = (camera.z - z) * std::tan(30.0f * 3.14159265f / 180.0f);
    const float halfWidth = halfHeight * 1280.0f / 800.0f;
    return {camera.x + (x / 640.0f - 1.0f) * halfWidth, camera.y + (1.0f - y / 400.0f) * halfHeight, z, 1.0f};
}

// The window pixel under which the world point p lies.
inline Point pixelOver(const Point& p, const Point& camera) {
    const float halfHeight = (camera.z - p.z) * std::tan(30.0f * 3.14159265f / 180.0f);
    const float halfWidth = halfHeight * 1280.0f / 800.0f;
    return {640.0f * (1.0f + (p.x - camera.x) / halfWidth), 400.0f * (1.0f - (p.y - camera.y) / halfHeight),
            0.0f, 1.0f};
}
