#pragma once

// The instruments of the music, each a Voice (Score.h): it plays one note and returns the whole
// sound with its tail, mono at musicRate, peak at most about the velocity.

#include "Score.h"

namespace soundgen {

// Warm analogue pad: three detuned saws through a low pass; slow swell and long release.
// brightness is the low-pass cutoff in Hz.
Voice pad(double brightness, double attack = 1.0, double release = 1.8);
// Breathy flute-like lead: sine and soft overtones with a little breath and delayed vibrato.
Voice flute(double breath = 0.06);
// Music box or celesta: a struck tine by FM, ringing for `ring` seconds.
Voice musicBox(double ring = 0.8);
// Electric piano by FM: bell-like attack settling to a round tone, damped on release.
Voice electricPiano(double ring = 1.5);
// Plucked string (Karplus-Strong): a noise burst in a tuned delay line; `damping` near 1 rings longer.
Voice pluck(double damping = 0.996, double softness = 0.5);
// Bowed string: detuned saws with vibrato through a body-like low pass.
Voice bowed(double attack = 0.25, double release = 0.5);
// Round bass: sine with a hint of its octave, plucked and fading.
Voice softBass(double ring = 0.8);
// Marimba bar: fundamental with the bar's characteristic fourth-ish overtone, soft mallet.
Voice marimba();
// Large struck bell, for chimes that mark the hour.
Voice churchBell(double ring = 2.0);
// Woodblock: the pitch of the note sets the block's resonance.
Voice woodBlock();
// Soft kick drum: a falling sine.
Voice softKick();
// Shaker or brush: band-limited noise, `length` seconds to fade.
Voice shaker(double length = 0.05, double brightness = 6000.0);
// Ride cymbal: inharmonic metallic partials over bright noise, long decay.
Voice ride();

} // namespace soundgen
