// Doors: an arched oak leaf bound with iron, shown shut ("door"), chained and padlocked ("locked-door"),
// swinging open and shut ("opening-door", "closing-door"), and the stone arch with its dark passage that
// stands behind the leaf ("door-frame").
//
// Every door picture is 512 x 512 pixels (2 x 2 world units at size 1) and they all share one layout, so
// that a door can switch between them, and between them and the blank "512x512-alpha", without moving:
//   - the leaf fills columns 128 to 384 from its round top down to the bottom edge, which stands on the
//     floor; a swinging door's hinge is the leaf's left edge, half a unit left of the picture's centre;
//   - the arch's passage in "door-frame" has exactly the leaf's outline, so the frame placed at the same
//     point behind the leaf shows its jambs and arch around the shut door and darkness when it is open.

#include "ArtImage.h"
#include "Figure.h"
#include "Paint.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

namespace artgen {

namespace {

constexpr int doorSide = 512;
constexpr double leafLeft = 128;
constexpr double leafRight = 384;
constexpr double leafWidth = leafRight - leafLeft;
constexpr double archCentreX = (leafLeft + leafRight) / 2;
constexpr double archRadius = leafWidth / 2;
constexpr double springY = 208; // where the round top meets the straight sides
constexpr double floorY = doorSide;
constexpr double ringDepth = 64; // the arch stones and the jambs are this wide

// The swing is drawn as the camera of a level sees it: from two units in front of the player and a
// little above the floor, looking at the door's middle (pixels of the picture at size 1).
constexpr double eyeX = archCentreX;
constexpr double eyeY = 233;
constexpr double eyeDistance = 666;

constexpr int swingFrames = 8;
constexpr double swingFrameSeconds = 0.1;
constexpr int swingColumns = 4;

const Rgba ironDark = hex(0x1f2024);
const Rgba iron = hex(0x3a3c43);
const Rgba ironLight = hex(0x6a6e7a);
const Rgba outline = hex(0x140e0a);
const Rgba stoneDark = hex(0x4f4a4c);
const Rgba stoneMid = hex(0x7c7670);
const Rgba stoneLight = hex(0xa9a298);
const Rgba mortar = hex(0x1f1c1e);

// The leaf's outline and also the passage's.
void leafPath(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, leafLeft, floorY);
    cairo_line_to(cr, leafLeft, springY);
    cairo_arc(cr, archCentreX, springY, archRadius, M_PI, 2 * M_PI);
    cairo_line_to(cr, leafRight, floorY);
    cairo_close_path(cr);
}

using SurfacePtr = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Every door picture is stored at this scale, stills and sheets alike, so a door switching between
// them shows no jump; the swung leaf is traced at the stored size (storedSide pixels a side).
constexpr double doorScale = largeArtScale;
constexpr int storedSide = static_cast<int>(doorSide * doorScale);
static_assert(storedSide == doorSide * doorScale, "a door's cell must stay a whole number of pixels");

// A stored-size surface.
SurfacePtr doorSurface() {
    return SurfacePtr(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, storedSide, storedSide),
                      cairo_surface_destroy);
}

