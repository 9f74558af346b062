/*
 * Synthesises the short sound effects, each as one buffer of samples at a shared rate. An effect
 * mixes knocks, metal hits, friction, bells and filtered noise into its buffer at chosen times, or
 * renders a formula sample by sample. Filters and phases live outside the render lambda because
 * they carry state from one sample to the next. Where noise is used, the effect seeds its own
 * source and passes it through its parts in turn, so adding or reordering draws changes everything
 * drawn later. All but the conveyer's grain then go through finish.
 */
#include "Effects.h"

#include "Parts.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

namespace {

constexpr int rate = effectRate;

std::size_t at(double seconds) {
    return samplesFor(seconds, rate);
}

// Every effect ends here: fades so the first and last samples are zero, then the effect's own peak.
Samples finish(Samples samples, double fadeIn, double fadeOut, float peak) {
    // The fades come first so that the peak is measured on what is left after them; scaling
    // afterwards keeps the zero ends at zero.
    fadeEnds(samples, fadeIn, fadeOut, rate);
    normalise(samples, peak);
    return samples;
}

// A heavy sliding door: motor hum and the rumble of rollers, swelling in, running, easing off.
Samples slidingDoor(double seconds, double hum, Noise& noise) {
    Phase motor;
    Phase second;
    OnePole humFilter;
    humFilter.lowPass(500.0, rate);
    Biquad rumble;
    rumble.lowPass(260.0, 0.9, rate);
    OnePole rattle;
    rattle.lowPass(30.0, rate);
    return render(seconds, rate, [&](double t) {
        // The release takes 0.25 s and starts that long before the end, so a door of 1.05 s eases
        // off from 0.80 s. Attack, decay and release need 0.53 s together, which is the shortest
        // sensible length.
        const float env = adsr(t, 0.18, 0.1, 0.85f, 0.25, seconds - 0.25);
        // The motor's speed wavers by 3 percent twice a second, and both oscillators follow it so
        // they stay an octave apart.
        const double speed = 1.0 + 0.03 * std::sin(twoPi * 2.0 * t);
        const float motorTone = humFilter.process(sawAt(motor.step(hum * speed, rate), hum / rate)) +
                                0.4f * sineAt(second.step(2.0 * hum * speed, rate));
        // The second noise, slowed by the 30 Hz low pass and made positive, becomes an uneven gain
        // on the rumble. The 0.6 is its floor, so the rollers never fall silent between bumps.
        const float roll =
            rumble.process(noise.bipolar()) * (0.6f + 2.0f * std::fabs(rattle.process(noise.bipolar())));
        return env * (0.35f * motorTone + 1.2f * roll);
    });
}

// The segments of a brass telescope sliding out (or in), each ending on a small metal click.
Samples telescopeSlides(bool extending, Noise& noise) {
    Samples out(at(extending ? 0.62 : 0.58));
    // Each segment starts after the one before has ended: every 0.16 s for slides of 0.12 s going
    // out, every 0.12 s for 0.09 s going in. Going out, the last one (k = 2) starts at 0.33 s and
    // clicks at 0.45 s at 3600 Hz. Pitches and click levels climb on the way out and fall on the
    // way in.
    for (int k = 0; k < 3; ++k) {
        const double slide = extending ? 0.12 : 0.09;
        const double start = 0.01 + k * (extending ? 0.16 : 0.12);
        const double from = extending ? 1400.0 + 300.0 * k : 2700.0 - 350.0 * k;
        const double to = extending ? 2600.0 + 400.0 * k : 1300.0 - 150.0 * k;
        mixInto(out, friction(rate, slide, from, to, 5.0, noise), at(start), 0.9f);
        const double clickHz = extending ? 2900.0 + 350.0 * k : 2300.0 - 260.0 * k;
        const float clickLevel = extending ? 0.35f + 0.12f * k : 0.45f - 0.08f * k;
        mixInto(out, metalHit(rate, clickHz, 0.03, noise, 0.14), at(start + slide), clickLevel);
    }
    // Only closing ends on a thud, placed after the last click at 0.34 s.
    if (!extending) mixInto(out, knock(rate, 150.0, 0.05, 900.0, noise, 0.16), at(0.40), 0.5f);
    return out;
}

} // namespace

