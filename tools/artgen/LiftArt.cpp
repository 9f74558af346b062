// The mine lift of the pit: the car shut ("closed-elevator"), its doors sliding apart and together
// ("elevator-opening", "elevator-closing"), the car open with its lit cab ("open-elevator"), the rock
// shaft it runs in ("lift-shaft"), the brass control panel pointing at each floor ("panel-floor-N") and
// the enamel plaques of the landings ("floor-sign-N").
//
// The four car pictures are 512 x 512 and drawn by one function from how far the doors stand open, so
// the car never moves when it switches between them:
//   - the car stands on the floor: its sill fills the bottom rows, its floor at the doorway is row
//     carFloorY; its body spans columns carLeft to carRight (1.6 units) from its roof at row carTop
//     (1.9 units above the floor), with the lamp and the hoist eye above the roof;
//   - the doorway spans columns doorLeft to doorRight and rows headerBottom to carFloorY; each leaf is
//     half of it wide and slides out under the side panels.
// "lift-shaft" (512 x 1024) is drawn to repeat in height: the rails, the cable and the rock edges join up
// when two copies are stacked. When it shares its centre column with the car, its rails run just inside
// the car's corner posts, behind them, and show above the roof.

#include "ArtImage.h"
#include "Paint.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace artgen {

