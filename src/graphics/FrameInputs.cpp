/*
 * Copies the game's values into a struct of its own, so later changes in the game do not reach
 * inputs already taken; without a game the defaults stand.
 */
#include "graphics/FrameInputs.h"

#include "app/Game.h"
#include "core/Globals.h"
#include "states/SystemState.h" // Game.h holds its states by unique_ptr

FrameInputs FrameInputs::fromGame() {
    FrameInputs inputs;
    const Game* game = globals().game;
    if (game == nullptr) return inputs;
    inputs.topStateKind = game->topStateKind;
    inputs.frameSeconds = game->frameSeconds;
    inputs.leftPressed = game->leftPressed;
    inputs.mousePos = game->mousePos;
    inputs.stateChanged = game->stateChanged;
    return inputs;
}
