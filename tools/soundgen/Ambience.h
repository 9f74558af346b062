#pragma once

// The looping streams that are not music: footsteps and the office's room tone. Each is one period
// of an endless loop (its end joins its start) and is mono.

#include "Synth.h"

namespace soundgen {

constexpr int footstepRate = 44100;
constexpr int officeRate = 22050; // room tone has little above 8 kHz; half the rate halves the file

// Seconds between footfalls: about 115 steps a minute, an unhurried walk.
constexpr double stepInterval = 0.52;
constexpr int stepsPerLoop = 6;

Samples footstepConcrete();
Samples office();

} // namespace soundgen
