// The game's icon: a brass telescope raised towards the moon over the sea at dusk, on a rounded square.
// Drawn on a 256-unit square scaled to each size; the smallest sizes drop the details that would only
// blur.
#include "IconArt.h"

#include <cmath>

#include "Paint.h"
#include "Scenery.h"

namespace artgen {
namespace {

const Rgba skyHigh = hex(0x10163a);
const Rgba skyLow = hex(0x5a3f78);
const Rgba sea = hex(0x1a2446);
const Rgba moonLight = hex(0xf3edd6);
const Rgba brass = hex(0xc9a25a);
const Rgba brassDark = hex(0x6e5228);
const Rgba rim = hex(0x2a2140);

// A tube segment from (x0, y0) to (x1, y1), its width growing from w0 to w1.
void tube(cairo_t* cr, double x0, double y0, double x1, double y1, double w0, double w1) {
    const double length = std::hypot(x1 - x0, y1 - y0);
    const double nx = -(y1 - y0) / length, ny = (x1 - x0) / length;
    cairo_move_to(cr, x0 + nx * w0 / 2, y0 + ny * w0 / 2);
    cairo_line_to(cr, x1 + nx * w1 / 2, y1 + ny * w1 / 2);
    cairo_line_to(cr, x1 - nx * w1 / 2, y1 - ny * w1 / 2);
    cairo_line_to(cr, x0 - nx * w0 / 2, y0 - ny * w0 / 2);
    cairo_close_path(cr);
    linearSource(cr, x0 + nx * w1, y0 + ny * w1, x0 - nx * w1, y0 - ny * w1,
                 {{0, lighter(brass, 0.35)}, {0.45, brass}, {1, brassDark}});
    fillAndStroke(cr, brass, rim, 4);
}

} // namespace

void drawIcon(cairo_t* cr, int size) {
    const bool small = size < 32;
    cairo_save(cr);
    cairo_scale(cr, size / 256.0, size / 256.0);
    roundedRect(cr, 4, 4, 248, 248, small ? 28 : 44);
    cairo_clip_preserve(cr);
    linearSource(cr, 0, 0, 0, 256, {{0, skyHigh}, {0.62, skyLow}, {0.63, sea}, {1, darker(sea, 0.4)}});
    cairo_fill(cr);
    paintMoon(cr, 188, 66, small ? 38 : 30, moonLight);
    if (!small) {
        // The moon's path on the water, below it.
        for (int i = 0; i < 5; ++i) {
            const double width = 40 + i * 14;
            fillRect(cr, 188 - width / 2, 170 + i * 15, width, 4, withAlpha(moonLight, 0.5 - i * 0.08));
        }
    }
    // The telescope, eyepiece low left, objective towards the moon.
    tube(cr, 40, 216, 100, 156, 24, 32);
    tube(cr, 94, 162, 142, 114, 34, 42);
    cairo_reset_clip(cr);
    roundedRect(cr, 4, 4, 248, 248, small ? 28 : 44);
    setSource(cr, rim);
    cairo_set_line_width(cr, small ? 12 : 6);
    cairo_stroke(cr);
    cairo_restore(cr);
}

} // namespace artgen
