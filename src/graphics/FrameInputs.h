#pragma once
#include "core/Point.h"

// What the renderer and its components read from the game each frame. Without a game (tests, tools)
// the values are those of an empty state stack: kind 6 (wait), no time passed, no input.
struct FrameInputs {
    int topStateKind = 6;
    double frameSeconds = 0.0; // seconds since the previous tick
    bool leftPressed = false;  // a left button press during this tick
    Point mousePos;            // window pixels of the view, origin top left
    bool stateChanged = false; // the state stack changed during this tick

    static FrameInputs fromGame();
};
