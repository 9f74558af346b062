/*
 * Paints a night seascape in layers onto a cairo context: graded sky, moon, sea, and an island
 * silhouette with lit windows. The paint functions fill at once, while the island outline is only
 * added to the current path, so its caller must fill or clip it. Strokes and ridge take their
 * irregularity from a Random seeded with the given variation, so the order of draws shapes the
 * picture. Outline and windows derive the tower from the same helpers and line up only when given
 * the same shape.
 */
#include "Scenery.h"

#include <cmath>

namespace artgen {

void paintSky(cairo_t* cr, double w, double horizonY, const SkyColours& colours) {
    // Reaches one unit below the horizon so no gap shows where the sea begins; the sea has to be
    // painted afterwards to cover it.
    cairo_rectangle(cr, 0, 0, w, horizonY + 1);
    linearSource(cr, 0, 0, 0, horizonY,
                 {{0, colours.zenith}, {0.55, colours.middle}, {0.9, colours.horizon}, {1, colours.haze}});
    cairo_fill(cr);
}

void paintMoon(cairo_t* cr, double x, double y, double radius, Rgba light) {
    glow(cr, x, y, radius * 4, withAlpha(light, 0.16));
    glow(cr, x, y, radius * 1.8, withAlpha(light, 0.3));
    cairo_arc(cr, x, y, radius, 0, 2 * M_PI);
    radialSource(cr, x - radius * 0.3, y - radius * 0.3, radius * 1.4,
                 {{0, lighter(light, 0.4)}, {1, light}});
    cairo_fill(cr);
    // A few soft maria so the disc reads as the moon rather than a lamp.
    const double spots[][3] = {
        {-0.3, -0.2, 0.28}, {0.25, 0.1, 0.22}, {-0.05, 0.4, 0.16}, {0.35, -0.35, 0.12}};
    for (const auto& s : spots) {
        // Each offset plus its spot radius stays inside the disc: the first lies 0.36 out and
        // reaches 0.64 of the radius.
        cairo_arc(cr, x + s[0] * radius, y + s[1] * radius, s[2] * radius, 0, 2 * M_PI);
        setSource(cr, withAlpha(darker(light, 0.35), 0.35));
        cairo_fill(cr);
    }
}

void paintSea(cairo_t* cr, double w, double h, double horizonY, double moonX, Rgba top, Rgba bottom,
              Rgba glint, std::uint64_t variation) {
    cairo_rectangle(cr, 0, horizonY, w, h - horizonY);
    linearSource(cr, 0, horizonY, 0, h, {{0, top}, {1, bottom}});
    cairo_fill(cr);
    Random random(variation);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Reflection: short strokes that widen and spread toward the viewer.
    for (double y = horizonY + 3; y < h; y += 5 + (y - horizonY) * 0.03) {
        double depth = (y - horizonY) / (h - horizonY);
        // Depth stays below 1, so this gives 2 strokes at the horizon and at most 5 near the
        // viewer.
        int strokes = 2 + static_cast<int>(depth * 4);
        for (int k = 0; k < strokes; ++k) {
            double spread = 30 + depth * 160;
            double x = moonX + random.range(-spread, spread);
            double len = 10 + depth * 60 * random.unit();
            setSource(cr, withAlpha(glint, glint.a * (1 - 0.6 * depth) * random.range(0.3, 1)));
            cairo_set_line_width(cr, 1 + depth * 2.5);
            cairo_move_to(cr, x - len / 2, y);
            cairo_line_to(cr, x + len / 2, y);
            cairo_stroke(cr);
        }
    }
    // Faint swell lines across the whole sea.
    for (double y = horizonY + 8; y < h; y += 9 + (y - horizonY) * 0.08) {
        double depth = (y - horizonY) / (h - horizonY);
        // Starting up to 80 units left of the edge keeps the rows from lining up there.
        for (double x = random.range(-80, 0); x < w; x += random.range(60, 200)) {
            setSource(cr, withAlpha(glint, 0.06 + 0.05 * random.unit()));
            cairo_set_line_width(cr, 1 + depth);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + random.range(20, 90) * (0.5 + depth), y);
            cairo_stroke(cr);
        }
    }
}

