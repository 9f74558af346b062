#include "graphics/GraphicsState.h"

GraphicsState& graphicsState() {
    static GraphicsState state;
    return state;
}

void resetGraphicsState() {
    GraphicsState& state = graphicsState();
    state.spriteProgram = state.geometryProgram = state.telescopeProgram = 0;
    state.currentProgram = state.quadBuffer = 0;
    state.debug.debugDraw = false;
    state.debug.clear();
    state.spinnerAngle = 0.0f;
}
