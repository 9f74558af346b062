#include "states/EditState.h"

#include "core/Names.h"
#include "core/SystemManager.h"
#include "core/TickData.h"
#include "input/InputManager.h"
#include "physics/PhysicsC.h"
#include "scene/TransformC.h"

namespace {
// The editor's camera passes through everything while the level is edited.
void makeCameraGhost(SystemManager& system) {
    auto camera = system.findEntity(WellKnown::camera);
    if (!camera) return;
    if (auto body = camera->getComponent<PhysicsC>(ComponentTypes::physics)) body->ghost = true;
}

std::shared_ptr<TransformC> cameraTransform(const SystemManager& system) {
    auto camera = system.findEntity(WellKnown::camera);
    return camera ? camera->getComponent<TransformC>(ComponentTypes::transform) : nullptr;
}
} // namespace

void EditState::holdModes() {
    system->wakeEntity(modeChangeReason, WellKnown::camera);
    system->sleepType(modeChangeReason, ComponentTypes::button);
}

// The level below covered itself by saving its entities into its snapshot and removing them; reading
// a copy of that snapshot brings them back, so the editor selects and changes the level's own entities.
void EditState::enter() {
    holdModes();
    if (level != nullptr) {
        VirtualFile copy = level->snapshot;
        system->readSnapshot(copy);
    }
    makeCameraGhost(*system);
    editorCamera.begin(*system);
}

void EditState::update() {
    holdModes();
    editorCamera.step(*system, tickData());
}

// The pause leaves the camera over the player, close up, as a level wants it; the editor's camera is
// wherever the level maker moved it.
void EditState::covered() {
    auto camera = cameraTransform(*system);
    coveredView = camera ? std::optional<Point>(camera->position) : std::nullopt;
}

void EditState::uncovered() {
    auto camera = cameraTransform(*system);
    if (camera && coveredView) camera->setPosition(*coveredView);
    coveredView.reset();
}

// The world as edited becomes the level's snapshot, which the level restores when it is uncovered. The
// selection ends first, so the side panel is gone and the player has the whole window again; the camera
// goes back to where the level had it, so play resumes with the level's view and not the editor's.
void EditState::exit() {
    if (auto* input = dynamic_cast<InputManager*>(system->findSystem(SystemNames::inputManager)))
        input->deselect();
    editorCamera.restoreLevelView(*system);
    system->wakeType(modeChangeReason, ComponentTypes::physics);
    system->wakeType(modeChangeReason, ComponentTypes::button);
    makeCameraGhost(*system);
    if (level == nullptr) return;
    level->snapshot.clear();
    system->writeSnapshot(level->snapshot);
}
