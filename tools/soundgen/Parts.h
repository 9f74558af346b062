#pragma once

// Building blocks that several sounds share: struck metal, knocks, friction and bells. Each returns
// `seconds` of mono samples at `rate`, starting at the strike, with a peak near 1 or below.

#include "Synth.h"

namespace soundgen {

// A struck piece of metal: inharmonic partials of a free bar, the higher ones dying sooner, over a
// short click of noise. tau is the fundamental's decay time constant.
Samples metalHit(int rate, double base, double tau, Noise& noise, double seconds);

// A knock on wood or a thump on a floor: a low tone falling slightly in pitch under a burst of noise
// centred at `brightness` Hz.
Samples knock(int rate, double hz, double tau, double brightness, Noise& noise, double seconds);

// Friction: noise through a resonant band pass gliding from one centre to another, swelling and
// fading over its length like a part sliding in a sleeve.
Samples friction(int rate, double seconds, double fromHz, double toHz, double q, Noise& noise);

// A bell or chime by two-operator FM: the modulation index decays faster than the tone, so it starts
// rich and settles towards a sine.
Samples bell(int rate, double hz, double ratio, double index, double tau, double seconds);

} // namespace soundgen
