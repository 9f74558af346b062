/*
 * Helpers shared by gameplay components: finding an entity by name, requesting a sound by message,
 * and moving the camera to an arrival point.
 */
#include "components/Gameplay.h"

#include "audio/SoundManager.h"
#include "core/Dispatch.h"
#include "core/Entity.h"
#include "core/Globals.h"
#include "core/SystemManager.h"
#include "scene/TransformC.h"

// Prefers the system of the component's owner and falls back to the global one; null when there is
// no system at all.
std::shared_ptr<Entity> lookUpEntity(const Component& from, const std::string& name) {
    auto entity = from.getOwner();
    SystemManager* world = entity && entity->system != nullptr ? entity->system : globals().system;
    return world != nullptr ? world->findEntity(name) : nullptr;
}

void playSound(const std::string& sender, const std::string& file) {
    Dispatch play(SoundMessages::soundPlay, sender);
    play.addString(file);
    play.addFloat(0.0f);
    play.addTarget(SystemNames::soundManager);
    play.send();
}

// Sets the position at once, without easing, and does nothing unless the named entity has both a
// camera component and a transform.
void placeCameraOver(const Component& from, const Point& arrival) {
    auto camera = lookUpEntity(from, WellKnown::camera);
    if (!camera || !camera->getComponent(ComponentTypes::camera)) return;
    if (auto transform = camera->getComponent<TransformC>(ComponentTypes::transform))
        transform->position =
            Point(arrival.x, arrival.y + ArrivalCamera::rise, arrival.z + ArrivalCamera::standOff, 1.0f);
}
