#pragma once
#include "core/Component.h"

// What the input system needs from the editor's drag component (type "dragC"). DragC derives from this.
// While the editor state is on top and the left button is held, every frame in which the pointer moves
// calls beginDrag and then drag on the selected entity's draggable; releasing the button ends the drag
// by clearing `dragging` here and the process-wide InputState::dragInProgress; a drag that moved its
// entity is then reported to the editor's history as one change.
class Draggable : public Component {
public:
    ~Draggable() override;

    // Starts a drag unless one is already in progress anywhere (InputState::dragInProgress).
    virtual void beginDrag() = 0;
    // One step: the entity follows the pointer in the plane of the working depth.
    virtual void drag() = 0;

    bool dragging = false; // this component is dragging its entity
    bool moved = false;    // the drag in progress has moved the entity (a drag is one step of the history)
};
