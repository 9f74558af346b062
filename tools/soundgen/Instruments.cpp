/*
 * Turns tone settings into closures that each synthesise one note into a buffer of their own. The
 * outer function captures its settings by value, while phases and filters are created anew inside
 * the closure, so notes share no state except the caller's Noise. Apart from pluck, the closures
 * hand render a function of time that multiplies a tone by an envelope: adsr for swelling voices,
 * strike for struck ones. pluck fills its buffer directly because each sample depends on earlier
 * ones. Voices that leave the held time unnamed ring for a length of their own choosing.
 */
#include "Instruments.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

namespace {

constexpr int rate = musicRate;

// Release gate: 1 while the note is held, then a fall with time constant tau.
float damper(double t, double held, double tau) {
    // The two branches meet at 1 when t equals held, so the release starts without a step. Callers
    // render about four to five time constants past the release: electricPiano adds 0.35 s for a
    // tau of 0.07, leaving under 1% at the cut.
    return t < held ? 1.0f : decay(t - held, tau);
}

// Frequency ratio for an interval in hundredths of a semitone, 1200 to the octave. cents(-9.0) is
// about 0.9948, which takes 440 Hz to 437.7 Hz.
double cents(double amount) {
    return std::pow(2.0, amount / 1200.0);
}

// Vibrato that fades in after `delay` seconds: players do not start a note with it.
double vibrato(Phase& lfo, double t, double delay, double depth, double hz) {
    // With a delay of 0.25 s the depth is zero up to 0.25, half at 0.45 and full from 0.65 s, so
    // short notes stay straight.
    const double fadeIn = std::clamp((t - delay) / 0.4, 0.0, 1.0);
    // The result multiplies the frequency. A depth of 0.004 swings the pitch by about 7 cents each
    // way.
    return 1.0 + depth * fadeIn * sineAt(lfo.step(hz, rate));
}

} // namespace

Voice pad(double brightness, double attack, double release) {
    return [=](double hz, double held, float velocity, Noise& noise) {
        const double detune[] = {cents(-9.0), 1.0, cents(8.0)};
        Phase saws[3];
        // Random starting phases keep the three saws, and two pads playing the same chord, from
        // lining up into one hard-edged wave.
        for (Phase& saw : saws)
            saw.value = noise.uniform();
        Biquad filter;
        // The cutoff also follows the pitch, so low notes stay dark: with brightness 1400, a note
        // at 73.4 Hz is cut at about 881 Hz.
        filter.lowPass(std::min(brightness, hz * 12.0), 0.7, rate);
        return render(held + release, rate, [&](double t) {
            float sum = 0.0f;
            for (int k = 0; k < 3; ++k) {
                const double f = hz * detune[k];
                sum += sawAt(saws[k].step(f, rate), f / rate);
            }
            // Three saws in step would reach 3, and 0.35 brings that back to about the velocity.
            // The render length and the envelope must use the same release, or the tail is cut.
            return velocity * 0.35f * filter.process(sum) * adsr(t, attack, 0.5, 0.8, release, held);
        });
    };
}

Voice flute(double breath) {
    return [=](double hz, double held, float velocity, Noise& noise) {
        Phase tone, lfo;
        Biquad air;
        // Centres the breath an octave above the note, so the noise sounds like part of the tone;
        // the cap stops it climbing too far on high notes.
        air.bandPass(std::min(hz * 2.0, 8000.0), 2.0, rate);
        return render(held + 0.35, rate, [&](double t) {
            // Vibrato changes the step rather than the phase itself, so the wave stays continuous.
            // The overtones below are multiples of this one phase and therefore bend with it.
            const double phase = tone.step(hz * vibrato(lfo, t, 0.25, 0.004, 5.0), rate);
            const float body = sineAt(phase) + 0.2f * sineAt(2.0 * phase) + 0.06f * sineAt(3.0 * phase);
            const float breathNoise = static_cast<float>(breath) * 8.0f * air.process(noise.bipolar());
            return velocity * 0.5f * (body + breathNoise) * adsr(t, 0.07, 0.2, 0.85, 0.3, held);
        });
    };
}

Voice musicBox(double ring) {
    return [=](double hz, double, float velocity, Noise&) {
        Phase carrier, modulator, octave;
        return render(ring, rate, [&](double t) {
            // The index falls from 1.4 to 0.2 within a fraction of a second, giving a bright
            // strike and then a nearly pure tone.
            const double index = 1.2 * decay(t, 0.05) + 0.2;
            const double mod = index * sineAt(modulator.step(hz * 4.0, rate));
            const float tine =
                sineAt(carrier.step(hz, rate) + mod / twoPi) + 0.2f * sineAt(octave.step(hz * 2.0, rate));
            // A time constant of a fifth of the ring leaves under 1% of the level when the buffer
            // ends. The note's written length plays no part.
            return velocity * 0.6f * tine * strike(t, 0.001, ring / 5.0);
        });
    };
}

