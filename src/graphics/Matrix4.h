#pragma once
#include <array>

#include "core/Point.h"

// A 4 x 4 matrix stored column by column, as the fixed-function pipeline takes it (glLoadMatrixf), so
// the renderer computes its transforms here and hands GL the result. The builders reproduce the
// classic glTranslate/glRotate/glScale/gluPerspective/gluLookAt/glOrtho matrices; angles are degrees.
class Matrix4 {
public:
    Matrix4() = default; // identity

    static Matrix4 translation(float x, float y, float z);
    // About the axis (x, y, z), normalised first; counter-clockwise when the axis points at the viewer.
    static Matrix4 rotation(float degrees, float x, float y, float z);
    static Matrix4 scaling(float x, float y, float z);
    static Matrix4 perspective(float fovYDegrees, float aspect, float zNear, float zFar);
    static Matrix4 lookAt(const Point& eye, const Point& centre, const Point& up);
    static Matrix4 ortho(float left, float right, float bottom, float top, float zNear, float zFar);

    Matrix4 operator*(const Matrix4& right) const;
    // Multiplies the homogeneous point (x, y, z, w).
    Point operator*(const Point& p) const;
    bool operator==(const Matrix4&) const = default;

    // False (result untouched) when the matrix is singular.
    bool inverse(Matrix4& result) const;

    float at(int row, int column) const { return values[static_cast<std::size_t>(column * 4 + row)]; }
    float& at(int row, int column) { return values[static_cast<std::size_t>(column * 4 + row)]; }
    const float* data() const { return values.data(); }

private:
    std::array<float, 16> values{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
};

// The viewport of gluProject/gluUnProject: x, y, width, height in window pixels, origin bottom left.
struct Viewport {
    float x = 0, y = 0, width = 1, height = 1;
};

// Window coordinates (x, y from the bottom left, z depth 0..1) of an object point, as gluProject.
Point project(const Point& object, const Matrix4& modelView, const Matrix4& projection, const Viewport& view);
// The object point at window coordinates (x, y, depth), as gluUnProject; the origin when the matrices
// are singular.
Point unproject(const Point& window, const Matrix4& modelView, const Matrix4& projection,
                const Viewport& view);
