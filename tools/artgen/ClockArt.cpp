// Pictures of the clock room: a round wall clock ("clock-face"), the same clock smashed ("broken-clock"),
// its three hands ("second-hand", "minute-hand", "hour-hand") and an old table radio ("radio").
//
// All are 256 x 256. The hands are separate quads laid over the face and turned about the picture's
// centre, so every hand is drawn pointing straight up (towards y = 0) from exactly (128, 128), the centre
// of the face's boss; the face itself shows no hands. The broken clock keeps the face's rim circle, so
// one can replace the other in place.

#include "ArtImage.h"
#include "Paint.h"

#include <cmath>
#include <vector>

namespace artgen {

namespace {

constexpr int clockSide = 256;
constexpr double centre = clockSide / 2.0;
constexpr double rimOuter = 122; // nothing is drawn beyond this radius
constexpr double rimInner = 104; // where the dial starts
constexpr double hourMarkInner = 76;
constexpr double tickInner = 91;
constexpr double tickOuter = 99;
constexpr double bossRadius = 7;

const Rgba woodDark = hex(0x1e0f06);
const Rgba wood = hex(0x45240f);
const Rgba woodLight = hex(0x623a1c);
const Rgba brass = hex(0xb08a3c);
const Rgba cream = hex(0xf4ead0);
const Rgba creamShade = hex(0xd8c8a0);
const Rgba ink = hex(0x1c150e);
const Rgba works = hex(0x120d09);

// The point at `radius` pixels from the centre, `degrees` clockwise from twelve o'clock.
void polar(double degrees, double radius, double* x, double* y) {
    const double a = degrees * M_PI / 180;
    *x = centre + radius * std::sin(a);
    *y = centre - radius * std::cos(a);
}

void circlePath(cairo_t* cr, double radius) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, centre, centre, radius, 0, 2 * M_PI);
}

// The dark wooden ring, bevelled by a radial gradient, with a little grain and a lit upper left.
void drawRim(cairo_t* cr) {
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    circlePath(cr, rimOuter);
    circlePath(cr, rimInner);
    cairo_pattern_t* bevel = cairo_pattern_create_radial(centre, centre, rimInner, centre, centre, rimOuter);
    for (const Stop& s : {Stop{0, woodDark}, Stop{0.3, wood}, Stop{0.55, woodLight}, Stop{1, woodDark}})
        cairo_pattern_add_color_stop_rgba(bevel, s.at, s.colour.r, s.colour.g, s.colour.b, s.colour.a);
    cairo_set_source(cr, bevel);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(bevel);
    cairo_clip(cr);
    Random random(301);
    for (int i = 0; i < 26; ++i) { // grain: short arcs along the ring
        const double r = random.range(rimInner + 2, rimOuter - 2), start = random.range(0, 2 * M_PI);
        cairo_new_path(cr);
        cairo_arc(cr, centre, centre, r, start, start + random.range(0.4, 1.4));
        setSource(cr, withAlpha(woodDark, 0.4));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, centre, centre, (rimInner + rimOuter) / 2 + 2, M_PI * 1.05, M_PI * 1.45);
    setSource(cr, hex(0xffe0b0, 0.28));
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
    // A brass bezel between the wood and the dial, and a dark edge that keeps the outline crisp.
    cairo_new_path(cr);
    circlePath(cr, rimInner + 1);
    setSource(cr, brass);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    circlePath(cr, rimOuter - 1);
    setSource(cr, woodDark);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// A mark on the dial at `degrees` clockwise from twelve, and how far it has been knocked out of line.
struct Mark {
    double degrees;
    double twist = 0; // degrees it is turned about its own middle
    double slip = 0;  // pixels it has slid outward
};

// An hour mark knocked loose when the clock was smashed.
struct Knock {
    int hour;
    double twist, slip;
};

void drawMark(cairo_t* cr, const Mark& mark, double inner, double width) {
    double x, y;
    polar(mark.degrees, (inner + tickOuter) / 2 + mark.slip, &x, &y);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, (mark.degrees + mark.twist) * M_PI / 180);
    const double length = tickOuter - inner;
    cairo_rectangle(cr, -width / 2, -length / 2, width, length);
    setSource(cr, ink);
    cairo_fill(cr);
    cairo_restore(cr);
}

