// Art for the outdoor intro: a dusk sky, the ground strip, a stone wall, a tree, a rock and a lamp post;
// the "-alt" variants and the telescope's view are the same shapes in the luminous palette that the
// telescope reveals inside its cone.

#include "ArtImage.h"
#include "Paint.h"
#include "Scenery.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace artgen {

namespace {

// The colours one look of an object uses; the geometry is the same for both looks.
struct Look {
    // Colour is not all this switches: when set, drawWall adds its runes, drawRock its crystal
    // veins, and drawTree picks a different set of bark and leaf colours.
    bool luminous;
    // The drawings read glow under luminous alone, so daylight can leave it fully transparent.
    // drawTree takes just outline and glow from here; its bark and leaf colours are written in the
    // function itself.
    Rgba dark, mid, light, accent, accentLight, outline, glow;
};

// Both looks are filled by position, so a field added to Look or moved within it must be matched
// here and in revealed.
const Look daylight{false,         hex(0x4f4a4c), hex(0x7c7670), hex(0xa9a298),
                    hex(0x3f6a34), hex(0x6f9a48), hex(0x1f1c1e), hex(0x000000, 0)};
const Look revealed{true,          hex(0x1b1540), hex(0x33286e), hex(0x5a4cb0),
                    hex(0x2fd6c8), hex(0xb4fff4), hex(0x0b0820), hex(0x7ff0ff, 0.8)};

// These repeat the 2048 x 512 that introImages asks for; change both together, or the drawing no
// longer fills its picture.
constexpr double skyWidth = 2048;
constexpr double skyHeight = 512;

// Both skies draw this same shape, so the island's outline stays put when the telescope view
// replaces the dusk one.
const IslandShape distantIsland{300, 820, skyHeight - 34, 105, 0.4, 0.6, 77};

// Long thin clouds, each a few overlapping puffs, lit from below by the set sun (or glowing faintly in
// the revealed view).
void cloudBands(cairo_t* cr, bool luminous) {
    // The seed is fixed and no draw depends on luminous, so each cloud has the same place and
    // shape in both views. Keep new random calls out of the luminous branch, or the later clouds
    // will move apart.
    Random random(61);
    for (int k = 0; k < 12; ++k) {
        double cx = random.range(0, skyWidth);
        double cy = random.range(90, 330);
        double w = random.range(160, 380);
        double h = random.range(9, 18);
        // The cast drops the fraction: a draw of 0.5 gives 3 + 1 = 4 puffs.
        int puffs = 3 + static_cast<int>(random.unit() * 3);
        for (int p = 0; p < puffs; ++p) {
            // Puffs are spaced evenly about cx before the jitter. With 4 puffs and w = 200 the
            // offsets are -135, -45, 45 and 135. Dividing by 2.0 rather than 2 keeps the half step
            // that an even count needs.
            double px = cx + (p - (puffs - 1) / 2.0) * w * 0.45 + random.range(-20, 20);
            double py = cy + random.range(-h * 0.6, h * 0.3);
            double pw = w * random.range(0.35, 0.6), ph = h * random.range(0.8, 1.5);
            // The scale is there to turn a unit circle into an ellipse. Cairo keeps the path
            // across the restore, so the shape stays flat while the gradient below is given in
            // plain picture coordinates.
            cairo_save(cr);
            cairo_translate(cr, px, py);
            cairo_scale(cr, pw, ph);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            if (luminous) {
                // The gradient is a circle of the puff's half width, and a puff is wider than it
                // is tall, so the light fades out towards the two ends but is still visible at the
                // upper and lower edges.
                radialSource(cr, px, py, pw, {{0, hex(0xa9fff6, 0.28)}, {1, hex(0x7ff0ff, 0.0)}});
            } else {
                linearSource(cr, 0, py - ph, 0, py + ph,
                             {{0, hex(0x4e3868, 0.9)}, {0.55, hex(0x8e5478, 0.9)}, {1, hex(0xf2a472, 0.95)}});
            }
            cairo_fill(cr);
        }
    }
}

// Fills from a ridge line down to the bottom edge. The two skies pass the same variation, base and
// height, which gives them the same ridge in different colours.
void farHills(cairo_t* cr, Rgba colour, std::uint64_t variation, double base, double height) {
    Random random(variation);
    cairo_move_to(cr, 0, skyHeight);
    for (double x = 0; x <= skyWidth; x += 32) {
        // The bracket runs from 0 to 1, so the ridge stays between base and base - height, less up
        // to 6 pixels of roughness. With base 492 and height 40, x = 0 gives 0.5 + 0.3 * sin(1.3)
        // = 0.79, or about row 460 before the roughness.
        double y = base - height * (0.5 + 0.3 * std::sin(x / 210.0 + 1.3) + 0.2 * std::sin(x / 77.0)) -
                   random.range(0, 6);
        cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, skyWidth, skyHeight);
    cairo_close_path(cr);
    setSource(cr, colour);
    cairo_fill(cr);
}

// Painted from back to front: the clouds cover stars, the island covers clouds, and the hills hide
// the island's foot. The unnamed argument is the frame number, which a still picture does not
// need.
void drawIntroSky(cairo_t* cr, int) {
    const double horizon = skyHeight;
    paintSky(cr, skyWidth, horizon, {hex(0x1c1a48), hex(0x5e3c78), hex(0xe0845e), hex(0xf7c57c)});
    // The centre lies 20 pixels below the picture, so just the upper part of the glow shows above
    // the horizon.
    glow(cr, 1450, skyHeight + 20, 420, hex(0xffd08a, 0.55));
    Random stars(41);
    starField(cr, stars, 0, 0, skyWidth, 170, 150, hex(0xfff6e0, 0.8));
    cloudBands(cr, false);
    islandPath(cr, distantIsland);
    setSource(cr, hex(0x3c2c58));
    cairo_fill(cr);
    farHills(cr, hex(0x4a3058), 13, skyHeight - 20, 40);
}

// Follows the same back-to-front order as drawIntroSky and reuses its clouds, island and hills, so
// that the landscape lines up between the two; the ribbons and constellations are extra.
void drawTelescopeView(cairo_t* cr, int) {
    paintSky(cr, skyWidth, skyHeight, {hex(0x020616), hex(0x06203a), hex(0x0b4654), hex(0x1a8a8a)});
    // Ribbons of light where the dusk sky had nothing.
    for (int k = 0; k < 3; ++k) {
        // Starting left of the picture keeps the blunt end of the thick line out of sight.
        cairo_move_to(cr, -20, 160 + 50 * k);
        for (double x = 0; x <= skyWidth + 40; x += 64)
            cairo_line_to(cr, x, 160 + 50 * k + 40 * std::sin(x / 260.0 + k * 1.7));
        // The middle ribbon gets the violet and the outer two the green; their widths are 30, 24
        // and 18.
        setSource(cr, hex(k == 1 ? 0x9d7bff : 0x6ff7d8, 0.22));
        cairo_set_line_width(cr, 30 - 6 * k);
        cairo_stroke(cr);
    }
    Random stars(41);
    starField(cr, stars, 0, 0, skyWidth, 400, 420, hex(0xe8ffff));
    // Constellations: bright stars joined by thin lines.
    Random figure(43);
    for (int c = 0; c < 6; ++c) {
        double x = figure.range(80, skyWidth - 200), y = figure.range(40, 260);
        cairo_move_to(cr, x, y);
        for (int s = 0; s < 5; ++s) {
            x += figure.range(30, 90);
            y += figure.range(-40, 40);
            cairo_line_to(cr, x, y);
            glow(cr, x, y, 10, hex(0xffffff, 0.6));
            cairo_move_to(cr, x, y);
        }
        setSource(cr, hex(0xbff8ff, 0.45));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    cloudBands(cr, true);
    islandPath(cr, distantIsland);
    linearSource(cr, 0, skyHeight - 200, 0, skyHeight, {{0, hex(0x3fd6e6)}, {1, hex(0x0f4f6a)}});
    // The island's path is kept for the bright outline that follows. The windows come after both
    // so that neither covers them.
    cairo_fill_preserve(cr);
    setSource(cr, hex(0xcaffff));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    islandWindows(cr, distantIsland, hex(0xffe9a8));
    farHills(cr, hex(0x0d3a4a), 13, skyHeight - 20, 40);
}

constexpr double groundWidth = 2048;
constexpr double groundHeight = 256;
// The row of the ground's surface. Rows above it stay transparent except for the grass tufts, the
// tallest of which reach 34 pixels up, to row 14.
constexpr double grassLine = 48;

// Repeats a drawing at x - w and x + w so that pieces crossing the sides wrap: the strip tiles.
template <typename Draw> void wrapped(cairo_t* cr, double width, Draw draw) {
    // Something at x = 2040 in a 2048-wide strip is drawn at -8 and 4088 too; the copy at -8
    // supplies at the left side what the right side cuts off. Since draw runs three times, callers
    // must take their random numbers before the call: taken inside it, the copies would differ and
    // the seam would show.
    for (double shift : {-width, 0.0, width}) {
        cairo_save(cr);
        cairo_translate(cr, shift, 0);
        draw();
        cairo_restore(cr);
    }
}

void drawIntroGround(cairo_t* cr, int) {
    cairo_rectangle(cr, 0, grassLine, groundWidth, groundHeight - grassLine);
    linearSource(cr, 0, grassLine, 0, groundHeight,
                 {{0, hex(0x5b4330)}, {0.3, hex(0x4a3626)}, {1, hex(0x241912)}});
    cairo_fill(cr);
    // Strata and stones in the soil.
    Random random(71);
    for (int layer = 0; layer < 3; ++layer) {
        // The three layers lie around rows 108, 163 and 218.
        double y = grassLine + 60 + layer * 55;
        cairo_move_to(cr, 0, y);
        // The wave makes 3, 4 or 5 whole turns over the width, so it has the same height at both
        // sides and the strip joins up. A fractional number of turns would leave a step at the
        // seam.
        for (double x = 0; x <= groundWidth; x += 64)
            cairo_line_to(cr, x, y + 6 * std::sin(x * 2 * M_PI / groundWidth * (3 + layer) + layer));
        setSource(cr, hex(0x1a120c, 0.35));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    for (int k = 0; k < 120; ++k) {
        // The highest stones start at row 72, close to the turf's lower edge. The turf is painted
        // later and covers any part that reaches into it.
        double x = random.range(0, groundWidth), y = random.range(grassLine + 24, groundHeight - 8);
        double rx = random.range(5, 18), ry = rx * random.range(0.5, 0.8);
        double shade = random.unit();
        wrapped(cr, groundWidth, [&] {
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, rx, ry);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            setSource(cr, mix(hex(0x6d6258), hex(0x958a7c), shade));
            cairo_fill_preserve(cr);
            setSource(cr, hex(0x1a120c, 0.7));
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        });
    }
    // Turf: a band of grass with a lit top edge, then tufts rising above the line.
    cairo_move_to(cr, 0, groundHeight);
    cairo_line_to(cr, 0, grassLine);
    // The turf's outline runs right along the top edge and then back left along the lower one.
    // Both waves make whole turns, 11 and 17, so the band tiles as well; its top moves 3 pixels
    // about grassLine and its lower edge 5 pixels about 26 below.
    for (double x = 0; x <= groundWidth; x += 16)
        cairo_line_to(cr, x, grassLine + 3 * std::sin(x * 2 * M_PI / groundWidth * 11));
    cairo_line_to(cr, groundWidth, grassLine + 30);
    for (double x = groundWidth; x >= 0; x -= 16)
        cairo_line_to(cr, x, grassLine + 26 + 5 * std::sin(x * 2 * M_PI / groundWidth * 17));
    cairo_close_path(cr);
    linearSource(cr, 0, grassLine, 0, grassLine + 30,
                 {{0, hex(0x6f9a48)}, {0.4, hex(0x4a7236)}, {1, hex(0x2e4a26)}});
    cairo_fill(cr);
    for (int k = 0; k < 420; ++k) {
        double x = random.range(0, groundWidth);
        double h = random.range(10, 34);
        double lean = random.range(-8, 8);
        double tone = random.unit();
        wrapped(cr, groundWidth, [&] {
            // A blade is rooted 6 pixels below grassLine, deeper than the 3 pixels by which the
            // turf's edge can dip, so no gap opens under it. Two curves meet at the leaning tip.
            cairo_move_to(cr, x - 4, grassLine + 6);
            quadTo(cr, x + lean * 0.3, grassLine - h * 0.5, x + lean, grassLine - h);
            quadTo(cr, x + lean * 0.2 + 1, grassLine - h * 0.4, x + 4, grassLine + 6);
            cairo_close_path(cr);
            setSource(cr, mix(hex(0x3f6a34), hex(0x8cb85a), tone));
            cairo_fill(cr);
        });
    }
}

// Stone wall: courses of irregular stones, the same layout in both looks.
void drawWall(cairo_t* cr, const Look& look) {
    const double w = 256, h = 512;
    // This dark backing is what shows between the stones as mortar: each stone is inset by 3
    // pixels on every side, leaving joints of 6.
    cairo_rectangle(cr, 0, 24, w, h - 24);
    setSource(cr, look.outline);
    cairo_fill(cr);
    // The stones of both looks match because the same numbers are drawn in the same order. The
    // checks on look.luminous below choose colours and line widths and must not draw from random.
    Random random(83);
    double y = 24;
    int course = 0;
    while (y < h) {
        // The last course is cut to the height that is left, so the wall ends exactly at the
        // bottom: at y = 480 a course gets 32 rows, whatever was drawn.
        double rowH = std::min(h - y, random.range(44, 62));
        // Odd courses begin 20 to 50 pixels outside the left side, which staggers the upright
        // joints against the course above.
        double x = course % 2 ? -random.range(20, 50) : 0;
        while (x < w) {
            double stoneW = random.range(60, 110);
            double tone = random.unit();
            roundedRect(cr, x + 3, y + 3, stoneW - 6, rowH - 6, 7);
            Rgba face = mix(look.mid, look.light, tone * 0.6);
            linearSource(cr, x, y, x + stoneW * 0.3, y + rowH,
                         {{0, lighter(face, 0.12)}, {0.55, face}, {1, mix(face, look.dark, 0.6)}});
            cairo_fill(cr);
            // Chips and cracks.
            if (random.unit() < 0.5) {
                double cx = x + random.range(12, stoneW - 12);
                cairo_move_to(cr, cx, y + 5);
                cairo_line_to(cr, cx + random.range(-10, 10), y + rowH * 0.5);
                cairo_line_to(cr, cx + random.range(-14, 14), y + rowH * random.range(0.6, 0.9));
                setSource(cr, look.luminous ? look.accentLight : withAlpha(look.dark, 0.8));
                cairo_set_line_width(cr, look.luminous ? 2.5 : 1.5);
                cairo_stroke(cr);
            }
            x += stoneW;
        }
        y += rowH;
        ++course;
    }
    // Cap stones along the top, and moss (or glowing lichen) creeping over the edge and the foot.
    roundedRect(cr, -6, 6, w + 12, 30, 8);
    // The cap reaches 6 pixels past both sides, so the upright parts of its outline fall outside
    // the picture.
    linearSource(cr, 0, 6, 0, 36, {{0, look.light}, {1, look.mid}});
    cairo_fill_preserve(cr);
    setSource(cr, look.outline);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // A generator of its own keeps the moss in place when the stones above come to use more or
    // fewer numbers.
    Random moss(89);
    for (int k = 0; k < 40; ++k) {
        // The first 22 patches go along the top, in rows 24 to 60, and the other 18 along the
        // foot.
        bool top = k < 22;
        double mx = moss.range(0, w), my = top ? moss.range(24, 60) : moss.range(h - 60, h - 6);
        double r = moss.range(5, 14);
        if (look.luminous) glow(cr, mx, my, r * 2.5, withAlpha(look.glow, 0.25));
        cairo_arc(cr, mx, my, r, 0, 2 * M_PI);
        setSource(cr, mix(look.accent, look.accentLight, moss.unit() * 0.5));
        cairo_fill(cr);
    }
    if (look.luminous) {
        // Runes: the wall's hidden marks.
        const double rx = w / 2, ry = 250;
        glow(cr, rx, ry, 90, withAlpha(look.glow, 0.35));
        setSource(cr, look.accentLight);
        cairo_set_line_width(cr, 4);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_arc(cr, rx, ry, 34, 0, 2 * M_PI);
        // Each move lifts the pen, so no line joins the ring, the upright and the chevron, though
        // all are stroked as one path.
        cairo_move_to(cr, rx, ry - 50);
        cairo_line_to(cr, rx, ry + 50);
        cairo_move_to(cr, rx - 24, ry - 10);
        cairo_line_to(cr, rx, ry + 14);
        cairo_line_to(cr, rx + 24, ry - 10);
        cairo_stroke(cr);
    }
}

// One straight piece of the tree; (x0, y0) is the end nearer the trunk.
struct Branch {
    double x0, y0, x1, y1, width;
};

// Adds one branch, then calls itself for the branches that grow from its tip, down to depth 0.
// Branches fork in two above depth 2 and in three below that, so a start at depth 4 gives 1 + 2 +
// 4 + 12 + 36 = 55 branches. The 48 of the last two levels each add a leaf mass, stored as x, y
// and radius.
void growBranches(Random& random, std::vector<Branch>& out, std::vector<std::array<double, 3>>& leaves,
                  double x, double y, double angle, double length, double width, int depth) {
    double x1 = x + length * std::cos(angle);
    // Rows count downwards, so the sine is subtracted and an angle of pi / 2 points up.
    double y1 = y - length * std::sin(angle);
    out.push_back({x, y, x1, y1, width});
    if (depth <= 1) leaves.push_back({x1, y1, depth == 0 ? random.range(46, 70) : random.range(40, 56)});
    if (depth == 0) return;
    int children = depth > 2 ? 2 : 3;
    for (int c = 0; c < children; ++c) {
        // Centres the fan on the parent's direction: two children turn 0.175 to 0.275 radians to
        // either side, while of three the middle one goes straight on and the outer ones turn 0.35
        // to 0.55. The call below adds a small wobble to each.
        double spread = (c - (children - 1) / 2.0) * random.range(0.35, 0.55);
        growBranches(random, out, leaves, x1, y1, angle + spread + random.range(-0.15, 0.15),
                     length * random.range(0.62, 0.78), width * 0.66, depth - 1);
    }
}

void drawTree(cairo_t* cr, const Look& look) {
    Random random(97);
    std::vector<Branch> branches;
    std::vector<std::array<double, 3>> leaves;
    // The extra 0.03 radians tilts the trunk slightly left: its tip lands near (251, 452). At two
    // thirds per level, the widths run about 44, 29, 19, 13 and 8.
    growBranches(random, branches, leaves, 256, 628, M_PI / 2 + 0.03, 176, 44, 4);
    const Rgba bark = look.luminous ? hex(0xd8d4f2) : hex(0x4a3526);
    const Rgba barkShade = look.luminous ? hex(0x8a80c8) : hex(0x2c1f16);
    // Canopy behind the branches: dark masses, then lighter ones shifted toward the light.
    for (const auto& leaf : leaves) {
        if (look.luminous) glow(cr, leaf[0], leaf[1], leaf[2] * 1.3, withAlpha(look.glow, 0.2));
        cairo_arc(cr, leaf[0], leaf[1], leaf[2], 0, 2 * M_PI);
        setSource(cr, look.luminous ? hex(0x4a2f9a) : hex(0x233d22));
        cairo_fill(cr);
    }
    // Round ends fill the notch where two branches meet at an angle.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // All outlines go down before any bark. Drawn together with its bark, a child's outline would
    // cut a dark line across its parent. The 4 extra pixels leave 2 showing on each side.
    for (const Branch& b : branches) {
        cairo_move_to(cr, b.x0, b.y0);
        cairo_line_to(cr, b.x1, b.y1);
        setSource(cr, look.outline);
        cairo_set_line_width(cr, b.width + 4);
        cairo_stroke(cr);
    }
    for (const Branch& b : branches) {
        cairo_move_to(cr, b.x0, b.y0);
        cairo_line_to(cr, b.x1, b.y1);
        setSource(cr, barkShade);
        cairo_set_line_width(cr, b.width);
        cairo_stroke(cr);
        // A narrower stripe, moved right by 15% of the width, lights that side: on the trunk it is
        // about 20 pixels wide and 6.6 off the centre line.
        cairo_move_to(cr, b.x0 + b.width * 0.15, b.y0);
        cairo_line_to(cr, b.x1 + b.width * 0.15, b.y1);
        setSource(cr, bark);
        cairo_set_line_width(cr, b.width * 0.45);
        cairo_stroke(cr);
    }
    // Roots spreading into the ground.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, 256 + side * 10, 600);
        cairo_curve_to(cr, 256 + side * 30, 618, 256 + side * 50, 630, 256 + side * 80, 636);
        cairo_line_to(cr, 256 + side * 20, 636);
        cairo_close_path(cr);
        fillAndStroke(cr, barkShade, look.outline, 2);
    }
    Random tufts(101);
    for (const auto& leaf : leaves) {
        for (int k = 0; k < 5; ++k) {
            double a = tufts.range(0, 2 * M_PI);
            // For a leaf mass of radius 50, a tuft sits up to 30 from the centre, is 17.5 to 27.5
            // in radius and is raised by 7.5, so the dark mass behind stays visible mostly at the
            // underside.
            double d = tufts.range(0, leaf[2] * 0.6);
            double r = leaf[2] * tufts.range(0.35, 0.55);
            double x = leaf[0] + d * std::cos(a), y = leaf[1] + d * std::sin(a) - leaf[2] * 0.15;
            cairo_arc(cr, x, y, r, 0, 2 * M_PI);
            Rgba c = look.luminous ? mix(hex(0x8a5cff), hex(0xe6b8ff), tufts.unit())
                                   : mix(hex(0x2f5a2c), hex(0x5f8f3e), tufts.unit());
            setSource(cr, c);
            cairo_fill(cr);
        }
        if (look.luminous) {
            // Blossoms of light.
            for (int k = 0; k < 4; ++k) {
                double x = leaf[0] + tufts.range(-leaf[2], leaf[2]) * 0.7;
                double y = leaf[1] + tufts.range(-leaf[2], leaf[2]) * 0.7;
                glow(cr, x, y, 9, hex(0xffffff, 0.9));
            }
        }
    }
}

// A faceted boulder resting on its flat underside.
const double rockOutline[][2] = {{12, 184}, {8, 152},  {24, 112}, {54, 78},   {96, 50},
                                 {146, 38}, {192, 52}, {222, 84}, {240, 126}, {246, 184}};

// Builds the outline without painting it; drawRock uses it once to fill and stroke and once as a
// clip.
void rockPath(cairo_t* cr) {
    cairo_move_to(cr, rockOutline[0][0], rockOutline[0][1]);
    for (const auto& p : rockOutline)
        cairo_line_to(cr, p[0], p[1]);
    cairo_close_path(cr);
}

void drawRock(cairo_t* cr, const Look& look) {
    glow(cr, 128, 186, 130, hex(0x000000, 0.35));
    rockPath(cr);
    linearSource(cr, 40, 40, 200, 190, {{0, look.light}, {0.45, look.mid}, {1, look.dark}});
    cairo_fill_preserve(cr);
    setSource(cr, look.outline);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Facets: a lit face and a shaded face.
    cairo_save(cr);
    // The stroke above used up the path, so it is built again. Until the restore at the end, the
    // clip trims facets, veins and moss to the boulder, which lets facet corners such as (250,
    // 190) lie outside its outline.
    rockPath(cr);
    cairo_clip(cr);
    cairo_move_to(cr, 54, 78);
    cairo_line_to(cr, 96, 50);
    cairo_line_to(cr, 146, 38);
    cairo_line_to(cr, 192, 52);
    cairo_line_to(cr, 120, 110);
    cairo_close_path(cr);
    setSource(cr, withAlpha(lighter(look.light, 0.2), 0.5));
    cairo_fill(cr);
    cairo_move_to(cr, 120, 110);
    cairo_line_to(cr, 222, 84);
    cairo_line_to(cr, 250, 130);
    cairo_line_to(cr, 250, 190);
    cairo_line_to(cr, 140, 190);
    cairo_close_path(cr);
    setSource(cr, withAlpha(look.dark, 0.45));
    cairo_fill(cr);
    setSource(cr, withAlpha(look.outline, 0.6));
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, 54, 78);
    cairo_line_to(cr, 120, 110);
    cairo_line_to(cr, 192, 52);
    cairo_move_to(cr, 120, 110);
    cairo_line_to(cr, 222, 84);
    cairo_move_to(cr, 120, 110);
    cairo_line_to(cr, 140, 190);
    cairo_move_to(cr, 24, 112);
    cairo_line_to(cr, 70, 140);
    cairo_line_to(cr, 140, 190);
    cairo_stroke(cr);
    if (look.luminous) {
        // Crystal veins.
        const double veins[][4] = {
            {40, 150, 110, 120}, {110, 120, 150, 160}, {150, 160, 220, 140}, {90, 80, 110, 120}};
        // The veins are stroked twice, as a wide soft halo and then a thin bright core. Each pass
        // strokes them as a single path, so the translucent halo does not get denser where veins
        // meet.
        for (const auto& v : veins) {
            cairo_move_to(cr, v[0], v[1]);
            cairo_line_to(cr, v[2], v[3]);
        }
        setSource(cr, withAlpha(look.glow, 0.5));
        cairo_set_line_width(cr, 9);
        cairo_stroke(cr);
        for (const auto& v : veins) {
            cairo_move_to(cr, v[0], v[1]);
            cairo_line_to(cr, v[2], v[3]);
        }
        setSource(cr, look.accentLight);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        // The spark marks the point where three of the veins meet.
        glow(cr, 110, 120, 28, hex(0xffffff, 0.8));
    }
    // Moss on the top.
    Random moss(107);
    for (int k = 0; k < 16; ++k) {
        // Follows the slope down from the peak at x = 146: at x = 80 the moss is centred near row
        // 64, where the boulder's edge is at about row 61. The clip removes what sticks out above.
        double x = moss.range(80, 180), y = 44 + std::abs(x - 146) * 0.3 + moss.range(-4, 8);
        cairo_arc(cr, x, y, moss.range(6, 12), 0, 2 * M_PI);
        setSource(cr, mix(look.accent, look.accentLight, moss.unit() * 0.6));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// Lantern on an iron post; the flame and its glow flicker over four frames.
void drawLamp(cairo_t* cr, int frame) {
    static const double flicker[4] = {1.0, 0.86, 1.08, 0.92};
    // One factor drives both halos and the flame, so they swell and shrink together. The table
    // needs one entry for each of the four frame times given in introImages.
    const double f = flicker[frame % 4];
    // Half of the 128-pixel frame width set in introImages; the whole lamp is placed from it.
    const double cx = 64;
    glow(cr, cx, 70, 62 * f, hex(0xffc46a, 0.45));
    // Post, base and arm.
    const Rgba iron = hex(0x23262c), ironLight = hex(0x4a5060), outline = hex(0x0c0d10);
    cairo_rectangle(cr, cx - 7, 110, 14, 262);
    linearSource(cr, cx - 7, 0, cx + 7, 0, {{0, ironLight}, {0.4, iron}, {1, darker(iron, 0.4)}});
    cairo_fill_preserve(cr);
    setSource(cr, outline);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    roundedRect(cr, cx - 22, 360, 44, 20, 5);
    fillAndStroke(cr, iron, outline, 2);
    roundedRect(cr, cx - 14, 346, 28, 16, 4);
    fillAndStroke(cr, ironLight, outline, 2);
    // Lantern: roof, glass with the flame, frame bars.
    cairo_move_to(cr, cx - 30, 44);
    cairo_line_to(cr, cx, 18);
    cairo_line_to(cr, cx + 30, 44);
    cairo_close_path(cr);
    fillAndStroke(cr, hex(0x8c5f26), outline, 2.5);
    cairo_arc(cr, cx, 14, 6, 0, 2 * M_PI);
    fillAndStroke(cr, hex(0xc8963c), outline, 2);
    roundedRect(cr, cx - 22, 44, 44, 58, 4);
    radialSource(cr, cx, 78, 40, {{0, hex(0xfff4c0)}, {0.5, hex(0xffc060)}, {1, hex(0xc8702a)}});
    cairo_fill(cr);
    // The tip moves while the foot stays at row 92: a factor of 1.08 puts the tip at about row 54,
    // and 0.86 at about row 60.
    cairo_move_to(cr, cx, 82 - 26 * f);
    cairo_curve_to(cr, cx + 8, 70, cx + 10, 84, cx, 92);
    cairo_curve_to(cr, cx - 10, 84, cx - 8, 70, cx, 82 - 26 * f);
    setSource(cr, hex(0xffffff, 0.9));
    cairo_fill(cr);
    setSource(cr, outline);
    cairo_set_line_width(cr, 3);
    // The glass outline is built again because the fill used up the first one. Stroking it and the
    // bar after the flame puts the frame in front of the light.
    roundedRect(cr, cx - 22, 44, 44, 58, 4);
    cairo_stroke(cr);
    cairo_move_to(cr, cx, 44);
    cairo_line_to(cr, cx, 102);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    roundedRect(cr, cx - 26, 100, 52, 12, 3);
    fillAndStroke(cr, hex(0x8c5f26), outline, 2.5);
    // A second, smaller glow painted last spills over the frame bars, so the light seems to come
    // forward out of the lantern.
    glow(cr, cx, 76, 30 * f, hex(0xfff0b0, 0.5));
}

// Despite its name this makes one picture: it ties a drawing to a look so that it fits the call
// with a frame number. The look is held by reference, so it must live as long as the picture may
// still be drawn; daylight and revealed last for the whole program, but a temporary would not.
ArtImage lookPair(const char* name, int w, int h, void (*draw)(cairo_t*, const Look&), const Look& look) {
    return still(name, w, h, [draw, &look](cairo_t* cr, int) { draw(cr, look); });
}

} // namespace

// The sizes here must agree with the coordinates written into each drawing function. Both looks of
// an object share a size, and a scale where one is given, so that one can stand in for the other.
std::vector<ArtImage> introImages() {
    return {
        storedAt(largeArtScale, still("intro-sky", 2048, 512, drawIntroSky)),
        storedAt(largeArtScale, still("telescope-view", 2048, 512, drawTelescopeView)),
        storedAt(largeArtScale, still("intro-ground", 2048, 256, drawIntroGround)),
        lookPair("intro-wall", 256, 512, drawWall, daylight),
        lookPair("intro-wall-alt", 256, 512, drawWall, revealed),
        storedAt(largeArtScale, lookPair("intro-tree", 512, 640, drawTree, daylight)),
        storedAt(largeArtScale, lookPair("intro-tree-alt", 512, 640, drawTree, revealed)),
        lookPair("intro-rock", 256, 192, drawRock, daylight),
        lookPair("intro-rock-alt", 256, 192, drawRock, revealed),
        sheet("intro-lamp", 128, 384, 4, true, {0.12, 0.18, 0.1, 0.16}, drawLamp),
    };
}

} // namespace artgen
