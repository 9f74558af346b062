#pragma once

// Synthesis primitives shared by the effects, the loops and the music: a fixed pseudo-random source,
// band-limited oscillators, envelopes, filters and a small mixer. Samples are floats in full-scale
// units (1.0 is the largest value a file can hold); times are seconds, frequencies Hz.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace soundgen {

using Samples = std::vector<float>;

struct Stereo {
    Samples left;
    Samples right;
};

// xorshift64*: the same sequence on every machine, compiler and run, which std:: distributions do
// not promise. Every sound owns one, started from its own constant, so sounds do not depend on
// the order in which they are made.
class Noise {
public:
    explicit Noise(std::uint64_t start);
    float uniform(); // [0, 1)
    float bipolar(); // [-1, 1)
    float range(float low, float high);

private:
    std::uint64_t state;
};

constexpr double pi = 3.14159265358979323846;
constexpr double twoPi = 2.0 * pi;

std::size_t samplesFor(double seconds, int rate);
double midiToHz(double note);

// Oscillators take the phase in cycles ([0, 1)); dt is the phase step per sample (frequency / rate),
// used by the band limiting of the edges.
float sineAt(double phase);
float triangleAt(double phase);
float sawAt(double phase, double dt);
float squareAt(double phase, double dt, double width = 0.5);

// Advances a phase in cycles and keeps it in [0, 1).
class Phase {
public:
    double step(double frequency, int rate);
    double value = 0.0;
};

// Attack, decay to a sustain level, release after `held` seconds; 0 outside the note.
float adsr(double t, double attack, double decay, double sustain, double release, double held);
// exp(-t / tau) for t >= 0, 0 before.
float decay(double t, double tau);
// Rises over `attack` then falls with time constant tau: the usual shape of a struck sound.
float strike(double t, double attack, double tau);

class OnePole {
public:
    void lowPass(double cutoff, int rate);
    float process(float x);
    float processHigh(float x); // the complementary high pass (x minus the low-passed part)
    float state = 0.0f;

private:
    float coefficient = 1.0f;
};

// Second-order section with the cookbook designs; coefficients may change every sample for sweeps.
class Biquad {
public:
    void lowPass(double frequency, double q, int rate);
    void highPass(double frequency, double q, int rate);
    void bandPass(double frequency, double q, int rate); // 0 dB at the centre
    float process(float x);

private:
    void set(double b0, double b1, double b2, double a0, double a1, double a2);
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

// Fills `seconds` of samples with sampleAt(t), t in seconds from the start; stateful processes
// (phases, filters) live in the callable's captures and advance once per sample, in order.
template <class F> Samples render(double seconds, int rate, F&& sampleAt) {
    Samples out(samplesFor(seconds, rate));
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = sampleAt(static_cast<double>(i) / rate);
    return out;
}

// Mixer. Adds src * gain into dest starting at offset; what falls past the end is dropped.
void mixInto(Samples& dest, const Samples& src, std::size_t offset, float gain = 1.0f);
// The same but what falls past the end wraps to the start: the tail of a note near the end of a
// loop sounds at its beginning, so the loop plays seamlessly.
void mixWrapped(Samples& dest, const Samples& src, std::size_t offset, float gain = 1.0f);
void mixWrapped(Stereo& dest, const Samples& src, std::size_t offset, float gain, float pan);
void scale(Samples& samples, float gain);
float peakOf(const Samples& samples);
float rmsOf(const Samples& samples);
// Scales so that the largest magnitude is `peak`; silence stays silence.
void normalise(Samples& samples, float peak);
void normalise(Stereo& stereo, float peak);
// Linear fades at both ends so a one-shot starts and ends at zero.
void fadeEnds(Samples& samples, double fadeIn, double fadeOut, int rate);

} // namespace soundgen
