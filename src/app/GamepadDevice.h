#pragma once
#include <SDL.h>

#include "app/GamepadInput.h"

// The game controllers of the machine, through SDL's game controller interface: controllers plugged in
// before or while the game runs are opened, one pulled out is closed, and the one in use (the first
// opened of those still there) is read. Without a controller, or when the interface cannot start, every
// state read is "not connected". Controller events are taken also while no SDL window has the focus (the
// game's window is the toolkit's).
class GamepadDevice {
public:
    GamepadDevice();
    ~GamepadDevice();
    GamepadDevice(const GamepadDevice&) = delete;
    GamepadDevice& operator=(const GamepadDevice&) = delete;

    // Takes the plugging and unplugging since the last call, then reads the controller in use.
    GamepadState poll();
    bool available() const { return started; }
    // How many controllers are open now.
    int openCount() const;

private:
    void openAt(int deviceIndex);
    void closeGone();

    bool started = false;
    static constexpr int most = 8;
    SDL_GameController* open[most] = {};
};
