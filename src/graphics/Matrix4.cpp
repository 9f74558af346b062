/*
 * Builds and combines transforms for column vectors, so in a product the right-hand matrix acts on
 * a point first. The builders start from the identity and overwrite the cells they need. project
 * and unproject run points through the product of both matrices, forwards or through its inverse,
 * and divide by w to get back to ordinary coordinates.
 */
#include "graphics/Matrix4.h"

#include <cmath>
#include <numbers>

Matrix4 Matrix4::translation(float x, float y, float z) {
    Matrix4 m;
    m.at(0, 3) = x;
    m.at(1, 3) = y;
    m.at(2, 3) = z;
    return m;
}

Matrix4 Matrix4::rotation(float degrees, float x, float y, float z) {
    Matrix4 m;
    const float length = std::sqrt(x * x + y * y + z * z);
    // A zero axis has no direction; the identity returned here avoids a division by zero that
    // would fill the matrix with NaN.
    if (length == 0.0f) return m;
    x /= length;
    y /= length;
    z /= length;
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians), s = std::sin(radians), t = 1.0f - c;
    m.at(0, 0) = x * x * t + c;
    m.at(0, 1) = x * y * t - z * s;
    m.at(0, 2) = x * z * t + y * s;
    m.at(1, 0) = y * x * t + z * s;
    m.at(1, 1) = y * y * t + c;
    m.at(1, 2) = y * z * t - x * s;
    m.at(2, 0) = x * z * t - y * s;
    m.at(2, 1) = y * z * t + x * s;
    m.at(2, 2) = z * z * t + c;
    return m;
}

Matrix4 Matrix4::scaling(float x, float y, float z) {
    Matrix4 m;
    m.at(0, 0) = x;
    m.at(1, 1) = y;
    m.at(2, 2) = z;
    return m;
}

Matrix4 Matrix4::perspective(float fovYDegrees, float aspect, float zNear, float zFar) {
    Matrix4 m;
    // Dividing by 360 rather than 180 gives half the angle in radians: 90 degrees becomes tan(45
    // degrees) = 1, so f is 1.
    const float f = 1.0f / std::tan(fovYDegrees * std::numbers::pi_v<float> / 360.0f);
    m.at(0, 0) = f / aspect;
    m.at(1, 1) = f;
    // Depth runs from -1 to 1: a point at z = -zNear gets clip z -zNear and w zNear, hence -1, and
    // one at -zFar gets +1.
    m.at(2, 2) = (zFar + zNear) / (zNear - zFar);
    m.at(2, 3) = 2.0f * zFar * zNear / (zNear - zFar);
    // Clip w becomes -z, the distance in front of the eye, so the identity's 1 in the last cell
    // has to go.
    m.at(3, 2) = -1.0f;
    m.at(3, 3) = 0.0f;
    return m;
}

namespace {
Point cross(const Point& a, const Point& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x, 0.0f};
}
Point normalised(const Point& p) {
    const float length = p.length();
    return length == 0.0f ? p : Point(p.x / length, p.y / length, p.z / length, 0.0f);
}
} // namespace

Matrix4 Matrix4::lookAt(const Point& eye, const Point& centre, const Point& up) {
    const Point forward = normalised(Point(centre.x - eye.x, centre.y - eye.y, centre.z - eye.z, 0.0f));
    const Point side = normalised(cross(forward, up));
    // Already of unit length, as side and forward are perpendicular unit vectors; up itself need
    // not be perpendicular to the view, only not parallel to it.
    const Point realUp = cross(side, forward);
    Matrix4 m;
    m.at(0, 0) = side.x;
    m.at(0, 1) = side.y;
    m.at(0, 2) = side.z;
    m.at(1, 0) = realUp.x;
    m.at(1, 1) = realUp.y;
    m.at(1, 2) = realUp.z;
    m.at(2, 0) = -forward.x;
    m.at(2, 1) = -forward.y;
    m.at(2, 2) = -forward.z;
    // The translation stands on the right so that the eye moves to the origin before the axes are
    // turned.
    return m * translation(-eye.x, -eye.y, -eye.z);
}