// The cream dial with its 60 minute ticks and 12 bold hour marks, the `askew` ones out of line.
void drawDial(cairo_t* cr, const std::vector<Knock>& askew) {
    circlePath(cr, rimInner + 2);
    radialSource(cr, centre - 20, centre - 24, rimInner * 1.2,
                 {{0, lighter(cream, 0.3)}, {0.7, cream}, {1, creamShade}});
    cairo_fill(cr);
    for (int minute = 0; minute < 60; ++minute)
        if (minute % 5) drawMark(cr, {minute * 6.0}, tickInner, 1.8);
    for (int hour = 0; hour < 12; ++hour) {
        Mark mark{hour * 30.0};
        for (const Knock& knock : askew)
            if (knock.hour == hour) mark.twist = knock.twist, mark.slip = knock.slip;
        drawMark(cr, mark, hourMarkInner, hour == 0 ? 9 : 6);
    }
    // The shadow the rim throws onto the dial.
    circlePath(cr, rimInner + 2);
    cairo_pattern_t* shade =
        cairo_pattern_create_radial(centre, centre, rimInner - 12, centre, centre, rimInner + 2);
    cairo_pattern_add_color_stop_rgba(shade, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0, 0.35);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
}

void drawBoss(cairo_t* cr) {
    cairo_arc(cr, centre, centre, bossRadius, 0, 2 * M_PI);
    radialSource(cr, centre - 2, centre - 2, bossRadius * 1.3,
                 {{0, hex(0x4a4038)}, {0.5, ink}, {1, hex(0x080604)}});
    cairo_fill(cr);
}

// The glass catches the light in a soft crescent over the upper left of the dial.
void drawGlassShine(cairo_t* cr) {
    cairo_save(cr);
    circlePath(cr, rimInner);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_arc(cr, centre, centre, rimInner - 10, M_PI * 1.02, M_PI * 1.48);
    cairo_arc_negative(cr, centre + 14, centre + 14, rimInner - 4, M_PI * 1.44, M_PI * 1.06);
    cairo_close_path(cr);
    setSource(cr, hex(0xffffff, 0.22));
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawClockFace(cairo_t* cr, int) {
    drawDial(cr, {});
    drawGlassShine(cr);
    drawBoss(cr);
    drawRim(cr);
}

// The smashed clock. The dial has split along a jagged line from upper left to lower right; each half has
// dropped and turned a little, opening a dark gap onto the works, and the glass is crazed from a blow on
// the upper right.
const double splitLine[][2] = {{38, 64},   {84, 92},   {104, 84},  {122, 122},
                               {140, 136}, {150, 172}, {176, 188}, {214, 212}};
constexpr double impactX = 166, impactY = 84;

void splitSide(cairo_t* cr, bool upperRight) {
    cairo_new_path(cr);
    cairo_move_to(cr, upperRight ? clockSide : 0, upperRight ? 0 : clockSide);
    cairo_line_to(cr, 0, upperRight ? 0 : splitLine[0][1]);
    for (const auto& p : splitLine)
        cairo_line_to(cr, p[0], p[1]);
    cairo_line_to(cr, clockSide, upperRight ? splitLine[7][1] : clockSide);
    cairo_close_path(cr);
}

// One half of the dial, cut along the split, moved by (dx, dy) and turned by `degrees` about (px, py).
void drawDialHalf(cairo_t* cr, bool upperRight, double dx, double dy, double degrees, double px, double py,
                  const std::vector<Knock>& askew) {
    cairo_save(cr);
    circlePath(cr, rimInner + 1);
    cairo_clip(cr);
    cairo_translate(cr, px + dx, py + dy);
    cairo_rotate(cr, degrees * M_PI / 180);
    cairo_translate(cr, -px, -py);
    splitSide(cr, upperRight);
    cairo_clip(cr);
    drawDial(cr, askew);
    // The torn edge of the enamel.
    cairo_new_path(cr);
    cairo_move_to(cr, splitLine[0][0], splitLine[0][1]);
    for (const auto& p : splitLine)
        cairo_line_to(cr, p[0], p[1]);
    setSource(cr, hex(0x6a5638));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// What shows through the gap: the dark movement with the rim of a brass wheel.
void drawWorks(cairo_t* cr) {
    circlePath(cr, rimInner + 1);
    setSource(cr, works);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, 112, 124);
    for (int tooth = 0; tooth < 24; ++tooth) {
        cairo_save(cr);
        cairo_rotate(cr, tooth * 2 * M_PI / 24);
        cairo_rectangle(cr, -2.5, -44, 5, 8);
        cairo_restore(cr);
    }
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 38, 0, 2 * M_PI);
    setSource(cr, darker(brass, 0.45));
    cairo_fill(cr);
    cairo_arc(cr, 0, 0, 30, 0, 2 * M_PI);
    setSource(cr, works);
    cairo_fill(cr);
    cairo_restore(cr);
}

