#pragma once
#include <memory>

#include "core/Point.h"
#include "graphics/VisualC.h"

struct TickData;

// The names under which the camera's movement listeners are switched with the state. Nothing adds
// listeners under these names yet, so the editor camera has no movement keys of its own.
namespace CameraListeners {
inline constexpr const char* moveRight = "moveRight";
inline constexpr const char* moveLeft = "moveLeft";
inline constexpr const char* moveUp = "moveUp";
inline constexpr const char* moveDown = "moveDown";
inline constexpr const char* stop = "stop";
inline constexpr const char* all[] = {moveRight, moveLeft, moveUp, moveDown, stop};
} // namespace CameraListeners

// The camera: the renderer looks from the camera entity's transform along -z and runs this component's
// update at the start of every frame. The renderer keeps the last camera added to it. While a level is
// played the camera steers its own body ("physicsC") toward a point ahead of "thePlayer", or, while the
// telescope is raised, leans from the player toward the pointer's side of the view. The lean depends on
// the pointer's place in the view alone (not on a world point, which would move with the camera), so a
// pointer at rest gives a view at rest: the camera closes in on it quickly and stops once it is there.
// In the editor it enables the movement listeners of its "inputC" (those named in CameraListeners), in a
// level it disables them.
class CameraC : public VisualC {
public:
    static constexpr float walkLead = 1.75f;   // look ahead by this many seconds of the player's motion
    static constexpr float lookAbove = 0.5f;   // world units above the player
    static constexpr float aimReach = 1.5f;    // the farthest the aim point leaves the player, world units
    // While aiming: the lean up and down is smaller, so that the player stays in view (down, the head
    // just reaches the top edge); a pointer within the dead zone round the view's centre (a share of the
    // half view) does not lean.
    static constexpr float aimReachUp = 0.75f;
    static constexpr float aimReachDown = 1.25f;
    static constexpr float aimDeadZone = 0.08f;
    static constexpr float aimCatchUpRate = 16.0f; // while aiming: the view rests within half a second
    // A hand on the mouse trembles: the pointer leans the view anew only once it has moved this many
    // pixels from where it last did.
    static constexpr float aimSteadyPixels = 3.0f;
    static constexpr float restDistance = 0.002f;  // closer than this, an aiming camera stands at its point
    static constexpr float standOff = 2.0f;    // world units in front of (towards the viewer from) the player
    static constexpr float catchUpRate = 1.5f; // speed per unit of distance still to go, per second
    static constexpr float followRange = 10.0f; // beyond this the camera's velocity is left alone

    void initialize() override;
    // Reads the frame's inputs from the game and runs step.
    void update() override;
    std::shared_ptr<Component> clone(const std::shared_ptr<Entity>& owner) const override;
    unsigned version() const override { return 0; }
    int kind() const override { return VisualKind::camera; }

    // The camera entity's transform position; (0, 0, 0, 1) without one.
    Point position() const;

    // When the state stack changed this tick, the listener switch for the new top state; then, while a
    // level is on top, the follow step.
    void step(const TickData& inputs);
    // The editor (kind 0) enables the movement listeners, a level (kind 2) disables them, other kinds
    // leave them; nothing without an "inputC".
    void setMovementListeners(int topStateKind);
    // One follow step: sets the camera body's velocity toward the aim point. Needs a camera transform and
    // body and a player with transform, body and telescope; without them nothing changes.
    void follow(const TickData& inputs);
    // The lean while aiming for a pointer at window pixel `pointer` of a view of `view` pixels (x and y):
    // none within the dead zone, growing (with the cube of the way out) to aimReach across, aimReachUp up
    // and aimReachDown down at the view's edges, and never beyond them (half ellipses of those half axes).
    static Point aimLean(const Point& pointer, const Point& view);

    std::weak_ptr<Entity> target; // "thePlayer", looked up again on every follow step
    Point viewSize{1280.0f, 800.0f, 0.0f, 0.0f}; // the drawn view in pixels, set by the renderer
    Point leanPointer{-1.0f, -1.0f, 0.0f, 0.0f}; // the pointer's place the lean was last taken from
};
