/*
 * Puts the player, the camera and the sprite and physics types to sleep on entry and wakes them on
 * exit, then centres the camera on the player. Both sides use the same reason, so each sleep in
 * enter needs its matching wake in exit.
 */
#include "states/PauseState.h"

#include "core/Names.h"
#include "core/SystemManager.h"
#include "scene/TransformC.h"

void PauseState::enter() {
    system->sleepEntity(pausedReason, WellKnown::player);
    system->sleepEntity(pausedReason, WellKnown::camera);
    system->sleepType(pausedReason, ComponentTypes::sprite);
    system->sleepType(pausedReason, ComponentTypes::physics);
}

// The camera is put back over the player, where the follow step would bring it anyway.
void PauseState::exit() {
    system->wakeEntity(pausedReason, WellKnown::player);
    system->wakeEntity(pausedReason, WellKnown::camera);
    system->wakeType(pausedReason, ComponentTypes::sprite);
    system->wakeType(pausedReason, ComponentTypes::physics);
    auto player = system->findEntity(WellKnown::player);
    auto camera = system->findEntity(WellKnown::camera);
    // The wakes above come first, so they happen even when there is no player or camera to place.
    if (!player || !camera) return;
    auto playerTransform = player->getComponent<TransformC>(ComponentTypes::transform);
    auto cameraTransform = camera->getComponent<TransformC>(ComponentTypes::transform);
    if (!playerTransform || !cameraTransform) return;
    // A player at (5, 2, -3) puts the camera at (5, 2, 0.1): z is fixed, not taken from the
    // player.
    cameraTransform->setPosition(Point(playerTransform->position.x, playerTransform->position.y, 0.1f, 1.0f));
}
