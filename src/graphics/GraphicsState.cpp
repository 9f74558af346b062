/*
 * Keeps one state object, built on the first call, which callers share by reference and so can
 * change in place.
 */
#include "graphics/GraphicsState.h"

GraphicsState& graphicsState() {
    static GraphicsState state;
    return state;
}

void resetGraphicsState() {
    GraphicsState& state = graphicsState();
    state.spriteProgram = state.geometryProgram = state.telescopeProgram = 0;
    state.currentProgram = state.quadBuffer = 0;
    debugQueue().debugDraw = false;
    debugQueue().clear();
    state.spinnerAngle = 0.0f;
}
