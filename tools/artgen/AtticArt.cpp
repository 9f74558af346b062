// Props of the attic, grey with years of dust: an iron-banded travel trunk ("attic-trunk", 512 x 256),
// a stack of cardboard boxes ("attic-boxes", 256 x 256), both standing on the bottom edge, and a
// cobweb spun across the top left corner of its picture ("attic-cobweb", 256 x 256), for a room's
// upper corner.

#include "ArtImage.h"
#include "Paint.h"

#include <cmath>
#include <vector>

namespace artgen {

namespace {

constexpr int trunkWidth = 512;
constexpr int trunkHeight = 256;
constexpr int boxesSide = 256;
constexpr int webSide = 256;

const Rgba outline = hex(0x1a130c);
const Rgba leather = hex(0x6a4a2c);
const Rgba leatherDark = hex(0x3a2614);
const Rgba leatherLight = hex(0x8c6a46);
const Rgba slat = hex(0x9a7448);
const Rgba slatDark = hex(0x5a3e22);
const Rgba iron = hex(0x4a4a4e);
const Rgba ironLight = hex(0x7c7c82);
const Rgba ironDark = hex(0x222226);
const Rgba brass = hex(0xb08a3c);
const Rgba brassLight = hex(0xe0c070);
const Rgba dust = hex(0xd8d4cc);
const Rgba cardboard = hex(0xc29a66);
const Rgba cardboardTop = hex(0xd6b27e);
const Rgba cardboardSide = hex(0x96703e);
const Rgba tape = hex(0xa0784a, 0.8);
const Rgba thread = hex(0xeceef2, 0.9);

void strokeOutline(cairo_t* cr, double width) {
    setSource(cr, outline);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Dust: a pale film thickest at the top of the area, and a scatter of flecks.
void dustOver(cairo_t* cr, double x, double y, double w, double h, Random& random, int flecks) {
    cairo_rectangle(cr, x, y, w, h);
    linearSource(cr, 0, y, 0, y + h,
                 {{0, withAlpha(dust, 0.35)}, {0.5, withAlpha(dust, 0.1)}, {1, withAlpha(dust, 0)}});
    cairo_fill(cr);
    for (int i = 0; i < flecks; ++i) {
        cairo_arc(cr, x + random.range(0, w), y + random.range(0, h), random.range(0.6, 1.8), 0, 2 * M_PI);
        setSource(cr, withAlpha(dust, random.range(0.3, 0.7)));
        cairo_fill(cr);
    }
}

void ironRivets(cairo_t* cr, double x0, double x1, double y, double step) {
    for (double x = x0; x <= x1 + 0.1; x += step) {
        cairo_arc(cr, x, y, 3.2, 0, 2 * M_PI);
        radialSource(cr, x - 1, y - 1, 4.5, {{0, ironLight}, {1, ironDark}});
        cairo_fill(cr);
    }
}

// An iron band across the trunk at height y.
void ironBand(cairo_t* cr, double left, double right, double y, double h) {
    cairo_rectangle(cr, left, y, right - left, h);
    linearSource(cr, 0, y, 0, y + h, {{0, ironLight}, {0.4, iron}, {1, ironDark}});
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2);
    ironRivets(cr, left + 12, right - 12, y + h / 2, 36);
}

void trunkBodyPath(cairo_t* cr, double left, double right, double lidTop, double bottom) {
    cairo_new_path(cr);
    cairo_move_to(cr, left, bottom);
    cairo_line_to(cr, left, lidTop + 40);
    cairo_curve_to(cr, left + 10, lidTop + 4, left + 60, lidTop, (left + right) / 2, lidTop);
    cairo_curve_to(cr, right - 60, lidTop, right - 10, lidTop + 4, right, lidTop + 40);
    cairo_line_to(cr, right, bottom);
    cairo_close_path(cr);
}

void drawTrunk(cairo_t* cr, int) {
    Random random(701);
    const double left = 30, right = trunkWidth - 30, lidTop = 34, seam = 112, bottom = trunkHeight - 14;
    // The leather handles on the ends and the iron feet go behind the body.
    for (double x : {left, right}) {
        const double out = x < trunkWidth / 2 ? -18 : 18;
        cairo_move_to(cr, x, 138);
        cairo_curve_to(cr, x + out, 140, x + out, 176, x, 178);
        setSource(cr, outline);
        cairo_set_line_width(cr, 10);
        cairo_stroke_preserve(cr);
        setSource(cr, leatherDark);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
    }
    for (double x : {left + 6, right - 46}) {
        roundedRect(cr, x, bottom - 4, 40, trunkHeight - bottom + 4 - 1.5, 3);
        fillAndStroke(cr, ironDark, outline, 2.5);
    }
    trunkBodyPath(cr, left, right, lidTop, bottom);
    linearSource(cr, left, 0, right, 0,
                 {{0, leatherDark}, {0.12, leather}, {0.6, leatherLight}, {1, leatherDark}});
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    for (int i = 0; i < 60; ++i) { // scuffs in the leather
        cairo_move_to(cr, random.range(left, right), random.range(lidTop, bottom));
        cairo_rel_line_to(cr, random.range(-14, 14), random.range(-3, 3));
        setSource(cr, withAlpha(leatherDark, random.range(0.2, 0.5)));
        cairo_set_line_width(cr, random.range(1, 2.5));
        cairo_stroke(cr);
    }
    // Two wooden slats over the lid and the body, and the lid's shade over its seam.
    for (double x : {left + 100, right - 122}) {
        cairo_rectangle(cr, x, 0, 22, trunkHeight);
        linearSource(cr, x, 0, x + 22, 0, {{0, slat}, {1, slatDark}});
        cairo_fill_preserve(cr);
        strokeOutline(cr, 2);
    }
    cairo_rectangle(cr, left, seam, right - left, 20);
    linearSource(cr, 0, seam, 0, seam + 20, {{0, hex(0x000000, 0.35)}, {1, hex(0x000000, 0)}});
    cairo_fill(cr);
    dustOver(cr, left, lidTop, right - left, seam - lidTop, random, 220);
    cairo_restore(cr);
    strokeOutline(cr, 3);
    trunkBodyPath(cr, left + 6, right - 6, lidTop + 6, bottom); // the lid's iron edging
    setSource(cr, withAlpha(ironDark, 0.7));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    ironBand(cr, left, right, seam - 10, 16);
    ironBand(cr, left, right, bottom - 18, 18);
    // Iron corner caps.
    for (double x : {left, right - 34}) {
        cairo_rectangle(cr, x, bottom - 40, 34, 40);
        linearSource(cr, x, 0, x + 34, 0, {{0, ironLight}, {1, ironDark}});
        cairo_fill_preserve(cr);
        strokeOutline(cr, 2);
        ironRivets(cr, x + 10, x + 24, bottom - 30, 14);
    }
    // The brass lock and hasp at the front.
    const double cx = trunkWidth / 2.0;
    roundedRect(cr, cx - 14, seam - 26, 28, 40, 5);
    linearSource(cr, 0, seam - 26, 0, seam + 14, {{0, brassLight}, {1, brass}});
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2);
    roundedRect(cr, cx - 26, seam + 4, 52, 44, 6);
    linearSource(cr, cx - 26, 0, cx + 26, 0, {{0, brassLight}, {0.5, brass}, {1, hex(0x6a4c18)}});
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2.5);
    cairo_arc(cr, cx, seam + 22, 5, 0, 2 * M_PI);
    setSource(cr, outline);
    cairo_fill(cr);
    cairo_move_to(cr, cx, seam + 24);
    cairo_line_to(cr, cx, seam + 36);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Dust settled on the lid's crown and along the bands.
    cairo_save(cr);
    trunkBodyPath(cr, left, right, lidTop, bottom);
    cairo_clip(cr);
    for (double y : {seam - 10.0, bottom - 18.0}) {
        cairo_rectangle(cr, left, y - 1, right - left, 4);
        setSource(cr, withAlpha(dust, 0.45));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// A cardboard box seen from the front and a little above and to the left: front, lid and right side.
struct Box {
    double left, top, width, height; // the front face
    double depth;                    // how far the lid and side recede, up and to the right
    bool label;
};

void drawBox(cairo_t* cr, const Box& b, Random& random) {
    const double right = b.left + b.width, bottom = b.top + b.height, d = b.depth;
    // The lid.
    cairo_move_to(cr, b.left, b.top);
    cairo_line_to(cr, b.left + d, b.top - d * 0.8);
    cairo_line_to(cr, right + d, b.top - d * 0.8);
    cairo_line_to(cr, right, b.top);
    cairo_close_path(cr);
    setSource(cr, cardboardTop);
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2.5);
    cairo_move_to(cr, b.left + d / 2, b.top - d * 0.4); // the flaps' seam and the tape over it
    cairo_line_to(cr, right + d / 2, b.top - d * 0.4);
    setSource(cr, tape);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    // The side.
    cairo_move_to(cr, right, b.top);
    cairo_line_to(cr, right + d, b.top - d * 0.8);
    cairo_line_to(cr, right + d, bottom - d * 0.8);
    cairo_line_to(cr, right, bottom);
    cairo_close_path(cr);
    setSource(cr, cardboardSide);
    cairo_fill_preserve(cr);
    strokeOutline(cr, 2.5);
    // The front, with the tape running down from the lid, a crease and perhaps a label.
    cairo_rectangle(cr, b.left, b.top, b.width, b.height);
    linearSource(cr, 0, b.top, 0, bottom, {{0, cardboard}, {1, darker(cardboard, 0.18)}});
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    fillRect(cr, b.left + b.width / 2 - 9, b.top, 18, b.height * 0.28, tape);
    cairo_move_to(cr, b.left + b.width * random.range(0.2, 0.35), b.top);
    cairo_curve_to(cr, b.left + b.width * 0.3, b.top + b.height * 0.5, b.left + b.width * 0.2,
                   b.top + b.height * 0.7, b.left + b.width * random.range(0.15, 0.3), bottom);
    setSource(cr, withAlpha(cardboardSide, 0.6));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    if (b.label) {
        const double lx = b.left + b.width * 0.55, ly = b.top + b.height * 0.45;
        cairo_rectangle(cr, lx, ly, b.width * 0.32, b.height * 0.3);
        setSource(cr, hex(0xeee8d8));
        cairo_fill_preserve(cr);
        strokeOutline(cr, 1.5);
        for (int i = 0; i < 3; ++i) { // the scrawl on it
            cairo_move_to(cr, lx + 5, ly + 8 + i * 8);
            for (double x = lx + 5; x < lx + b.width * 0.32 - 6; x += 5)
                cairo_line_to(cr, x, ly + 8 + i * 8 + random.range(-2, 2));
        }
        setSource(cr, hex(0x2a2a50, 0.8));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    strokeOutline(cr, 2.5);
    // The dust lies thickest on the lid.
    cairo_move_to(cr, b.left, b.top);
    cairo_line_to(cr, b.left + d, b.top - d * 0.8);
    cairo_line_to(cr, right + d, b.top - d * 0.8);
    cairo_line_to(cr, right, b.top);
    cairo_close_path(cr);
    setSource(cr, withAlpha(dust, 0.4));
    cairo_fill(cr);
    for (int i = 0; i < 40; ++i) {
        const double t = random.unit();
        cairo_arc(cr, b.left + t * d + random.range(0, b.width), b.top - t * d * 0.8, random.range(0.6, 1.6),
                  0, 2 * M_PI);
        setSource(cr, withAlpha(dust, 0.7));
        cairo_fill(cr);
    }
    dustOver(cr, b.left, b.top, b.width, b.height * 0.4, random, 30);
}

void drawBoxes(cairo_t* cr, int) {
    Random random(702);
    drawBox(cr, {12, 150, 188, 104, 26, true}, random);
    drawBox(cr, {30, 80, 140, 70, 20, false}, random);
    drawBox(cr, {104, 30, 84, 50, 16, true}, random);
}

// One thread of the web from a to b, sagging by `sag` pixels toward the corner.
void threadLine(cairo_t* cr, double ax, double ay, double bx, double by, double sag, double width) {
    const double mx = (ax + bx) / 2, my = (ay + by) / 2, len = std::hypot(mx, my);
    cairo_move_to(cr, ax, ay);
    quadTo(cr, mx - mx / len * sag, my - my / len * sag, bx, by);
    setSource(cr, thread);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Radial threads fanning out from the corner, rings sagging between them, a loose strand with a
// small spider hanging from it.
void drawCobweb(cairo_t* cr, int) {
    Random random(703);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const int spokes = 9;
    std::vector<double> angles, lengths;
    for (int i = 0; i < spokes; ++i) {
        angles.push_back((i + random.range(-0.2, 0.2)) * (M_PI / 2) / (spokes - 1));
        lengths.push_back(random.range(200, 250));
    }
    angles.front() = 0.03, angles.back() = M_PI / 2 - 0.03;
    for (int i = 0; i < spokes; ++i)
        threadLine(cr, 0, 0, lengths[i] * std::cos(angles[i]), lengths[i] * std::sin(angles[i]), 0, 2.2);
    for (double r = 24; r < 210; r += 16 + r * 0.08) {
        for (int i = 0; i + 1 < spokes; ++i) {
            const double ra = r * random.range(0.94, 1.06), rb = r * random.range(0.94, 1.06);
            threadLine(cr, ra * std::cos(angles[i]), ra * std::sin(angles[i]), rb * std::cos(angles[i + 1]),
                       rb * std::sin(angles[i + 1]), r * 0.08, 1.8);
        }
    }
    // A torn ring, hanging down loose.
    cairo_move_to(cr, 206 * std::cos(angles[3]), 206 * std::sin(angles[3]));
    cairo_curve_to(cr, 200, 190, 190, 200, 172, 214);
    setSource(cr, thread);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    // Dust caught near the corner.
    for (int i = 0; i < 18; ++i) {
        const double a = random.range(0, M_PI / 2), r = random.range(10, 90);
        glow(cr, r * std::cos(a), r * std::sin(a), random.range(4, 10), hex(0xb8b4ac, 0.35));
    }
    // The spider on its thread.
    const double sx = 150, sy = 196, anchorR = 130;
    const double ax = anchorR * std::cos(angles[4]), ay = anchorR * std::sin(angles[4]);
    cairo_move_to(cr, ax, ay);
    cairo_line_to(cr, sx, sy - 8);
    setSource(cr, thread);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    for (int side : {-1, 1})
        for (int leg = 0; leg < 4; ++leg) {
            const double a = (leg - 1.5) * 0.45;
            cairo_move_to(cr, sx, sy);
            cairo_line_to(cr, sx + side * 10 * std::cos(a), sy - 6 + 12 * std::sin(a));
            cairo_line_to(cr, sx + side * 15 * std::cos(a), sy + 4 + 14 * std::sin(a));
        }
    setSource(cr, hex(0x141014));
    cairo_set_line_width(cr, 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_arc(cr, sx, sy + 4, 7, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc(cr, sx, sy - 5, 4.5, 0, 2 * M_PI);
    setSource(cr, hex(0x201820));
    cairo_fill(cr);
    cairo_arc(cr, sx - 2, sy + 1, 2, 0, 2 * M_PI);
    setSource(cr, hex(0x8a7a8a, 0.8));
    cairo_fill(cr);
}

} // namespace

std::vector<ArtImage> atticImages() {
    return {
        still("attic-trunk", trunkWidth, trunkHeight, drawTrunk),
        still("attic-boxes", boxesSide, boxesSide, drawBoxes),
        still("attic-cobweb", webSide, webSide, drawCobweb),
    };
}

} // namespace artgen
