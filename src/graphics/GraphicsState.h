#pragma once
#include "graphics/DebugQueue.h"

// The renderer's process-wide state: GL object names (0 until set-up created them), the debug-shape
// queue and the loading-screen spinner. The queue is usable without a window, so systems can queue
// shapes headless through graphicsState().debug.
struct GraphicsState {
    unsigned spriteProgram = 0;
    unsigned geometryProgram = 0;
    unsigned telescopeProgram = 0;
    unsigned currentProgram = 0; // the program last made current; uniforms are looked up in it
    unsigned quadBuffer = 0;     // the unit quad, 4 vertices of 3 floats
    DebugQueue debug;
    float spinnerAngle = 0.0f; // degrees
};

GraphicsState& graphicsState();
// Back to the start values (tests); GL objects are not deleted.
void resetGraphicsState();