Samples telescopeShift() {
    Noise noise(0x7E1E5C0E0001ull);
    const double length = 0.5;
    Phase first, fifth, octave, tremolo;
    Biquad whoosh;
    Samples out = render(length, rate, [&](double t) {
        const double u = t / length;
        // An exponential glide covers equal musical intervals in equal times: 700 Hz at the start,
        // about 1061 Hz halfway and 1608 Hz at the end.
        const double glide = 700.0 * std::pow(2.0, 1.2 * u);
        const float shimmer = 0.75f + 0.25f * sineAt(tremolo.step(17.0, rate));
        const float tone = sineAt(first.step(glide, rate)) + 0.5f * sineAt(fifth.step(glide * 1.5, rate)) +
                           0.35f * sineAt(octave.step(glide * 2.01, rate));
        // Retuned for every sample before it is used, so the band of air climbs from 600 to 3600
        // Hz along with the tone.
        whoosh.bandPass(600.0 + 3000.0 * u, 1.5, rate);
        const float air = whoosh.process(noise.bipolar());
        return strike(t, 0.06, 0.14) * (0.5f * tone * shimmer + 0.9f * air);
    });
    return finish(std::move(out), 0.002, 0.04, 0.6f);
}

Samples takeOutTelescope() {
    Noise noise(0x7E1E5C0E0002ull);
    return finish(telescopeSlides(true, noise), 0.002, 0.03, 0.8f);
}

Samples putAwayTelescope() {
    Noise noise(0x7E1E5C0E0003ull);
    return finish(telescopeSlides(false, noise), 0.002, 0.03, 0.8f);
}

Samples doorOpen() {
    Noise noise(0xD0043E100001ull);
    // Room for the longest layer: the creak runs from 0.08 to 1.23 s and the air from 0.15 to 1.35
    // s.
    const double length = 1.4;
    Samples out(at(length));
    mixInto(out, metalHit(rate, 1800.0, 0.03, noise, 0.15), 0, 0.45f);
    mixInto(out, knock(rate, 220.0, 0.04, 1200.0, noise, 0.2), 0, 0.3f);

    // Creak: stick-slip impulses at a rate that follows the swing ring the wood's resonances.
    const double creakLength = 1.15;
    Phase slip;
    // Stretches or shortens one slip cycle. It is drawn again at each slip, not at each sample, so
    // the creak is uneven from cycle to cycle but steady within one.
    double period = 1.0;
    Biquad bodies[3];
    bodies[0].bandPass(620.0, 10.0, rate);
    bodies[1].bandPass(1340.0, 12.0, rate);
    bodies[2].bandPass(2450.0, 14.0, rate);
    Samples creak = render(creakLength, rate, [&](double t) {
        const double slipRate =
            55.0 + 70.0 * std::sin(pi * t / creakLength) + 12.0 * std::sin(twoPi * 3.1 * t);
        const double before = slip.value;
        slip.step(slipRate * period, rate);
        float impulse = 0.0f;
        // A phase that has dropped has wrapped round, which marks one slip. Only that sample
        // carries an impulse; the resonators ring on through the zeros that follow.
        if (slip.value < before) {
            impulse = noise.range(0.5f, 1.0f);
            period = noise.range(0.92f, 1.08f);
        }
        const float env = adsr(t, 0.15, 0.2, 0.8f, 0.4, creakLength - 0.4);
        return env * (bodies[0].process(impulse) + 0.7f * bodies[1].process(impulse) +
                      0.4f * bodies[2].process(impulse));
    });
    // Sparse single-sample impulses leave narrow band passes very faint, hence the large gain.
    // Since finish sets the final peak, the mix levels here matter only relative to one another.
    mixInto(out, creak, at(0.08), 60.0f);

    Biquad air;
    air.lowPass(350.0, 0.7, rate);
    Samples swoosh = render(1.2, rate, [&](double t) {
        return static_cast<float>(std::sin(pi * t / 1.2)) * air.process(noise.bipolar());
    });
    mixInto(out, swoosh, at(0.15), 0.25f);
    return finish(std::move(out), 0.001, 0.15, 0.8f);
}

Samples doorLocked() {
    Noise noise(0xD0043E100002ull);
    Samples out(at(0.5));
    // The rattle dies away: the gaps shrink from 0.12 to 0.09 s while each blow is weaker than the
    // last.
    static constexpr double times[] = {0.0, 0.12, 0.21};
    static constexpr float strengths[] = {1.0f, 0.8f, 0.55f};
    for (int k = 0; k < 3; ++k) {
        const std::size_t start = at(times[k]);
        mixInto(out, metalHit(rate, 900.0 + 60.0 * k, 0.04, noise, 0.2), start, 0.6f * strengths[k]);
        mixInto(out, knock(rate, 160.0 - 10.0 * k, 0.035, 700.0, noise, 0.2), start, 0.8f * strengths[k]);
    }
    return finish(std::move(out), 0.001, 0.08, 0.85f);
}

