#include "input/InputEvents.h"

#include <algorithm>
#include <map>

// Before Game.h, whose inline pushState needs the complete state type.
#include "states/SystemState.h"

#include "app/Game.h"
#include "core/Globals.h"

namespace {

// Reads one of the game's key maps: the key's own entry, or with anyKey whether any entry is set.
bool keyFlag(const std::map<int, bool>& keys, int keyCode, bool anyKey) {
    if (anyKey) return std::any_of(keys.begin(), keys.end(), [](const auto& entry) { return entry.second; });
    auto it = keys.find(keyCode);
    return it != keys.end() && it->second;
}

} // namespace

bool KeyTriggeredEvt::check(InputManager*) const {
    const Game* game = globals().game;
    return game != nullptr && keyFlag(game->keysTriggered, keyCode, anyKey);
}

bool KeyDownEvt::check(InputManager*) const {
    const Game* game = globals().game;
    return game != nullptr && keyFlag(game->keysDown, keyCode, anyKey);
}

bool KeyNotDownEvt::check(InputManager*) const {
    const Game* game = globals().game;
    return game != nullptr && !keyFlag(game->keysDown, keyCode, false);
}

bool MouseRightTriggeredEvent::check(InputManager*) const {
    const Game* game = globals().game;
    return game != nullptr && game->rightPressed;
}

bool MouseMovedEvent::check(InputManager*) const {
    const Game* game = globals().game;
    return game != nullptr && game->mouseDelta.length() > 0.0f;
}