Voice electricPiano(double ring) {
    return [=](double hz, double held, float velocity, Noise&) {
        Phase carrier, modulator, tine;
        // The tine sits at fourteen times the pitch. It is left out when that comes near half the
        // sample rate, where it would fold back as a false lower tone.
        const bool tineAudible = hz * 14.0 < rate * 0.4;
        return render(held + 0.35, rate, [&](double t) {
            // Harder notes are brighter as well as louder: the index starts at 1.45 for velocity
            // 0.5 and at 2.15 for velocity 1.
            const double index = (0.6 + 1.4 * velocity) * decay(t, 0.25) + 0.15;
            const double mod = index * sineAt(modulator.step(hz, rate));
            float tone = sineAt(carrier.step(hz, rate) + mod / twoPi);
            if (tineAudible) tone += 0.12f * sineAt(tine.step(hz * 14.0, rate)) * decay(t, 0.02);
            return velocity * 0.5f * tone * strike(t, 0.003, ring / 2.0) * damper(t, held, 0.07);
        });
    };
}

Voice pluck(double damping, double softness) {
    return [=](double hz, double held, float velocity, Noise& noise) {
        // The string: y[n] = burst[n] + damping * mean(y[n - p], y[n - p - 1]); the mean delays half
        // a sample, so p = rate / hz - 0.5 tunes the loop to hz. Fractional delays interpolate.
        const double period = std::max(2.0, rate / hz - 0.5);
        // The excitation lasts one trip round the loop, rounded down. If rate / hz is 100.3, the
        // period is 99.8 and the burst 99 samples; the minimum period of 2 keeps it from being
        // empty.
        const std::size_t burst = static_cast<std::size_t>(period);
        Samples string(samplesFor(held + 0.25, rate));
        OnePole tone;
        tone.lowPass(std::max(800.0, 9000.0 * (1.0 - softness)), rate);
        // Reads the string `by` samples back, blending two neighbours: n = 100 and by = 2.5 give
        // half of sample 97 and half of 98. Since the period is at least 2, only samples already
        // written are read. Times before the start count as silence.
        auto delayed = [&](std::size_t n, double by) {
            const double at = static_cast<double>(n) - by;
            if (at < 0.0) return 0.0f;
            const std::size_t whole = static_cast<std::size_t>(at);
            const float frac = static_cast<float>(at - whole);
            const float next = whole + 1 < n ? string[whole + 1] : 0.0f;
            return string[whole] * (1.0f - frac) + next * frac;
        };
        for (std::size_t n = 0; n < string.size(); ++n) {
            const float excite = n < burst ? tone.process(noise.bipolar()) : 0.0f;
            // Averaging two adjacent delays is a gentle low pass, so on each trip round the loop
            // the high overtones lose more than the low ones, as on a real string. Damping below 1
            // makes the whole loop fade.
            const float fed = 0.5f * (delayed(n, period) + delayed(n, period + 1.0));
            string[n] = excite + static_cast<float>(damping) * fed;
        }
        // Velocity and release are applied once the string is complete. Inside the loop they would
        // be fed back and multiplied again on each pass.
        for (std::size_t n = 0; n < string.size(); ++n)
            string[n] *= velocity * 0.7f * damper(static_cast<double>(n) / rate, held, 0.06);
        return string;
    };
}

Voice bowed(double attack, double release) {
    return [=](double hz, double held, float velocity, Noise& noise) {
        Phase upper, lower, lfo;
        // Notes of one chord get different vibrato positions, so they do not waver in unison.
        lfo.value = noise.uniform();
        Biquad body;
        body.lowPass(std::min(4.0 * hz, 3500.0), 0.9, rate);
        Biquad rosin;
        rosin.bandPass(std::min(3.0 * hz, 6000.0), 1.5, rate);
        return render(held + release, rate, [&](double t) {
            const double f = hz * vibrato(lfo, t, 0.3, 0.005, 5.3);
            // The saws lie 8 cents apart and beat slowly against each other, about twice a second
            // at 440 Hz. Both follow f, so vibrato leaves that interval unchanged.
            const float strings = sawAt(upper.step(f * cents(4.0), rate), f / rate) +
                                  sawAt(lower.step(f * cents(-4.0), rate), f / rate);
            const float scrape = 0.4f * rosin.process(noise.bipolar());
            return velocity * 0.3f * body.process(strings + scrape) *
                   adsr(t, attack, 0.3, 0.9, release, held);
        });
    };
}

Voice softBass(double ring) {
    return [=](double hz, double held, float velocity, Noise&) {
        Phase tone;
        return render(held + 0.25, rate, [&](double t) {
            const double phase = tone.step(hz, rate);
            // The three harmonics can add up to at most 1.35, which the factor 0.7 keeps just
            // under the velocity.
            const float body = sineAt(phase) + 0.25f * sineAt(2.0 * phase) + 0.1f * sineAt(3.0 * phase);
            return velocity * 0.7f * body * strike(t, 0.006, ring) * damper(t, held, 0.05);
        });
    };
}

