/*
 * Keeps one Globals instance, built at the first globals() call, which resetGlobals refills field
 * by field.
 */
#include "core/Globals.h"

#include "core/Dispatch.h"

// Defined here, where Dispatch is a complete type, because destroying the outbox's unique_ptrs
// needs its full definition.
Globals::Globals() = default;
Globals::~Globals() = default;

Globals& globals() {
    static Globals values;
    return values;
}

void resetGlobals() {
    Globals& g = globals();
    g.game = nullptr;
    g.tick = nullptr;
    g.graphics = nullptr;
    g.system = nullptr;
    g.fullScreen = false;
    g.frameWidth = 1280;
    g.frameHeight = 840;
    g.viewWidth = 1280;
    g.viewHeight = 800;
    g.lastStoryLevel.clear();
    g.outbox.clear();
    g.editCommitted = nullptr;
}

void noteEditCommitted() {
    // A copy: the listener may replace itself while it runs.
    const std::function<void()> listener = globals().editCommitted;
    if (listener) listener();
}
