#pragma once

// The game's one-shot sound effects, mono at effectRate. Each starts and ends at zero (short fades)
// and is scaled to its own peak; the listed volume sets how loud the game plays it.

#include "Synth.h"

namespace soundgen {

constexpr int effectRate = 44100;

Samples telescopeShift();
Samples takeOutTelescope();
Samples putAwayTelescope();
Samples doorOpen();
Samples doorLocked();
Samples doorUnlock();
Samples elevatorDoor();
Samples keyPickup();
Samples telescopePickup();
Samples elevatorDoorOpen();
Samples elevatorDoorClose();
Samples clockTick();
Samples buttonOver();
Samples buttonClick();

} // namespace soundgen
