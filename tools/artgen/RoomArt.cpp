// Art for the rooms of the story after the intro: for each place a back wall, a floor strip and a side
// wall, in the materials and colours of that place (a stone hall, a house, a night garden, a rock shaft,
// a sorting hall, a clock room, the credits' stage, an attic, an office). The back walls are drawn at a
// quarter of the floor's resolution: they stand far behind the walk and are shown four times enlarged.

#include "ArtImage.h"
#include "Paint.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace artgen {

namespace {

enum class Material { stone, plaster, hedge, rock, metal, wood, curtain };

struct RoomLook {
    const char* place;
    Material back;
    Material floor;
    Rgba dark, mid, light; // of the back wall
    Rgba floorDark, floorLight;
    Rgba trim; // skirting, pillars and frames
    std::uint64_t variation;
};

const RoomLook roomLooks[] = {
    {"hall", Material::stone, Material::stone, hex(0x2a2622), hex(0x5b534a), hex(0x8a7f70), hex(0x3b3733),
     hex(0x6e675f), hex(0x2e2218), 11},
    {"house", Material::plaster, Material::wood, hex(0x2d3a4a), hex(0x5d7190), hex(0x90a4c0), hex(0x4a3322),
     hex(0x8a6440), hex(0x3b2a1e), 12},
    {"garden", Material::hedge, Material::hedge, hex(0x08131c), hex(0x183a30), hex(0x3f6b4f), hex(0x0f2419),
     hex(0x2f5a34), hex(0x1a1410), 13},
    {"pit", Material::rock, Material::rock, hex(0x1c130d), hex(0x4a3424), hex(0x7a5a3e), hex(0x2a1d14),
     hex(0x5c4430), hex(0x23180f), 14},
    {"sorting", Material::metal, Material::metal, hex(0x1d2624), hex(0x44544f), hex(0x7b8f86), hex(0x2b3230),
     hex(0x5a6662), hex(0xb38a2e), 15},
    {"clock", Material::wood, Material::wood, hex(0x2b170d), hex(0x6b3d22), hex(0xa26a3e), hex(0x3a2416),
     hex(0x7a5030), hex(0xc9a25a), 16},
    {"credits", Material::curtain, Material::wood, hex(0x1a0408), hex(0x5c0f1c), hex(0x9a2a36), hex(0x24160e),
     hex(0x5a3b24), hex(0xc8a040), 17},
    {"attic", Material::wood, Material::wood, hex(0x1e1812), hex(0x4c3d2e), hex(0x7d6a52), hex(0x2e241a),
     hex(0x66523c), hex(0x1a140e), 18},
    {"office", Material::plaster, Material::metal, hex(0x5a5444), hex(0x9c9478), hex(0xd2caa8), hex(0x3b4048),
     hex(0x6a707a), hex(0x4e4a40), 19},
};

constexpr double backWidth = 1024, backHeight = 256;
constexpr double floorWidth = 1024, floorHeight = 128;
constexpr double sideWidth = 256, sideHeight = 512;

// Courses of blocks with mortar between them; courseHeight in pixels.
void blocks(cairo_t* cr, double w, double h, double courseHeight, Rgba dark, Rgba mid, Rgba light,
            Random& random) {
    fillRect(cr, 0, 0, w, h, dark);
    int course = 0;
    for (double y = 0; y < h; y += courseHeight, ++course) {
        double x = course % 2 ? -courseHeight * 0.8 : 0;
        while (x < w) {
            const double blockW = courseHeight * random.range(1.4, 2.4);
            const Rgba face = mix(mid, light, random.unit() * 0.5);
            roundedRect(cr, x + 2, y + 2, blockW - 4, courseHeight - 4, courseHeight * 0.12);
            linearSource(cr, x, y, x, y + courseHeight, {{0, lighter(face, 0.1)}, {1, mix(face, dark, 0.4)}});
            cairo_fill(cr);
            x += blockW;
        }
    }
}

void plaster(cairo_t* cr, double w, double h, Rgba dark, Rgba mid, Rgba light, Rgba trim, Random& random) {
    linearSource(cr, 0, 0, 0, h, {{0, mix(mid, dark, 0.35)}, {0.6, mid}, {1, mix(mid, light, 0.3)}});
    cairo_paint(cr);
    for (int i = 0; i < 160; ++i) { // blotches of age
        glow(cr, random.range(0, w), random.range(0, h), random.range(6, 22), withAlpha(dark, 0.08));
    }
    fillRect(cr, 0, h * 0.7, w, h * 0.3, mix(trim, mid, 0.25)); // wainscot
    for (double x = 0; x < w; x += 64)
        fillRect(cr, x, h * 0.7, 3, h * 0.3, withAlpha(trim, 0.9));
    fillRect(cr, 0, h * 0.7 - 4, w, 6, trim);
}

void hedge(cairo_t* cr, double w, double h, Rgba dark, Rgba mid, Rgba light, Random& random) {
    linearSource(cr, 0, 0, 0, h, {{0, dark}, {1, mix(dark, mid, 0.5)}});
    cairo_paint(cr);
    starField(cr, random, 0, 0, w, h * 0.35, 40, hex(0xdfe8ff));
    for (int i = 0; i < 900; ++i) { // leaves, denser and lighter towards the foot
        const double y = h * 0.3 + std::pow(random.unit(), 0.7) * h * 0.7;
        const double t = (y - h * 0.3) / (h * 0.7);
        glow(cr, random.range(0, w), y, random.range(3, 9),
             withAlpha(mix(mid, light, t * random.unit()), 0.7));
    }
}

void rock(cairo_t* cr, double w, double h, Rgba dark, Rgba mid, Rgba light, Random& random) {
    setSource(cr, dark);
    cairo_paint(cr);
    for (int i = 0; i < 120; ++i) {
        const double cx = random.range(0, w), cy = random.range(0, h), r = random.range(10, 40);
        cairo_move_to(cr, cx + r, cy);
        for (int k = 1; k < 7; ++k) {
            const double a = k * M_PI / 3.5, rr = r * random.range(0.6, 1.1);
            cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a) * 0.7);
        }
        cairo_close_path(cr);
        linearSource(cr, cx, cy - r, cx, cy + r, {{0, mix(mid, light, random.unit() * 0.6)}, {1, mid}});
        cairo_fill(cr);
    }
}