Samples doorUnlock() {
    Noise noise(0xD0043E100003ull);
    Samples out(at(0.75));
    mixInto(out, friction(rate, 0.14, 2500.0, 3200.0, 3.0, noise), 0, 0.4f);
    for (int k = 0; k < 3; ++k)
        mixInto(out, metalHit(rate, 3500.0 + 200.0 * k, 0.008, noise, 0.05), at(0.2 + 0.06 * k), 0.3f);
    // The bolt is a metal hit and a knock starting on the same sample, so they are heard as one
    // blow. The faint hit 0.01 s later has a longer decay and leaves the ring.
    mixInto(out, metalHit(rate, 1300.0, 0.05, noise, 0.3), at(0.42), 0.8f);
    mixInto(out, knock(rate, 180.0, 0.06, 900.0, noise, 0.3), at(0.42), 0.9f);
    mixInto(out, metalHit(rate, 2100.0, 0.12, noise, 0.3), at(0.43), 0.12f);
    return finish(std::move(out), 0.001, 0.08, 0.85f);
}

Samples elevatorDoor() {
    Noise noise(0xE1E7A700001ull);
    Samples out(at(1.3));
    mixInto(out, slidingDoor(1.05, 60.0, noise), 0, 1.0f);
    // The stop lands 0.03 s before the slide's buffer ends, so no gap opens between the motor and
    // the thud.
    mixInto(out, knock(rate, 90.0, 0.08, 500.0, noise, 0.25), at(1.02), 1.1f);
    mixInto(out, metalHit(rate, 600.0, 0.06, noise, 0.25), at(1.02), 0.25f);
    return finish(std::move(out), 0.005, 0.06, 0.8f);
}

Samples keyPickup() {
    Noise noise(0x4E7900001ull);
    Samples out(at(0.75));
    for (int k = 0; k < 9; ++k) {
        // The draws are made in separate statements because C++ leaves the order of evaluating
        // function arguments open; drawn inside the call, the same seed could give different
        // sounds.
        const double when = noise.range(0.0f, 0.28f);
        const double hz = noise.range(2800.0f, 5200.0f);
        const double tau = noise.range(0.03f, 0.06f);
        const float level = noise.range(0.15f, 0.4f);
        mixInto(out, metalHit(rate, hz, tau, noise, 0.2), at(when), level);
    }
    // Two bells a fifth apart, about 1319 and 1976 Hz. The later one is given a shorter length so
    // that it still ends inside the 0.75 s buffer.
    mixInto(out, bell(rate, midiToHz(88), 2.0, 1.2, 0.14, 0.65), at(0.06), 0.45f);
    mixInto(out, bell(rate, midiToHz(95), 2.0, 1.2, 0.14, 0.58), at(0.16), 0.4f);
    return finish(std::move(out), 0.001, 0.08, 0.8f);
}

Samples telescopePickup() {
    Noise noise(0x7E1E5C0E0004ull);
    Samples out(at(1.2));
    static constexpr int notes[] = {72, 76, 79, 84};
    for (int k = 0; k < 4; ++k) {
        const double tau = k == 3 ? 0.6 : 0.3;
        // Each note of the rising major chord starts 0.08 s after the last and is shortened by its
        // own start, so all four end together at 1.2 s. The top note decays at half the speed.
        mixInto(out, bell(rate, midiToHz(notes[k]), 2.0, 1.5, tau, 1.2 - 0.08 * k), at(0.08 * k), 0.5f);
    }
    Phase sparkle, tremolo;
    Samples shine = render(0.8, rate, [&](double t) {
        const float wobble = 0.6f + 0.4f * sineAt(tremolo.step(11.0, rate));
        return sineAt(sparkle.step(midiToHz(96), rate)) * wobble * strike(t, 0.15, 0.25);
    });
    // Enters together with the top note, at 3 * 0.08 = 0.24 s, and sounds an octave above it.
    mixInto(out, shine, at(0.24), 0.2f);
    return finish(std::move(out), 0.001, 0.1, 0.8f);
}

Samples elevatorDoorOpen() {
    Noise noise(0xE1E7A700002ull);
    Samples out(at(1.6));
    mixInto(out, bell(rate, midiToHz(81), 2.0, 0.8, 0.4, 1.55), 0, 0.6f);
    mixInto(out, bell(rate, midiToHz(88), 3.0, 0.4, 0.3, 1.2), 0, 0.15f);
    // The door starts moving while the bell still rings; it runs until 1.4 s, and the soft knock
    // at 1.38 s covers its end.
    mixInto(out, slidingDoor(1.0, 70.0, noise), at(0.4), 0.9f);
    mixInto(out, knock(rate, 110.0, 0.05, 600.0, noise, 0.2), at(1.38), 0.4f);
    return finish(std::move(out), 0.001, 0.06, 0.8f);
}

