// Things the player picks up: a brass key ("key") and the telescope lying where the player finds it
// ("telescope-ground"). Both are 256 x 128 pictures with their shadow at the bottom, so that standing on
// the floor they read as lying on it, and both carry a glint that says "take me".

#include "ArtImage.h"
#include "Figure.h"
#include "Paint.h"

#include <cmath>
#include <functional>

namespace artgen {

namespace {

constexpr int pickUpWidth = 256;
constexpr int pickUpHeight = 128;

// A four-pointed star with a soft halo.
void glint(cairo_t* cr, double x, double y, double size) {
    glow(cr, x, y, size * 1.4, hex(0xfff4c8, 0.8));
    const double thin = size * 0.19;
    cairo_move_to(cr, x, y - size);
    cairo_line_to(cr, x + thin, y - thin);
    cairo_line_to(cr, x + size, y);
    cairo_line_to(cr, x + thin, y + thin);
    cairo_line_to(cr, x, y + size);
    cairo_line_to(cr, x - thin, y + thin);
    cairo_line_to(cr, x - size, y);
    cairo_line_to(cr, x - thin, y - thin);
    cairo_close_path(cr);
    setSource(cr, hex(0xfffbe8));
    cairo_fill(cr);
}

// A soft shadow on the ground, flattened to an ellipse.
void groundShadow(cairo_t* cr, double cx, double cy, double halfWidth) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1, 0.14);
    glow(cr, 0, 0, halfWidth, hex(0x000000, 0.5));
    cairo_restore(cr);
}

// Key pieces in the key's own frame (x along the shaft toward the bit, origin mid-key); they are drawn as
// one union: every piece's outline first, then every piece's fill, so no seams show between them.
constexpr double bowX = -74;
constexpr double bowRadius = 22;
constexpr double lobeOffset = 17;
constexpr double lobeRadius = 13;
constexpr double holeRadius = 9;

void keyPieces(cairo_t* cr, const std::function<void()>& paint) {
    cairo_arc(cr, bowX, 0, bowRadius, 0, 2 * M_PI);
    paint();
    for (double a : {M_PI, M_PI / 2, 3 * M_PI / 2}) {
        cairo_arc(cr, bowX + lobeOffset * std::cos(a), lobeOffset * std::sin(a), lobeRadius, 0, 2 * M_PI);
        paint();
    }
    roundedRect(cr, -56, -12, 14, 24, 3); // collar
    paint();
    roundedRect(cr, -38, -9.5, 8, 19, 2.5);
    paint();
    roundedRect(cr, -56, -6, 146, 12, 6); // shaft
    paint();
    // The bit, with two notches cut from its lower edge.
    cairo_move_to(cr, 52, 4);
    cairo_line_to(cr, 86, 4);
    cairo_line_to(cr, 86, 36);
    cairo_line_to(cr, 78, 36);
    cairo_line_to(cr, 78, 26);
    cairo_line_to(cr, 70, 26);
    cairo_line_to(cr, 70, 36);
    cairo_line_to(cr, 62, 36);
    cairo_line_to(cr, 62, 28);
    cairo_line_to(cr, 52, 28);
    cairo_close_path(cr);
    paint();
}

void drawKey(cairo_t* cr, int) {
    const Palette& p = explorerPalette();
    groundShadow(cr, 132, 112, 104);
    cairo_save(cr);
    cairo_translate(cr, 134, 58);
    cairo_rotate(cr, -6 * M_PI / 180);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    keyPieces(cr, [&] {
        setSource(cr, p.outline);
        cairo_set_line_width(cr, 7);
        cairo_stroke(cr);
    });
    keyPieces(cr, [&] {
        linearSource(cr, 0, -32, 0, 36, {{0, p.brassLight}, {0.45, p.brass}, {1, p.brassShade}});
        cairo_fill(cr);
    });
    // The hole through the bow, then the lights that make the metal read as round.
    cairo_arc(cr, bowX, 0, holeRadius, 0, 2 * M_PI);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill_preserve(cr);
    cairo_restore(cr);
    setSource(cr, p.outline);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, -26, -2.5);
    cairo_line_to(cr, 84, -2.5);
    setSource(cr, withAlpha(lighter(p.brassLight, 0.5), 0.8));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_arc(cr, bowX, 0, bowRadius + 6, M_PI * 1.1, M_PI * 1.45);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_restore(cr);
    glint(cr, 42, 26, 15);
}

// The telescope, collapsed to its resting length, lying with both ends on the ground: the wide objective
// tilts the tube a few degrees, its strap trailing in front.
void drawTelescopeOnGround(cairo_t* cr, int) {
    const Palette& p = explorerPalette();
    const double scale = 2.2, groundY = 94, length = 92;
    const double tilt = std::atan((10.5 - 4.5) / length) * 180 / M_PI;
    groundShadow(cr, 128, groundY + 2, 112);
    cairo_save(cr);
    cairo_translate(cr, 24, groundY - 4.5 * scale);
    cairo_scale(cr, scale, scale);
    drawTelescope(cr, {0, 0}, tilt, length, p);
    cairo_restore(cr);
    // The strap, slack from ring to ring, lying on the ground beside the tube.
    auto strapPath = [cr, groundY] {
        cairo_move_to(cr, 46, groundY - 8);
        cairo_curve_to(cr, 50, groundY + 8, 72, groundY + 9, 96, groundY + 7);
        cairo_curve_to(cr, 112, groundY + 6, 118, groundY + 2, 122, groundY - 6);
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    strapPath();
    setSource(cr, p.outline);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    strapPath();
    setSource(cr, p.gloves);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    glint(cr, 216, 44, 16);
}

} // namespace

std::vector<ArtImage> pickUpImages() {
    return {
        still("key", pickUpWidth, pickUpHeight, drawKey),
        still("telescope-ground", pickUpWidth, pickUpHeight, drawTelescopeOnGround),
    };
}

} // namespace artgen