namespace {

constexpr int carSide = 512;
constexpr double carLeft = 51;
constexpr double carRight = 461;
constexpr double carTop = 26;
constexpr double floorY = carSide;
constexpr double carFloorY = 490; // the top of the sill, where the cab's floor meets the doorway
constexpr double postWidth = 22;  // the corner posts at both sides of the car
constexpr double headerBottom = 82;
constexpr double doorLeft = 156;
constexpr double doorRight = 356;
constexpr double leafWidth = (doorRight - doorLeft) / 2;
constexpr double carCentreX = (carLeft + carRight) / 2;

// The cab seen through the doorway: its back wall is the car's front opening shrunk toward the
// vanishing point, as the camera of a level standing a little above the floor sees it.
constexpr double vanishX = carCentreX;
constexpr double vanishY = 230;
constexpr double cabDepthScale = 0.7;

constexpr int doorFrames = 8;
constexpr double doorFrameSeconds = 0.08;
constexpr int doorColumns = 4;

constexpr int shaftWidth = 512;
constexpr int shaftHeight = 1024;
constexpr double railInner = 66; // the rails' faces nearest the middle, from either side
constexpr double rimOuter = 4;   // the rock lip's ragged outer edge, from either side
constexpr double rimInner = 46;  // and its edge toward the slot

constexpr int panelSide = 256;
constexpr int floorCount = 3;
constexpr int signWidth = 256;
constexpr int signHeight = 128;

const Rgba outline = hex(0x0b0d10);
const Rgba steelDark = hex(0x1d2329);
const Rgba steel = hex(0x3c4752);
const Rgba steelLight = hex(0x6f7e8b);
const Rgba steelShine = hex(0xa9b6c0);
const Rgba leafLight = hex(0x8a949c);
const Rgba leafDark = hex(0x4b545c);
const Rgba hazardYellow = hex(0xe0ad2c);
const Rgba lampAmber = hex(0xffc45a);
const Rgba cabWood = hex(0xb07a44);
const Rgba cabWoodDark = hex(0x5e3a1c);
const Rgba brass = hex(0xb08a3c);
const Rgba brassLight = hex(0xe8c468);
const Rgba brassDark = hex(0x5e4418);
const Rgba amber = hex(0xffb020);
const Rgba amberHot = hex(0xfff0b0);

// A round-headed rivet lit from the upper left.
void rivet(cairo_t* cr, double x, double y, double r) {
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    radialSource(cr, x - r * 0.35, y - r * 0.35, r * 1.3, {{0, steelShine}, {0.6, steel}, {1, steelDark}});
    cairo_fill_preserve(cr);
    setSource(cr, outline);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// A rectangle of painted steel: lit top edge, shaded foot, a dark outline.
void steelPlate(cairo_t* cr, double x, double y, double w, double h, Rgba top, Rgba bottom) {
    cairo_rectangle(cr, x, y, w, h);
    linearSource(cr, x, y, x + w * 0.25, y + h, {{0, top}, {1, bottom}});
    cairo_fill_preserve(cr);
    setSource(cr, outline);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_move_to(cr, x + 2, y + 2);
    cairo_line_to(cr, x + w - 2, y + 2);
    setSource(cr, withAlpha(steelShine, 0.45));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// A point of the car's front opening carried back onto the cab's rear wall.
double cabX(double x) {
    return vanishX + (x - vanishX) * cabDepthScale;
}
double cabY(double y) {
    return vanishY + (y - vanishY) * cabDepthScale;
}

// The lit cab: a ceiling lamp, a panelled rear wall with a handrail, and a plated floor; warm light that
// falls off toward the doorway. Drawn over the whole doorway; callers clip.
void drawCab(cairo_t* cr) {
    const double innerLeft = carLeft + postWidth, innerRight = carRight - postWidth;
    const double backLeft = cabX(innerLeft), backRight = cabX(innerRight);
    const double backTop = cabY(headerBottom - 10), backBottom = cabY(carFloorY);
    // Ceiling and side walls first, as one warm dim box; the rear wall and the floor go over them.
    fillRect(cr, doorLeft, headerBottom, doorRight - doorLeft, carFloorY - headerBottom, hex(0x6a4526));
    cairo_move_to(cr, doorLeft - 40, headerBottom - 10);
    cairo_line_to(cr, doorRight + 40, headerBottom - 10);
    cairo_line_to(cr, backRight, backTop);
    cairo_line_to(cr, backLeft, backTop);
    cairo_close_path(cr);
    linearSource(cr, 0, headerBottom, 0, backTop, {{0, hex(0x3a2412)}, {1, hex(0x8a5c30)}});
    cairo_fill(cr);
    // Rear wall: upright boards, brightest under the lamp.
    const double boards = 7, boardWidth = (backRight - backLeft) / boards;
    Random random(601);
    for (int k = 0; k < boards; ++k) {
        const double x = backLeft + k * boardWidth;
        const Rgba tone = mix(cabWood, lighter(cabWood, 0.12), random.unit());
        cairo_rectangle(cr, x, backTop, boardWidth, backBottom - backTop);
        linearSource(cr, x, 0, x + boardWidth, 0, {{0, lighter(tone, 0.1)}, {1, darker(tone, 0.12)}});
        cairo_fill(cr);
        cairo_move_to(cr, x, backTop);
        cairo_line_to(cr, x, backBottom);
        setSource(cr, withAlpha(cabWoodDark, 0.8));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    cairo_rectangle(cr, backLeft, backTop, backRight - backLeft, backBottom - backTop);
    radialSource(cr, vanishX, backTop + 10, 260,
                 {{0, hex(0xfff0c8, 0.45)}, {0.5, hex(0xffc070, 0.08)}, {1, hex(0x1a0c04, 0.55)}});
    cairo_fill(cr);
    // Handrail along the rear wall at hip height, on three brackets.
    const double railY = cabY(carFloorY - 220);
    fillRect(cr, backLeft, railY + 8, backRight - backLeft, 6, hex(0x000000, 0.25)); // its shadow
    for (double bx : {backLeft + 40, vanishX, backRight - 40}) { // the wall flanges of the brackets
        cairo_arc(cr, bx, railY + 2, 8, 0, 2 * M_PI);
        radialSource(cr, bx - 2, railY, 10, {{0, brass}, {1, brassDark}});
        cairo_fill(cr);
    }
    roundedRect(cr, backLeft + 6, railY - 5, backRight - backLeft - 12, 10, 5);
    linearSource(cr, 0, railY - 5, 0, railY + 5, {{0, brassLight}, {0.5, brass}, {1, brassDark}});
    cairo_fill(cr);
    // Floor: checker plate in perspective from the rear wall out to the sill.
    cairo_move_to(cr, backLeft, backBottom);
    cairo_line_to(cr, backRight, backBottom);
    cairo_line_to(cr, doorRight + 60, carFloorY);
    cairo_line_to(cr, doorLeft - 60, carFloorY);
    cairo_close_path(cr);
    linearSource(cr, 0, backBottom, 0, carFloorY, {{0, hex(0x8a7a62)}, {1, hex(0x3a3228)}});
    cairo_fill(cr);
    for (int k = 0; k < 12; ++k) {
        const double t = (k + 0.5) / 12;
        cairo_move_to(cr, backLeft + t * (backRight - backLeft), backBottom);
        cairo_line_to(cr, doorLeft - 60 + t * (doorRight - doorLeft + 120), carFloorY);
    }
    setSource(cr, hex(0x2a241c, 0.5));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // The ceiling lamp: a shallow dish just under the ceiling, and the pool of its light.
    const double lampY = backTop - 6;
    glow(cr, vanishX, lampY + 6, 120, hex(0xffd890, 0.5));
    cairo_save(cr);
    cairo_translate(cr, vanishX, lampY);
    cairo_scale(cr, 26, 7);
    cairo_arc(cr, 0, 0, 1, 0, M_PI);
    cairo_restore(cr);
    setSource(cr, hex(0xfff6d8));
    cairo_fill(cr);
    glow(cr, vanishX, lampY + 3, 22, hex(0xffffff, 0.9));
    // The front of the cab is darker: the doorway's reveal shades the first hand's breadth.
    cairo_rectangle(cr, doorLeft, headerBottom, doorRight - doorLeft, carFloorY - headerBottom);
    linearSource(cr, doorLeft, 0, doorRight, 0,
                 {{0, hex(0x000000, 0.45)},
                  {0.12, hex(0x000000, 0)},
                  {0.88, hex(0x000000, 0)},
                  {1, hex(0x000000, 0.45)}});
    cairo_fill(cr);
}

// One leaf of the door, its left edge at x: brushed steel with two stiffening ribs, a small window
// onto the lit cab, and on the meeting edge a rubber strip; `meetingRight` says which edge meets the
// other leaf.
void drawLeaf(cairo_t* cr, double x, bool meetingRight) {
    const double top = headerBottom, bottom = carFloorY, w = leafWidth;
    cairo_rectangle(cr, x, top, w, bottom - top);
    linearSource(cr, x, 0, x + w, 0,
                 {{0, meetingRight ? leafDark : leafLight},
                  {0.5, mix(leafLight, leafDark, 0.4)},
                  {1, meetingRight ? leafLight : leafDark}});
    cairo_fill(cr);
    // Brushing: faint vertical streaks.
    Random random(meetingRight ? 611 : 612);
    for (int i = 0; i < 18; ++i) {
        const double sx = x + random.range(4, w - 4);
        cairo_move_to(cr, sx, top + random.range(0, 60));
        cairo_line_to(cr, sx, bottom - random.range(0, 60));
        setSource(cr, withAlpha(random.unit() < 0.5 ? steelShine : steelDark, 0.18));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    // Window: the cab shows through it, lit, behind a glint on the glass.
    const double wx = x + (meetingRight ? w - 26 - 44 : 26), wy = top + 52, ww = 44, wh = 88;
    cairo_save(cr);
    roundedRect(cr, wx, wy, ww, wh, 6);
    cairo_clip(cr);
    drawCab(cr);
    cairo_rectangle(cr, wx, wy, ww, wh);
    setSource(cr, hex(0xffb040, 0.18));
    cairo_fill(cr);
    cairo_move_to(cr, wx + 6, wy + wh);
    cairo_line_to(cr, wx + 18, wy + wh);
    cairo_line_to(cr, wx + ww - 4, wy);
    cairo_line_to(cr, wx + ww - 16, wy);
    cairo_close_path(cr);
    setSource(cr, hex(0xffffff, 0.16));
    cairo_fill(cr);
    cairo_restore(cr);
    roundedRect(cr, wx - 4, wy - 4, ww + 8, wh + 8, 8);
    setSource(cr, outline);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    roundedRect(cr, wx - 1.5, wy - 1.5, ww + 3, wh + 3, 7);
    setSource(cr, steelDark);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Ribs across the leaf, each a raised band with a lit top.
    for (double ry : {top + 190.0, top + 300.0}) {
        fillRect(cr, x + 6, ry, w - 12, 12, mix(leafLight, leafDark, 0.35));
        fillRect(cr, x + 6, ry, w - 12, 2, withAlpha(steelShine, 0.7));
        fillRect(cr, x + 6, ry + 11, w - 12, 3, withAlpha(outline, 0.6));
        for (double rx : {x + 14, x + w - 14})
            rivet(cr, rx, ry + 6, 2.8);
    }
    // A kick plate at the foot and a recessed grip beside the meeting edge.
    fillRect(cr, x + 4, bottom - 42, w - 8, 36, mix(leafDark, steelDark, 0.4));
    for (double gx = x + 12; gx < x + w - 12; gx += 10) {
        cairo_move_to(cr, gx, bottom - 38);
        cairo_line_to(cr, gx + 6, bottom - 10);
    }
    setSource(cr, withAlpha(steelShine, 0.25));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    const double gx = meetingRight ? x + w - 24 : x + 14;
    roundedRect(cr, gx, top + 240, 10, 40, 5);
    setSource(cr, hex(0x101418));
    cairo_fill(cr);
    // The rubber strip on the meeting edge and the outline of the leaf.
    fillRect(cr, meetingRight ? x + w - 5 : x, top, 5, bottom - top, hex(0x141414));
    cairo_rectangle(cr, x, top, w, bottom - top);
    setSource(cr, outline);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// An X of flat steel bars across a side panel, riveted at the ends and where they cross.
void crossBrace(cairo_t* cr, double x0, double y0, double x1, double y1) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, x0 + 6, y0 + 6);
        cairo_line_to(cr, x1 - 6, y1 - 6);
        cairo_move_to(cr, x1 - 6, y0 + 6);
        cairo_line_to(cr, x0 + 6, y1 - 6);
        setSource(cr, pass == 0 ? outline : steelLight);
        cairo_set_line_width(cr, pass == 0 ? 13 : 9);
        cairo_stroke(cr);
    }
    rivet(cr, (x0 + x1) / 2, (y0 + y1) / 2, 4);
    for (double x : {x0 + 10, x1 - 10})
        for (double y : {y0 + 10, y1 - 10})
            rivet(cr, x, y, 3.5);
}

// Yellow and black diagonal stripes across a rectangle: the hazard band on the sill.
void hazardBand(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    fillRect(cr, x, y, w, h, hazardYellow);
    const double pitch = 28;
    for (double sx = x - h; sx < x + w + h; sx += pitch) {
        cairo_move_to(cr, sx, y + h);
        cairo_line_to(cr, sx + pitch / 2, y + h);
        cairo_line_to(cr, sx + pitch / 2 + h, y);
        cairo_line_to(cr, sx + h, y);
        cairo_close_path(cr);
    }
    setSource(cr, hex(0x16130c));
    cairo_fill(cr);
    cairo_rectangle(cr, x, y, w, h);
    linearSource(cr, 0, y, 0, y + h, {{0, hex(0xffffff, 0.2)}, {1, hex(0x000000, 0.35)}});
    cairo_fill(cr);
    cairo_restore(cr);
}

// The lamp on the roof: a caged amber bulb on a steel foot, and the hoist eye the cable takes.
void drawRoofFittings(cairo_t* cr) {
    // Hoist eye in the middle of the roof, where the shaft's cable comes down.
    cairo_arc(cr, carCentreX, carTop - 12, 9, 0, 2 * M_PI);
    setSource(cr, outline);
    cairo_set_line_width(cr, 7);
    cairo_stroke_preserve(cr);
    setSource(cr, steelLight);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    fillRect(cr, carCentreX - 14, carTop - 5, 28, 6, steelDark);
    // The lamp, towards the left of the roof.
    const double lx = carLeft + 70, ly = carTop - 13;
    // The halo is squashed so that it has faded out before the picture's top edge.
    cairo_save(cr);
    cairo_translate(cr, lx, ly);
    cairo_scale(cr, 1, 0.5);
    glow(cr, 0, 0, 26, hex(0xffb040, 0.55));
    cairo_restore(cr);
    fillRect(cr, lx - 12, carTop - 5, 24, 6, steelDark);
    cairo_arc(cr, lx, ly, 9, M_PI, 2 * M_PI);
    cairo_line_to(cr, lx + 9, carTop - 4);
    cairo_line_to(cr, lx - 9, carTop - 4);
    cairo_close_path(cr);
    radialSource(cr, lx - 2, ly - 2, 12, {{0, amberHot}, {0.5, lampAmber}, {1, hex(0xd0701a)}});
    cairo_fill(cr);
    // The wire cage over the bulb.
    cairo_arc(cr, lx, ly, 11, M_PI, 2 * M_PI);
    cairo_move_to(cr, lx, ly - 11);
    cairo_line_to(cr, lx, carTop - 4);
    cairo_move_to(cr, lx - 11, ly);
    cairo_line_to(cr, lx - 11, carTop - 4);
    cairo_move_to(cr, lx + 11, ly);
    cairo_line_to(cr, lx + 11, carTop - 4);
    setSource(cr, outline);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// The car's body around the doorway: corner posts, side panels with braces, the header beam with the
// roof rail over it, and the sill; drawn over the leaves, so a leaf slid aside passes under a panel.
void drawBody(cairo_t* cr) {
    const double innerLeft = carLeft + postWidth, innerRight = carRight - postWidth;
    // Side panels, braced.
    for (auto [x0, x1] : {std::pair{innerLeft, doorLeft}, std::pair{doorRight, innerRight}}) {
        steelPlate(cr, x0, headerBottom, x1 - x0, carFloorY - headerBottom, steel, darker(steel, 0.35));
        crossBrace(cr, x0, headerBottom, x1, (headerBottom + carFloorY) / 2);
        crossBrace(cr, x0, (headerBottom + carFloorY) / 2, x1, carFloorY);
    }
    // The doorway's steel jambs, a shadowed reveal into the cab.
    for (double x : {doorLeft - 8, doorRight}) {
        cairo_rectangle(cr, x, headerBottom, 8, carFloorY - headerBottom);
        linearSource(cr, x, 0, x + 8, 0, {{0, steelDark}, {0.5, steelLight}, {1, steelDark}});
        cairo_fill(cr);
    }
    // Corner posts, riveted down their length.
    for (double x : {carLeft, innerRight}) {
        cairo_rectangle(cr, x, carTop, postWidth, floorY - carTop);
        linearSource(cr, x, 0, x + postWidth, 0, {{0, steelLight}, {0.35, steel}, {1, steelDark}});
        cairo_fill_preserve(cr);
        setSource(cr, outline);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        for (double y = carTop + 20; y < floorY - 10; y += 36)
            rivet(cr, x + postWidth / 2, y, 3.5);
    }
    // Header beam over the doorway, with the roof rail on top of it.
    steelPlate(cr, innerLeft, carTop + 8, innerRight - innerLeft, headerBottom - carTop - 8, steelLight,
               steel);
    for (double x = innerLeft + 14; x < innerRight - 8; x += 30) {
        rivet(cr, x, carTop + 18, 3);
        rivet(cr, x, headerBottom - 10, 3);
    }
    // A brass number plate in the middle of the header.
    roundedRect(cr, carCentreX - 46, carTop + 25, 92, 26, 5);
    linearSource(cr, 0, carTop + 25, 0, carTop + 51, {{0, brassLight}, {1, brassDark}});
    cairo_fill_preserve(cr);
    setSource(cr, outline);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    drawText(cr, "LIFT", carCentreX, carTop + 46,
             {.face = Face::SansBold, .size = 19, .tracking = 4, .fill = hex(0x2a1c08)});
    steelPlate(cr, carLeft - 4, carTop, carRight - carLeft + 8, 10, steelShine, steel);
    // Sill: a steel threshold with a hazard band along its front, the full width of the car.
    steelPlate(cr, carLeft - 4, carFloorY, carRight - carLeft + 8, floorY - carFloorY, steelLight, steelDark);
    hazardBand(cr, carLeft, carFloorY + 8, carRight - carLeft, floorY - carFloorY - 10);
    drawRoofFittings(cr);
}

// The car with its doors `openness` of the way open: 0 shut, 1 fully open.
void drawCar(cairo_t* cr, double openness) {
    const double slide = openness * leafWidth;
    cairo_save(cr);
    cairo_rectangle(cr, doorLeft, headerBottom, doorRight - doorLeft, carFloorY - headerBottom);
    cairo_clip(cr);
    drawCab(cr);
    drawLeaf(cr, doorLeft - slide, true);
    drawLeaf(cr, doorLeft + leafWidth + slide, false);
    cairo_restore(cr);
    drawBody(cr);
}

// Doors ease in and out, but not so much that two frames look alike: frame 0 of an opening is the
// shut car and the last frame the open one.
double openness(int frame) {
    const double t = static_cast<double>(frame) / (doorFrames - 1);
    return 0.5 * t + 0.5 * t * t * (3 - 2 * t);
}

// The shaft: a tall slot in the rock. Everything repeats every shaftHeight rows; a random detail is
// drawn a second time one period above and below, so it runs on into the next copy.
double rockEdge(double y, double phase) {
    const double k = 2 * M_PI / shaftHeight;
    return 7 * std::sin(k * 2 * y + phase) + 4 * std::sin(k * 5 * y + 2 * phase) +
           2.5 * std::sin(k * 13 * y + 3 * phase);
}

// The rock lip down one side: from a ragged outer edge to the ragged edge of the slot.
void rimPath(cairo_t* cr, bool left) {
    const double side = left ? 1 : -1, edge = left ? 0 : shaftWidth, phase = left ? 0.7 : 2.3;
    cairo_new_path(cr);
    for (double y = 0; y <= shaftHeight; y += 8)
        cairo_line_to(cr, edge + side * (rimOuter + 0.5 * rockEdge(y, phase + 1.9)), y);
    for (double y = shaftHeight; y >= 0; y -= 8)
        cairo_line_to(cr, edge + side * (rimInner + rockEdge(y, phase)), y);
    cairo_close_path(cr);
}

// Adds a rough stone of about radius r at (x, y) to the path, once per copy of the repeat.
void stonePath(cairo_t* cr, Random& random, double x, double y, double r) {
    double corners[7];
    for (double& c : corners)
        c = random.range(0.7, 1.0);
    for (double copy : {-1.0, 0.0, 1.0}) {
        cairo_new_sub_path(cr);
        for (int k = 0; k < 7; ++k) {
            const double a = k * 2 * M_PI / 7;
            cairo_line_to(cr, x + r * corners[k] * std::cos(a),
                          y + copy * shaftHeight + r * corners[k] * std::sin(a));
        }
        cairo_close_path(cr);
    }
}

void drawShaftRock(cairo_t* cr) {
    // The dark slot; its walls show as faint facets that deepen toward the middle.
    cairo_rectangle(cr, rimInner - 12, 0, shaftWidth - 2 * (rimInner - 12), shaftHeight);
    linearSource(cr, 0, 0, shaftWidth, 0,
                 {{0, hex(0x24190f)}, {0.22, hex(0x0c0907)}, {0.78, hex(0x0c0907)}, {1, hex(0x24190f)}});
    cairo_fill(cr);
    Random random(621);
    for (int i = 0; i < 90; ++i) {
        const double x = random.range(rimInner, shaftWidth - rimInner), y = random.range(0, shaftHeight);
        const double fromMiddle = std::abs(x - shaftWidth / 2.0) / (shaftWidth / 2.0);
        stonePath(cr, random, x, y, random.range(12, 34));
        setSource(cr, hex(0x3a2818, 0.08 + 0.3 * fromMiddle * fromMiddle));
        cairo_fill(cr);
    }
    for (bool left : {true, false}) {
        rimPath(cr, left);
        linearSource(cr, left ? 0 : shaftWidth, 0, left ? rimInner : shaftWidth - rimInner, 0,
                     {{0, hex(0x3a2818)}, {0.6, hex(0x5c4430)}, {1, hex(0x7a5a3e)}});
        cairo_fill(cr);
        cairo_save(cr);
        rimPath(cr, left);
        cairo_clip(cr);
        Random stones(left ? 622 : 623);
        for (int i = 0; i < 46; ++i) {
            const double x = stones.range(6, rimInner);
            const double y = stones.range(0, shaftHeight), r = stones.range(9, 18);
            const Rgba tone = mix(hex(0x4a3424), hex(0x8a6a48), stones.unit());
            stonePath(cr, stones, left ? x : shaftWidth - x, y, r);
            linearSource(cr, 0, y - r, 0, y + r, {{0, lighter(tone, 0.15)}, {1, darker(tone, 0.3)}});
            cairo_fill_preserve(cr);
            setSource(cr, hex(0x140d08, 0.8));
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        }
        cairo_restore(cr);
        // The lip's edge toward the slot catches the light; a shadow falls from it into the slot.
        cairo_new_path(cr);
        for (double y = 0; y <= shaftHeight; y += 8)
            cairo_line_to(cr,
                          (left ? 0 : shaftWidth) +
                              (left ? 1 : -1) * (rimInner + 6 + rockEdge(y, left ? 0.7 : 2.3)),
                          y);
        setSource(cr, hex(0x000000, 0.45));
        cairo_set_line_width(cr, 12);
        cairo_stroke(cr);
        rimPath(cr, left);
        setSource(cr, hex(0x0a0705));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
}

// A steel guide rail: a T-section seen face on, its blade toward the middle of the shaft, bolted to a
// bracket set into the rock every quarter of the repeat.
void guideRail(cairo_t* cr, double faceX, bool left) {
    const double flangeX = left ? faceX - 14 : faceX;
    for (double y = 64; y < shaftHeight; y += shaftHeight / 4.0) {
        const double from = left ? rimInner - 14 : faceX, to = left ? faceX : shaftWidth - rimInner + 14;
        steelPlate(cr, from, y, to - from, 14, steel, steelDark);
        rivet(cr, left ? from + 7 : to - 7, y + 7, 3.5);
    }
    cairo_rectangle(cr, flangeX, 0, 14, shaftHeight);
    linearSource(cr, flangeX, 0, flangeX + 14, 0, {{0, steelDark}, {0.4, steelLight}, {1, steelDark}});
    cairo_fill(cr);
    cairo_rectangle(cr, left ? faceX - 4 : faceX, 0, 4, shaftHeight);
    setSource(cr, steelShine);
    cairo_fill(cr);
    for (double y = 0; y <= shaftHeight; y += shaftHeight / 4.0) { // fishplates where the rail lengths join
        fillRect(cr, flangeX - 2, y - 10, 18, 20, steel);
        rivet(cr, flangeX + 7, y - 5, 2.5);
        rivet(cr, flangeX + 7, y + 5, 2.5);
    }
}

// The hoist rope down the middle: laid strands drawn as short slanted highlights.
void cable(cairo_t* cr, double cx) {
    fillRect(cr, cx - 5, 0, 10, shaftHeight, hex(0x15171a));
    cairo_save(cr);
    cairo_rectangle(cr, cx - 4, 0, 8, shaftHeight);
    cairo_clip(cr);
    for (double y = -8; y < shaftHeight + 8; y += 8) {
        cairo_move_to(cr, cx - 5, y + 5);
        cairo_line_to(cr, cx + 5, y - 3);
    }
    setSource(cr, hex(0x8e969e));
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void drawShaft(cairo_t* cr, int) {
    drawShaftRock(cr);
    // Water seeps down the walls here and there.
    Random random(624);
    for (int i = 0; i < 8; ++i) {
        const double x = random.unit() < 0.5 ? random.range(90, 150) : random.range(360, 420);
        const double y = random.range(0, shaftHeight), length = random.range(80, 220);
        for (double copy : {-1.0, 0.0, 1.0}) {
            cairo_move_to(cr, x, y + copy * shaftHeight);
            cairo_line_to(cr, x + 2, y + length + copy * shaftHeight);
        }
        setSource(cr, hex(0x8aa0b0, 0.16));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    guideRail(cr, railInner, true);
    guideRail(cr, shaftWidth - railInner, false);
    cable(cr, shaftWidth / 2.0);
}

// The control panel: a dark wall plate with a brass face, a window at the top showing the chosen
// floor's numeral in lit amber, and under it one round button per floor, the chosen one lit.
void drawButton(cairo_t* cr, double cx, double cy, int floor, bool lit) {
    const double r = 16;
    if (lit) glow(cr, cx, cy, 40, hex(0xffa020, 0.75));
    cairo_arc(cr, cx, cy, r + 5, 0, 2 * M_PI);
    radialSource(cr, cx - 4, cy - 4, r + 8, {{0, brassLight}, {0.6, brass}, {1, brassDark}});
    cairo_fill_preserve(cr);
    setSource(cr, outline);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    if (lit)
        radialSource(cr, cx - 5, cy - 6, r * 1.5, {{0, amberHot}, {0.45, amber}, {1, hex(0xc06010)}});
    else
        radialSource(cr, cx - 5, cy - 6, r * 1.5, {{0, hex(0x3a3630)}, {1, hex(0x0c0a08)}});
    cairo_fill(cr);
    const std::string numeral = std::to_string(floor);
    drawText(cr, numeral, cx, cy + 7.5,
             {.face = Face::SansBold, .size = 21, .fill = lit ? hex(0x3a1800) : hex(0x7a6a50)});
}

void drawPanel(cairo_t* cr, int floor) {
    const double plateX = 48, plateY = 4, plateW = panelSide - 2 * plateX, plateH = panelSide - 8;
    roundedRect(cr, plateX, plateY, plateW, plateH, 12);
    linearSource(cr, 0, plateY, 0, plateY + plateH, {{0, steel}, {1, steelDark}});
    cairo_fill_preserve(cr);
    setSource(cr, outline);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (double x : {plateX + 12, plateX + plateW - 12})
        for (double y : {plateY + 12, plateY + plateH - 12})
            rivet(cr, x, y, 4);
    const double faceX = plateX + 22, faceY = plateY + 16, faceW = plateW - 44, faceH = plateH - 32;
    roundedRect(cr, faceX, faceY, faceW, faceH, 10);
    linearSource(cr, faceX, faceY, faceX + faceW, faceY + faceH,
                 {{0, brassLight}, {0.45, brass}, {1, brassDark}});
    cairo_fill_preserve(cr);
    setSource(cr, outline);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // The indicator window: dark glass with the chosen numeral glowing in it.
    const double winX = faceX + 12, winY = faceY + 10, winW = faceW - 24, winH = 64;
    roundedRect(cr, winX, winY, winW, winH, 8);
    setSource(cr, hex(0x0e0a06));
    cairo_fill_preserve(cr);
    setSource(cr, brassDark);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    const double cx = panelSide / 2.0;
    drawText(cr, std::to_string(floor), cx, winY + winH - 9,
             {.face = Face::SansBold,
              .size = 60,
              .fill = hex(0xffc040),
              .glow = hex(0xff9010, 0.7),
              .glowRadius = 8});
    // The buttons, floor 1 at the top.
    const double firstY = winY + winH + 30, spacing = 42;
    for (int f = 1; f <= floorCount; ++f)
        drawButton(cr, cx, firstY + (f - 1) * spacing, f, f == floor);
}

// A landing's enamel plaque: deep green with a cream border and cream letters, a few chips showing
// the iron beneath, a screw at each end.
void drawFloorSign(cairo_t* cr, int floor) {
    const double x = 6, y = 10, w = signWidth - 12, h = signHeight - 20;
    roundedRect(cr, x + 3, y + 4, w, h, 16);
    setSource(cr, hex(0x000000, 0.45));
    cairo_fill(cr);
    roundedRect(cr, x, y, w, h, 16);
    setSource(cr, hex(0xefe6cc));
    cairo_fill_preserve(cr);
    setSource(cr, hex(0x101410));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    roundedRect(cr, x + 9, y + 9, w - 18, h - 18, 10);
    linearSource(cr, 0, y, 0, y + h, {{0, hex(0x1f6a4a)}, {1, hex(0x0e3a28)}});
    cairo_fill(cr);
    Random random(630 + floor);
    for (int i = 0; i < 5; ++i) { // chips in the border, showing the iron
        const double cx =
            random.unit() < 0.5 ? random.range(x + 4, x + 30) : random.range(x + w - 30, x + w - 4);
        const double cy =
            random.unit() < 0.5 ? random.range(y + 3, y + 7) : random.range(y + h - 7, y + h - 3);
        const double r = random.range(1.5, 3);
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        setSource(cr, hex(0x2a2622));
        cairo_fill(cr);
    }
    for (double sx : {x + 4.5, x + w - 4.5}) { // screws in the border band
        cairo_arc(cr, sx, y + h / 2, 3.5, 0, 2 * M_PI);
        radialSource(cr, sx - 1, y + h / 2 - 1, 5, {{0, steelShine}, {1, steelDark}});
        cairo_fill(cr);
    }
    // "FLOOR" and a larger numeral, set side by side on one baseline and centred together.
    const std::string word = "FLOOR", numeral = std::to_string(floor);
    const double wordSize = 31, numeralSize = 56, gap = 12;
    selectFace(cr, Face::SansBold, wordSize);
    const double wordWidth = textWidth(cr, word, 2);
    selectFace(cr, Face::SansBold, numeralSize);
    const double numeralWidth = textWidth(cr, numeral);
    const double left = signWidth / 2.0 - (wordWidth + gap + numeralWidth) / 2, baseline = y + h / 2 + 22;
    const TextStyle style{.face = Face::SansBold,
                          .size = wordSize,
                          .tracking = 2,
                          .fill = hex(0xf6eed6),
                          .shadow = hex(0x000000, 0.5),
                          .shadowOffset = 2};
    drawText(cr, word, left + wordWidth / 2, baseline - 2, style);
    TextStyle big = style;
    big.size = numeralSize;
    big.tracking = 0;
    drawText(cr, numeral, left + wordWidth + gap + numeralWidth / 2, baseline, big);
}

} // namespace

std::vector<ArtImage> liftImages() {
    std::vector<double> frames(doorFrames, doorFrameSeconds);
    // The car's stills and sheets share one scale, so the car shows no jump as it switches between them.
    std::vector<ArtImage> images = {
        storedAt(largeArtScale,
                 still("closed-elevator", carSide, carSide, [](cairo_t* cr, int) { drawCar(cr, 0); })),
        storedAt(largeArtScale, sheet("elevator-opening", carSide, carSide, doorColumns, false, frames,
                                      [](cairo_t* cr, int frame) { drawCar(cr, openness(frame)); })),
        storedAt(largeArtScale,
                 still("open-elevator", carSide, carSide, [](cairo_t* cr, int) { drawCar(cr, 1); })),
        storedAt(largeArtScale,
                 sheet("elevator-closing", carSide, carSide, doorColumns, false, frames,
                       [](cairo_t* cr, int frame) { drawCar(cr, openness(doorFrames - 1 - frame)); })),
        storedAt(largeArtScale, still("lift-shaft", shaftWidth, shaftHeight, drawShaft)),
    };
    // The closing doors are the opening ones played backwards: the game shares the opening sheet.
    images[3].reverseOf = images[1].name;
    for (int floor = 1; floor <= floorCount; ++floor)
        images.push_back(still("panel-floor-" + std::to_string(floor), panelSide, panelSide,
                               [floor](cairo_t* cr, int) { drawPanel(cr, floor); }));
    for (int floor = 1; floor <= floorCount; ++floor)
        images.push_back(still("floor-sign-" + std::to_string(floor), signWidth, signHeight,
                               [floor](cairo_t* cr, int) { drawFloorSign(cr, floor); }));
    return images;
}

} // namespace artgen
