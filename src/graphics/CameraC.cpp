#include "graphics/CameraC.h"

#include <algorithm>
#include <cmath>

#include "core/Entity.h"
#include "core/Names.h"
#include "core/TickData.h"
#include "graphics/TelescopeHolder.h"
#include "input/InputC.h"
#include "physics/PhysicsC.h"
#include "scene/DebugQueue.h"
#include "scene/TransformC.h"

namespace {
// The aim point's debug dot: opaque blue (debug colours run 0 to 1).
constexpr Point aimDotColour{0.0f, 0.0f, 1.0f, 1.0f};
} // namespace

void CameraC::initialize() {
    setMovementListeners(tickData().topStateKind);
}

void CameraC::update() {
    step(tickData());
}

void CameraC::step(const TickData& inputs) {
    if (inputs.stateChanged) setMovementListeners(inputs.topStateKind);
    if (inputs.topStateKind == StateKind::level) follow(inputs);
}

void CameraC::setMovementListeners(int topStateKind) {
    bool enabled;
    if (topStateKind == StateKind::edit)
        enabled = true;
    else if (topStateKind == StateKind::level)
        enabled = false;
    else
        return;
    auto entity = getOwner();
    auto input = entity ? entity->getComponent<InputC>(ComponentTypes::input) : nullptr;
    if (!input) return;
    for (const char* name : CameraListeners::all)
        input->setListenerEnabled(name, enabled);
}

Point CameraC::aimLean(const Point& pointer, const Point& view) {
    if (!(view.x > 0.0f) || !(view.y > 0.0f)) return {0.0f, 0.0f, 0.0f, 0.0f};
    const float across = (pointer.x - view.x / 2) / (view.x / 2);
    const float up = (view.y / 2 - pointer.y) / (view.y / 2);
    const float off = std::hypot(across, up);
    if (!(off > aimDeadZone)) return {0.0f, 0.0f, 0.0f, 0.0f};
    // The lean grows with the cube of the way from the dead zone to the edge: gentle round the middle,
    // where things are aimed at (the view hardly moves away from under the pointer), and full at the edge,
    // where the pointer is pushed to look further.
    const float beyond = std::min(1.0f, (off - aimDeadZone) / (1.0f - aimDeadZone));
    const float share = beyond * beyond * beyond / off;
    return {across * share * aimReach, up * share * (up > 0.0f ? aimReachUp : aimReachDown), 0.0f, 0.0f};
}

// Steps: the aim point T starts half a unit above the player; walking, it leads the player's motion;
// aiming, it leans toward the pointer's side of the view. The camera then heads for T standOff in front,
// its speed proportional to the distance: while walking gently, while aiming quickly and, once there,
// not at all, so that what is under a still pointer stays under it. No step takes it past T, however
// long the frame.
void CameraC::follow(const TickData& inputs) {
    auto camera = getOwner();
    if (!camera) return;
    auto player = findPlayer(camera->system);
    target = player;
    if (!player) return;
    auto cameraTransform = camera->getComponent<TransformC>(ComponentTypes::transform);
    auto cameraBody = camera->getComponent<PhysicsC>(ComponentTypes::physics);
    auto playerTransform = player->getComponent<TransformC>(ComponentTypes::transform);
    auto playerBody = player->getComponent<PhysicsC>(ComponentTypes::physics);
    auto telescope = telescopeOf(*player);
    if (!cameraTransform || !cameraBody || !playerTransform || !playerBody || !telescope) return;

    Point aimPoint = playerTransform->position;
    const Point from = cameraTransform->position;
    aimPoint.y += lookAbove;
    const bool aiming = telescope->telescopeOut;
    if (!aiming) {
        aimPoint.x += walkLead * playerBody->motion().x;
    } else if (auto ray = telescope->pointerRay(); ray && (ray->x != 0.0f || ray->y != 0.0f || ray->z != 0.0f)) {
        // Before the pointer has moved at all (its ray is still zero) there is no pointer to lean to.
        if (std::hypot(inputs.mousePos.x - leanPointer.x, inputs.mousePos.y - leanPointer.y) > aimSteadyPixels)
            leanPointer = inputs.mousePos;
        const Point lean = aimLean(leanPointer, viewSize);
        aimPoint.x += lean.x;
        aimPoint.y += lean.y;
        debugQueue().dot(aimPoint, aimDotColour);
    }
    aimPoint.z += standOff;

    const Point toGo = aimPoint - from;
    if (toGo.length() > followRange) return;
    if (aiming && std::hypot(toGo.x, toGo.y) < restDistance) {
        cameraTransform->setPosition(Point(aimPoint.x, aimPoint.y, from.z, from.w));
        cameraBody->setVelocity(0.0f, 0.0f, 0.0f, 1.0f);
        return;
    }
    float rate = aiming ? aimCatchUpRate : catchUpRate;
    if (inputs.frameSeconds > 0.0 && rate * inputs.frameSeconds > 1.0)
        rate = static_cast<float>(1.0 / inputs.frameSeconds);
    cameraBody->setVelocity(toGo.x * rate, toGo.y * rate, 0.0f, 1.0f);
}

std::shared_ptr<Component> CameraC::clone(const std::shared_ptr<Entity>& owner) const {
    return makeFor<CameraC>(owner);
}

Point CameraC::position() const {
    auto entity = getOwner();
    if (!entity) return {0, 0, 0, 1};
    auto transform = entity->getComponent<TransformC>(ComponentTypes::transform);
    return transform ? transform->position : Point(0, 0, 0, 1);
}
