/*
 * Answers questions about one tick's keys and mouse, resets the one-tick input, and gives the rest
 * of the program access to the published tick.
 */
#include "core/TickData.h"

#include <algorithm>

#include "core/Globals.h"

namespace {
// A key never pressed has no entry and reads as false; the lookup adds none.
bool flag(const std::map<int, bool>& keys, int keyCode) {
    auto it = keys.find(keyCode);
    return it != keys.end() && it->second;
}

bool anyFlag(const std::map<int, bool>& keys) {
    // Released keys keep their entries, so the flags count, not the map's size.
    return std::any_of(keys.begin(), keys.end(), [](const auto& entry) { return entry.second; });
}

void collect(const std::map<int, bool>& keys, std::vector<int>& codes) {
    for (const auto& [code, set] : keys)
        if (set) codes.push_back(code);
}
} // namespace

bool TickData::keyTriggered(int keyCode) const {
    return flag(keysTriggered, keyCode);
}

bool TickData::isKeyDown(int keyCode) const {
    return flag(keysDown, keyCode);
}

bool TickData::anyKeyDown() const {
    return anyFlag(keysDown);
}

bool TickData::anyKeyTriggered() const {
    return anyFlag(keysTriggered);
}

bool TickData::isClick(float maxDistance) const {
    // The limit is inclusive: a press at (10, 10) released at (13, 14) is 5 pixels away and a
    // click for maxDistance 5.
    return leftReleased && (leftReleasePos - leftPressPos).length() <= maxDistance;
}

void TickData::collectDownKeys(std::vector<int>& codes) const {
    collect(keysDown, codes);
}

void TickData::collectTriggeredKeys(std::vector<int>& codes) const {
    collect(keysTriggered, codes);
}

void TickData::clearTickInput() {
    // Held keys, held buttons and positions carry over to the next tick.
    for (auto& [code, triggered] : keysTriggered)
        triggered = false;
    leftReleased = leftPressed = rightPressed = middlePressed = false;
    stateChanged = false;
    wheelNotches = 0.0f;
    mouseDelta = Point(0, 0, 0, 1);
}

const TickData& tickData() {
    // Stands in while nothing is published, so callers need no null check.
    static const TickData idle;
    const TickData* published = globals().tick;
    return published != nullptr ? *published : idle;
}