void metal(cairo_t* cr, double w, double h, Rgba dark, Rgba mid, Rgba light, Rgba trim) {
    setSource(cr, dark);
    cairo_paint(cr);
    const double panel = h / 2;
    for (double x = 0; x < w; x += panel * 1.5)
        for (double y = 0; y < h; y += panel) {
            roundedRect(cr, x + 3, y + 3, panel * 1.5 - 6, panel - 6, 4);
            linearSource(cr, x, y, x + panel, y + panel, {{0, light}, {0.5, mid}, {1, mix(mid, dark, 0.5)}});
            cairo_fill(cr);
            for (double rx : {x + 10, x + panel * 1.5 - 10})
                for (double ry : {y + 10, y + panel - 10}) {
                    cairo_arc(cr, rx, ry, 3, 0, 2 * M_PI);
                    setSource(cr, dark);
                    cairo_fill(cr);
                }
        }
    for (double x = 0; x < w; x += 48) { // a warning stripe along the foot
        cairo_move_to(cr, x, h);
        cairo_line_to(cr, x + 24, h);
        cairo_line_to(cr, x + 36, h - 12);
        cairo_line_to(cr, x + 12, h - 12);
        cairo_close_path(cr);
        setSource(cr, trim);
        cairo_fill(cr);
    }
}

