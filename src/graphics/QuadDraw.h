#pragma once
#include "graphics/FrameRules.h"
#include "graphics/Matrix4.h"

struct Texture;
class VisualC;

// The values the telescope shader needs, computed once per frame from the player and the pointer:
// window pixels with y up, angles in radians.
struct TelescopeValues {
    float playerPos[2] = {0, 0};
    float PtoM[2] = {0, 0};
    float angle = 0.0f;
    float horizAngle = 0.0f;
};

// Everything needed to draw one quad, decided by the frame pass before any GL call.
struct QuadDraw {
    SpriteProgram program = SpriteProgram::sprite;
    Matrix4 model; // multiplied onto the camera view
    const Texture* primary = nullptr;
    const Texture* secondary = nullptr;
    int frame = 0; // frame of the primary texture: byte offset frame * 32 into its coordinate buffer
    float opacity = 1.0f;
    const TelescopeValues* telescope = nullptr; // only while "thePlayer" exists
    // Through the raised telescope: 1 on the thing a click would change; the flash of one a click just
    // changed, from 1 down to 0.
    float highlight = 0.0f;
    float flash = 0.0f;
    const VisualC* visual = nullptr;            // the sprite or text the quad belongs to
};