Voice marimba() {
    return [=](double hz, double, float velocity, Noise& noise) {
        Phase bar, overtone;
        OnePole mallet;
        mallet.lowPass(2000.0, rate);
        // Low bars ring longer: 0.5 s at 440 Hz, about 0.76 s at 110 Hz and 0.41 s at 880 Hz. The
        // buffer holds four of these time constants.
        const double ring = 0.5 * std::pow(440.0 / hz, 0.3);
        const bool overtoneAudible = hz * 3.93 < rate * 0.4;
        return render(4.0 * ring, rate, [&](double t) {
            float tone = sineAt(bar.step(hz, rate)) * strike(t, 0.001, ring);
            if (overtoneAudible)
                tone += 0.25f * sineAt(overtone.step(hz * 3.93, rate)) * decay(t, ring * 0.2);
            return velocity * 0.6f * (tone + 0.5f * mallet.process(noise.bipolar()) * decay(t, 0.003));
        });
    };
}

Voice churchBell(double ring) {
    return [=](double hz, double, float velocity, Noise&) {
        // Partials of a tuned bell: hum, prime, minor third, fifth, nominal and two above.
        static constexpr double ratios[] = {0.5, 1.0, 1.2, 1.5, 2.0, 2.5, 3.0};
        // Entry k of all three tables describes the same partial, so they must stay equal in
        // length to `partials` and to the loop count. The levels sum to 3.7, which the final 0.25
        // brings to 0.925.
        static constexpr float levels[] = {0.5f, 1.0f, 0.6f, 0.4f, 0.7f, 0.3f, 0.2f};
        // Multiplies the base time constant, so the bell loses its upper partials first. With a
        // ring of 5 s the hum fades over 1.3 s and the top partial over 0.3 s.
        static constexpr double lasting[] = {1.3, 1.0, 0.8, 0.6, 0.5, 0.35, 0.3};
        Phase partials[7];
        return render(ring, rate, [&](double t) {
            float sum = 0.0f;
            for (int k = 0; k < 7; ++k)
                sum += levels[k] * sineAt(partials[k].step(hz * ratios[k], rate)) *
                       strike(t, 0.002, ring / 5.0 * lasting[k]);
            return velocity * 0.25f * sum;
        });
    };
}

Voice woodBlock() {
    return [=](double hz, double, float velocity, Noise& noise) {
        Phase block, upper;
        Biquad knockBand;
        knockBand.bandPass(std::min(hz * 1.5, 9000.0), 2.0, rate);
        return render(0.15, rate, [&](double t) {
            const float tone = sineAt(block.step(hz, rate)) * decay(t, 0.025) +
                               0.4f * sineAt(upper.step(hz * 2.7, rate)) * decay(t, 0.012);
            return velocity * 0.6f * (tone + 0.8f * knockBand.process(noise.bipolar()) * decay(t, 0.004));
        });
    };
}

Voice softKick() {
    return [=](double, double, float velocity, Noise&) {
        Phase body;
        return render(0.5, rate, [&](double t) {
            // The pitch drops from 120 Hz towards 50 Hz and is near 76 Hz after 30 ms. The note's
            // own pitch is ignored, so a score for this voice sets only rhythm and velocity.
            const double hz = 50.0 + 70.0 * decay(t, 0.03);
            return velocity * 0.9f * sineAt(body.step(hz, rate)) * strike(t, 0.002, 0.12);
        });
    };
}

Voice shaker(double length, double brightness) {
    return [=](double, double, float velocity, Noise& noise) {
        Biquad band;
        band.highPass(brightness * 0.6, 0.7, rate);
        return render(length + 0.05, rate, [&](double t) {
            // The decay is a third of the length, and the extra 0.05 s of buffer gives the tail
            // room to fade.
            return velocity * 0.5f * band.process(noise.bipolar()) * strike(t, 0.008, length / 3.0);
        });
    };
}

Voice ride() {
    return [=](double, double, float velocity, Noise& noise) {
        static constexpr double ratios[] = {1.0, 1.342, 1.2312, 1.6532, 1.9523, 2.1523};
        Phase partials[6];
        Biquad sizzle;
        sizzle.highPass(5000.0, 0.7, rate);
        Biquad metal;
        metal.highPass(3000.0, 0.7, rate);
        return render(1.0, rate, [&](double t) {
            float ring = 0.0f;
            for (int k = 0; k < 6; ++k) {
                const double f = 2400.0 * ratios[k];
                // The partials run from 2400 to about 5166 Hz whatever the note's pitch. Their
                // ratios are not whole numbers, so they clang instead of forming a clear tone.
                ring += squareAt(partials[k].step(f, rate), f / rate);
            }
            const float wash = metal.process(ring / 6.0f) + sizzle.process(noise.bipolar());
            return velocity * 0.3f * wash * strike(t, 0.001, 0.25);
        });
    };
}

} // namespace soundgen
