#pragma once
#include <memory>

class Entity;
class Focus;

// The process-wide state of the input system, in one place so tests can reset it.
struct InputState {
    // Holds the selection token while no entity is selected; empty while an entity holds it.
    std::shared_ptr<Focus> freeFocus;
    // The entity selected in the editor.
    std::weak_ptr<Entity> selectedEntity;
    // Some draggable component is dragging its entity; only one entity is dragged at a time.
    bool dragInProgress = false;
};

InputState& inputState();
// Back to the start: no token, nothing selected, no drag. A token held by an entity stays with it.
void resetInputState();
