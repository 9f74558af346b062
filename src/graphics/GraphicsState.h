#pragma once
#include "scene/DebugQueue.h"

// The renderer's process-wide state: GL object names (0 until set-up created them) and the
// loading-screen spinner. The debug shapes it draws come from debugQueue().
struct GraphicsState {
    unsigned spriteProgram = 0;
    unsigned geometryProgram = 0;
    unsigned telescopeProgram = 0;
    unsigned currentProgram = 0; // the program last made current; uniforms are looked up in it
    unsigned quadBuffer = 0;     // the unit quad, 4 vertices of 3 floats
    float spinnerAngle = 0.0f;   // degrees
};

GraphicsState& graphicsState();
// Back to the start values (tests), the debug queue too; GL objects are not deleted.
void resetGraphicsState();
