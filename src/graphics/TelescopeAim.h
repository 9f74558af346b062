#pragma once
#include "core/Point.h"
#include "graphics/QuadDraw.h"
#include "graphics/ViewGeometry.h"

class TelescopeHolder;

// The telescope values of one frame, computed from the player, the camera and the pointer before any
// sprite is drawn. Window pixels here have their origin at the bottom left, y up, as the telescope shader's
// gl_FragCoord; the pointer arrives with its origin at the top left and is turned over first.

// Half-angle of the telescope's cone, radians (pi / 12); the shader takes it as "angle" and "horizAngle".
inline constexpr float telescopeConeAngle = 0.2617994f;

// Where the point half a unit above the player shows in the window (x, y), as seen from the camera. The
// projected point is twice the camera-relative position of that point, so only the depth (z) differs
// from a plain projection of it.
Point playerWindowPosition(const Point& player, const Point& camera, const ViewGeometry& view);

// Limits an aim to the holder's arc on its side (d.x > 0: the right-hand arc, otherwise the left-hand
// one). Each limit is tested in turn, the upper right one first on the right and the lower left one first
// on the left; an aim beyond a limit becomes that limit at the aim's length in x and y. An aim inside the
// arc is returned unchanged.
Point limitToAimArc(const Point& d, const TelescopeHolder& holder);

// Stores the aim (pointer minus the player's window position, y up, z and w 0) in the holder and returns
// the shader's values: the player's window position, the aim limited to the arc, and the cone angles.
TelescopeValues telescopeValues(const Point& player, const Point& camera, const Point& mousePos,
                                const ViewGeometry& view, TelescopeHolder& holder);