Samples elevatorDoorClose() {
    Noise noise(0xE1E7A700003ull);
    Samples out(at(1.3));
    mixInto(out, slidingDoor(0.9, 70.0, noise), 0, 0.9f);
    // Lower and louder than the knock that ends the opening (80 Hz at 1.2 against 110 Hz at 0.4),
    // so the two directions can be told apart.
    mixInto(out, knock(rate, 80.0, 0.1, 450.0, noise, 0.35), at(0.86), 1.2f);
    mixInto(out, metalHit(rate, 700.0, 0.05, noise, 0.2), at(0.86), 0.2f);
    return finish(std::move(out), 0.005, 0.06, 0.8f);
}

Samples clockTick() {
    Noise noise(0xC10C00001ull);
    Biquad click;
    click.bandPass(3500.0, 3.0, rate);
    Phase ring, body;
    Samples out = render(0.1, rate, [&](double t) {
        return click.process(noise.bipolar()) * decay(t, 0.003) +
               0.5f * sineAt(ring.step(2200.0, rate)) * decay(t, 0.010) +
               0.4f * sineAt(body.step(950.0, rate)) * decay(t, 0.02);
    });
    return finish(std::move(out), 0.0005, 0.02, 0.8f);
}

Samples buttonOver() {
    Phase tone, overtone;
    Samples out = render(0.12, rate, [&](double t) {
        // The pitch rises for 40 ms and then holds: 900 Hz at first, 1050 Hz at 20 ms, 1200 Hz
        // from 40 ms on.
        const double hz = 900.0 + 300.0 * std::min(1.0, t / 0.04);
        return (sineAt(tone.step(hz, rate)) + 0.15f * sineAt(overtone.step(2.0 * hz, rate))) *
               strike(t, 0.004, 0.035);
    });
    return finish(std::move(out), 0.001, 0.02, 0.55f);
}

Samples buttonClick() {
    Noise noise(0xB077000001ull);
    OnePole snap;
    snap.lowPass(2000.0, rate);
    Phase low, high, body;
    Samples out = render(0.18, rate, [&](double t) {
        // Both tones start at full pitch and sag together towards 85 percent, the lower one from
        // 700 towards 595 Hz.
        const double drop = 0.85 + 0.15 * decay(t, 0.02);
        const float tone =
            sineAt(low.step(700.0 * drop, rate)) + 0.5f * sineAt(high.step(1400.0 * drop, rate));
        return snap.processHigh(noise.bipolar()) * decay(t, 0.002) + 0.6f * tone * strike(t, 0.002, 0.045) +
               0.5f * sineAt(body.step(200.0, rate)) * decay(t, 0.02);
    });
    return finish(std::move(out), 0.0005, 0.03, 0.75f);
}

Samples conveyer() {
    Noise noise(0xC0DE7E1E0001ull);
    Biquad rumble, rattle;
    rumble.lowPass(300.0, 0.8, rate);
    rattle.bandPass(1500.0, 2.0, rate);
    Phase hum;
    Samples grain = render(conveyerGrain, rate, [&](double t) {
        // A raised-cosine grain: overlapping copies sum without edges of their own.
        const float window = static_cast<float>(0.5 - 0.5 * std::cos(twoPi * t / conveyerGrain));
        const float motor = 0.3f * sawAt(hum.step(50.0, rate), 50.0 / rate);
        return window *
               (2.0f * rumble.process(noise.bipolar()) + 0.4f * rattle.process(noise.bipolar()) + motor);
    });
    // The steady sum of copies one frame apart is periodic; one period is the grain folded onto a
    // frame's length. That sum is brought to -20 dB full scale RMS, a bed under the music (which
    // plays at -18 dB times 0.7), with its peak kept clear of clipping.
    const std::size_t frame = samplesFor(gameFrame, rate);
    // With a frame of 4 samples, grain samples 0, 4 and 8 all add into slot 0.
    Samples steady(frame, 0.0f);
    for (std::size_t i = 0; i < grain.size(); ++i)
        steady[i % frame] += grain[i];
    // The smaller gain wins, so neither limit is passed: an RMS of 0.5 with a peak of 1 gives
    // min(0.2, 0.8) = 0.2, but a peak of 5 gives 0.16. The levels come from the overlapped sum
    // while the gain goes to the single grain. finish is not used: the window already brings the
    // ends to zero, and a peak set on one grain would ignore the overlap.
    scale(grain, std::min(0.1f / rmsOf(steady), 0.8f / peakOf(steady)));
    return grain;
}

} // namespace soundgen