namespace {

double towerWidth(const IslandShape& s) {
    // Half the tower's width: an island 1000 wide gets 14, and one narrower than about 357 gets
    // the minimum of 5.
    return std::max(5.0, (s.right - s.left) * 0.014);
}

double ridgeY(const IslandShape& s, double u, Random& random) {
    // Zero at both shores, so the ridge meets the waterline there. Outside 0..1 the sine can turn
    // negative and pow would return NaN.
    double bell = std::pow(std::sin(M_PI * u), 0.7);
    double peak = std::exp(-std::pow((u - s.peakAt) / 0.13, 2));
    double rough = 0.85 + 0.15 * random.unit();
    return s.base - s.height * bell * (0.45 + 0.55 * peak) * rough;
}

// The ridge height under the observatory, without the roughness, so the tower and its windows agree.
double towerGround(const IslandShape& s) {
    double bell = std::pow(std::sin(M_PI * s.towerAt), 0.7);
    double peak = std::exp(-std::pow((s.towerAt - s.peakAt) / 0.13, 2));
    // 0.85 is the lowest roughness ridgeY applies, and the extra 4 moves the foot further down, as
    // y grows downward, so the tower doesn't float above the ridge.
    return s.base - s.height * bell * (0.45 + 0.55 * peak) * 0.85 + 4;
}

double towerTop(const IslandShape& s) {
    return towerGround(s) - s.height * 0.34;
}

} // namespace

void islandPath(cairo_t* cr, const IslandShape& s) {
    Random random(s.variation);
    const int steps = 70;
    const double width = s.right - s.left;
    const double towerX = s.left + width * s.towerAt;
    const double tw = towerWidth(s);
    cairo_move_to(cr, s.left - 10, s.base + 2);
    bool towerDone = false;
    for (int i = 0; i <= steps; ++i) {
        double u = static_cast<double>(i) / steps;
        double x = s.left + width * u;
        // Drawn before the tower test, so the step the tower replaces still uses up its random
        // value.
        double y = ridgeY(s, u, random);
        if (!towerDone && x >= towerX - tw) {
            // The observatory: a square tower with a dome, standing on the ridge.
            double ground = towerGround(s);
            double top = towerTop(s);
            double dome = tw * 1.4;
            cairo_line_to(cr, towerX - tw, ground);
            cairo_line_to(cr, towerX - tw, top);
            cairo_line_to(cr, towerX - dome, top);
            // With y pointing down, π to 2π runs over the top, from the left overhang to the
            // right.
            cairo_arc(cr, towerX, top, dome, M_PI, 2 * M_PI);
            cairo_line_to(cr, towerX + tw, top);
            cairo_line_to(cr, towerX + tw, ground);
            towerDone = true;
            continue;
        }
        cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, s.right + 10, s.base + 2);
    cairo_close_path(cr);
}

void islandWindows(cairo_t* cr, const IslandShape& s, Rgba light) {
    const double width = s.right - s.left;
    const double towerX = s.left + width * s.towerAt;
    const double tw = towerWidth(s);
    double ground = towerGround(s);
    double top = towerTop(s);
    for (int k = 0; k < 2; ++k) {
        // The windows sit 25% and 55% of the way down: for top 200 and ground 300, at 225 and 255.
        double y = top + (ground - top) * (0.25 + 0.3 * k);
        glow(cr, towerX, y, tw * 1.6, withAlpha(light, 0.5));
        setSource(cr, light);
        cairo_rectangle(cr, towerX - tw * 0.25, y - tw * 0.35, tw * 0.5, tw * 0.7);
        cairo_fill(cr);
    }
    // The dome's slit, open to the sky.
    setSource(cr, light);
    // Spans 1.3 to 0.2 half widths above the dome's base, inside its radius of 1.4.
    cairo_rectangle(cr, towerX - tw * 0.15, top - tw * 1.3, tw * 0.3, tw * 1.1);
    cairo_fill(cr);
}

} // namespace artgen
