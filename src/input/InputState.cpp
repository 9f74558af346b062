/*
 * Keeps the single InputState, built on the first call and shared by all callers.
 */
#include "input/InputState.h"

#include "input/Focus.h"

InputState& inputState() {
    static InputState state;
    return state;
}

void resetInputState() {
    // Assigning in place keeps references already obtained from inputState() valid.
    inputState() = InputState();
}