void wood(cairo_t* cr, double w, double h, Rgba dark, Rgba mid, Rgba light, bool vertical, Random& random) {
    setSource(cr, dark);
    cairo_paint(cr);
    const double plank = vertical ? w / 32 : h / 6;
    const double across = vertical ? w : h;
    for (double p = 0; p < across; p += plank) {
        const Rgba face = mix(mid, light, random.unit() * 0.45);
        if (vertical)
            cairo_rectangle(cr, p + 1, 0, plank - 2, h);
        else
            cairo_rectangle(cr, 0, p + 1, w, plank - 2);
        setSource(cr, face);
        cairo_fill(cr);
        for (int g = 0; g < 5; ++g) { // grain
            const double at = p + random.range(3, plank - 3);
            if (vertical) {
                cairo_move_to(cr, at, 0);
                cairo_curve_to(cr, at + 4, h * 0.3, at - 4, h * 0.7, at + 2, h);
            } else {
                cairo_move_to(cr, 0, at);
                cairo_curve_to(cr, w * 0.3, at + 3, w * 0.7, at - 3, w, at + 1);
            }
            setSource(cr, withAlpha(dark, 0.35));
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
    }
}

void curtain(cairo_t* cr, double w, double h, Rgba dark, Rgba mid, Rgba light, Rgba trim) {
    const double fold = 40;
    for (double x = 0; x < w; x += fold) {
        linearSource(cr, x, 0, x + fold, 0, {{0, dark}, {0.4, light}, {0.7, mid}, {1, dark}});
        cairo_rectangle(cr, x, 0, fold, h);
        cairo_fill(cr);
    }
    fillRect(cr, 0, 0, w, 14, trim); // the pelmet
    for (double x = 0; x < w; x += 28) {
        cairo_arc(cr, x + 14, 14, 10, 0, M_PI);
        setSource(cr, trim);
        cairo_fill(cr);
    }
}

void paintMaterial(cairo_t* cr, Material material, double w, double h, Rgba dark, Rgba mid, Rgba light,
                   Rgba trim, bool isFloor, Random& random) {
    switch (material) {
    case Material::stone:
        blocks(cr, w, h, isFloor ? h / 4 : h / 6, dark, mid, light, random);
        break;
    case Material::plaster:
        plaster(cr, w, h, dark, mid, light, trim, random);
        break;
    case Material::hedge:
        hedge(cr, w, h, isFloor ? mix(dark, mid, 0.4) : dark, mid, light, random);
        break;
    case Material::rock:
        rock(cr, w, h, dark, mid, light, random);
        break;
    case Material::metal:
        metal(cr, w, h, dark, mid, light, trim);
        break;
    case Material::wood:
        wood(cr, w, h, dark, mid, light, !isFloor, random);
        break;
    case Material::curtain:
        curtain(cr, w, h, dark, mid, light, trim);
        break;
    }
}

// The back wall: the material, darker towards the top so the eye stays on the walk, and a skirting.
void drawBack(cairo_t* cr, const RoomLook& look) {
    Random random(look.variation);
    paintMaterial(cr, look.back, backWidth, backHeight, look.dark, look.mid, look.light, look.trim, false,
                  random);
    linearSource(cr, 0, 0, 0, backHeight, {{0, withAlpha(hex(0x000000), 0.55)}, {0.5, hex(0x000000, 0.0)}});
    cairo_paint(cr);
    fillRect(cr, 0, backHeight - 8, backWidth, 8, look.trim);
}

// The floor strip: its top edge is the line the player's soles walk on; the face below recedes into
// shadow.
void drawFloor(cairo_t* cr, const RoomLook& look) {
    Random random(look.variation + 100);
    paintMaterial(cr, look.floor, floorWidth, floorHeight, look.floorDark,
                  mix(look.floorDark, look.floorLight, 0.5), look.floorLight, look.trim, true, random);
    linearSource(cr, 0, 0, 0, floorHeight, {{0, hex(0x000000, 0.0)}, {1, hex(0x000000, 0.7)}});
    cairo_paint(cr);
    fillRect(cr, 0, 0, floorWidth, 4, lighter(look.floorLight, 0.2));
}

// A pillar that closes the room at either end: the trim colour over the wall's material.
void drawSide(cairo_t* cr, const RoomLook& look) {
    Random random(look.variation + 200);
    cairo_rectangle(cr, 24, 0, sideWidth - 48, sideHeight);
    cairo_clip(cr);
    paintMaterial(cr, look.back, sideWidth, sideHeight, darker(look.dark, 0.2), look.mid, look.light,
                  look.trim, false, random);
    linearSource(
        cr, 24, 0, sideWidth - 24, 0,
        {{0, withAlpha(hex(0x000000), 0.6)}, {0.4, hex(0x000000, 0.0)}, {1, withAlpha(hex(0x000000), 0.5)}});
    cairo_paint(cr);
    cairo_reset_clip(cr);
    for (double y : {0.0, sideHeight - 28}) {
        roundedRect(cr, 12, y, sideWidth - 24, 28, 4);
        fillAndStroke(cr, look.trim, darker(look.trim, 0.5), 2);
    }
}

// The card behind the credits (1280 x 800, filling the window): the stage with its curtain drawn, and
// no words of its own; the game writes the names over it in light letters. The middle of the card,
// creditsCalm of its width and its height between creditsCalmTop and creditsCalmBottom, is kept dark
// and even for them: the drapes, the valance and the footlights all stay outside it.
constexpr double creditsWidth = 1280, creditsHeight = 800;
constexpr double creditsCalm = 0.7, creditsCalmTop = 0.15, creditsCalmBottom = 0.85;
constexpr double stageFrontY = creditsHeight * 0.89;

// A drape gathered to a gold rope at the side of the stage; `side` is -1 for the left, 1 for the right.
void stageDrape(cairo_t* cr, int side) {
    const double w = creditsWidth, h = creditsHeight, calmEdge = w * (1 - creditsCalm) / 2;
    auto x = [&](double fromEdge) { return side < 0 ? fromEdge : w - fromEdge; };
    const double tieY = h * 0.58;
    auto drapePath = [&] {
        cairo_move_to(cr, x(0), 0);
        cairo_line_to(cr, x(calmEdge + 10), 0);
        cairo_curve_to(cr, x(calmEdge - 20), h * 0.3, x(calmEdge - 70), tieY - 40, x(calmEdge - 86), tieY);
        cairo_curve_to(cr, x(calmEdge - 70), tieY + 80, x(calmEdge - 30), h * 0.8, x(calmEdge - 10), h);
        cairo_line_to(cr, x(0), h);
        cairo_close_path(cr);
    };
    drapePath();
    cairo_save(cr);
    cairo_clip(cr);
    const double fold = 34;
    for (double f = 0; f < calmEdge + 40; f += fold) { // folds that fan out above and below the rope
        linearSource(cr, x(f), 0, x(f + fold), 0,
                     {{0, hex(0x1a0308)}, {0.45, hex(0x8a2030)}, {0.7, hex(0x5a1020)}, {1, hex(0x1a0308)}});
        cairo_rectangle(cr, std::min(x(f), x(f + fold)), 0, fold, h);
        cairo_fill(cr);
    }
    linearSource(cr, x(0), 0, x(calmEdge), 0, {{0, hex(0x000000, 0.55)}, {1, hex(0x000000, 0.1)}});
    cairo_paint(cr);
    cairo_restore(cr);
    drapePath();
    setSource(cr, hex(0x0a0104));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // The rope round the gathered drape, and its tassel.
    const Rgba gold = hex(0xd8b050), goldDark = hex(0x7a5a18);
    cairo_move_to(cr, x(0), tieY - 14);
    cairo_curve_to(cr, x(calmEdge * 0.4), tieY + 10, x(calmEdge * 0.8), tieY + 6, x(calmEdge - 80), tieY - 4);
    setSource(cr, goldDark);
    cairo_set_line_width(cr, 12);
    cairo_stroke_preserve(cr);
    setSource(cr, gold);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    const double tx = x(calmEdge - 96), ty = tieY + 4;
    cairo_move_to(cr, tx - 10, ty + 14);
    cairo_line_to(cr, tx + 10, ty + 14);
    cairo_line_to(cr, tx + 16, ty + 62);
    cairo_line_to(cr, tx - 16, ty + 62);
    cairo_close_path(cr);
    linearSource(cr, tx - 16, 0, tx + 16, 0, {{0, goldDark}, {0.4, gold}, {1, goldDark}});
    cairo_fill(cr);
    cairo_arc(cr, tx, ty + 10, 10, 0, 2 * M_PI);
    radialSource(cr, tx - 3, ty + 7, 13, {{0, hex(0xf8e090)}, {1, goldDark}});
    cairo_fill(cr);
}

// The valance across the top: swags of velvet with a gold fringe.
void stageValance(cairo_t* cr) {
    const double w = creditsWidth, depth = creditsHeight * creditsCalmTop * 0.75, swags = 5;
    const double swag = w / swags;
    auto valancePath = [&] {
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, w, 0);
        cairo_line_to(cr, w, depth * 0.55);
        for (int i = swags - 1; i >= 0; --i)
            quadTo(cr, swag * (i + 0.5), depth * 1.25, swag * i, depth * 0.55);
        cairo_close_path(cr);
    };
    valancePath();
    linearSource(cr, 0, 0, 0, depth, {{0, hex(0x2a0610)}, {0.6, hex(0x7a1a28)}, {1, hex(0x4a0c18)}});
    cairo_fill(cr);
    for (int i = 0; i < swags; ++i) { // the folds of each swag
        for (double k : {0.35, 0.7}) {
            cairo_move_to(cr, swag * i + 8, depth * 0.55 * k);
            quadTo(cr, swag * (i + 0.5), depth * (0.55 + 0.7 * k), swag * (i + 1) - 8, depth * 0.55 * k);
        }
    }
    setSource(cr, hex(0x1a0308, 0.6));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_move_to(cr, w, depth * 0.55);
    for (int i = swags - 1; i >= 0; --i)
        quadTo(cr, swag * (i + 0.5), depth * 1.25, swag * i, depth * 0.55);
    setSource(cr, hex(0xc8a040));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    fillRect(cr, 0, 0, w, 10, hex(0x8a6a22));
}

