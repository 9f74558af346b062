/*
 * Supplies the sample-level building blocks that voices and effects are made from. Oscillators and
 * envelopes are pure functions of phase or time, while Noise, Phase and the filters carry state
 * and must be stepped once per sample in order. The remaining functions work on whole buffers:
 * mixing, measuring, scaling and fading. Filters have to be tuned before use, as an untuned one
 * passes its input through unchanged.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

// A zero state would stay zero through every shift and xor, so it is replaced.
Noise::Noise(std::uint64_t start) : state(start ? start : 0x9E3779B97F4A7C15ull) {}

float Noise::uniform() {
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    // The product is only the output; the state itself moves on by the shifts alone.
    const std::uint64_t mixed = state * 0x2545F4914F6CDD1Dull;
    // The top 24 bits fill a float mantissa exactly, so the value is below 1.
    return static_cast<float>(mixed >> 40) / 16777216.0f;
}

float Noise::bipolar() {
    return uniform() * 2.0f - 1.0f;
}

float Noise::range(float low, float high) {
    return low + (high - low) * uniform();
}

// Rounds to the nearest sample: 0.001 s at 44100 Hz is 44.1, so 44. Negative times give 0 instead
// of wrapping to a huge unsigned size.
std::size_t samplesFor(double seconds, int rate) {
    return seconds <= 0.0 ? 0 : static_cast<std::size_t>(std::lround(seconds * rate));
}

// Twelve semitones double the frequency: 69 gives 440 Hz, 81 gives 880. Fractional notes work as
// detuning.
double midiToHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

float sineAt(double phase) {
    return static_cast<float>(std::sin(twoPi * phase));
}

// Starts at its lowest point, unlike the sine: -1 at phase 0, 0 at 0.25, 1 at 0.5.
float triangleAt(double phase) {
    const double p = phase - std::floor(phase);
    return static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
}

namespace {

// Polynomial band-limited step: subtracts the aliasing of a jump that happens within one sample.
double polyBlep(double t, double dt) {
    // Without a step size there is no edge width to smooth, and dividing by dt would fail.
    // Otherwise the correction climbs from 0 to 1 over the last step before the wrap, jumps to -1
    // and returns to 0 over the first step after it.
    if (dt <= 0.0) return 0.0;
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

} // namespace

float sawAt(double phase, double dt) {
    const double p = phase - std::floor(phase);
    // Subtracted because the saw falls at the wrap. Just before it, 1 - 1 = 0; at phase 0, -1 + 1
    // = 0, so the jump passes through the middle.
    return static_cast<float>(2.0 * p - 1.0 - polyBlep(p, dt));
}

float squareAt(double phase, double dt, double width) {
    const double p = phase - std::floor(phase);
    double value = p < width ? 1.0 : -1.0;
    value += polyBlep(p, dt);
    // Phase measured from the falling edge, wrapped so that samples just before the edge are
    // smoothed too: with width 0.5, phase 0.49 becomes 0.99. The sign is opposite to that of the
    // rising edge at 0.
    double falling = p - width;
    falling -= std::floor(falling);
    value -= polyBlep(falling, dt);
    return static_cast<float>(value);
}

// Returns the phase before advancing, so the first sample is at the starting value. Accumulating
// steps lets the frequency change from sample to sample without a jump in phase.
double Phase::step(double frequency, int rate) {
    const double current = value;
    value += frequency / rate;
    value -= std::floor(value);
    return current;
}

float adsr(double t, double attack, double decayTime, double sustain, double release, double held) {
    if (t < 0.0) return 0.0f;
    // A zero attack or decay time fails its comparison, so neither division runs with a zero
    // divisor.
    auto level = [&](double u) {
        if (u < attack) return u / attack;
        if (u < attack + decayTime) return 1.0 - (1.0 - sustain) * (u - attack) / decayTime;
        return sustain;
    };
    if (t < held) return static_cast<float>(level(t));
    // The release starts from the level reached at `held`, even in mid-attack: with attack 0.1 and
    // held 0.05 it fades from 0.5, not from the sustain level. A zero release returns before the
    // division.
    const double after = t - held;
    if (after >= release) return 0.0f;
    return static_cast<float>(level(held) * (1.0 - after / release));
}

float decay(double t, double tau) {
    return t < 0.0 ? 0.0f : static_cast<float>(std::exp(-t / tau));
}

// Both pieces meet at 1 when t equals attack, so there is no step. With attack 0 the sound starts
// at full level.
float strike(double t, double attack, double tau) {
    if (t < 0.0) return 0.0f;
    if (t < attack) return static_cast<float>(t / attack);
    return decay(t - attack, tau);
}

// Higher cutoffs follow the input faster: 1000 Hz at 44100 gives about 0.13, so each sample closes
// 13% of the gap.
void OnePole::lowPass(double cutoff, int rate) {
    coefficient = static_cast<float>(1.0 - std::exp(-twoPi * cutoff / rate));
}

float OnePole::process(float x) {
    state += coefficient * (x - state);
    return state;
}

// Advances the same state as process(), so call one or the other for a given sample, not both.
float OnePole::processHigh(float x) {
    return x - process(x);
}

// Dividing by a0 here saves process() from doing it. The stored past samples are left alone, which
// lets a sweep retune the filter while it runs.
void Biquad::set(double nb0, double nb1, double nb2, double a0, double na1, double na2) {
    b0 = nb0 / a0;
    b1 = nb1 / a0;
    b2 = nb2 / a0;
    a1 = na1 / a0;
    a2 = na2 / a0;
}

namespace {

struct Design {
    double cosW;
    double alpha;
};

Design designFor(double frequency, double q, int rate) {
    // The limit stays below half the sample rate, where sin(w) would reach 0 and the filter would
    // lose its damping. At 44100 Hz the ceiling is 19845 Hz.
    const double limited = std::clamp(frequency, 10.0, rate * 0.45);
    const double w = twoPi * limited / rate;
    return {std::cos(w), std::sin(w) / (2.0 * q)};
}

} // namespace

// The numerator terms add up to the same value as the denominator terms, 2 - 2 * cosW, so a
// constant input passes at gain 1.
void Biquad::lowPass(double frequency, double q, int rate) {
    const Design d = designFor(frequency, q, rate);
    set((1 - d.cosW) / 2, 1 - d.cosW, (1 - d.cosW) / 2, 1 + d.alpha, -2 * d.cosW, 1 - d.alpha);
}

// Here the numerator terms cancel to 0, so a constant offset is removed.
void Biquad::highPass(double frequency, double q, int rate) {
    const Design d = designFor(frequency, q, rate);
    set((1 + d.cosW) / 2, -(1 + d.cosW), (1 + d.cosW) / 2, 1 + d.alpha, -2 * d.cosW, 1 - d.alpha);
}

void Biquad::bandPass(double frequency, double q, int rate) {
    const Design d = designFor(frequency, q, rate);
    set(d.alpha, 0, -d.alpha, 1 + d.alpha, -2 * d.cosW, 1 - d.alpha);
}

float Biquad::process(float x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    // The older value must be moved before the newer one overwrites it.
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return static_cast<float>(y);
}

void mixInto(Samples& dest, const Samples& src, std::size_t offset, float gain) {
    for (std::size_t i = 0; i < src.size() && offset + i < dest.size(); ++i)
        dest[offset + i] += src[i] * gain;
}

void mixWrapped(Samples& dest, const Samples& src, std::size_t offset, float gain) {
    // The modulo below needs a non-empty buffer. A source longer than the loop goes round as often
    // as needed: 5 samples at offset 8 of 10 land on 8, 9, 0, 1, 2.
    if (dest.empty()) return;
    std::size_t at = offset % dest.size();
    for (float value : src) {
        dest[at] += value * gain;
        if (++at == dest.size()) at = 0;
    }
}

void mixWrapped(Stereo& dest, const Samples& src, std::size_t offset, float gain, float pan) {
    // Equal-power pan: pan -1 is hard left, 0 centre, +1 hard right.
    const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * pi / 4.0;
    // At the centre both sides get about 0.707, and the squares of the two gains add up to 1 at
    // every pan position.
    mixWrapped(dest.left, src, offset, gain * static_cast<float>(std::cos(angle)));
    mixWrapped(dest.right, src, offset, gain * static_cast<float>(std::sin(angle)));
}

void scale(Samples& samples, float gain) {
    for (float& value : samples)
        value *= gain;
}

float peakOf(const Samples& samples) {
    float peak = 0.0f;
    for (float value : samples)
        peak = std::max(peak, std::fabs(value));
    return peak;
}

float rmsOf(const Samples& samples) {
    if (samples.empty()) return 0.0f;
    // Summed in double so that long buffers do not lose small squares to float rounding.
    double sum = 0.0;
    for (float value : samples)
        sum += static_cast<double>(value) * value;
    return static_cast<float>(std::sqrt(sum / samples.size()));
}

void normalise(Samples& samples, float peak) {
    const float current = peakOf(samples);
    if (current > 0.0f) scale(samples, peak / current);
}

void normalise(Stereo& stereo, float peak) {
    // One gain for both sides keeps the stereo balance: peaks of 0.5 and 0.25 raised to 1 become 1
    // and 0.5.
    const float current = std::max(peakOf(stereo.left), peakOf(stereo.right));
    if (current <= 0.0f) return;
    scale(stereo.left, peak / current);
    scale(stereo.right, peak / current);
}

void fadeEnds(Samples& samples, double fadeIn, double fadeOut, int rate) {
    const std::size_t n = samples.size();
    // Fades are cut to the sound's length. In a very short sound they overlap, and samples in both
    // are scaled twice.
    const std::size_t in = std::min(n, samplesFor(fadeIn, rate));
    const std::size_t out = std::min(n, samplesFor(fadeOut, rate));
    for (std::size_t i = 0; i < in; ++i)
        samples[i] *= static_cast<float>(i) / in;
    // Counts back from the last sample, which is multiplied by 0. With a 10-sample fade, the sixth
    // from the end gets 0.5.
    for (std::size_t i = 0; i < out; ++i)
        samples[n - 1 - i] *= static_cast<float>(i) / out;
}

} // namespace soundgen
