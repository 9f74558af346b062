#pragma once

// Room and echo for loops. Every process here treats its buffer as one period of an endless loop:
// what it would carry past the end sounds at the start, so a processed loop still joins itself.

#include "Synth.h"

#include <array>

namespace soundgen {

// Runs a stateful per-sample process over the loop twice and keeps the second pass. The state at
// the start of the kept pass is the state the end of the loop leaves behind, which is what playback
// of the repeated loop sees (exactly so for any process whose memory is shorter than the loop).
template <class P> void processLoop(Samples& loop, P&& process) {
    for (float value : loop)
        (void)process(value);
    for (float& value : loop)
        value = process(value);
}

// A small Schroeder reverberator: four damped feedback combs in parallel, two all-passes in series.
class Reverb {
public:
    // size in (0, 1): comb feedback, longer tails when larger; damping in [0, 1): darker when larger.
    // spread shifts the delay lengths so the left and right rooms differ.
    Reverb(int rate, float size, float damping, int spread);
    float process(float x);

private:
    struct Line {
        std::vector<float> buffer;
        std::size_t at = 0;
        float filtered = 0.0f;
    };
    std::array<Line, 4> combs;
    std::array<Line, 2> allPasses;
    float feedback;
    float damping;
};

// Adds a stereo room to the loop: the mono sum goes into two slightly different rooms.
void addRoom(Stereo& loop, int rate, float wet, float size, float damping);

// Adds repeats `delay` seconds apart, each `feedback` times the one before; with pingPong the
// repeats alternate between the sides.
void addEcho(Stereo& loop, int rate, double delay, float feedback, float wet, bool pingPong);

} // namespace soundgen