// The boards of the stage at the foot, its gilded front edge, and the footlights along it.
void stageFloor(cairo_t* cr) {
    const double w = creditsWidth, h = creditsHeight;
    cairo_rectangle(cr, 0, stageFrontY, w, h - stageFrontY);
    linearSource(cr, 0, stageFrontY, 0, h, {{0, hex(0x3a2414)}, {1, hex(0x140a04)}});
    cairo_fill(cr);
    for (double y = stageFrontY + 16; y < h; y += 18 + (y - stageFrontY) * 0.15) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w, y);
    }
    setSource(cr, hex(0x0a0502, 0.6));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    fillRect(cr, 0, stageFrontY - 3, w, 6, hex(0xc8a040));
    for (double x = 80; x < w; x += 160) {
        glow(cr, x, stageFrontY, 46, hex(0xffc870, 0.35));
        cairo_arc(cr, x, stageFrontY + 2, 9, M_PI, 2 * M_PI);
        setSource(cr, hex(0xfff0c0));
        cairo_fill(cr);
    }
}

void drawCreditsCard(cairo_t* cr, int) {
    const double w = creditsWidth, h = creditsHeight, cx = w / 2;
    curtain(cr, w, h, hex(0x12030a), hex(0x3e0a14), hex(0x6a1a26), hex(0xc8a040));
    radialSource(cr, cx, h * 0.5, 620, {{0, hex(0x000000, 0.35)}, {1, hex(0x000000, 0.8)}});
    cairo_paint(cr);
    // The calm middle: layers of shade, each a little smaller, so its edge fades into the curtain.
    const double calmLeft = w * (1 - creditsCalm) / 2, calmTop = h * creditsCalmTop;
    const double calmBottom = h * creditsCalmBottom;
    for (int layer = 0; layer < 10; ++layer) {
        const double grow = 40 - layer * 4;
        roundedRect(cr, calmLeft - grow, calmTop - grow, w - 2 * calmLeft + 2 * grow,
                    calmBottom - calmTop + 2 * grow, 60);
        setSource(cr, hex(0x050002, 0.07));
        cairo_fill(cr);
    }
    stageFloor(cr);
    stageDrape(cr, -1);
    stageDrape(cr, 1);
    stageValance(cr);
}

} // namespace

std::vector<ArtImage> roomImages() {
    std::vector<ArtImage> images;
    for (const RoomLook& look : roomLooks) {
        const std::string place = std::string("room-") + look.place;
        images.push_back(storedAt(largeArtScale, still(place + "-back", backWidth, backHeight,
                                                       [&look](cairo_t* cr, int) { drawBack(cr, look); })));
        images.push_back(still(place + "-floor", floorWidth, floorHeight,
                               [&look](cairo_t* cr, int) { drawFloor(cr, look); }));
        images.push_back(
            still(place + "-side", sideWidth, sideHeight, [&look](cairo_t* cr, int) { drawSide(cr, look); }));
    }
    images.push_back(still("credits-card", creditsWidth, creditsHeight, drawCreditsCard));
    return images;
}

} // namespace artgen
