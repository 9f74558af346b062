#pragma once

// The seven level pieces: stereo loops at musicRate, each a whole number of bars, each one period of
// an endless loop (what rings past the end sounds at the start), mastered to the same loudness.

#include "Synth.h"

namespace soundgen {

Stereo outdoors(); // D major, 104 bpm: airy pads, a flute melody, wind and a few music-box notes
Stereo lantern();  // F major waltz, 88 bpm: music box, plucked bass, soft piano chords
Stereo clouds();   // E flat major sevenths, 66 bpm: electric piano in a wide ping-pong echo
Stereo juniper();  // G mixolydian folk tune, 126 bpm: plucked guitar, fiddle, kick and shaker
Stereo lament();   // D minor, 56 bpm: bowed strings over a drone, cello melody
Stereo hours();    // C minor, 120 bpm: clock tick-tock, marimba ostinato, hour bell
Stereo radio();    // E minor swing, 84 bpm: jazz trio through a small radio, with crackle and wow

} // namespace soundgen