// A round-headed rivet with a lit upper left.
void rivet(cairo_t* cr, double x, double y, double r) {
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    radialSource(cr, x - r * 0.35, y - r * 0.35, r * 1.3, {{0, ironLight}, {0.6, iron}, {1, ironDark}});
    cairo_fill_preserve(cr);
    setSource(cr, outline);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

void planks(cairo_t* cr) {
    const int count = 5;
    const double w = leafWidth / count;
    Random random(211);
    for (int k = 0; k < count; ++k) {
        const double x = leafLeft + k * w;
        const Rgba tone = mix(hex(0x6a4327), hex(0x83552f), random.unit());
        cairo_rectangle(cr, x, 0, w, floorY);
        linearSource(cr, x, 0, x + w, 0, {{0, lighter(tone, 0.08)}, {0.5, tone}, {1, darker(tone, 0.18)}});
        cairo_fill(cr);
        // Grain: long wavering lines down the board, and a knot or two they flow around.
        for (int g = 0; g < 6; ++g) {
            double gx = x + random.range(5, w - 5);
            double wave = random.range(1.5, 4);
            double phase = random.range(0, 2 * M_PI);
            cairo_move_to(cr, gx, 0);
            for (double y = 0; y <= floorY; y += 16)
                cairo_line_to(cr, gx + wave * std::sin(y / 37.0 + phase), y);
            setSource(cr, withAlpha(darker(tone, 0.45), 0.35));
            cairo_set_line_width(cr, random.range(0.8, 1.8));
            cairo_stroke(cr);
        }
        for (int n = 0; n < 2; ++n) {
            double kx = x + random.range(12, w - 12), ky = random.range(springY - 60, floorY - 40);
            cairo_save(cr);
            cairo_translate(cr, kx, ky);
            cairo_scale(cr, 4, 9);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            setSource(cr, withAlpha(darker(tone, 0.55), 0.8));
            cairo_fill(cr);
        }
        if (k > 0) {
            cairo_move_to(cr, x, 0);
            cairo_line_to(cr, x, floorY);
            setSource(cr, hex(0x1c120b, 0.9));
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        }
    }
}

// A long iron strap across the leaf from the hinge side, ending in a rounded tongue, riveted along.
void strap(cairo_t* cr, double y) {
    const double half = 11, end = leafRight - 26;
    cairo_move_to(cr, leafLeft - 2, y - half);
    cairo_line_to(cr, end - 14, y - half);
    cairo_curve_to(cr, end, y - half, end + 10, y - 6, end + 12, y);
    cairo_curve_to(cr, end + 10, y + 6, end, y + half, end - 14, y + half);
    cairo_line_to(cr, leafLeft - 2, y + half);
    cairo_close_path(cr);
    linearSource(cr, 0, y - half, 0, y + half, {{0, ironLight}, {0.3, iron}, {1, ironDark}});
    cairo_fill_preserve(cr);
    setSource(cr, outline);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    for (double x = leafLeft + 16; x < end - 6; x += 38)
        rivet(cr, x, y, 3.6);
}

void ringPull(cairo_t* cr) {
    const double x = leafRight - 46, y = 330;
    cairo_arc(cr, x, y, 13, 0, 2 * M_PI);
    fillAndStroke(cr, iron, outline, 2);
    rivet(cr, x, y, 5);
    // The ring hangs from the boss; a shadow under it.
    cairo_arc(cr, x + 2, y + 24, 19, 0, 2 * M_PI);
    setSource(cr, hex(0x000000, 0.35));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_arc(cr, x, y + 21, 19, 0, 2 * M_PI);
    setSource(cr, outline);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    cairo_arc(cr, x, y + 21, 19, 0, 2 * M_PI);
    setSource(cr, ironLight);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Keyhole plate below the ring.
    roundedRect(cr, x - 11, y + 52, 22, 36, 6);
    fillAndStroke(cr, iron, outline, 2);
    cairo_arc(cr, x, y + 64, 4, 0, 2 * M_PI);
    cairo_move_to(cr, x - 3, y + 65);
    cairo_line_to(cr, x - 4.5, y + 79);
    cairo_line_to(cr, x + 4.5, y + 79);
    cairo_line_to(cr, x + 3, y + 65);
    cairo_close_path(cr);
    setSource(cr, hex(0x050403));
    cairo_fill(cr);
}

// The shut leaf, front on, lit from the upper left.
void drawLeaf(cairo_t* cr) {
    cairo_save(cr);
    leafPath(cr);
    cairo_clip(cr);
    planks(cr);
    strap(cr, 262);
    strap(cr, 448);
    ringPull(cr);
    // Light and shade over the whole leaf: the top under the arch and the foot in shadow.
    cairo_rectangle(cr, leafLeft, 0, leafWidth, floorY);
    linearSource(cr, leafLeft, springY - archRadius, leafRight, floorY,
                 {{0, hex(0xffe2b0, 0.10)}, {0.45, hex(0x000000, 0)}, {1, hex(0x000000, 0.35)}});
    cairo_fill(cr);
    // An iron band following the round top and down the sides, riveted, so the edge reads at a glance.
    leafPath(cr);
    setSource(cr, outline);
    cairo_set_line_width(cr, 22);
    cairo_stroke(cr);
    leafPath(cr);
    setSource(cr, iron);
    cairo_set_line_width(cr, 15);
    cairo_stroke(cr);
    for (int k = 0; k <= 8; ++k) {
        double a = M_PI + k * M_PI / 8;
        rivet(cr, archCentreX + (archRadius - 4) * std::cos(a), springY + (archRadius - 4) * std::sin(a), 3);
    }
    for (double y = springY + 34; y < floorY - 10; y += 48) {
        rivet(cr, leafLeft + 4, y, 3);
        rivet(cr, leafRight - 4, y, 3);
    }
    cairo_restore(cr);
    leafPath(cr);
    setSource(cr, outline);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// Darkness beyond the doorway: the stone reveal of the wall's thickness, a floor fading into the dark
// and a faint cold light far down the way.
void drawPassage(cairo_t* cr) {
    cairo_save(cr);
    leafPath(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 0, doorSide, doorSide);
    linearSource(cr, 0, springY - archRadius, 0, floorY,
                 {{0, hex(0x050408)}, {0.6, hex(0x0b0a11)}, {1, hex(0x17151c)}});
    cairo_fill(cr);
    glow(cr, archCentreX, 360, 90, hex(0x3d6a78, 0.12));
    // The reveal: the inner faces of the jambs and the arch's soffit, in deep shadow.
    leafPath(cr);
    setSource(cr, hex(0x2b2729, 0.9));
    cairo_set_line_width(cr, 26);
    cairo_stroke(cr);
    leafPath(cr);
    setSource(cr, hex(0x070609));
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    // The floor of the passage, receding to the dark.
    cairo_move_to(cr, leafLeft, floorY);
    cairo_line_to(cr, leafLeft + 40, floorY - 46);
    cairo_line_to(cr, leafRight - 40, floorY - 46);
    cairo_line_to(cr, leafRight, floorY);
    cairo_close_path(cr);
    linearSource(cr, 0, floorY - 46, 0, floorY, {{0, hex(0x0e0d12)}, {1, hex(0x2a2630)}});
    cairo_fill(cr);
    cairo_restore(cr);
}

// One dressed stone (the current path): a face lit from the upper left, pitted, in its mortar line.
void fillStone(cairo_t* cr, Random& random, double x0, double y0, double x1, double y1) {
    cairo_path_t* outlinePath = cairo_copy_path(cr);
    const Rgba face = mix(stoneMid, stoneLight, random.unit() * 0.6);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    linearSource(cr, x0, y0, x1, y1,
                 {{0, lighter(face, 0.12)}, {0.55, face}, {1, mix(face, stoneDark, 0.6)}});
    cairo_fill(cr);
    for (int k = 0; k < 40; ++k) {
        cairo_arc(cr, random.range(x0, x1), random.range(y0, y1), random.range(0.6, 1.8), 0, 2 * M_PI);
        setSource(cr, random.unit() < 0.5 ? hex(0x2a2628, 0.3) : hex(0xd8d0c4, 0.25));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, outlinePath);
    cairo_path_destroy(outlinePath);
    setSource(cr, mortar);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

void jamb(cairo_t* cr, Random& random, double inner, int side) {
    // Courses of alternately long and short blocks, as quoins, on a wider plinth.
    double y = springY + 16;
    int course = 0;
    while (y < floorY - 40) {
        double h = std::min(floorY - 40 - y, random.range(46, 60));
        double reach = course % 2 ? ringDepth - 10 : ringDepth + 6;
        double outer = inner - side * reach;
        roundedRect(cr, std::min(inner, outer) + 1.5, y + 1.5, reach - 3, h - 3, 4);
        fillStone(cr, random, std::min(inner, outer), y, std::max(inner, outer), y + h);
        y += h;
        ++course;
    }
    double outer = inner - side * (ringDepth + 12);
    roundedRect(cr, std::min(inner, outer) + 1.5, floorY - 40, ringDepth + 9, 42, 4);
    fillStone(cr, random, std::min(inner, outer), floorY - 40, std::max(inner, outer), floorY);
    // The impost: a projecting course the arch springs from.
    double impost = inner - side * (ringDepth + 10);
    roundedRect(cr, std::min(inner, impost), springY, ringDepth + 10, 16, 3);
    fillStone(cr, random, std::min(inner, impost), springY, std::max(inner, impost), springY + 16);
}

void voussoirs(cairo_t* cr, Random& random) {
    const int count = 9;
    const double inner = archRadius + 2, outer = archRadius + ringDepth;
    for (int k = 0; k < count; ++k) {
        const bool key = k == count / 2;
        double a0 = M_PI + k * M_PI / count, a1 = M_PI + (k + 1) * M_PI / count;
        double r1 = key ? outer + 14 : outer;
        cairo_new_path(cr);
        if (key) {
            // The keystone widens upward and stands proud of the ring.
            double mid = (a0 + a1) / 2, spread = (a1 - a0) / 2;
            cairo_arc(cr, archCentreX, springY, inner, a0 + 0.01, a1 - 0.01);
            cairo_line_to(cr, archCentreX + r1 * std::cos(mid + spread * 1.25),
                          springY + r1 * std::sin(mid + spread * 1.25));
            cairo_line_to(cr, archCentreX + r1 * std::cos(mid - spread * 1.25),
                          springY + r1 * std::sin(mid - spread * 1.25));
        } else {
            cairo_arc(cr, archCentreX, springY, inner, a0 + 0.012, a1 - 0.012);
            cairo_arc_negative(cr, archCentreX, springY, r1, a1 - 0.008, a0 + 0.008);
        }
        cairo_close_path(cr);
        double mid = (a0 + a1) / 2;
        double cx = archCentreX + (inner + r1) / 2 * std::cos(mid),
               cy = springY + (inner + r1) / 2 * std::sin(mid);
        fillStone(cr, random, cx - 30, cy - 30, cx + 30, cy + 30);
    }
}

// A cushion of moss along a stone's upper edge: dark tufts underneath, lit ones on top.
void mossClump(cairo_t* cr, Random& random, double x, double y, double halfWidth) {
    for (int layer = 0; layer < 2; ++layer)
        for (int k = 0; k < 14; ++k) {
            double mx = x + random.range(-halfWidth, halfWidth);
            double reach = 1 - std::abs(mx - x) / halfWidth;
            double my = y - layer * 2.5 - reach * random.range(0, 5);
            cairo_save(cr);
            cairo_translate(cr, mx, my);
            cairo_scale(cr, random.range(3, 6) * (0.5 + reach), random.range(2.5, 4.5) * (0.5 + reach));
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            setSource(cr, layer == 0 ? mix(hex(0x263f22), hex(0x3f6a34), random.unit())
                                     : mix(hex(0x4f7d3c), hex(0x8cb85a), random.unit()));
            cairo_fill(cr);
        }
}

// Weathering: a bite broken out of the ring, cracks, moss where rain settles and grass at the foot.
void weather(cairo_t* cr, Random& random) {
    // The bite, as (angle from the break's middle, depth below the ring's outer edge): it leaves the edge
    // and comes back to it, so the break reads as stone lost, not a line drawn.
    const double middle = M_PI * 1.8, r = archRadius + ringDepth;
    const double bite[][2] = {{-0.14, 0},  {-0.1, 13}, {-0.06, 9}, {-0.025, 22},
                              {0.015, 17}, {0.05, 26}, {0.09, 12}, {0.13, 0}};
    auto at = [&](double angle, double depth) {
        cairo_line_to(cr, archCentreX + (r - depth) * std::cos(middle + angle),
                      springY + (r - depth) * std::sin(middle + angle));
    };
    auto bitePath = [&] {
        cairo_new_path(cr);
        for (const auto& p : bite)
            at(p[0], p[1]);
    };
    cairo_save(cr);
    bitePath();
    at(0.2, -30);
    at(-0.2, -30);
    cairo_close_path(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_restore(cr);
    // The broken face, rougher and darker than the dressed stone, along the break.
    bitePath();
    setSource(cr, stoneDark);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    bitePath();
    setSource(cr, mortar);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    const double cracks[][6] = {
        {96, 300, 88, 330, 100, 352}, {420, 390, 430, 412, 418, 440}, {170, 70, 178, 86, 172, 100}};
    for (const auto& c : cracks) {
        cairo_move_to(cr, c[0], c[1]);
        cairo_line_to(cr, c[2], c[3]);
        cairo_line_to(cr, c[4], c[5]);
    }
    setSource(cr, withAlpha(stoneDark, 0.9));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    mossClump(cr, random, archCentreX - 58, springY - archRadius - ringDepth + 20, 26);
    mossClump(cr, random, archCentreX + 8, springY - archRadius - ringDepth - 12, 16);
    mossClump(cr, random, 84, springY, 18);
    mossClump(cr, random, 74, floorY - 40, 18);
    mossClump(cr, random, 444, floorY - 40, 12);
    for (double x : {56.0, 66.0, 78.0, 92.0, 104.0, 418.0, 432.0, 446.0, 458.0}) {
        double h = random.range(12, 26), lean = random.range(-6, 6);
        cairo_move_to(cr, x - 4, floorY);
        quadTo(cr, x + lean * 0.3, floorY - h * 0.5, x + lean, floorY - h);
        quadTo(cr, x + lean * 0.2 + 1, floorY - h * 0.4, x + 4, floorY);
        cairo_close_path(cr);
        setSource(cr, mix(hex(0x3f6a34), hex(0x8cb85a), random.unit()));
        cairo_fill(cr);
    }
}

void drawFrame(cairo_t* cr, int) {
    drawPassage(cr);
    Random random(223);
    jamb(cr, random, leafLeft, 1);
    jamb(cr, random, leafRight, -1);
    voussoirs(cr, random);
    weather(cr, random);
}

// A chain of alternating flat and edge-on links from one point to another.
void chain(cairo_t* cr, double x0, double y0, double x1, double y1) {
    const double length = std::hypot(x1 - x0, y1 - y0), pitch = 17;
    cairo_save(cr);
    cairo_translate(cr, x0, y0);
    cairo_rotate(cr, std::atan2(y1 - y0, x1 - x0));
    cairo_move_to(cr, 0, 3);
    cairo_line_to(cr, length, 3);
    setSource(cr, hex(0x000000, 0.3));
    cairo_set_line_width(cr, 12);
    cairo_stroke(cr);
    for (int k = 0; k * pitch + pitch <= length; ++k) {
        double x = k * pitch + pitch / 2;
        if (k % 2 == 0) {
            cairo_save(cr);
            cairo_translate(cr, x, 0);
            cairo_scale(cr, 13, 7.5);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            setSource(cr, outline);
            cairo_set_line_width(cr, 7);
            cairo_stroke_preserve(cr);
            setSource(cr, ironLight);
            cairo_set_line_width(cr, 3.5);
            cairo_stroke(cr);
        } else {
            roundedRect(cr, x - 13, -3.5, 26, 7, 3.5);
            linearSource(cr, 0, -3.5, 0, 3.5, {{0, ironLight}, {1, ironDark}});
            cairo_fill_preserve(cr);
            setSource(cr, outline);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
}

// An iron staple driven into the jamb, holding a chain's end.
void staple(cairo_t* cr, double x, double y) {
    roundedRect(cr, x - 9, y - 14, 18, 28, 4);
    fillAndStroke(cr, iron, outline, 2);
    rivet(cr, x, y - 7, 3);
    rivet(cr, x, y + 7, 3);
}

void padlock(cairo_t* cr, double x, double y) {
    const Rgba brass = explorerPalette().brass, brassLight = explorerPalette().brassLight,
               brassShade = explorerPalette().brassShade;
    // Shackle: a thick hoop through the crossing of the chains.
    cairo_arc(cr, x, y - 24, 20, M_PI, 2 * M_PI);
    cairo_line_to(cr, x + 20, y);
    cairo_move_to(cr, x - 20, y);
    cairo_line_to(cr, x - 20, y - 24);
    setSource(cr, outline);
    cairo_set_line_width(cr, 13);
    cairo_stroke(cr);
    cairo_arc(cr, x, y - 24, 20, M_PI, 2 * M_PI);
    cairo_line_to(cr, x + 20, y);
    cairo_move_to(cr, x - 20, y);
    cairo_line_to(cr, x - 20, y - 24);
    setSource(cr, ironLight);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    // Body: a heavy brass-bound case with a keyhole.
    roundedRect(cr, x - 34, y - 6, 68, 62, 12);
    linearSource(cr, x - 34, y, x + 34, y + 56, {{0, brassLight}, {0.4, brass}, {1, brassShade}});
    cairo_fill_preserve(cr);
    setSource(cr, outline);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    roundedRect(cr, x - 25, y + 3, 50, 44, 8);
    setSource(cr, withAlpha(brassShade, 0.8));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_arc(cr, x, y + 20, 6.5, 0, 2 * M_PI);
    cairo_move_to(cr, x - 4.5, y + 22);
    cairo_line_to(cr, x - 6.5, y + 40);
    cairo_line_to(cr, x + 6.5, y + 40);
    cairo_line_to(cr, x + 4.5, y + 22);
    cairo_close_path(cr);
    setSource(cr, hex(0x0a0704));
    cairo_fill(cr);
    glow(cr, x - 18, y + 6, 12, hex(0xfff4c8, 0.6));
}

// The shut leaf barred by two chains crossed from jamb to jamb and padlocked where they cross.
void drawLocked(cairo_t* cr, int) {
    drawLeaf(cr);
    const double high = 250, low = 452, left = 96, right = doorSide - 96;
    const double crossY = (high + low) / 2;
    chain(cr, left, high, right, low);
    chain(cr, right, high, left, low);
    for (double x : {left, right}) {
        staple(cr, x, high);
        staple(cr, x, low);
    }
    padlock(cr, archCentreX, crossY + 4);
}

// Bilinear sample of a premultiplied ARGB32 stored-size surface; outside the surface is transparent.
struct Premultiplied {
    double a = 0, r = 0, g = 0, b = 0;
};

Premultiplied sample(const unsigned char* data, int stride, double x, double y) {
    Premultiplied out;
    const double fx = x - 0.5, fy = y - 0.5;
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const double tx = fx - x0, ty = fy - y0;
    for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
            int px = x0 + dx, py = y0 + dy;
            if (px < 0 || py < 0 || px >= storedSide || py >= storedSide) continue;
            double w = (dx ? tx : 1 - tx) * (dy ? ty : 1 - ty);
            std::uint32_t p = reinterpret_cast<const std::uint32_t*>(data + py * stride)[px];
            out.a += w * (p >> 24);
            out.r += w * ((p >> 16) & 0xff);
            out.g += w * ((p >> 8) & 0xff);
            out.b += w * (p & 0xff);
        }
    return out;
}

// The leaf turned `degrees` about its hinge, away from the viewer into the passage, in perspective: a
// vertical line of the leaf a distance u from the hinge lands at depth u sin(angle) behind the doorway
// and shrinks toward the eye point by eyeDistance / (eyeDistance + depth). Each picture pixel is traced
// back to the leaf (3 x 3 samples), so the turned leaf keeps every detail and has no seams. Both the
// flat leaf and the turned one are stored-size surfaces; the tracing itself runs in picture pixels.
SurfacePtr swungLeaf(double degrees) {
    const double angle = degrees * M_PI / 180, sine = std::sin(angle), cosine = std::cos(angle);
    SurfacePtr flat = doorSurface();
    cairo_t* cr = cairo_create(flat.get());
    cairo_scale(cr, doorScale, doorScale);
    drawLeaf(cr);
    // Turned away from the light, the leaf darkens, most at its far edge deep in the passage.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    cairo_rectangle(cr, 0, 0, doorSide, doorSide);
    linearSource(cr, leafLeft, 0, leafRight, 0,
                 {{0, hex(0x05040a, 0.35 * sine)}, {1, hex(0x05040a, 0.85 * sine)}});
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_flush(flat.get());

    SurfacePtr turned = doorSurface();
    const unsigned char* source = cairo_image_surface_get_data(flat.get());
    const int sourceStride = cairo_image_surface_get_stride(flat.get());
    unsigned char* target = cairo_image_surface_get_data(turned.get());
    const int targetStride = cairo_image_surface_get_stride(turned.get());
    const double hingeFromEye = leafLeft - eyeX;
    const int samples = 3;
    const int firstColumn = static_cast<int>(std::floor(leafLeft * doorScale)) - 1;
    const int lastColumn = static_cast<int>(std::ceil(leafRight * doorScale));
    for (int py = 0; py < storedSide; ++py)
        for (int px = firstColumn; px <= lastColumn; ++px) {
            Premultiplied sum;
            for (int sy = 0; sy < samples; ++sy)
                for (int sx = 0; sx < samples; ++sx) {
                    const double x = (px + (sx + 0.5) / samples) / doorScale;
                    const double y = (py + (sy + 0.5) / samples) / doorScale;
                    const double fromEye = x - eyeX;
                    const double denominator = fromEye * sine - eyeDistance * cosine;
                    if (std::abs(denominator) < 1e-9) continue;
                    const double u = eyeDistance * (hingeFromEye - fromEye) / denominator;
                    if (u < 0 || u > leafWidth) continue;
                    const double shrink = eyeDistance / (eyeDistance + u * sine);
                    Premultiplied s = sample(source, sourceStride, (leafLeft + u) * doorScale,
                                             (eyeY + (y - eyeY) / shrink) * doorScale);
                    sum.a += s.a, sum.r += s.r, sum.g += s.g, sum.b += s.b;
                }
            const double n = samples * samples;
            auto byte = [n](double v) {
                return static_cast<std::uint32_t>(std::clamp(v / n + 0.5, 0.0, 255.0));
            };
            reinterpret_cast<std::uint32_t*>(target + py * targetStride)[px] =
                byte(sum.a) << 24 | byte(sum.r) << 16 | byte(sum.g) << 8 | byte(sum.b);
        }
    cairo_surface_mark_dirty(turned.get());
    return turned;
}

void drawSwing(cairo_t* cr, double degrees) {
    drawPassage(cr);
    if (degrees == 0) {
        drawLeaf(cr);
        return;
    }
    // Beyond the doorway the leaf is seen only through it: the wall hides its top as it swings in.
    SurfacePtr leaf = swungLeaf(degrees);
    cairo_save(cr);
    leafPath(cr);
    cairo_clip(cr);
    cairo_identity_matrix(cr); // the turned leaf is already at the stored size
    cairo_set_source_surface(cr, leaf.get(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

// How far the leaf has turned at step t in 0..1: quick at first, easing as it comes to rest, but never
// so slowly that two frames look alike.
double swingDegrees(double t) {
    return 90 * t * (1.6 - 0.6 * t);
}

// Opening starts ajar and ends with the leaf against the passage wall; closing runs the other way and
// ends shut, exactly as "door" shows it.
void drawOpening(cairo_t* cr, int frame) {
    drawSwing(cr, swingDegrees((frame + 1.0) / swingFrames));
}

void drawClosing(cairo_t* cr, int frame) {
    drawSwing(cr, swingDegrees((swingFrames - 1.0 - frame) / swingFrames));
}

} // namespace

std::vector<ArtImage> doorImages() {
    const std::vector<double> swing(swingFrames, swingFrameSeconds);
    return {
        storedAt(doorScale, still("door", doorSide, doorSide, [](cairo_t* cr, int) { drawLeaf(cr); })),
        storedAt(doorScale, still("locked-door", doorSide, doorSide, drawLocked)),
        storedAt(doorScale,
                 sheet("opening-door", doorSide, doorSide, swingColumns, false, swing, drawOpening)),
        storedAt(doorScale,
                 sheet("closing-door", doorSide, doorSide, swingColumns, false, swing, drawClosing)),
        storedAt(doorScale, still("door-frame", doorSide, doorSide, drawFrame)),
    };
}

} // namespace artgen