// A crack in the glass: a jagged line, light with a dark edge so it shows on cream and on the dark gap.
void crackStroke(cairo_t* cr, const std::vector<std::pair<double, double>>& points, double width) {
    for (int pass = 0; pass < 2; ++pass) {
        cairo_new_path(cr);
        for (const auto& [x, y] : points)
            cairo_line_to(cr, x, y);
        setSource(cr, pass == 0 ? hex(0x0a0806, 0.7) : hex(0xffffff, 0.95));
        cairo_set_line_width(cr, pass == 0 ? width + 2.2 : width);
        cairo_stroke(cr);
    }
}

void drawCracks(cairo_t* cr) {
    cairo_save(cr);
    circlePath(cr, rimInner);
    cairo_clip(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Random random(302);
    const int rays = 11;
    std::vector<std::vector<std::pair<double, double>>> spokes(rays);
    for (int i = 0; i < rays; ++i) {
        double a = (i + random.range(-0.3, 0.3)) * 2 * M_PI / rays;
        double x = impactX, y = impactY;
        spokes[i].push_back({x, y});
        for (double step = 0; step < 9; ++step) {
            a += random.range(-0.22, 0.22);
            const double length = random.range(14, 26);
            x += length * std::cos(a), y += length * std::sin(a);
            spokes[i].push_back({x, y});
        }
    }
    for (const auto& spoke : spokes)
        crackStroke(cr, spoke, 2.2);
    // Rings of the web between neighbouring rays, close to the blow.
    for (int ring : {1, 2}) {
        for (int i = 0; i < rays; ++i) {
            if (random.unit() < 0.25) continue;
            crackStroke(cr, {spokes[i][ring], spokes[(i + 1) % rays][ring]}, 1.4);
        }
    }
    glow(cr, impactX, impactY, 16, hex(0xffffff, 0.9));
    cairo_restore(cr);
}

// A coil spring sprung out of the gap towards the lower left, seen side on: narrow loops along its axis,
// the coils opening up towards the free end.
void drawSpring(cairo_t* cr) {
    const double startX = 122, startY = 142, endX = 40, endY = 194;
    const double length = std::hypot(endX - startX, endY - startY);
    const double ux = (endX - startX) / length, uy = (endY - startY) / length;
    const double turns = 8.5, coilDepth = 4, coilRadius = 10;
    auto coil = [&] {
        cairo_new_path(cr);
        const int steps = 400;
        for (int i = 0; i <= steps; ++i) {
            const double t = static_cast<double>(i) / steps, theta = t * turns * 2 * M_PI;
            const double along = std::pow(t, 1.3) * length + coilDepth * std::cos(theta);
            const double across = coilRadius * std::sin(theta);
            cairo_line_to(cr, startX + ux * along - uy * across, startY + uy * along + ux * across);
        }
    };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    coil();
    setSource(cr, hex(0x0c0a08));
    cairo_set_line_width(cr, 5.5);
    cairo_stroke(cr);
    coil();
    setSource(cr, hex(0xb8bec8));
    cairo_set_line_width(cr, 2.8);
    cairo_stroke(cr);
    coil();
    setSource(cr, hex(0xffffff, 0.55));
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
}

// A split in the wood of the rim where the blow carried through.
void drawRimCrack(cairo_t* cr) {
    cairo_move_to(cr, 204, 68);
    cairo_line_to(cr, 211, 61);
    cairo_line_to(cr, 213, 55);
    cairo_line_to(cr, 217, 52);
    setSource(cr, hex(0x080402));
    cairo_set_line_width(cr, 3.5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void drawBrokenClock(cairo_t* cr, int) {
    drawWorks(cr);
    drawDialHalf(cr, false, -6, 5, 7, splitLine[0][0], splitLine[0][1], {{9, 32, 4}});
    drawDialHalf(cr, true, 5, -2, -5, splitLine[7][0], splitLine[7][1], {{2, -42, 5}, {4, 38, 3}});
    drawSpring(cr);
    drawBoss(cr);
    drawCracks(cr);
    drawRim(cr);
    drawRimCrack(cr);
}

// A hand pointing up from the centre: its outline, given as the half-widths at distances along it from
// the centre (negative: the tail below), mirrored about the vertical through the centre.
struct HandShape {
    std::vector<std::pair<double, double>> profile; // {distance up from the centre, half-width}
    double hubRadius;
    Rgba colour, shine;
};

void drawHand(cairo_t* cr, const HandShape& hand) {
    cairo_new_path(cr);
    for (const auto& [up, half] : hand.profile)
        cairo_line_to(cr, centre + half, centre - up);
    for (auto it = hand.profile.rbegin(); it != hand.profile.rend(); ++it)
        cairo_line_to(cr, centre - it->second, centre - it->first);
    cairo_close_path(cr);
    setSource(cr, hand.colour);
    cairo_fill(cr);
    cairo_arc(cr, centre, centre, hand.hubRadius, 0, 2 * M_PI);
    cairo_fill(cr);
    // A line of light down the middle of the blade, so the metal does not read as a flat cut-out.
    const double tip = hand.profile.back().first;
    cairo_move_to(cr, centre, centre - hand.hubRadius);
    cairo_line_to(cr, centre, centre - tip * 0.8);
    setSource(cr, hand.shine);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_arc(cr, centre - hand.hubRadius * 0.3, centre - hand.hubRadius * 0.3, hand.hubRadius * 0.35, 0,
              2 * M_PI);
    cairo_fill(cr);
}

const Rgba handBlack = hex(0x101010);
const Rgba handShine = hex(0x5a5a60, 0.9);

const HandShape secondHand{
    {{-30, 2.6}, {-12, 2}, {0, 1.8}, {96, 1.2}, {100, 0.3}}, 6.5, hex(0xc81e1a), hex(0xff8070, 0.8)};
const HandShape minuteHand{{{-16, 4}, {0, 5}, {70, 2.6}, {82, 1.8}, {88, 0.3}}, 7.5, handBlack, handShine};
const HandShape hourHand{
    {{-12, 5.5}, {0, 7}, {26, 7.5}, {42, 6.5}, {52, 3.5}, {58, 0.4}}, 9, handBlack, handShine};

// An old wooden table radio with a round top: cloth grille behind fretwork, an amber dial lit from
// within, two knobs; its feet stand on the bottom edge of the picture.
constexpr double radioLeft = 34, radioRight = 222, radioShoulder = 122, radioFoot = 238;

void radioBodyPath(cairo_t* cr, double inset) {
    const double r = (radioRight - radioLeft) / 2 - inset;
    cairo_new_path(cr);
    cairo_move_to(cr, radioLeft + inset, radioFoot - inset);
    cairo_line_to(cr, radioLeft + inset, radioShoulder);
    cairo_arc(cr, centre, radioShoulder, r, M_PI, 2 * M_PI);
    cairo_line_to(cr, radioRight - inset, radioFoot - inset);
    cairo_close_path(cr);
}

void grillePath(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 64, 154);
    cairo_line_to(cr, 64, 124);
    cairo_arc(cr, centre, 124, 64, M_PI, 2 * M_PI);
    cairo_line_to(cr, 192, 154);
    cairo_close_path(cr);
}

void drawGrille(cairo_t* cr) {
    grillePath(cr);
    setSource(cr, hex(0x7c6440));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    for (double d = -200; d < 256; d += 4) { // the cloth's weave
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d + 256, 256);
        cairo_move_to(cr, d + 256, 0);
        cairo_line_to(cr, d, 256);
    }
    setSource(cr, hex(0x4a3820, 0.5));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    radialSource(cr, centre, 100, 80, {{0, hex(0xffe0a0, 0.15)}, {1, hex(0x000000, 0.45)}});
    cairo_paint(cr);
    // Fretwork: slats in front of the cloth, each with a pointed arch at the top.
    for (double x : {86.0, 107.0, 128.0, 149.0, 170.0}) {
        cairo_rectangle(cr, x - 3.5, 40, 7, 120);
        setSource(cr, darker(wood, 0.2));
        cairo_fill(cr);
        cairo_move_to(cr, x - 2.5, 160);
        cairo_line_to(cr, x - 2.5, 44);
        setSource(cr, withAlpha(woodLight, 0.7));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    grillePath(cr);
    setSource(cr, woodDark);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

void drawTuningDial(cairo_t* cr) {
    const double x = 98, y = 170, w = 60, h = 26;
    glow(cr, x + w / 2, y + h / 2, 48, hex(0xffb040, 0.35));
    roundedRect(cr, x, y, w, h, 8);
    radialSource(cr, x + w / 2, y + h / 2, w * 0.6,
                 {{0, hex(0xfff0b0)}, {0.5, hex(0xffc050)}, {1, hex(0xc06a18)}});
    cairo_fill_preserve(cr);
    setSource(cr, hex(0xb08a3c));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (int i = 0; i <= 10; ++i) { // the scale
        const double tx = x + 7 + i * (w - 14) / 10;
        cairo_move_to(cr, tx, y + 5);
        cairo_line_to(cr, tx, y + (i % 5 ? 10 : 13));
    }
    setSource(cr, hex(0x5a3008));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_move_to(cr, x + w * 0.62, y + 4);
    cairo_line_to(cr, x + w * 0.58, y + h - 3);
    setSource(cr, hex(0xb01810));
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
}

void drawKnob(cairo_t* cr, double x, double y) {
    cairo_arc(cr, x, y + 2, 14, 0, 2 * M_PI);
    setSource(cr, hex(0x000000, 0.4));
    cairo_fill(cr);
    cairo_arc(cr, x, y, 13, 0, 2 * M_PI);
    radialSource(cr, x - 4, y - 5, 18, {{0, hex(0x6a4a30)}, {0.6, hex(0x2a1a10)}, {1, hex(0x100804)}});
    cairo_fill_preserve(cr);
    setSource(cr, hex(0x080402));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    for (int i = 0; i < 16; ++i) { // the grip's ridges
        const double a = i * M_PI / 8;
        cairo_move_to(cr, x + 9 * std::cos(a), y + 9 * std::sin(a));
        cairo_line_to(cr, x + 12.5 * std::cos(a), y + 12.5 * std::sin(a));
    }
    setSource(cr, hex(0x8a6a48, 0.6));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_arc(cr, x, y, 4, 0, 2 * M_PI);
    setSource(cr, brass);
    cairo_fill(cr);
}

void drawRadio(cairo_t* cr, int) {
    // Feet, then the cabinet with a plinth, a moulded inner arch and a little grain.
    for (double x : {54.0, 202.0}) {
        roundedRect(cr, x - 12, radioFoot - 4, 24, 16, 4);
        fillAndStroke(cr, woodDark, hex(0x080402), 2);
    }
    radioBodyPath(cr, 0);
    linearSource(cr, radioLeft, 0, radioRight, 0,
                 {{0, woodDark}, {0.18, wood}, {0.4, woodLight}, {0.75, wood}, {1, woodDark}});
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    Random random(303);
    for (int i = 0; i < 30; ++i) {
        const double x = random.range(radioLeft, radioRight);
        cairo_move_to(cr, x, 20);
        cairo_curve_to(cr, x + random.range(-8, 8), 90, x + random.range(-8, 8), 170, x + random.range(-4, 4),
                       radioFoot);
    }
    setSource(cr, withAlpha(woodDark, 0.25));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_restore(cr);
    setSource(cr, hex(0x0c0604));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    radioBodyPath(cr, 12);
    setSource(cr, withAlpha(woodLight, 0.6));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    radioBodyPath(cr, 15);
    setSource(cr, withAlpha(woodDark, 0.7));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    roundedRect(cr, radioLeft - 6, radioFoot - 20, radioRight - radioLeft + 12, 20, 5);
    linearSource(cr, 0, radioFoot - 20, 0, radioFoot, {{0, woodLight}, {1, woodDark}});
    cairo_fill_preserve(cr);
    setSource(cr, hex(0x0c0604));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    drawGrille(cr);
    drawTuningDial(cr);
    drawKnob(cr, 70, 184);
    drawKnob(cr, 186, 184);
}

} // namespace

std::vector<ArtImage> clockImages() {
    auto hand = [](const char* name, const HandShape& shape) {
        return still(name, clockSide, clockSide, [&shape](cairo_t* cr, int) { drawHand(cr, shape); });
    };
    return {
        still("clock-face", clockSide, clockSide, drawClockFace),
        still("broken-clock", clockSide, clockSide, drawBrokenClock),
        hand("second-hand", secondHand),
        hand("minute-hand", minuteHand),
        hand("hour-hand", hourHand),
        still("radio", clockSide, clockSide, drawRadio),
    };
}

} // namespace artgen
