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
// telescope is raised, toward the pointer at most aimReach from the player. In the editor it enables the
// movement listeners of its "inputC" (those named in CameraListeners), in a level it disables them.
class CameraC : public VisualC {
public:
    static constexpr float walkLead = 1.75f;   // look ahead by this many seconds of the player's motion
    static constexpr float lookAbove = 0.5f;   // world units above the player
    static constexpr float aimReach = 1.5f;    // the farthest the aim point leaves the player, world units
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
    void follow();

    std::weak_ptr<Entity> target; // "thePlayer", looked up again on every follow step
};
