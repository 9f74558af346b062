// Blank size-class textures, the placeholder tile and the box interior shown by the pointer entity.

#include "ArtImage.h"
#include "Paint.h"

#include <cmath>

namespace artgen {

namespace {

// The smallest scale a description may give: a blank shows nothing, so it keeps only as many pixels as
// its size class needs to be drawn at the size its name gives.
constexpr double blankScale = 1.0 / 16;

// Gameplay hides or swaps a picture by showing one of these; they must stay fully transparent.
ArtImage blank(int width, int height) {
    return storedAt(blankScale, still(std::to_string(width) + "x" + std::to_string(height) + "-alpha", width,
                                      height, [](cairo_t*, int) {}));
}

void drawDefault(cairo_t* cr, int) {
    const double size = 256;
    const double cell = 32;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            setSource(cr, (x + y) % 2 ? hex(0x7d7f86) : hex(0x9a9ca3));
            cairo_rectangle(cr, x * cell, y * cell, cell, cell);
            cairo_fill(cr);
        }
    // Border: a dark frame with a light inner line, so the tile edge reads at any scale.
    cairo_rectangle(cr, 4, 4, size - 8, size - 8);
    cairo_set_line_width(cr, 8);
    setSource(cr, hex(0x34363c));
    cairo_stroke(cr);
    cairo_rectangle(cr, 11, 11, size - 22, size - 22);
    cairo_set_line_width(cr, 2);
    setSource(cr, hex(0xd8dae0));
    cairo_stroke(cr);
    // A question mark on a disc: "this texture has not been drawn yet".
    setSource(cr, hex(0x34363c, 0.85));
    cairo_arc(cr, size / 2, size / 2, 54, 0, 2 * M_PI);
    cairo_fill(cr);
    drawText(cr, "?", size / 2, size / 2 + 29, {.face = Face::SansBold, .size = 84, .fill = hex(0xf2f3f5)});
}

// Looking down into an open cardboard box: a rim, four walls narrowing to the floor, corrugation marks.
void drawBoxInterior(cairo_t* cr, int) {
    const double s = 256;
    const double rim = 14;             // thickness of the cardboard edge
    const double fx0 = 66, fy0 = 70;   // floor, top left
    const double fx1 = 190, fy1 = 194; // floor, bottom right
    const Rgba card = hex(0xc9975a);
    const Rgba edge = hex(0x5a3b1c);

    setSource(cr, lighter(card, 0.15));
    cairo_rectangle(cr, 0, 0, s, s);
    cairo_fill(cr);

    struct Wall {
        double pts[8];
        double shade; // 0 lit .. 1 in shadow
    };
    const double i0 = rim, i1 = s - rim;
    const Wall walls[] = {
        {{i0, i0, i1, i0, fx1, fy0, fx0, fy0}, 0.55}, // far wall, in the shadow of the near rim
        {{i0, i0, fx0, fy0, fx0, fy1, i0, i1}, 0.35}, // left
        {{i1, i0, i1, i1, fx1, fy1, fx1, fy0}, 0.05}, // right, facing the light
        {{i0, i1, fx0, fy1, fx1, fy1, i1, i1}, 0.20}, // near wall
    };
    for (const Wall& w : walls) {
        cairo_move_to(cr, w.pts[0], w.pts[1]);
        for (int k = 2; k < 8; k += 2)
            cairo_line_to(cr, w.pts[k], w.pts[k + 1]);
        cairo_close_path(cr);
        fillAndStroke(cr, darker(card, w.shade), darker(edge, 0.2), 2);
    }
    // Corrugation: faint lines running from the rim toward the floor on each wall.
    cairo_set_line_width(cr, 1.5);
    for (int k = 1; k < 10; ++k) {
        double t = k / 10.0;
        setSource(cr, withAlpha(edge, 0.22));
        cairo_move_to(cr, i0 + (i1 - i0) * t, i0);
        cairo_line_to(cr, fx0 + (fx1 - fx0) * t, fy0);
        cairo_move_to(cr, i0 + (i1 - i0) * t, i1);
        cairo_line_to(cr, fx0 + (fx1 - fx0) * t, fy1);
        cairo_move_to(cr, i0, i0 + (i1 - i0) * t);
        cairo_line_to(cr, fx0, fy0 + (fy1 - fy0) * t);
        cairo_move_to(cr, i1, i0 + (i1 - i0) * t);
        cairo_line_to(cr, fx1, fy0 + (fy1 - fy0) * t);
        cairo_stroke(cr);
    }
    // Floor: darkest, with the seam of the bottom flaps and a strip of tape.
    cairo_rectangle(cr, fx0, fy0, fx1 - fx0, fy1 - fy0);
    linearSource(cr, fx0, fy0, fx1, fy1, {{0, darker(card, 0.62)}, {1, darker(card, 0.45)}});
    cairo_fill(cr);
    setSource(cr, hex(0xd9c08a, 0.55));
    cairo_rectangle(cr, fx0, (fy0 + fy1) / 2 - 9, fx1 - fx0, 18);
    cairo_fill(cr);
    setSource(cr, withAlpha(edge, 0.7));
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, fx0, (fy0 + fy1) / 2);
    cairo_line_to(cr, fx1, (fy0 + fy1) / 2);
    cairo_stroke(cr);
    // The rim: cut cardboard edge, lighter on top, outlined.
    cairo_rectangle(cr, 0, 0, s, s);
    cairo_rectangle(cr, i0, i0, i1 - i0, i1 - i0);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fillAndStroke(cr, lighter(card, 0.25), edge, 3);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_rectangle(cr, 1.5, 1.5, s - 3, s - 3);
    setSource(cr, edge);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

} // namespace

std::vector<ArtImage> systemImages() {
    return {
        blank(128, 128),
        blank(128, 256),
        blank(512, 512),
        blank(2048, 512),
        blank(1280, 1280),
        still("default", 256, 256, drawDefault),
        still("box_interior", 256, 256, drawBoxInterior),
    };
}

} // namespace artgen
