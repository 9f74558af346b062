#pragma once
// Pieces of the game's world seen from afar, shared by the title scenes, the menus and the intro sky:
// a graded sky, the moon, the sea with its reflection, and the shadowy island with its observatory.

#include "Paint.h"

#include <cairo.h>

#include <cstdint>

namespace artgen {

struct SkyColours {
    Rgba zenith, middle, horizon, haze;
};

// Sky from y 0 to horizonY over width w, with a band of haze just above the horizon.
void paintSky(cairo_t* cr, double w, double horizonY, const SkyColours& colours);
void paintMoon(cairo_t* cr, double x, double y, double radius, Rgba light);
// Sea from horizonY down to h, darkening toward the viewer, with the moon's broken reflection at moonX.
void paintSea(cairo_t* cr, double w, double h, double horizonY, double moonX, Rgba top, Rgba bottom,
              Rgba glint, std::uint64_t variation);

struct IslandShape {
    double left, right; // x at the waterline
    double base;        // waterline y
    double height;      // of the highest peak above the waterline
    double peakAt;      // 0..1 across the island
    double towerAt;     // 0..1 across the island: where the observatory stands
    std::uint64_t variation;
};

// Adds the island outline (ridge, observatory tower and dome) to the current path.
void islandPath(cairo_t* cr, const IslandShape& island);
// Lit windows of the observatory, for the luminous views.
void islandWindows(cairo_t* cr, const IslandShape& island, Rgba light);

} // namespace artgen
