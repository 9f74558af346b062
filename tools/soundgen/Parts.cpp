/*
 * Renders four reusable sounds from sines and filtered noise, each layer fading at its own speed.
 * Every function creates its own phases and filters, so calls are independent except for the
 * caller's Noise, which all but bell advance. The finished buffer goes through endAtZero before it
 * is returned.
 */
#include "Parts.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

namespace {

// A part is cut off after `seconds`; a short fade keeps the cut from clicking when a part's tail
// has not quite died away.
void endAtZero(Samples& samples, int rate) {
    // The fade lasts 10 ms, or a quarter of a short part: 5 ms for one of 20 ms.
    fadeEnds(samples, 0.0, std::min(0.01, 0.25 * samples.size() / rate), rate);
}

} // namespace

Samples metalHit(int rate, double base, double tau, Noise& noise, double seconds) {
    static constexpr double ratios[] = {1.0, 2.76, 5.40, 8.93};
    static constexpr float levels[] = {1.0f, 0.6f, 0.35f, 0.2f};
    Phase phases[4];
    OnePole click;
    click.lowPass(7000.0, rate);
    Samples out = render(seconds, rate, [&](double t) {
        float sum = 0.0f;
        for (int k = 0; k < 4; ++k) {
            // The ratios rise, so once one partial is too near half the sample rate the rest are
            // too.
            if (base * ratios[k] >= rate * 0.45) break;
            sum +=
                levels[k] * sineAt(phases[k].step(base * ratios[k], rate)) * decay(t, tau / (1.0 + 0.7 * k));
        }
        return 0.5f * sum + 0.6f * click.process(noise.bipolar()) * decay(t, 0.002);
    });
    endAtZero(out, rate);
    return out;
}

Samples knock(int rate, double hz, double tau, double brightness, Noise& noise, double seconds) {
    Phase body;
    Biquad band;
    band.bandPass(brightness, 1.2, rate);
    Samples out = render(seconds, rate, [&](double t) {
        // The pitch starts 40% high and settles within a few hundredths of a second: 100 Hz begins
        // at 140.
        const double pitch = hz * (1.0 + 0.4 * decay(t, 0.015));
        const float tone = sineAt(body.step(pitch, rate)) * decay(t, tau);
        return 0.8f * tone + 0.9f * band.process(noise.bipolar()) * decay(t, tau * 0.35);
    });
    endAtZero(out, rate);
    return out;
}

Samples friction(int rate, double seconds, double fromHz, double toHz, double q, Noise& noise) {
    Biquad band;
    Samples out = render(seconds, rate, [&](double t) {
        const double u = t / seconds;
        // Glides by equal ratios, so halfway from 200 to 800 Hz lies 400. Both ends must be above
        // zero.
        band.bandPass(fromHz * std::pow(toHz / fromHz, u), q, rate);
        const float swell = static_cast<float>(std::sin(pi * u));
        const float grain = 0.7f + 0.3f * noise.uniform();
        return swell * grain * band.process(noise.bipolar());
    });
    endAtZero(out, rate);
    return out;
}

Samples bell(int rate, double hz, double ratio, double index, double tau, double seconds) {
    Phase carrier;
    Phase modulator;
    Samples out = render(seconds, rate, [&](double t) {
        const double depth = index * decay(t, tau * 0.4);
        const double mod = depth * sineAt(modulator.step(hz * ratio, rate));
        // Dividing by twoPi turns the modulation from radians into cycles, the unit of the phase.
        const double phase = carrier.step(hz, rate) + mod / twoPi;
        return sineAt(phase) * strike(t, 0.002, tau);
    });
    endAtZero(out, rate);
    return out;
}

} // namespace soundgen
