#pragma once
#include <cmath>

// Four floats: a position (w = 1), a direction (w = 0) or a colour read as r, g, b, a.
// Dot product and length look at x, y and z only; w takes part in the component-wise arithmetic.
struct Point {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Point() = default;
    constexpr Point(float x_, float y_, float z_ = 0.0f, float w_ = 1.0f) : x(x_), y(y_), z(z_), w(w_) {}

    float& r() { return x; }
    float& g() { return y; }
    float& b() { return z; }
    float& a() { return w; }
    float r() const { return x; }
    float g() const { return y; }
    float b() const { return z; }
    float a() const { return w; }

    Point operator+(const Point& o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    Point operator-(const Point& o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    Point operator-() const { return {-x, -y, -z, -w}; }
    Point operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    Point operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
    Point& operator+=(const Point& o) { return *this = *this + o; }
    Point& operator-=(const Point& o) { return *this = *this - o; }
    Point& operator*=(float s) { return *this = *this * s; }
    Point& operator/=(float s) { return *this = *this / s; }
    bool operator==(const Point&) const = default;

    float dot(const Point& o) const { return x * o.x + y * o.y + z * o.z; }
    float length() const { return std::sqrt(dot(*this)); }
};

inline Point operator*(float s, const Point& p) {
    return p * s;
}
