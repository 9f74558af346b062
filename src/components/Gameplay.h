#pragma once
#include <memory>
#include <string>

#include "core/Entity.h"
#include "core/Names.h"
#include "core/Point.h"
#include "core/TickData.h"
#include "input/InputC.h"
#include "input/InputListener.h"

// What the gameplay components (doors, pick-ups, the prompt) share in reaching the rest of the world.

// The entity of that name in the registry the component lives in (its entity's, or the process-wide
// one for a component without an entity); null when there is none.
std::shared_ptr<Entity> lookUpEntity(const Component& from, const std::string& name);

// Sends "soundPlay" with the file at its listed volume (0 asks for that) to "soundManager".
void playSound(const std::string& sender, const std::string& file);

// Where the camera stands over a point the player has been moved to, world units from that point.
namespace ArrivalCamera {
inline constexpr float rise = 0.5f;     // above it
inline constexpr float standOff = 3.0f; // in front of it (towards the viewer)
} // namespace ArrivalCamera

// Puts "thecamera" (an entity with a "cameraC") where it looks at the arrival point, so a player moved
// far away by a door or a ride is not left off screen while the camera's own follow catches up, which it
// does not do from that far. Nothing without the camera or its "transformC".
void placeCameraOver(const Component& from, const Point& arrival);

// Adds to the entity's own "inputC" one listener with an empty name (the input names it) that fires
// when E goes down and calls act on the component of typeName, found again through the entity; the
// listener holds the entity weakly, so it keeps nothing alive. installedOn remembers the input that
// holds it: a second initialize over the same entity (its level read again) adds no second listener,
// which would act twice per press. Nothing without an "inputC".
template <typename T>
void listenForInteract(const Component& self, const char* typeName, void (T::*act)(),
                       std::weak_ptr<InputC>& installedOn) {
    auto entity = self.getOwner();
    auto input = entity ? entity->getComponent<InputC>(ComponentTypes::input) : nullptr;
    if (!input || installedOn.lock() == input) return;
    installedOn = input;
    const std::weak_ptr<Entity> owner = entity;
    const std::string type = typeName;
    input->addListener("", makeKeyListener(Keys::interact, [owner, type, act] {
                           auto live = owner.lock();
                           auto found = live ? live->getComponent<T>(type) : nullptr;
                           if (found) ((*found).*act)();
                       }));
}
