/*
 * Compares what a controller asks for now with what was passed on before, and gives the game only
 * the differences as key, button and motion calls. The held keys and the two mouse button flags
 * carry that memory from call to call. Keys go first, then the right button, then the pointer, and
 * the left button last, so that a click lands where the pointer has just been moved.
 */
#include "app/GamepadInput.h"

#include <algorithm>
#include <cmath>

#include "app/Game.h"
#include "components/PlayerC.h"
#include "core/Globals.h"
#include "core/TickData.h"

namespace {
// A stick's travel beyond its dead zone, rescaled to 0..1 with its sign.
float beyond(float value, float deadZone) {
    const float travel = std::fabs(value);
    if (travel <= deadZone) return 0.0f;
    // With a dead zone of 0.2, a value of -0.6 gives (0.6 - 0.2) / 0.8 = 0.5, and so -0.5: the
    // output starts from zero at the zone's edge instead of jumping.
    return std::copysign(std::min(1.0f, (travel - deadZone) / (1.0f - deadZone)), value);
}
} // namespace

void GamepadInput::apply(const GamepadState& state, double seconds, Game& game) {
    // Being a set, it merges stick and d-pad: letting go of one while the other still asks for the
    // same key sends no release. Without a controller it stays empty, which releases whatever was
    // held.
    std::set<int> wanted;
    if (state.connected) {
        if (state.leftX <= -walkDeadZone || state.left) wanted.insert(PlayerKeys::left);
        if (state.leftX >= walkDeadZone || state.right) wanted.insert(PlayerKeys::right);
        if (state.leftY <= -walkDeadZone || state.up) wanted.insert(PlayerKeys::back);
        if (state.leftY >= walkDeadZone || state.down) wanted.insert(PlayerKeys::forward);
        if (state.left) wanted.insert(Keys::left);
        if (state.right) wanted.insert(Keys::right);
        if (state.up) wanted.insert(Keys::up);
        if (state.down) wanted.insert(Keys::down);
        if (state.a) {
            wanted.insert(Keys::interact);
            wanted.insert(Keys::enter);
        }
        if (state.start) wanted.insert(Keys::escape);
    }
    for (int key : keysHeld)
        if (!wanted.contains(key)) game.onKeyUp(key);
    for (int key : wanted)
        if (!keysHeld.contains(key)) game.onKeyDown(key);
    keysHeld = std::move(wanted);

    const bool right = state.connected && state.rightShoulder;
    if (right != rightHeld) right ? game.onRightDown() : game.onRightUp();
    rightHeld = right;

    const Point at = game.thisTick.mousePos;
    if (state.connected) {
        const float dx = beyond(state.rightX, aimDeadZone), dy = beyond(state.rightY, aimDeadZone);
        if (dx != 0.0f || dy != 0.0f) {
            // A full push over 0.02 seconds moves 900 * 0.02 = 18 pixels on that axis, a half push
            // 9.
            const float step = aimSpeed * static_cast<float>(seconds);
            const float x = std::clamp(at.x + dx * step, 0.0f, static_cast<float>(globals().viewWidth - 1));
            const float y = std::clamp(at.y + dy * step, 0.0f, static_cast<float>(globals().viewHeight - 1));
            if (x != at.x || y != at.y) game.onMotion(x, y);
        }
    }
    const bool left = state.connected && state.rightTrigger >= triggerDown;
    if (left != leftHeld) {
        // Read again, since onMotion may have run after at was taken.
        const Point now = game.thisTick.mousePos;
        left ? game.onLeftDown(now.x, now.y) : game.onLeftUp(now.x, now.y);
    }
    leftHeld = left;
}
