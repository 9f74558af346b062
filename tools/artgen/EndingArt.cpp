// The card behind the ending ("ending-card", 1280 x 800, filling the window): the office window at
// dusk, the city lighting up under a warm sky, seen over the sill at the end of the working day. The
// bottom 45% is the dark wall under the sill, kept plain for the game's light text.

#include "ArtImage.h"
#include "Paint.h"

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

constexpr double cardWidth = 1280, cardHeight = 800;
constexpr double plainBandTop = cardHeight * (1 - 0.45);
// The window's opening, its mullions and transom, and the sill that closes it at the foot.
constexpr double windowLeft = 110, windowRight = cardWidth - 110, windowTop = 36;
constexpr double sillTop = plainBandTop - 34;
constexpr double windowBottom = sillTop;
constexpr double transomY = 120;
constexpr double barWidth = 14;
constexpr int panes = 4;
constexpr double horizonY = windowBottom - 60;
constexpr double sunX = 470, sunY = horizonY - 96, sunRadius = 30; // low, just clear of the towers

const Rgba wallDark = hex(0x120e14);
const Rgba wallWarm = hex(0x3a2620);
const Rgba frameColour = hex(0x2c2522);
const Rgba frameLight = hex(0x6a5040);
const Rgba windowLight = hex(0xffd27a);

void drawSky(cairo_t* cr) {
    linearSource(cr, 0, windowTop, 0, horizonY,
                 {{0, hex(0x1c1c48)},
                  {0.35, hex(0x5a3a78)},
                  {0.65, hex(0xc85a6a)},
                  {0.85, hex(0xf4905a)},
                  {1, hex(0xffc070)}});
    cairo_paint(cr);
    Random random(801);
    starField(cr, random, windowLeft, windowTop, windowRight - windowLeft, 90, 40, hex(0xe8e8ff, 0.8));
    glow(cr, sunX, sunY, 260, hex(0xffb060, 0.45));
    glow(cr, sunX, sunY, 90, hex(0xffe0a0, 0.7));
    cairo_arc(cr, sunX, sunY, sunRadius, 0, 2 * M_PI);
    setSource(cr, hex(0xfff0c8));
    cairo_fill(cr);
    // Long clouds lit from below by the sun.
    for (int i = 0; i < 7; ++i) {
        const double y = random.range(windowTop + 60, horizonY - 90),
                     x = random.range(windowLeft - 100, windowRight);
        const double len = random.range(180, 380), thick = random.range(6, 14);
        cairo_move_to(cr, x, y + thick / 2); // a long lens, thickest a little left of its middle
        cairo_curve_to(cr, x + len * 0.2, y - thick * 0.3, x + len * 0.6, y, x + len, y + thick * 0.6);
        cairo_curve_to(cr, x + len * 0.6, y + thick * 1.1, x + len * 0.2, y + thick * 1.2, x, y + thick / 2);
        cairo_close_path(cr);
        linearSource(cr, 0, y, 0, y + thick, {{0, hex(0x6a3a60, 0.7)}, {1, hex(0xffa070, 0.8)}});
        cairo_fill(cr);
    }
}

// A row of buildings: blocks of random width and height standing on the horizon, some with a lit
// window grid, the tallest with a mast and its red warning light.
void drawSkyline(cairo_t* cr, Random& random, double base, double minH, double maxH, Rgba body, double lit,
                 double windowAlpha) {
    for (double x = windowLeft - 20; x < windowRight + 20;) {
        const double w = random.range(50, 120), h = random.range(minH, maxH);
        cairo_rectangle(cr, x, base - h, w, h + 200);
        setSource(cr, body);
        cairo_fill(cr);
        if (h > maxH * 0.9) {
            cairo_move_to(cr, x + w / 2, base - h);
            cairo_line_to(cr, x + w / 2, base - h - 40);
            setSource(cr, body);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            glow(cr, x + w / 2, base - h - 40, 10, hex(0xff3020, 0.8));
        }
        for (double wy = base - h + 10; wy < base + 40; wy += 14)
            for (double wx = x + 8; wx < x + w - 10; wx += 12)
                if (random.unit() < lit)
                    fillRect(cr, wx, wy, 6, 7, withAlpha(windowLight, windowAlpha * random.range(0.5, 1)));
        x += w + random.range(-10, 16);
    }
}

void drawCity(cairo_t* cr) {
    Random random(802);
    drawSkyline(cr, random, horizonY + 30, 40, 110, hex(0x6a4a6a), 0.12, 0.45);
    cairo_rectangle(cr, windowLeft, horizonY - 40, windowRight - windowLeft, 100);
    linearSource(cr, 0, horizonY - 40, 0, horizonY + 60, {{0, hex(0xffa070, 0)}, {1, hex(0xffa070, 0.3)}});
    cairo_fill(cr); // haze between the far and the near towers
    drawSkyline(cr, random, windowBottom + 10, 60, 200, hex(0x241a2a), 0.3, 0.95);
}

