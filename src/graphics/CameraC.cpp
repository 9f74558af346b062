#include "graphics/CameraC.h"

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
    if (inputs.topStateKind == StateKind::level) follow();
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

// Steps: the aim point T starts at the player; walking, it leads the player's motion and looks a little
// above; aiming, it moves toward where the pointer's ray meets the player's depth plane, at most aimReach
// away. The camera then heads for T standOff in front, its speed proportional to the distance.
void CameraC::follow() {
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
    if (!telescope->telescopeOut) {
        aimPoint.x += walkLead * playerBody->motion().x;
        aimPoint.y += lookAbove;
    } else if (auto ray = telescope->pointerRay()) {
        // A ray parallel to the depth plane (no pointer movement yet: the ray is still zero) meets it
        // nowhere; the aim point then stays on the player.
        const float t = (aimPoint.z - from.z) / ray->z;
        if (std::isfinite(t)) {
            float dx = from.x + ray->x * t - aimPoint.x;
            float dy = from.y + ray->y * t - aimPoint.y;
            const float reach = std::hypot(dx, dy);
            if (reach > aimReach) {
                dx *= aimReach / reach;
                dy *= aimReach / reach;
            }
            aimPoint.x += dx;
            aimPoint.y += dy;
            debugQueue().dot(aimPoint, aimDotColour);
        }
    }
    aimPoint.z += standOff;

    const Point toGo = aimPoint - from;
    if (toGo.length() > followRange) return;
    cameraBody->setVelocity(toGo.x * catchUpRate, toGo.y * catchUpRate, 0.0f, 1.0f);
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
