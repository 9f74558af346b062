/*
 * Steers the camera entity's transform during editing and zeroes its body's motion, so nothing
 * else drifts the view. begin has to run before step and restoreLevelView: the position it stores
 * is what the view goes back to and what the depth limits are built around. step changes a copy of
 * the position and writes it back once, if it differs. Entities are looked up by name on every
 * call, so no pointer outlives a reload of the world.
 */
#include "states/EditorCamera.h"

#include <algorithm>
#include <limits>

#include "core/Entity.h"
#include "core/Names.h"
#include "core/SystemManager.h"
#include "core/TickData.h"
#include "graphics/CameraC.h"
#include "graphics/SpriteC.h"
#include "physics/PhysicsC.h"
#include "scene/TransformC.h"

namespace {
std::shared_ptr<TransformC> transformOf(const SystemManager& system, const char* name) {
    auto entity = system.findEntity(name);
    return entity ? entity->getComponent<TransformC>(ComponentTypes::transform) : nullptr;
}

// A body left moving by the follow step of play would carry the view on by itself.
void holdStill(const SystemManager& system) {
    auto camera = system.findEntity(WellKnown::camera);
    auto body = camera ? camera->getComponent<PhysicsC>(ComponentTypes::physics) : nullptr;
    if (!body) return;
    body->velocity = Point(0, 0, 0, 0);
    body->move = Point(0, 0, 0, 0);
    body->acceleration = Point(0, 0, 0, 0);
}

// Held keys that pull against each other cancel.
float axis(const TickData& inputs, int lessKey, int moreKey) {
    return (inputs.isKeyDown(moreKey) ? 1.0f : 0.0f) - (inputs.isKeyDown(lessKey) ? 1.0f : 0.0f);
}
} // namespace

void EditorCamera::begin(SystemManager& system) {
    auto camera = transformOf(system, WellKnown::camera);
    // Without a camera any earlier place is dropped too, so restoreLevelView then moves nothing.
    levelPlace = camera ? std::optional<Point>(camera->position) : std::nullopt;
    holdStill(system);
}

void EditorCamera::step(SystemManager& system, const TickData& inputs) {
    auto camera = transformOf(system, WellKnown::camera);
    if (!camera) return;
    holdStill(system);
    Point place = camera->position;
    // Home replaces the place before the pan and the wheel, so keys held in the same tick act from
    // the new spot.
    if (inputs.keyTriggered(Keys::home)) {
        if (auto player = transformOf(system, WellKnown::player)) {
            place = player->position;
            place.y += CameraC::lookAbove;
            place.z += CameraC::standOff;
        }
    }
    // A 2 second stall counts as 0.25, so a held arrow pans at most 3 * 0.25 = 0.75 units; a
    // negative time counts as 0.
    const auto seconds = static_cast<float>(std::clamp(inputs.frameSeconds, 0.0, longestStep));
    place.x += axis(inputs, Keys::left, Keys::right) * panRate * seconds;
    place.y += axis(inputs, Keys::down, Keys::up) * panRate * seconds;
    if (inputs.wheelNotches != 0.0f) {
        const DepthRange range = depthRange(system);
        // Positive notches lower z and so approach the sprites: one notch from 5 gives 4.5, if the
        // range allows it.
        place.z = std::clamp(place.z - inputs.wheelNotches * wheelStep, range.nearest, range.farthest);
    }
    place.w = 1.0f;
    if (!(place == camera->position)) camera->setPosition(place);
}

void EditorCamera::restoreLevelView(SystemManager& system) const {
    auto camera = transformOf(system, WellKnown::camera);
    if (camera && levelPlace) camera->setPosition(*levelPlace);
    holdStill(system);
}

// The pointer's own sprite follows the view and is left out.
EditorCamera::DepthRange EditorCamera::depthRange(const SystemManager& system) const {
    float front = -std::numeric_limits<float>::infinity();
    for (const auto& [name, entity] : system.allEntities()) {
        if (name == WellKnown::camera || name == WellKnown::mouse) continue;
        auto sprite = entity->getComponent<SpriteC>(ComponentTypes::sprite);
        auto transform = entity->getComponent<TransformC>(ComponentTypes::transform);
        if (sprite && transform && sprite->visible) front = std::max(front, transform->position.z);
    }
    auto camera = transformOf(system, WellKnown::camera);
    const float levelDepth = levelPlace ? levelPlace->z : camera ? camera->position.z : 0.0f;
    // With no visible sprite, one is assumed at the play distance in front of the level's camera.
    if (front == -std::numeric_limits<float>::infinity()) front = levelDepth - CameraC::standOff;
    // Sprites at 0 and a level depth of 12 give 0.5 to 12, a depth of 0.2 gives 0.2 to 10; nearest
    // never exceeds farthest, as clamp requires.
    return {std::min(front + nearestGap, levelDepth), std::max(front + farthestReach, levelDepth)};
}
