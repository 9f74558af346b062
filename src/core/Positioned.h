#pragma once
#include "core/Component.h"
#include "core/Point.h"

// What the bottom floor knows of an entity's transform ("transformC"): its position. TransformC derives
// from this, so actions of the bottom floor (an interpolated move) place an entity without depending on
// the floor that stores, edits and draws transforms.
class Positioned : public Component {
public:
    Point position{0, 0, 0, 1}; // world units; larger z is nearer the viewer
};
