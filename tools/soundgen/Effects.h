#pragma once

// The game's one-shot sound effects, mono at effectRate. Each starts and ends at zero (short fades)
// and is scaled to its own peak; the listed volume sets how loud the game plays it.

#include "Synth.h"

namespace soundgen {

constexpr int effectRate = 44100;

// Seconds between the game's frames (its timer period).
constexpr double gameFrame = 0.008;
// Length of one conveyer sound; see conveyer().
constexpr double conveyerGrain = 0.072;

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
// A running conveyer is played again every frame while the player is in its level, each play a
// new copy over the earlier ones. One copy is a short smooth grain of motor hum and belt rattle;
// copies a frame apart add up to a steady buzzing hum, levelled so that sum stays clear of
// clipping. Nine copies overlap at most, so each ends by itself inside the ten audible effects
// instead of being cut off, and the hum stops within a grain of the last play.
Samples conveyer();

} // namespace soundgen
