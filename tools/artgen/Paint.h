#pragma once
// Small drawing vocabulary shared by the art tables: colours, shapes, gradients, text and a repeatable
// random source. Everything here is deterministic: the same calls give the same pixels on every run.

#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <string>

namespace artgen {

struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;
};

// 0xRRGGBB with an optional alpha in 0..1.
Rgba hex(std::uint32_t rgb, double alpha = 1.0);
Rgba mix(Rgba from, Rgba to, double t);
Rgba lighter(Rgba c, double t);
Rgba darker(Rgba c, double t);
Rgba withAlpha(Rgba c, double alpha);

void setSource(cairo_t* cr, Rgba c);
// A rectangle filled with one colour.
void fillRect(cairo_t* cr, double x, double y, double w, double h, Rgba c);

struct Stop {
    double at;
    Rgba colour;
};

// Sets a linear gradient from (x0, y0) to (x1, y1) as the source.
void linearSource(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops);
// Sets a radial gradient centred at (cx, cy) out to `radius` as the source.
void radialSource(cairo_t* cr, double cx, double cy, double radius, std::initializer_list<Stop> stops);

// A soft disc of light that fades to nothing at `radius`.
void glow(cairo_t* cr, double cx, double cy, double radius, Rgba centre);

// A quadratic Bezier from the current point through control (qx, qy) to (x, y).
void quadTo(cairo_t* cr, double qx, double qy, double x, double y);

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
// Fills the current path, then strokes it with `line` (skipped when width is 0); the path is consumed.
void fillAndStroke(cairo_t* cr, Rgba fill, Rgba line, double lineWidth);

// Repeatable pseudo-random numbers (splitmix64); each picture starts its own sequence from a fixed value.
class Random {
public:
    explicit Random(std::uint64_t start) : state(start) {}
    std::uint64_t next();
    double unit();                      // [0, 1)
    double range(double lo, double hi); // [lo, hi)

private:
    std::uint64_t state;
};

// Scatters `count` small stars over the rectangle, brighter ones with a faint halo.
void starField(cairo_t* cr, Random& random, double x, double y, double w, double h, int count, Rgba colour);

// SansCondensedBold fits long lines on a small sign at a larger size than SansBold.
enum class Face { Sans, SansBold, SansCondensedBold, Serif, SerifBold };

void selectFace(cairo_t* cr, Face face, double size);
// Width of `text` set in the current face, with `tracking` extra pixels between letters.
double textWidth(cairo_t* cr, const std::string& text, double tracking = 0);
// Adds the outline of `text` to the current path, centred on cx, with its baseline at y.
void centredTextPath(cairo_t* cr, const std::string& text, double cx, double baseline, double tracking = 0);

struct TextStyle {
    Face face = Face::SansBold;
    double size = 40;
    double tracking = 0;
    Rgba fill{1, 1, 1, 1};
    Rgba outline{0, 0, 0, 0};
    double outlineWidth = 0;
    Rgba glow{0, 0, 0, 0}; // transparent for none
    double glowRadius = 0;
    Rgba shadow{0, 0, 0, 0}; // transparent for none
    double shadowOffset = 0;
};

// Draws `text` centred on cx with its baseline at `baseline`: glow, drop shadow, outline, then the fill.
void drawText(cairo_t* cr, const std::string& text, double cx, double baseline, const TextStyle& style);

} // namespace artgen
