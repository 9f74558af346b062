#pragma once
#include <memory>
#include <optional>

#include "core/Component.h"
#include "core/Point.h"

class Entity;
class SystemManager;

// What the renderer and the graphics components need of the player's telescope. PlayerC (type
// "playerC", on "thePlayer") derives from this; the graphics layer reaches the player only through it,
// so the renderer does not depend on the gameplay components above it.
//
// Readers: the camera (follows the pointer while the telescope is raised), the frame pass (writes `aim`,
// reads the aim arc for the telescope shader's values and chooses the telescope program), and every
// sprite (a left click through the raised telescope cycles its textures).
//
// The aim arcs, in the view plane with +x right and +y up, angles counter-clockwise from +x: the
// right-hand arc runs from 44 degrees down to -89 degrees, the left-hand one from 136 degrees past 180
// down to 269 (-91) degrees. Each limit has a unit normal perpendicular to it that points into its arc,
// so an aim lies on the arc's side of a limit exactly when its dot product with the normal is positive.
class TelescopeHolder : public Component {
public:
    // The four limit angles, single-precision radians.
    static constexpr float rightTopAngle = 0.7679449f;     // 44 degrees
    static constexpr float rightBottomAngle = -1.5533431f; // -89 degrees
    static constexpr float leftBottomAngle = 1.5882497f;   // 91 degrees, mirrored to -91 below
    static constexpr float leftTopAngle = -2.3736479f;     // -136 degrees, mirrored to 136 below

    TelescopeHolder(); // the eight limit vectors from the four angles
    ~TelescopeHolder() override;

    // The pointer's picking ray ("theMouse"'s mouse follower: 1000 times the vector from the camera to the
    // point under the pointer on the near plane); empty when there is no pointer entity or follower.
    virtual std::optional<Point> pointerRay() const = 0;

    bool telescopeOut = false; // raised and aiming
    Point aim{0, 0, 0, 0};     // towards the pointer, window pixels with y up; written by the frame pass

    Point leftBottom;        // -91 degrees
    Point leftBottomNormal;  // 179 degrees: leftBottom turned clockwise by 90
    Point rightTop;          // 44 degrees
    Point rightTopNormal;    // -46 degrees: rightTop turned clockwise by 90
    Point leftTop;           // 136 degrees
    Point leftTopNormal;     // -134 degrees: leftTop turned counter-clockwise by 90
    Point rightBottom;       // -89 degrees
    Point rightBottomNormal; // 1 degree: rightBottom turned counter-clockwise by 90
};

// The entity "thePlayer" of the registry (the process-wide one when registry is null); null when there is
// no player.
std::shared_ptr<Entity> findPlayer(const SystemManager* registry);
// The player's telescope, its "playerC" component; null without one.
std::shared_ptr<TelescopeHolder> telescopeOf(const Entity& player);
