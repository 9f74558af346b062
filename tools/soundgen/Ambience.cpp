#include "Ambience.h"

#include "Parts.h"
#include "Space.h"

#include <cmath>

namespace soundgen {

namespace {

// One footfall on concrete: heel strike with a little grit under the sole, then the roll onto the toe
// with a short scuff.
Samples concreteStep(Noise& noise, float weight, double tone) {
    const int rate = footstepRate;
    Samples step(samplesFor(0.3, rate));
    mixInto(step, knock(rate, tone, 0.022, 1700.0, noise, 0.15), 0, weight);

    Biquad grit;
    grit.highPass(3000.0, 0.7, rate);
    Samples sand = render(0.1, rate, [&](double t) {
        const float spike = noise.uniform() > 0.9f ? noise.bipolar() : 0.0f;
        return grit.process(spike) * decay(t, 0.03);
    });
    mixInto(step, sand, samplesFor(0.002, rate), 0.35f * weight);

    const std::size_t roll = samplesFor(noise.range(0.045f, 0.065f), rate);
    mixInto(step, knock(rate, tone * 1.3, 0.014, 2400.0, noise, 0.1), roll, 0.45f * weight);
    mixInto(step, friction(rate, 0.09, 1600.0, 900.0, 1.0, noise), roll, 0.2f * weight);
    return step;
}

// A key press on an office keyboard: the plastic tap and the key bottoming out.
Samples keyPress(int rate, double tone, Noise& noise) {
    Biquad tap;
    tap.bandPass(tone, 2.0, rate);
    Phase shell, bottom;
    return render(0.05, rate, [&](double t) {
        return tap.process(noise.bipolar()) * decay(t, 0.004) +
               0.3f * sineAt(shell.step(tone * 0.6, rate)) * decay(t, 0.006) +
               0.4f * sineAt(bottom.step(320.0, rate)) * decay(t, 0.01);
    });
}

// A burst of typing: key presses at an uneven pace, now and then the heavier space bar.
void addTyping(Samples& loop, int rate, double start, double seconds, double tone, float level,
               Noise& noise) {
    double t = start;
    while (t < start + seconds) {
        const bool spaceBar = noise.uniform() < 0.12f;
        const double pressTone = spaceBar ? tone * 0.55 : tone * noise.range(0.9f, 1.1f);
        const float pressLevel = level * noise.range(0.6f, 1.0f) * (spaceBar ? 1.3f : 1.0f);
        mixWrapped(loop, keyPress(rate, pressTone, noise), samplesFor(t, rate), pressLevel);
        t += noise.range(0.07f, 0.22f);
    }
}

// One syllable of speech heard through a partition: a buzz at the voice's pitch through two vowel
// formants, rising and falling in pitch and strength.
Samples syllable(int rate, double seconds, double pitch, double f1, double f2) {
    Phase glottis;
    Biquad first, second;
    first.bandPass(f1, 3.0, rate);
    second.bandPass(f2, 4.0, rate);
    return render(seconds, rate, [&](double t) {
        const double u = t / seconds;
        const double hz = pitch * (1.0 + 0.08 * std::sin(pi * u));
        const float buzz = sawAt(glottis.step(hz, rate), hz / rate);
        const float shape = static_cast<float>(std::pow(std::sin(pi * u), 1.5));
        return shape * (first.process(buzz) + 0.5f * second.process(buzz));
    });
}

// A stretch of distant conversation: syllables in phrases, muffled by a wall.
Samples murmur(int rate, double seconds, double pitch, Noise& noise) {
    Samples out(samplesFor(seconds, rate));
    double t = 0.0;
    int inPhrase = 0;
    while (t < seconds - 0.35) {
        const double length = noise.range(0.12f, 0.28f);
        const double f1 = noise.range(350.0f, 750.0f);
        const double f2 = noise.range(900.0f, 2000.0f);
        const double voice = pitch * noise.range(0.9f, 1.15f);
        const float level = noise.range(0.4f, 1.0f);
        mixInto(out, syllable(rate, length, voice, f1, f2), samplesFor(t, rate), level);
        const bool phraseEnds = ++inPhrase >= 5 && noise.uniform() < 0.4f;
        t += length + (phraseEnds ? noise.range(0.3f, 0.6f) : noise.range(0.02f, 0.1f));
        if (phraseEnds) inPhrase = 0;
    }
    Biquad wall;
    wall.lowPass(900.0, 0.7, rate);
    for (float& value : out)
        value = wall.process(value);
    fadeEnds(out, 0.05, 0.1, rate);
    return out;
}

// Noise through a low pass, processed as a loop so it joins itself.
Samples loopedRumble(std::size_t n, double cutoff, int rate, Noise& noise) {
    Samples rumble(n);
    for (float& value : rumble)
        value = noise.bipolar();
    Biquad filter;
    filter.lowPass(cutoff, 0.7, rate);
    processLoop(rumble, [&](float x) { return filter.process(x); });
    return rumble;
}

// sin(2 pi cycles i / n): a modulation that runs a whole number of times round the loop.
float loopWave(std::size_t i, std::size_t n, double cycles) {
    return static_cast<float>(std::sin(twoPi * cycles * static_cast<double>(i) / n));
}

} // namespace

Samples footstepConcrete() {
    Noise noise(0xF0075EE90001ull);
    Samples loop(samplesFor(stepInterval * stepsPerLoop, footstepRate));
    for (int k = 0; k < stepsPerLoop; ++k) {
        // Left and right feet differ a little in weight and pitch; no two steps are quite alike.
        const bool left = k % 2 == 0;
        const double when = 0.01 + k * stepInterval + noise.range(-0.012f, 0.012f);
        const float weight = (left ? 1.0f : 0.85f) * noise.range(0.9f, 1.05f);
        const double tone = (left ? 92.0 : 104.0) * noise.range(0.95f, 1.05f);
        mixWrapped(loop, concreteStep(noise, weight, tone), samplesFor(when, footstepRate));
    }
    normalise(loop, 0.8f);
    return loop;
}

Samples office() {
    const int rate = officeRate;
    Noise noise(0x0FF1CE000001ull);
    const std::size_t n = samplesFor(12.0, rate);

    // Ventilation, breathing slowly, and the mains hum of the ceiling lamps (100 Hz and overtones).
    Samples loop = loopedRumble(n, 450.0, rate, noise);
    for (std::size_t i = 0; i < n; ++i) {
        loop[i] *= 0.85f + 0.15f * loopWave(i, n, 2.0);
        const double seconds = static_cast<double>(i) / rate;
        loop[i] += 0.012f * (sineAt(100.0 * seconds) + 0.5f * sineAt(200.0 * seconds) +
                             0.25f * sineAt(300.0 * seconds));
    }

    addTyping(loop, rate, 0.8, 2.6, 1900.0, 0.5f, noise);
    addTyping(loop, rate, 5.2, 1.8, 2400.0, 0.3f, noise);
    addTyping(loop, rate, 8.6, 2.4, 1900.0, 0.45f, noise);
    mixWrapped(loop, murmur(rate, 2.6, 125.0, noise), samplesFor(3.0, rate), 0.5f);
    mixWrapped(loop, murmur(rate, 2.2, 190.0, noise), samplesFor(9.6, rate), 0.35f);
    normalise(loop, 0.6f);
    return loop;
}

} // namespace soundgen
