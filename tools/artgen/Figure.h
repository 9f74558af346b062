#pragma once
// The player character, a cloaked explorer in a wide-brimmed hat, drawn facing right in a 256 x 448 cell
// from a pose. Every player animation is a list of poses; left-facing sheets are pixel mirrors.
//
// Fixed points of the cell (pixels, y down), which the renderer and level files rely on:
//   - the soles of the lower foot touch figureGroundY in every frame, and the hips stay at figureHipX,
//     so switching or looping animations never makes the figure jump;
//   - in every telescope frame the eyepiece and the pivot of the aim are at (figureEyeX, figureEyeY),
//     128 pixels (half a world unit at size 1) above the cell centre: the point the game aims from.

#include "Paint.h"

#include <cairo.h>

#include <optional>

namespace artgen {

constexpr int figureCellWidth = 256;
constexpr int figureCellHeight = 448;
constexpr double figureGroundY = 436;
constexpr double figureHipX = 119;
constexpr double figureEyeX = 128;
constexpr double figureEyeY = 96;

struct Vec {
    double x = 0, y = 0;
};

struct Palette {
    Rgba outline, skin, skinShade, hat, hatBand, hatLight, cloak, cloakShade, cloakLight, tunic, trousers,
        trousersShade, boots, bootsLight, gloves, scarf, scarfShade, eye;
    Rgba brass, brassLight, brassShade, brassRing, lens;
    double outlineWidth;
};

const Palette& explorerPalette();
// Near-black with a faint rim, for the figure standing in the title scenes.
const Palette& silhouettePalette();

struct Pose {
    double legNear = 0, legFar = 0;       // thigh from vertical, degrees, positive toward the facing side
    double kneeNear = 0, kneeFar = 0;     // knee flex, degrees; the shin turns back by this much
    double armNear = 4, armFar = -5;      // upper arm from hanging, degrees, positive forward
    double elbowNear = 14, elbowFar = 10; // elbow flex, degrees, forearm turns forward
    std::optional<Vec> handNear, handFar; // hand targets in cell pixels; override the arm angles
    double breath = 0;                    // pixels the head and shoulders rise
    double hemTrail = 0;                  // pixels the back of the cloak trails behind
    double hemFront = 0;                  // pixels the front of the hem is pushed forward
    double scarfLift = 0;                 // 0 hanging .. 1 streaming straight back
    double scarfPhase = 0;                // radians, the flutter of the scarf tail
    bool telescope = false;
    Vec eyepiece{figureEyeX, figureEyeY}; // back end of the telescope, cell pixels
    double telescopeAngle = 0;            // degrees counter-clockwise from pointing right (y up)
    double telescopeLength = 92;          // pixels; 62 collapsed
};

// Where along the telescope (pixels from the eyepiece) each hand grips it.
double nearGrip(double telescopeLength);
double farGrip(double telescopeLength);
Vec alongTelescope(const Pose& pose, double distance);

void drawFigure(cairo_t* cr, const Pose& pose, const Palette& palette);
void drawTelescope(cairo_t* cr, Vec eyepiece, double angleDegrees, double length, const Palette& palette);

} // namespace artgen
