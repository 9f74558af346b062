// Pictures that fade in and out with the player's approach, and the scenery of the rooms they stand in:
// a wall lantern ("lantern") and the light laid over it when lit ("lantern-glow"), two barriers that
// appear and vanish ("ghost-wall", a ghostly stone wall, and "ward-gate", bars of light in an iron
// frame), and the garden and house: a juniper bush, a night sky band and a window onto a cloudy sky.
//
// "lantern-glow" is centred on the glass of "lantern": the glass's centre is the centre of both pictures,
// so the two quads share a position and the glow only changes opacity.

#include "ArtImage.h"
#include "Paint.h"
#include "Scenery.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

namespace artgen {

namespace {

constexpr int lanternWidth = 128;
constexpr int lanternHeight = 256;
constexpr double glassWidth = 60;
constexpr double glassHeight = 80;
constexpr double glassRound = 5;
constexpr int glowSide = 256;
constexpr int barrierWidth = 256;
constexpr int barrierHeight = 512;

const Rgba ironDark = hex(0x15161a);
const Rgba iron = hex(0x2e3037);
const Rgba ironLight = hex(0x5c606b);
const Rgba ironOutline = hex(0x08080a);

using SurfacePtr = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

SurfacePtr layer(int w, int h, cairo_format_t format = CAIRO_FORMAT_ARGB32) {
    return SurfacePtr(cairo_image_surface_create(format, w, h), cairo_surface_destroy);
}

// The glass of the lantern, centred on (cx, cy); the lantern and its glow both use it.
void glassPath(cairo_t* cr, double cx, double cy) {
    roundedRect(cr, cx - glassWidth / 2, cy - glassHeight / 2, glassWidth, glassHeight, glassRound);
}

void ironFill(cairo_t* cr, double x0, double x1) {
    linearSource(cr, x0, 0, x1, 0, {{0, ironLight}, {0.35, iron}, {1, ironDark}});
    cairo_fill_preserve(cr);
    setSource(cr, ironOutline);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// The wall plate and the scrolled arm the lantern hangs from, and its hook and ring.
void drawBracket(cairo_t* cr, double cx) {
    roundedRect(cr, 8, 2, 14, 50, 4);
    ironFill(cr, 8, 22);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (double width : {7.0, 4.0}) {
        cairo_move_to(cr, 20, 14);
        cairo_line_to(cr, cx + 12, 14);
        cairo_move_to(cr, 20, 42);
        cairo_curve_to(cr, 40, 40, 44, 18, 58, 15);
        setSource(cr, width > 5 ? ironOutline : iron);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    }
    cairo_arc(cr, cx + 14, 14, 5, 0, 2 * M_PI);
    ironFill(cr, cx + 9, cx + 19);
    cairo_move_to(cr, cx, 14);
    cairo_line_to(cr, cx, 26);
    setSource(cr, ironOutline);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_arc(cr, cx, 32, 6, 0, 2 * M_PI);
    setSource(cr, iron);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void drawLantern(cairo_t* cr, int) {
    const double cx = lanternWidth / 2.0, cy = lanternHeight / 2.0;
    const double glassTop = cy - glassHeight / 2, glassBottom = cy + glassHeight / 2;
    drawBracket(cr, cx);
    // Roof: a little dome, the pyramid and the eave band over the glass.
    cairo_arc(cr, cx, 44, 7, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    ironFill(cr, cx - 7, cx + 7);
    cairo_move_to(cr, cx - 9, 44);
    cairo_line_to(cr, cx + 9, 44);
    cairo_line_to(cr, cx + 40, glassTop - 8);
    cairo_line_to(cr, cx - 40, glassTop - 8);
    cairo_close_path(cr);
    ironFill(cr, cx - 40, cx + 40);
    roundedRect(cr, cx - 44, glassTop - 10, 88, 10, 3);
    ironFill(cr, cx - 44, cx + 44);
    // Dark smoky glass, sooted most at the top, with an unlit candle behind it.
    glassPath(cr, cx, cy);
    linearSource(cr, 0, glassTop, 0, glassBottom,
                 {{0, hex(0x0b0a09, 0.96)}, {0.5, hex(0x211f1d, 0.92)}, {1, hex(0x34302b, 0.9)}});
    cairo_fill(cr);
    roundedRect(cr, cx - 7, glassBottom - 30, 14, 30, 2);
    setSource(cr, hex(0x5a5448, 0.8));
    cairo_fill(cr);
    cairo_move_to(cr, cx, glassBottom - 30);
    cairo_line_to(cr, cx + 1, glassBottom - 36);
    setSource(cr, hex(0x101010));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_save(cr);
    glassPath(cr, cx, cy);
    cairo_clip(cr);
    cairo_move_to(cr, cx - 24, glassBottom);
    cairo_line_to(cr, cx - 10, glassBottom);
    cairo_line_to(cr, cx + 18, glassTop);
    cairo_line_to(cr, cx + 4, glassTop);
    cairo_close_path(cr);
    setSource(cr, hex(0xc8d0e0, 0.12));
    cairo_fill(cr);
    cairo_restore(cr);
    // The frame: corner posts either side of the glass and a band round its middle.
    for (double x : {cx - glassWidth / 2 - 4, cx + glassWidth / 2 - 1}) {
        cairo_rectangle(cr, x, glassTop - 2, 5, glassHeight + 4);
        ironFill(cr, x, x + 5);
    }
    glassPath(cr, cx, cy);
    setSource(cr, ironOutline);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The base pan and the drop below it.
    cairo_move_to(cr, cx - 40, glassBottom);
    cairo_line_to(cr, cx + 40, glassBottom);
    cairo_line_to(cr, cx + 30, glassBottom + 14);
    cairo_line_to(cr, cx - 30, glassBottom + 14);
    cairo_close_path(cr);
    ironFill(cr, cx - 40, cx + 40);
    cairo_move_to(cr, cx - 12, glassBottom + 14);
    cairo_line_to(cr, cx + 12, glassBottom + 14);
    cairo_line_to(cr, cx, glassBottom + 32);
    cairo_close_path(cr);
    ironFill(cr, cx - 12, cx + 12);
    cairo_arc(cr, cx, glassBottom + 35, 4, 0, 2 * M_PI);
    ironFill(cr, cx - 4, cx + 4);
}

// A candle flame: a teardrop pointing up, its widest part `width` across.
void flamePath(cairo_t* cr, double cx, double baseY, double height, double width) {
    cairo_move_to(cr, cx, baseY - height);
    cairo_curve_to(cr, cx + width * 0.3, baseY - height * 0.6, cx + width * 0.6, baseY - height * 0.25, cx,
                   baseY);
    cairo_curve_to(cr, cx - width * 0.6, baseY - height * 0.25, cx - width * 0.3, baseY - height * 0.6, cx,
                   baseY - height);
    cairo_close_path(cr);
}

void drawLanternGlow(cairo_t* cr, int) {
    const double c = glowSide / 2.0;
    // The halo is gone well inside the picture, so the quad's square edge never shows.
    radialSource(cr, c, c, c * 0.86,
                 {{0, hex(0xffc060, 0.7)},
                  {0.25, hex(0xffa040, 0.45)},
                  {0.55, hex(0xff8a30, 0.16)},
                  {1, hex(0xff8030, 0)}});
    cairo_paint(cr);
    glassPath(cr, c, c);
    radialSource(cr, c, c + 6, glassHeight * 0.62,
                 {{0, hex(0xffe08a, 0.98)}, {0.55, hex(0xffa838, 0.95)}, {1, hex(0xd8641c, 0.9)}});
    cairo_fill(cr);
    glow(cr, c, c + 2, 30, hex(0xfff2b0, 0.9));
    flamePath(cr, c, c + 14, 38, 20);
    setSource(cr, hex(0xffd860));
    cairo_fill(cr);
    flamePath(cr, c, c + 12, 26, 12);
    setSource(cr, hex(0xfffdf0));
    cairo_fill(cr);
}

// The ghostly wall: pale stone courses at about 80 % opacity, faint runes, and mist; its edges are
// softened by a mask that frays into wisps.
constexpr double ghostAlpha = 0.82;

void ghostStones(cairo_t* cr) {
    Random random(401);
    const double course = 46;
    int row = 0;
    for (double y = 6; y < barrierHeight; y += course, ++row) {
        double x = row % 2 ? -course * 0.7 : 0;
        while (x < barrierWidth) {
            const double w = course * random.range(1.3, 2.1);
            const Rgba face = mix(hex(0x94a8c4), hex(0xd2e0f2), random.unit());
            roundedRect(cr, x + 3, y + 3, w - 6, course - 6, 6);
            linearSource(cr, x, y, x + w * 0.3, y + course,
                         {{0, lighter(face, 0.2)}, {1, darker(face, 0.15)}});
            cairo_fill(cr);
            x += w;
        }
    }
    // Runes on a few of the stones: short strokes and a ring, glowing a cold cyan.
    const double runes[][2] = {{70, 100}, {180, 190}, {96, 288}, {170, 380}, {60, 440}};
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (const auto& at : runes) {
        glow(cr, at[0], at[1], 26, hex(0x9fe8ff, 0.35));
        for (int pass = 0; pass < 2; ++pass) {
            Random shape(static_cast<std::uint64_t>(at[0] * 1000 + at[1]));
            cairo_new_path(cr);
            cairo_move_to(cr, at[0], at[1] - 14);
            cairo_line_to(cr, at[0], at[1] + 14);
            for (int k = 0; k < 2; ++k) {
                const double y = at[1] + shape.range(-12, 8);
                cairo_move_to(cr, at[0], y);
                cairo_line_to(cr, at[0] + shape.range(-10, 10), y + shape.range(4, 9));
            }
            cairo_new_sub_path(cr);
            cairo_arc(cr, at[0], at[1] - 4, 6, 0, 2 * M_PI);
            setSource(cr, pass == 0 ? hex(0x5ac8ff, 0.5) : hex(0xe8fbff, 0.9));
            cairo_set_line_width(cr, pass == 0 ? 5 : 1.8);
            cairo_stroke(cr);
        }
    }
}

// How much of the wall shows: full in the middle, thinning towards the sides and the top, with soft
// bites taken out of the edges so that they fray rather than end in a line.
void ghostMask(cairo_t* cr) {
    linearSource(cr, 0, 0, barrierWidth, 0,
                 {{0, hex(0, 0)}, {0.2, hex(0, 1)}, {0.8, hex(0, 1)}, {1, hex(0, 0)}});
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
    linearSource(cr, 0, 0, 0, barrierHeight,
                 {{0, hex(0, 0)}, {0.16, hex(0, 1)}, {0.94, hex(0, 1)}, {1, hex(0, 0.3)}});
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    Random random(402);
    for (int i = 0; i < 60; ++i) {
        const bool side = random.unit() < 0.7;
        const bool left = random.unit() < 0.5;
        const double x = side ? (left ? random.range(0, 46) : random.range(210, 256)) : random.range(0, 256);
        const double y = side ? random.range(0, 512) : random.range(0, 80);
        glow(cr, x, y, random.range(16, 30), hex(0, random.range(0.4, 0.8)));
    }
}

// A wisp of mist: soft puffs along a swaying path from (x, y) by (dx, dy), thinning and fading to its end.
void wisp(cairo_t* cr, double x, double y, double dx, double dy, double sway, double radius, double alpha) {
    const int puffs = 24;
    const double length = std::hypot(dx, dy);
    for (int i = 0; i < puffs; ++i) {
        const double t = static_cast<double>(i) / (puffs - 1);
        const double side = sway * std::sin(t * 1.6 * M_PI);
        const double px = x + dx * t - dy / length * side, py = y + dy * t + dx / length * side;
        glow(cr, px, py, radius * (1 - 0.6 * t), hex(0xdcebff, alpha * (1 - 0.8 * t)));
    }
}

void ghostMist(cairo_t* cr) {
    Random random(403);
    for (int i = 0; i < 10; ++i) // bands drifting across the face of the wall
        wisp(cr, random.range(20, 60), random.range(40, 480), random.range(150, 190), random.range(-30, 30),
             random.range(-14, 14), random.range(14, 22), 0.1);
    for (int i = 0; i < 7; ++i) // curling up off the top
        wisp(cr, random.range(40, 216), random.range(70, 100), random.range(-24, 24), random.range(-70, -56),
             random.range(-10, 10), 14, 0.3);
    for (int i = 0; i < 10; ++i) { // trailing off the sides
        const bool left = i % 2 == 0;
        wisp(cr, left ? 46 : 210, random.range(80, 470), left ? -34 : 34, random.range(-40, -16),
             random.range(-8, 8), 12, 0.3);
    }
}

void drawGhostWall(cairo_t* cr, int) {
    // A cold aura behind the stones, an ellipse that has faded out before it reaches the picture's edges.
    cairo_save(cr);
    cairo_translate(cr, barrierWidth / 2.0, barrierHeight / 2.0);
    cairo_scale(cr, 1, static_cast<double>(barrierHeight) / barrierWidth);
    glow(cr, 0, 0, barrierWidth / 2.0 - 6, hex(0x9cc8ff, 0.3));
    cairo_restore(cr);
    SurfacePtr stones = layer(barrierWidth, barrierHeight);
    SurfacePtr mask = layer(barrierWidth, barrierHeight, CAIRO_FORMAT_A8);
    cairo_t* s = cairo_create(stones.get());
    ghostStones(s);
    cairo_destroy(s);
    cairo_t* m = cairo_create(mask.get());
    ghostMask(m);
    cairo_destroy(m);
    cairo_push_group(cr);
    cairo_set_source_surface(cr, stones.get(), 0, 0);
    cairo_mask_surface(cr, mask.get(), 0, 0);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, ghostAlpha);
    ghostMist(cr);
}

// The ward gate: an iron frame with emitters top and bottom, and upright bars of violet-white light
// across the opening with a faint field between them.
constexpr double gatePost = 30;
constexpr double gateLintel = 40;
constexpr double gateSill = 28;
constexpr int gateBars = 5;

// A bar of light is a stack of ever narrower, ever brighter strokes; the core is near white.
struct BarLayer {
    double width;
    Rgba colour;
};

const BarLayer barLayers[] = {
    {22, hex(0x8a4cff, 0.12)}, {14, hex(0xa468ff, 0.25)}, {9, hex(0xc89cff, 0.6)}, {5, hex(0xf6f0ff)}};

void gateFrame(cairo_t* cr) {
    const double w = barrierWidth, h = barrierHeight;
    for (double x : {4.0, w - 4 - gatePost}) {
        cairo_rectangle(cr, x, 6, gatePost, h - 6);
        ironFill(cr, x, x + gatePost);
        for (double y = 60; y < h - 40; y += 56) { // rivets down the posts
            cairo_arc(cr, x + gatePost / 2, y, 3.5, 0, 2 * M_PI);
            radialSource(cr, x + gatePost / 2 - 1, y - 1, 5, {{0, ironLight}, {1, ironDark}});
            cairo_fill(cr);
        }
    }
    roundedRect(cr, 0, 0, w, gateLintel, 6);
    ironFill(cr, 0, w);
    roundedRect(cr, 0, h - gateSill, w, gateSill, 4);
    ironFill(cr, 0, w);
    // The keystone's sigil, lit by the same light as the bars.
    const double sx = w / 2, sy = gateLintel / 2;
    glow(cr, sx, sy, 22, hex(0xc090ff, 0.6));
    cairo_move_to(cr, sx, sy - 12);
    cairo_line_to(cr, sx + 10, sy);
    cairo_line_to(cr, sx, sy + 12);
    cairo_line_to(cr, sx - 10, sy);
    cairo_close_path(cr);
    setSource(cr, hex(0xf4e8ff));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

void drawWardGate(cairo_t* cr, int) {
    const double left = 4 + gatePost, right = barrierWidth - 4 - gatePost;
    const double top = gateLintel, bottom = barrierHeight - gateSill;
    cairo_rectangle(cr, left, top, right - left, bottom - top);
    linearSource(cr, 0, top, 0, bottom,
                 {{0, hex(0x9a60ff, 0.22)}, {0.5, hex(0x7a40e0, 0.12)}, {1, hex(0x9a60ff, 0.22)}});
    cairo_fill(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const double spacing = (right - left) / (gateBars + 1);
    for (int i = 1; i <= gateBars; ++i) {
        const double x = left + i * spacing;
        for (const BarLayer& layer : barLayers) {
            cairo_move_to(cr, x, top + 4);
            cairo_line_to(cr, x, bottom - 4);
            setSource(cr, layer.colour);
            cairo_set_line_width(cr, layer.width);
            cairo_stroke(cr);
        }
    }
    Random random(404);
    for (int i = 0; i < 18; ++i) { // ripples of the field, crossing between the bars
        const double y = random.range(top + 20, bottom - 20), x = left + random.range(0, right - left - 40);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + random.range(16, 40), y);
        setSource(cr, hex(0xe0c8ff, random.range(0.2, 0.45)));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    gateFrame(cr);
    for (int i = 1; i <= gateBars; ++i) // the emitters the bars spring from
        for (double y : {top, bottom}) {
            const double x = left + i * spacing;
            glow(cr, x, y, 14, hex(0xd0a8ff, 0.8));
            cairo_arc(cr, x, y, 4.5, 0, 2 * M_PI);
            setSource(cr, hex(0xfaf4ff));
            cairo_fill(cr);
        }
}

// A juniper at night: a twisted trunk standing on the bottom edge, clumps of scaly blue-green foliage
// lit from the upper left by the moon, and frosted berries.
struct Clump {
    double x, y, radius;
};

// Clumps of foliage from the crown down to the skirt, widest low down like a spreading bush.
const Clump juniperClumps[] = {{132, 96, 30},  {104, 120, 34}, {160, 128, 36}, {128, 160, 42}, {80, 172, 36},
                               {184, 176, 38}, {52, 214, 32},  {108, 210, 44}, {160, 220, 44}, {210, 226, 30},
                               {40, 262, 28},  {84, 258, 38},  {134, 262, 40}, {182, 266, 36}, {222, 272, 24},
                               {64, 300, 30},  {112, 300, 32}, {164, 304, 30}, {204, 306, 22}};

void juniperTrunk(cairo_t* cr) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Two strands winding round each other, then branches into the foliage.
    for (int strand = 0; strand < 2; ++strand) {
        const double phase = strand * M_PI;
        cairo_new_path(cr);
        for (double y = 384; y >= 230; y -= 4) {
            const double t = (384 - y) / 154;
            cairo_line_to(cr, 128 + 6 * std::sin(t * 3 * M_PI + phase) + 8 * t, y);
        }
        setSource(cr, hex(0x0e0a08));
        cairo_set_line_width(cr, 14);
        cairo_stroke_preserve(cr);
        setSource(cr, strand ? hex(0x3c3028) : hex(0x5a4a3e));
        cairo_set_line_width(cr, 9);
        cairo_stroke(cr);
    }
    const double branches[][4] = {{136, 240, 86, 170}, {136, 240, 176, 176}, {134, 236, 124, 120}};
    for (const auto& b : branches) {
        cairo_move_to(cr, b[0], b[1]);
        cairo_curve_to(cr, b[0], b[1] - 30, b[2] + 10, b[3] + 30, b[2], b[3]);
        setSource(cr, hex(0x0e0a08));
        cairo_set_line_width(cr, 9);
        cairo_stroke_preserve(cr);
        setSource(cr, hex(0x4a3c32));
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
    }
}

void juniperFoliage(cairo_t* cr) {
    const Rgba shade = hex(0x061214), mid = hex(0x133032), lit = hex(0x3e6c6c);
    for (const Clump& c : juniperClumps) { // the dark mass of every clump first
        cairo_arc(cr, c.x, c.y, c.radius, 0, 2 * M_PI);
        setSource(cr, shade);
        cairo_fill(cr);
    }
    Random random(405);
    for (const Clump& c : juniperClumps)
        for (int i = 0; i < static_cast<int>(c.radius * 4.5); ++i) { // scales, lighter towards the moon
            const double a = random.range(0, 2 * M_PI), d = std::sqrt(random.unit()) * c.radius * 0.95;
            const double x = c.x + d * std::cos(a), y = c.y + d * std::sin(a);
            const double lightness =
                std::clamp(0.5 - 0.5 * (std::cos(a) * 0.7 + std::sin(a) * 0.7) * d / c.radius, 0.0, 1.0);
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, random.range(-0.6, 0.6) - M_PI / 2);
            cairo_scale(cr, random.range(5, 8), random.range(2.5, 4));
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            setSource(cr, mix(mix(shade, mid, 0.6), lit, lightness * random.range(0.6, 1)));
            cairo_fill(cr);
        }
}

void juniperBerries(cairo_t* cr) {
    Random random(406);
    for (const Clump& c : juniperClumps)
        for (int i = 0; i < 2; ++i) {
            if (random.unit() < 0.3) continue;
            const double a = random.range(M_PI * 0.9, M_PI * 2.1), d = random.range(0.3, 0.85) * c.radius;
            const double x = c.x + d * std::cos(a), y = c.y + d * std::sin(a);
            glow(cr, x, y, 8, hex(0xb8d4ff, 0.45));
            cairo_arc(cr, x, y, 3.6, 0, 2 * M_PI);
            radialSource(cr, x - 1.2, y - 1.2, 4.5,
                         {{0, hex(0xe8f2ff)}, {0.5, hex(0x9ab8e0)}, {1, hex(0x4a6a9a)}});
            cairo_fill(cr);
        }
}

void drawJuniper(cairo_t* cr, int) {
    juniperTrunk(cr);
    juniperFoliage(cr);
    juniperBerries(cr);
}

constexpr int skyWidth = 1024;
constexpr int skyHeight = 256;

void drawNightSky(cairo_t* cr, int) {
    linearSource(cr, 0, 0, 0, skyHeight, {{0, hex(0x020308)}, {0.6, hex(0x0a1024)}, {1, hex(0x131c3a)}});
    cairo_paint(cr);
    Random random(407);
    starField(cr, random, 0, 0, skyWidth, skyHeight, 520, hex(0xe8eeff));
    const double bright[][2] = {{96, 44},   {260, 120}, {410, 30},  {560, 92},
                                {690, 180}, {930, 60},  {980, 170}, {330, 200}};
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const auto& b : bright) { // a few bright stars with a sparkle
        glow(cr, b[0], b[1], 14, hex(0xdfe8ff, 0.5));
        cairo_move_to(cr, b[0] - 8, b[1]);
        cairo_line_to(cr, b[0] + 8, b[1]);
        cairo_move_to(cr, b[0], b[1] - 8);
        cairo_line_to(cr, b[0], b[1] + 8);
        setSource(cr, hex(0xf4f8ff, 0.8));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        cairo_arc(cr, b[0], b[1], 2.4, 0, 2 * M_PI);
        setSource(cr, hex(0xffffff));
        cairo_fill(cr);
    }
    paintMoon(cr, 790, 84, 26, hex(0xe8ecf4));
}

// A window in the wall: casing, sill, four panes and the grey-blue sky outside; the wall is left clear.
constexpr double windowLeft = 34, windowRight = 222, windowTop = 20, windowBottom = 226;
constexpr double casing = 12;

void windowSky(cairo_t* cr, double x0, double y0, double x1, double y1) {
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    linearSource(cr, 0, y0, 0, y1, {{0, hex(0x6e82a0)}, {1, hex(0xaebccc)}});
    cairo_fill(cr);
    Random random(408);
    const double clouds[][2] = {{70, 64}, {170, 92}, {110, 160}, {200, 190}, {40, 196}};
    for (const auto& c : clouds) // each cloud a long cluster of soft puffs
        for (int i = 0; i < 9; ++i) {
            const double x = c[0] + random.range(-34, 34), y = c[1] + random.range(-6, 6);
            const double r = random.range(9, 17);
            cairo_arc(cr, x, y, r, 0, 2 * M_PI);
            radialSource(cr, x - r * 0.3, y - r * 0.4, r * 1.2,
                         {{0, hex(0xf2f4f8, 0.9)}, {0.7, hex(0xccd4e0, 0.7)}, {1, hex(0xb0bccc, 0)}});
            cairo_fill(cr);
        }
}

void drawHouseWindow(cairo_t* cr, int) {
    const double x0 = windowLeft + casing, x1 = windowRight - casing;
    const double y0 = windowTop + casing, y1 = windowBottom - casing;
    const Rgba woodDark = hex(0x2e1c10), wood = hex(0x7a5232), woodLight = hex(0xa87a4e);
    roundedRect(cr, windowLeft, windowTop, windowRight - windowLeft, windowBottom - windowTop, 3);
    linearSource(cr, windowLeft, windowTop, windowRight, windowBottom,
                 {{0, woodLight}, {0.5, wood}, {1, darker(wood, 0.3)}});
    cairo_fill_preserve(cr);
    setSource(cr, woodDark);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    cairo_clip(cr);
    windowSky(cr, x0, y0, x1, y1);
    linearSource(cr, 0, y0, 0, y0 + 24, {{0, hex(0x000000, 0.35)}, {1, hex(0x000000, 0)}});
    cairo_paint(cr);
    for (double d : {0.0, 96.0}) { // light on the glass
        cairo_move_to(cr, x0 + 20 + d, y1);
        cairo_line_to(cr, x0 + 44 + d, y1);
        cairo_line_to(cr, x0 + 100 + d, y0);
        cairo_line_to(cr, x0 + 76 + d, y0);
        cairo_close_path(cr);
        setSource(cr, hex(0xffffff, 0.1));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // Glazing bars: a cross dividing four panes.
    const double mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
    cairo_rectangle(cr, mx - 4, y0, 8, y1 - y0);
    cairo_rectangle(cr, x0, my - 4, x1 - x0, 8);
    setSource(cr, wood);
    cairo_fill(cr);
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    cairo_move_to(cr, mx, y0);
    cairo_line_to(cr, mx, y1);
    cairo_move_to(cr, x0, my);
    cairo_line_to(cr, x1, my);
    setSource(cr, woodDark);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The sill stands out from the wall and throws a shadow under it.
    roundedRect(cr, windowLeft - 12, windowBottom - 4, windowRight - windowLeft + 24, 16, 3);
    linearSource(cr, 0, windowBottom - 4, 0, windowBottom + 12, {{0, woodLight}, {1, darker(wood, 0.35)}});
    cairo_fill_preserve(cr);
    setSource(cr, woodDark);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

} // namespace

std::vector<ArtImage> faderImages() {
    return {
        still("lantern", lanternWidth, lanternHeight, drawLantern),
        still("lantern-glow", glowSide, glowSide, drawLanternGlow),
        still("ghost-wall", barrierWidth, barrierHeight, drawGhostWall),
        still("ward-gate", barrierWidth, barrierHeight, drawWardGate),
        still("juniper", 256, 384, drawJuniper),
        storedAt(largeArtScale, still("night-sky", skyWidth, skyHeight, drawNightSky)),
        still("house-window", 256, 256, drawHouseWindow),
    };
}

} // namespace artgen
