#include "states/EditHistory.h"

#include "core/Entity.h"
#include "core/Names.h"
#include "core/SystemManager.h"
#include "input/InputManager.h"
#include "input/InputState.h"
#include "scene/TransformC.h"

namespace {
VirtualFile snapshotOf(const SystemManager& system) {
    VirtualFile file;
    system.writeSnapshot(file);
    return file;
}

InputManager* inputOf(const SystemManager& system) {
    return dynamic_cast<InputManager*>(system.findSystem(SystemNames::inputManager));
}
} // namespace

void EditHistory::begin(SystemManager& system_, const std::string& levelName_) {
    const bool saved = !(unsavedEnded && levelName_ == levelName);
    system = &system_;
    levelName = levelName_;
    states.clear();
    states.push_back(snapshotOf(system_));
    current = 0;
    savedAt = saved ? std::optional<std::size_t>(0) : std::nullopt;
    unsavedEnded = false;
}

void EditHistory::end() {
    if (!active()) return;
    unsavedEnded = unsaved();
    system = nullptr;
    states.clear();
    current = 0;
    savedAt.reset();
}

// A commit that left the world as it was (a rename to a taken name, "sleep" on a sleeping entity) is no
// step: undoing it would seem to do nothing, and it would cost what was undone.
void EditHistory::record() {
    if (!active()) return;
    VirtualFile now = snapshotOf(*system);
    if (now == states[current]) return;
    states.resize(current + 1);
    if (savedAt && *savedAt > current) savedAt.reset();
    states.push_back(std::move(now));
    current = states.size() - 1;
    if (states.size() > maxStates) {
        states.erase(states.begin());
        --current;
        if (savedAt) savedAt = *savedAt == 0 ? std::nullopt : std::optional<std::size_t>(*savedAt - 1);
    }
}

bool EditHistory::undo() {
    if (!canUndo()) return false;
    --current;
    restore(states[current]);
    return true;
}

bool EditHistory::redo() {
    if (!canRedo()) return false;
    ++current;
    restore(states[current]);
    return true;
}

void EditHistory::markSaved() {
    if (active()) savedAt = current;
    unsavedEnded = false;
}

std::size_t EditHistory::currentValues() const {
    if (states.empty()) return 0;
    const VirtualFile& state = states[current];
    return state.floats.size() + state.doubles.size() + state.ints.size() + state.unsigneds.size() +
           state.bools.size() + state.strings.size();
}

// The selection ends first (its panel is bound to the entity about to go) and comes back to the entity
// of the same name, if the restored world has one.
void EditHistory::restore(const VirtualFile& state) {
    InputManager* input = inputOf(*system);
    std::string selected;
    if (input != nullptr) {
        if (auto entity = inputState().selectedEntity.lock()) selected = entity->name;
        input->deselect();
    }
    std::optional<Point> view;
    if (auto camera = system->findEntity(WellKnown::camera))
        if (auto transform = camera->getComponent<TransformC>(ComponentTypes::transform))
            view = transform->position;
    system->unloadLevel(levelName);
    VirtualFile copy = state;
    system->readSnapshot(copy);
    if (auto camera = system->findEntity(WellKnown::camera))
        if (auto transform = camera->getComponent<TransformC>(ComponentTypes::transform); transform && view)
            transform->setPosition(*view);
    if (input != nullptr && !selected.empty()) input->selectEntity(selected);
}