Matrix4 Matrix4::ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4 m;
    // Maps left..right to -1..1 together with the offset below: for 0..1280, x = 1280 gives 2 - 1
    // = 1. Equal bounds would divide by zero.
    m.at(0, 0) = 2.0f / (right - left);
    m.at(1, 1) = 2.0f / (top - bottom);
    m.at(2, 2) = -2.0f / (zFar - zNear);
    m.at(0, 3) = -(right + left) / (right - left);
    m.at(1, 3) = -(top + bottom) / (top - bottom);
    m.at(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return m;
}

Matrix4 Matrix4::operator*(const Matrix4& right) const {
    Matrix4 m;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += at(row, k) * right.at(k, column);
            m.at(row, column) = sum;
        }
    return m;
}

Point Matrix4::operator*(const Point& p) const {
    const float in[4] = {p.x, p.y, p.z, p.w};
    float out[4];
    for (int row = 0; row < 4; ++row)
        out[row] = at(row, 0) * in[0] + at(row, 1) * in[1] + at(row, 2) * in[2] + at(row, 3) * in[3];
    return {out[0], out[1], out[2], out[3]};
}

// Gauss-Jordan elimination with partial pivoting, in double precision so that unprojecting onto the
// near plane of a 0.1 .. 20 frustum keeps its digits.
bool Matrix4::inverse(Matrix4& result) const {
    double a[4][8];
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            a[row][column] = at(row, column);
            a[row][column + 4] = row == column ? 1.0 : 0.0;
        }
    for (int column = 0; column < 4; ++column) {
        int pivot = column;
        for (int row = column + 1; row < 4; ++row)
            if (std::fabs(a[row][column]) > std::fabs(a[pivot][column])) pivot = row;
        // Even the largest candidate is practically zero, so the matrix counts as singular; the
        // limit is absolute, not relative to the size of the entries.
        if (std::fabs(a[pivot][column]) < 1e-12) return false;
        if (pivot != column)
            for (int k = 0; k < 8; ++k)
                std::swap(a[pivot][k], a[column][k]);
        // Copied first, because the loop overwrites this very cell with 1 on its way; factor below
        // is copied for the same reason.
        const double scale = a[column][column];
        for (int k = 0; k < 8; ++k)
            a[column][k] /= scale;
        for (int row = 0; row < 4; ++row) {
            if (row == column) continue;
            const double factor = a[row][column];
            for (int k = 0; k < 8; ++k)
                a[row][k] -= factor * a[column][k];
        }
    }
    // The left half is now the identity and the right half the inverse. result is first written
    // here, so it may be the matrix being inverted.
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            result.at(row, column) = static_cast<float>(a[row][column + 4]);
    return true;
}

Point project(const Point& object, const Matrix4& modelView, const Matrix4& projection,
              const Viewport& view) {
    Point clip = projection * (modelView * Point(object.x, object.y, object.z, 1.0f));
    if (clip.w == 0.0f) return {0, 0, 0, 1};
    const float x = clip.x / clip.w, y = clip.y / clip.w, z = clip.z / clip.w;
    // From -1..1 to pixels: x = 0 in a view 1280 wide starting at 0 lands on 640.
    return {view.x + (x + 1.0f) * view.width / 2.0f, view.y + (y + 1.0f) * view.height / 2.0f,
            (z + 1.0f) / 2.0f, 1.0f};
}

Point unproject(const Point& window, const Matrix4& modelView, const Matrix4& projection,
                const Viewport& view) {
    Matrix4 inverse;
    if (!(projection * modelView).inverse(inverse)) return {0, 0, 0, 1};
    // Undoes project's last step: window x 960 of 1280 becomes 0.75 * 2 - 1 = 0.5.
    const Point normalisedDevice((window.x - view.x) / view.width * 2.0f - 1.0f,
                                 (window.y - view.y) / view.height * 2.0f - 1.0f, window.z * 2.0f - 1.0f,
                                 1.0f);
    const Point object = inverse * normalisedDevice;
    if (object.w == 0.0f) return {0, 0, 0, 1};
    return {object.x / object.w, object.y / object.w, object.z / object.w, 1.0f};
}