// A faint streak of reflection across each pane below the transom.
void drawGlassSheen(cairo_t* cr) {
    const double paneWidth = (windowRight - windowLeft) / panes;
    for (int i = 0; i < panes; ++i) {
        const double x = windowLeft + i * paneWidth + paneWidth * 0.2;
        cairo_move_to(cr, x, windowBottom - 20);
        cairo_line_to(cr, x + 60, transomY + 20);
        cairo_line_to(cr, x + 90, transomY + 20);
        cairo_line_to(cr, x + 30, windowBottom - 20);
        cairo_close_path(cr);
        setSource(cr, hex(0xffffff, 0.05));
        cairo_fill(cr);
    }
}

// A bar of the window's frame, lit along its top or left edge.
void frameBar(cairo_t* cr, double x, double y, double w, double h, bool vertical) {
    cairo_rectangle(cr, x, y, w, h);
    if (vertical)
        linearSource(cr, x, 0, x + w, 0, {{0, frameLight}, {0.3, frameColour}, {1, hex(0x0c0a0a)}});
    else
        linearSource(cr, 0, y, 0, y + h, {{0, frameLight}, {0.3, frameColour}, {1, hex(0x0c0a0a)}});
    cairo_fill(cr);
}

// The frame round the opening, the mullions between the panes and the transom across them.
void drawWindowFrame(cairo_t* cr) {
    const double paneWidth = (windowRight - windowLeft) / panes, border = 22;
    for (int i = 1; i < panes; ++i)
        frameBar(cr, windowLeft + i * paneWidth - barWidth / 2, windowTop, barWidth, windowBottom - windowTop,
                 true);
    frameBar(cr, windowLeft, transomY - barWidth / 2, windowRight - windowLeft, barWidth, false);
    frameBar(cr, windowLeft - border, windowTop - border, windowRight - windowLeft + 2 * border, border,
             false);
    frameBar(cr, windowLeft - border, windowTop, border, windowBottom - windowTop, true);
    frameBar(cr, windowRight, windowTop, border, windowBottom - windowTop, true);
}

// The sill, catching the last light, with a pot plant and a mug left on it.
void drawSill(cairo_t* cr) {
    cairo_rectangle(cr, windowLeft - 40, sillTop, windowRight - windowLeft + 80, plainBandTop - sillTop);
    linearSource(cr, 0, sillTop, 0, plainBandTop,
                 {{0, hex(0xa87a52)}, {0.3, hex(0x6a4a30)}, {1, hex(0x2a1c12)}});
    cairo_fill(cr);
    const Rgba silhouette = hex(0x140e10);
    const double potX = windowLeft + 70;
    cairo_move_to(cr, potX - 26, sillTop - 44);
    cairo_line_to(cr, potX + 26, sillTop - 44);
    cairo_line_to(cr, potX + 20, sillTop);
    cairo_line_to(cr, potX - 20, sillTop);
    cairo_close_path(cr);
    setSource(cr, silhouette);
    cairo_fill(cr);
    for (int i = 0; i < 7; ++i) { // the leaves
        const double a = -M_PI / 2 + (i - 3) * 0.36;
        cairo_save(cr);
        cairo_translate(cr, potX, sillTop - 46);
        cairo_rotate(cr, a);
        cairo_scale(cr, 1, 0.32);
        cairo_arc(cr, 40, 0, 40, 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_fill(cr);
    }
    const double mugX = windowRight - 120;
    roundedRect(cr, mugX, sillTop - 40, 34, 40, 4);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, mugX + 34, sillTop - 20, 11, -M_PI / 2, M_PI / 2);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
}

void drawEndingCard(cairo_t* cr, int) {
    // The office wall, warmed near the window by the light coming in.
    setSource(cr, wallDark);
    cairo_paint(cr);
    radialSource(cr, cardWidth / 2, windowBottom - 100, 800,
                 {{0, withAlpha(wallWarm, 0.9)}, {1, withAlpha(wallWarm, 0)}});
    cairo_rectangle(cr, 0, 0, cardWidth, plainBandTop);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_rectangle(cr, windowLeft, windowTop, windowRight - windowLeft, windowBottom - windowTop);
    cairo_clip(cr);
    drawSky(cr);
    drawCity(cr);
    drawGlassSheen(cr);
    cairo_restore(cr);
    drawWindowFrame(cr);
    drawSill(cr);
    // The plain band for the words: the dark wall under the sill, a shade lighter at its top edge.
    cairo_rectangle(cr, 0, plainBandTop, cardWidth, cardHeight - plainBandTop);
    linearSource(cr, 0, plainBandTop, 0, cardHeight,
                 {{0, hex(0x1e1618)}, {0.15, hex(0x151014)}, {1, hex(0x0c090c)}});
    cairo_fill(cr);
}

} // namespace

std::vector<ArtImage> endingImages() {
    return {still("ending-card", cardWidth, cardHeight, drawEndingCard)};
}

} // namespace artgen
