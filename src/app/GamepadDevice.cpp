/*
 * Keeps a fixed array of SDL controller handles and turns one of them into a GamepadState. The
 * constructor opens the devices SDL already lists; from then on poll does the upkeep, opening what
 * was announced, closing what is gone, then reading. A null pointer marks a free slot, and the
 * opening, closing, counting and reading loops all rely on that.
 */
#include "app/GamepadDevice.h"

namespace {
float axis(SDL_GameController* controller, SDL_GameControllerAxis which) {
    const float value = SDL_GameControllerGetAxis(controller, which);
    // SDL's axis range is one step longer on the negative side, so each side has its own divisor:
    // -32768 gives exactly -1 and 32767 exactly 1.
    return value < 0 ? value / 32768.0f : value / 32767.0f;
}

bool button(SDL_GameController* controller, SDL_GameControllerButton which) {
    return SDL_GameControllerGetButton(controller, which) != 0;
}
} // namespace

GamepadDevice::GamepadDevice() {
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    started = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!started) return;
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        openAt(i);
}

GamepadDevice::~GamepadDevice() {
    for (SDL_GameController*& controller : open) {
        if (controller != nullptr) SDL_GameControllerClose(controller);
        controller = nullptr;
    }
    // SDL counts the starts of a subsystem, so only a start that succeeded is paid back.
    if (started) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void GamepadDevice::openAt(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    // A device index shifts as devices come and go; the instance id stays with one plugged-in
    // device, so duplicates are found by it.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    for (SDL_GameController* controller : open)
        if (controller != nullptr && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller)) == id)
            return; // opened already (listed at the start and announced again)
    for (SDL_GameController*& slot : open) {
        if (slot != nullptr) continue;
        // A failed open stores null, which leaves the slot free. With every slot taken the device
        // is not opened.
        slot = SDL_GameControllerOpen(deviceIndex);
        return;
    }
}

void GamepadDevice::closeGone() {
    for (SDL_GameController*& controller : open) {
        if (controller == nullptr || SDL_GameControllerGetAttached(controller)) continue;
        SDL_GameControllerClose(controller);
        controller = nullptr;
    }
}

int GamepadDevice::openCount() const {
    int count = 0;
    for (SDL_GameController* controller : open)
        count += controller != nullptr;
    return count;
}

GamepadState GamepadDevice::poll() {
    GamepadState state;
    if (!started) return state;
    SDL_PumpEvents();
    SDL_Event event;
    // Must run before the flush below, whose range covers these events too. Unplugging needs no
    // event, as closeGone asks each handle.
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_CONTROLLERDEVICEADDED, SDL_CONTROLLERDEVICEADDED) > 0)
        openAt(event.cdevice.which);
    // The controllers are read as they are now: their motion events would only pile up in SDL's queue.
    // Whatever else SDL queues stays for its owner.
    SDL_FlushEvents(SDL_JOYAXISMOTION, SDL_FINGERDOWN - 1);
    closeGone();
    SDL_GameController* used = nullptr;
    // The lowest filled slot is read; the others stay open but add nothing to the state.
    for (SDL_GameController* controller : open)
        if (controller != nullptr && used == nullptr) used = controller;
    if (used == nullptr) return state;
    state.connected = true;
    state.leftX = axis(used, SDL_CONTROLLER_AXIS_LEFTX);
    state.leftY = axis(used, SDL_CONTROLLER_AXIS_LEFTY);
    state.rightX = axis(used, SDL_CONTROLLER_AXIS_RIGHTX);
    state.rightY = axis(used, SDL_CONTROLLER_AXIS_RIGHTY);
    state.rightTrigger = axis(used, SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
    state.a = button(used, SDL_CONTROLLER_BUTTON_A);
    state.start = button(used, SDL_CONTROLLER_BUTTON_START);
    state.rightShoulder = button(used, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    state.up = button(used, SDL_CONTROLLER_BUTTON_DPAD_UP);
    state.down = button(used, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    state.left = button(used, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    state.right = button(used, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    return state;
}
