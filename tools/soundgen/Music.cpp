/*
 * Composes seven looping pieces from note text and the instrument voices. Each function sets up a
 * Loop with a tempo and a length in beats, lets the parts play into loop.mix, then runs effects
 * over that mix. mastered comes last because it measures the finished sound to set the level. The
 * text helpers build repetitive accompaniment, and the bars in a part's text must add up to the
 * loop's beats to fill it. Fixed noise seeds keep a piece the same from run to run.
 */
#include "Music.h"

#include "Instruments.h"
#include "Score.h"
#include "Space.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace soundgen {

namespace {

constexpr int rate = musicRate;

// Loudness every piece is brought to (about -18 dB full scale RMS), unless that would push a peak
// above peakLimit; the limit leaves room for the codec, whose decoded peaks overshoot a little.
constexpr float targetRms = 0.125f;
constexpr float peakLimit = 0.85f;

// A sine over the loop, for slow movement. `cycles` must be whole, or the value at the end would
// not meet the value at the start and the seam would be heard.
float loopWave(std::size_t i, std::size_t n, double cycles) {
    return static_cast<float>(std::sin(twoPi * cycles * static_cast<double>(i) / n));
}

// Removes what lies below hearing (filters, reverbs and saws leave a little offset), then sets the
// level.
Stereo mastered(Stereo mix) {
    // Each side gets its own filter so that no state leaks between channels. This runs before
    // measuring, since an offset would count towards both loudness and peak.
    for (Samples* side : {&mix.left, &mix.right}) {
        OnePole offset;
        offset.lowPass(25.0, rate);
        processLoop(*side, [&](float x) { return offset.processHigh(x); });
    }
    // Averages the power of the two sides, not their levels: 0.1 and 0.2 give about 0.158. A
    // single gain for both sides then preserves the stereo balance.
    const float rms =
        std::sqrt(0.5f * (rmsOf(mix.left) * rmsOf(mix.left) + rmsOf(mix.right) * rmsOf(mix.right)));
    const float peak = std::max(peakOf(mix.left), peakOf(mix.right));
    // Silence has no level to raise and would divide by zero below.
    if (rms <= 0.0f || peak <= 0.0f) return mix;
    // The smaller gain wins. An RMS of 0.05 asks for 2.5, but a peak of 0.4 allows only 2.125, so
    // such a piece ends up quieter than the target.
    const float gain = std::min(targetRms / rms, peakLimit / peak);
    scale(mix.left, gain);
    scale(mix.right, gain);
    return mix;
}

// Wind: band-passed noise whose centre sweeps once round the loop, gusting twice; each side has
// its own noise.
void addWind(Stereo& mix, Noise& noise, float level) {
    const std::size_t n = mix.left.size();
    for (Samples* side : {&mix.left, &mix.right}) {
        Samples gusts(n);
        for (float& value : gusts)
            value = noise.bipolar();
        Biquad band;
        // Puts the right side's sweep 0.3 of a loop ahead of the left's, so the wind seems to move
        // across.
        const double phase = side == &mix.left ? 0.0 : 0.3;
        // The first pass writes nothing; it only brings the filter to the state it has at the
        // loop's end. The second starts from there, so the wind runs on across the seam.
        for (int pass = 0; pass < 2; ++pass) {
            for (std::size_t i = 0; i < n; ++i) {
                const double sweep = 0.5 + 0.5 * std::sin(twoPi * (static_cast<double>(i) / n + phase));
                // The centre moves between 350 and 1250 Hz. It is set afresh for each sample,
                // while the filter's memory carries on, which makes the sweep smooth.
                band.bandPass(350.0 + 900.0 * sweep, 1.2, rate);
                const float filtered = band.process(gusts[i]);
                // The gust factor swings between 0.2 and 1, so the wind thins out but does not
                // stop.
                if (pass == 1) (*side)[i] += level * filtered * (0.6f + 0.4f * loopWave(i, n, 2.0));
            }
        }
    }
}

// One bar of a waltz accompaniment: rest on the downbeat, the chord on beats two and three.
std::string waltzBars(std::initializer_list<const char*> chords) {
    // One chord gives "r/1 A3+C4+F4/1 A3+C4+F4 ", three beats, as a note without a length keeps
    // the previous one. The trailing space separates the bars.
    std::string text;
    for (const char* chord : chords)
        text += std::string("r/1 ") + chord + "/1 " + chord + " ";
    return text;
}

// A jazz comping bar: the chord on one and on the swung "and" of two.
std::string compBars(std::initializer_list<const char*> chords) {
    // The lengths 1, 0.67, 1.33 and 1 fill four beats. The second chord falls at 1.67, the late
    // off-beat of swing.
    std::string text;
    for (const char* chord : chords)
        text += std::string(chord) + "/1 r/0.67 " + chord + "/1.33 r/1 ";
    return text;
}

// Each chord of a progression as a bar of eighth-note arpeggio: root, fifth, octave, tenth, then
// back down. Pitches are given as five names, low to high.
std::string arpeggioBars(std::initializer_list<const char*> chords) {
    std::string text;
    for (const char* chord : chords) {
        const std::string five(chord);
        std::string names[5];
        std::size_t at = 0;
        // Needs five names separated by single spaces. With fewer, `at` ends up past the end of
        // the text and substr throws; anything after the fifth is ignored.
        for (std::string& name : names) {
            // After the last name find returns npos, which min turns into the text's end. In "G2
            // D3 G3 B3 D4" the first space is at 2, giving "G2", and the search resumes at 3.
            const std::size_t space = std::min(five.find(' ', at), five.size());
            name = five.substr(at, space - at);
            at = space + 1;
        }
        // Eight notes of half a beat make a four-beat bar. It stops on the second name, so the
        // next bar's root completes the descent.
        text += names[0] + "/0.5 " + names[1] + " " + names[2] + " " + names[3] + " " + names[4] + " " +
                names[3] + " " + names[2] + " " + names[1] + " ";
    }
    return text;
}

// The small radio: mono-ish, a narrow band, a little overdriven, the tape-like wobble of an old
// recording, then the crackle and hiss of the broadcast.
void throughRadio(Stereo& mix, Noise& noise) {
    const std::size_t n = mix.left.size();
    Samples mono(n);
    for (std::size_t i = 0; i < n; ++i)
        mono[i] = 0.5f * (mix.left[i] + mix.right[i]);

    // Two filters in series at each edge make the band's sides steeper than one could. Each keeps
    // its own memory, so they cannot be merged into one object used twice.
    Biquad low, high, low2, high2;
    high.highPass(320.0, 0.7, rate);
    high2.highPass(320.0, 0.7, rate);
    low.lowPass(3000.0, 0.8, rate);
    low2.lowPass(3000.0, 0.8, rate);
    processLoop(mono, [&](float x) { return low2.process(low.process(high2.process(high.process(x)))); });
    // The overdrive depends on level, so the peak is set to 1 first. The curve then leaves 1 at 1
    // but lifts 0.5 to about 0.76, thickening the quieter parts.
    normalise(mono, 1.0f);
    for (float& value : mono)
        value = std::tanh(1.8f * value) / std::tanh(1.8f);

    // Wow: the read point swings by up to 1.5 ms six times round the loop.
    const double depth = 0.0015 * rate;
    Samples wobbled(n);
    for (std::size_t i = 0; i < n; ++i) {
        // The delay runs from 2 samples up to about 3 ms more. Six whole swings bring it back to
        // its starting value at the seam.
        const double delay = depth * (1.0 + loopWave(i, n, 6.0)) + 2.0;
        double at = static_cast<double>(i) - delay;
        // Early samples read from before the start, so the position wraps to the loop's end: -5 in
        // a loop of 1000 becomes 995.
        at -= std::floor(at / n) * n;
        // The remainder also catches a position that rounding has pushed up to exactly n.
        const std::size_t whole = static_cast<std::size_t>(at) % n;
        const float frac = static_cast<float>(at - std::floor(at));
        wobbled[i] = mono[whole] * (1.0f - frac) + mono[(whole + 1) % n] * frac;
    }

    Samples crackle(n, 0.0f);
    for (float& value : crackle) {
        // The chance per sample gives about twenty pops a second at any sample rate.
        if (noise.uniform() < 20.0f / rate) {
            const float size = noise.uniform();
            // Squaring favours faint pops: half of them stay below 0.25, with a loud one now and
            // then. The sign is random.
            value = (noise.uniform() < 0.5f ? -1.0f : 1.0f) * size * size;
        }
    }
    Biquad pop;
    pop.bandPass(2500.0, 0.8, rate);
    // The band pass stretches each one-sample spike into a short, coloured click.
    processLoop(crackle, [&](float x) { return pop.process(x); });
    Samples hiss(n);
    for (float& value : hiss)
        value = noise.bipolar();
    Biquad hissBand;
    hissBand.bandPass(4000.0, 0.7, rate);
    processLoop(hiss, [&](float x) { return hissBand.process(x); });

    for (std::size_t i = 0; i < n; ++i) {
        const float signal = 0.5f * wobbled[i] + 1.6f * crackle[i] + 0.015f * hiss[i];
        // A trace of width so it does not sit as a point in the middle.
        mix.left[i] = signal + 0.01f * hiss[(i + 397) % n];
        // The shifted hiss enters the two sides with opposite signs, so it widens the sound yet
        // cancels when they are summed to mono.
        mix.right[i] = signal - 0.01f * hiss[(i + 397) % n];
    }
}

} // namespace

Stereo outdoors() {
    Noise noise(0x0D7D0025ull);
    Loop loop(104.0, 32.0, noise);
    // Lengths of 8, 8, 8, 4 and 4 fill the 32 beats. Changing one means changing another, or the
    // chords drift from the bass and melody.
    const char* chords = "D3+A3+E4+F#4/8 G2+D3+B3+F#4/8 B2+F#3+A3+D4/8 A2+E3+A3+D4/4 A2+E3+A3+C#4/4";
    // Two pads share the chords on opposite sides. Their different cutoffs, attacks and random
    // phases keep them from merging into a single central sound.
    loop.play(pad(1400.0, 1.2, 2.0), notes(chords, 0.0, 0.7f), 0.5f, -0.45f, 0.0);
    loop.play(pad(1100.0, 1.5, 2.0), notes(chords, 0.0, 0.7f), 0.5f, 0.45f, 0.0);
    loop.play(softBass(4.0), notes("D2/8 G1 B1 A1"), 0.45f, 0.0f);
    const char* melody = "r/1 A4/1 F#4/0.5 A4 B4/1 A4/3 r/1 "
                         "r/1 B4/1 D5 E5 F#5/2 E5/1 D5 "
                         "r/1 D5/1 B4 A4 F#4/2 A4/1 B4 "
                         "A4/1.5 F#4/0.5 E4/1 D4 E4/3 r/1";
    loop.play(flute(0.08), notes(melody, 0.0, 0.75f), 0.55f, 0.1f, 0.01);
    loop.play(musicBox(1.6), notes("r/6 A5/2 r/6 F#6/2 r/6 D6/2 r/6 E6/2", 0.0, 0.5f), 0.25f, 0.5f);
    // Added before the room so that the wind shares the same space as the instruments.
    addWind(loop.mix, noise, 0.05f);
    addRoom(loop.mix, rate, 0.4f, 0.86f, 0.3f);
    return mastered(std::move(loop.mix));
}

Stereo lantern() {
    Noise noise(0x1A07E200ull);
    Loop loop(88.0, 24.0, noise);
    const char* melody = "C6/1 A5 F5 D6/2 C6/1 Bb5/1 D6 F6 E6/2 C6/1 "
                         "A5/1 C6 F6 E6/1.5 D6/0.5 C6/1 D6/1 F6 Bb5 E5/1 G5 C6";
    loop.play(musicBox(1.2), notes(melody, 0.0, 0.8f), 0.6f, 0.15f);
    loop.play(pluck(0.995, 0.7), notes("F2/3 D2 Bb1 C2 F2 A1 Bb1 C2", 0.0, 0.8f), 0.6f, -0.1f);
    // Eight waltz bars of three beats match the 24-beat loop and the plucked bass, which has one
    // note to the bar.
    const std::string chords = waltzBars(
        {"A3+C4+F4", "A3+D4+F4", "Bb3+D4+F4", "G3+C4+E4", "A3+C4+F4", "A3+C4+E4", "Bb3+D4+F4", "Bb3+C4+E4"});
    loop.play(electricPiano(1.0), notes(chords, 0.0, 0.45f), 0.35f, -0.3f);
    loop.play(
        pad(900.0, 0.8, 1.5),
        notes("F3+A3+C4/3 D3+F3+A3 Bb2+D3+F3 C3+E3+G3 F3+A3+C4 A2+C3+E3 Bb2+D3+F3 C3+E3+Bb3", 0.0, 0.5f),
        0.3f, 0.3f, 0.0);
    addRoom(loop.mix, rate, 0.3f, 0.8f, 0.5f);
    return mastered(std::move(loop.mix));
}

Stereo clouds() {
    Noise noise(0xC10D5000ull);
    Loop loop(66.0, 16.0, noise);
    loop.play(electricPiano(3.0),
              notes("Eb3+Bb3+D4+G4/4 Ab2+Eb3+G3+C4 F2+Ab3+C4+Eb4+G4 Bb2+Ab3+C4+Eb4+F4", 0.0, 0.6f), 0.45f,
              -0.2f);
    // These chords enter two and a half beats into each bar, answering the fuller chord held from
    // its downbeat.
    loop.play(
        electricPiano(2.0),
        notes("r/2.5 Bb3+D4+G4/1.5 r/2.5 Eb3+G3+C4/1.5 r/2.5 Ab3+C4+Eb4/1.5 r/2.5 Ab3+C4+F4/1.5", 0.0, 0.4f),
        0.35f, 0.3f);
    loop.play(flute(0.03), notes("G5/3 F5/1 Eb5/2 C5 Ab5/3 G5/1 F5/4", 0.0, 0.6f), 0.35f, 0.0f, 0.01);
    loop.play(softBass(2.0), notes("Eb2/4 Ab1 F1 Bb1"), 0.5f, 0.0f);
    // The echo comes three quarters of a beat later, about 0.68 s at this tempo, so repeats fall
    // between the beats. It precedes the room, which then blurs the repeats too.
    addEcho(loop.mix, rate, 0.75 * loop.secondsPerBeat, 0.45f, 0.35f, true);
    addRoom(loop.mix, rate, 0.45f, 0.9f, 0.2f);
    return mastered(std::move(loop.mix));
}

Stereo juniper() {
    Noise noise(0x7091E200ull);
    Loop loop(126.0, 32.0, noise);
    const std::string guitar =
        arpeggioBars({"G2 D3 G3 B3 D4", "F2 C3 F3 A3 C4", "C3 G3 C4 E4 G4", "G2 D3 G3 B3 D4",
                      "G2 D3 G3 B3 D4", "F2 C3 F3 A3 C4", "A2 E3 A3 C4 E4", "D3 A3 D4 F#4 A4"});
    loop.play(pluck(0.997, 0.3), notes(guitar, 0.0, 0.7f), 0.5f, -0.3f, 0.006);
    const char* fiddle = "D5/1 B4/0.5 D5 G5/1 F5/0.5 E5 F5/1.5 E5/0.5 D5/1 C5 "
                         "E5/1 G5 E5/0.5 D5 C5/1 D5/3 r/1 "
                         "G5/1 F5/0.5 E5 D5/1 B4 C5/1 A4/0.5 C5 F5/2 "
                         "E5/1 D5/0.5 C5 A4/1 C5 D5/2 F#5/1 A5";
    loop.play(bowed(0.06, 0.2), notes(fiddle, 0.0, 0.75f), 0.45f, 0.25f, 0.008);
    // Two bass notes to a bar follow the roots of the guitar's eight chords, so the two texts must
    // be changed together.
    loop.play(softBass(0.6), notes("G1/2 G1 F1 F1 C2 C2 G1 G1 G1 G1 F1 F1 A1 A1 D2 D2", 0.0, 0.7f), 0.4f,
              0.0f);
    loop.play(softKick(), repeated("C2/2", 16, 0.0, 0.7f), 0.5f, 0.0f);
    loop.play(shaker(0.05, 7000.0), repeated("C6/0.5 C6:0.55", 32, 0.0, 0.5f), 0.3f, 0.4f, 0.006);
    addRoom(loop.mix, rate, 0.18f, 0.7f, 0.4f);
    return mastered(std::move(loop.mix));
}

Stereo lament() {
    Noise noise(0x1A3E47ull);
    Loop loop(56.0, 16.0, noise);
    const char* chords = "D3+A3+F4/4 Bb2+F3+D4 G2+D3+Bb3 A2+E3+C#4";
    loop.play(bowed(0.6, 1.2), notes(chords, 0.0, 0.55f), 0.35f, -0.3f, 0.0);
    loop.play(bowed(0.7, 1.2), notes(chords, 0.0, 0.5f), 0.35f, 0.3f, 0.0);
    // One note held for the whole loop. Its 1.5 s release runs past the end and sounds under the
    // 1.5 s attack at the start, which softens the drone's seam.
    loop.play(bowed(1.5, 1.5), notes("D2/16", 0.0, 0.6f), 0.3f, 0.0f, 0.0);
    loop.play(bowed(0.2, 0.6),
              notes("A3/2 F3/1 E3 D3/2 F3/1 A3 Bb3/1.5 A3/0.5 G3/1 F3 E3/3 C#3/1", 0.0, 0.8f), 0.6f, 0.1f,
              0.01);
    loop.play(bowed(0.3, 0.8), notes("r/2 D5/2 r/2 F5/2 r/2 D5/1 Bb4 r/1 C#5/2 A4/1", 0.0, 0.5f), 0.3f, 0.45f,
              0.01);
    addRoom(loop.mix, rate, 0.5f, 0.9f, 0.55f);
    return mastered(std::move(loop.mix));
}

Stereo hours() {
    Noise noise(0x40125ull);
    Loop loop(120.0, 32.0, noise);
    // The high block takes the even beats and the low one below takes the odd, a tick or tock each
    // half second at 120 bpm.
    loop.play(woodBlock(), repeated("A6/1 r/1", 16, 0.0, 0.8f), 0.35f, -0.25f, 0.0);
    loop.play(woodBlock(), repeated("r/1 E6/1", 16, 0.0, 0.7f), 0.35f, 0.25f, 0.0);
    const char* ostinato = "C4/0.5 G4 Eb5 G4 C5 G4 Eb5 G4 C4 G4 Eb5 G4 C5 G4 Eb5 G4 "
                           "Ab3 Eb4 C5 Eb4 Ab4 Eb4 C5 Eb4 Ab3 Eb4 C5 Eb4 Ab4 Eb4 C5 Eb4 "
                           "F3 C4 Ab4 C4 F4 C4 Ab4 C4 F3 C4 Ab4 C4 F4 C4 Ab4 C4 "
                           "G3 D4 B4 D4 G4 D4 B4 D4 G3 D4 B4 D4 G4 D4 B4 D4";
    loop.play(marimba(), notes(ostinato, 0.0, 0.7f), 0.45f, 0.1f, 0.003);
    loop.play(
        softBass(0.5),
        notes("C2/1.5 C2/0.5 r/1 G1/1 C2/1.5 C2/0.5 r/1 G1/1 Ab1/1.5 Ab1/0.5 r/1 Eb2/1 Ab1/1.5 Ab1/0.5 r/1 "
              "Eb2/1 "
              "F1/1.5 F1/0.5 r/1 C2/1 F1/1.5 F1/0.5 r/1 C2/1 G1/1.5 G1/0.5 r/1 D2/1 G1/1.5 G1/0.5 r/1 B1/1",
              0.0, 0.75f),
        0.5f, 0.0f);
    // The strikes are 16 beats, or 8 s, apart, so each 5 s ring is over before the next.
    loop.play(churchBell(5.0), notes("C4/16 G3/16", 0.0, 0.7f), 0.3f, -0.1f, 0.0);
    loop.play(bowed(0.8, 1.0), notes("C3+Eb3+G3/8 Ab2+C3+Eb3 F2+Ab2+C3 G2+B2+D3", 0.0, 0.45f), 0.2f, 0.0f,
              0.0);
    addRoom(loop.mix, rate, 0.25f, 0.75f, 0.4f);
    return mastered(std::move(loop.mix));
}

Stereo radio() {
    Noise noise(0x2AD10ull);
    Loop loop(84.0, 16.0, noise);
    loop.play(
        electricPiano(1.2),
        notes(compBars({"G3+D4+F#4+B4", "G3+C#4+F#4+B4", "F#3+C#4+E4+A4", "A3+D#4+F#4+C5"}), 0.0, 0.55f),
        0.4f, -0.2f);
    loop.play(pluck(0.994, 0.6), notes("E2/1 G2 A2 B2 A1 C#2 E2 G2 D2 F#2 A2 C#3 B1 D#2 F#2 A2", 0.0, 0.8f),
              0.6f, 0.0f);
    loop.play(electricPiano(1.5),
              notes("B4/1.5 A4/0.5 G4/1 F#4 E4/1 G4/0.67 B4/1.33 A4/1 F#4/2 A4/1 C#5 "
                    "D#5/1.5 C5/0.5 B4/2",
                    0.0, 0.7f),
              0.45f, 0.2f, 0.01);
    // Each repeat is four beats long: a quarter, then a swung pair split 0.67 and 0.33, twice
    // over.
    loop.play(ride(), repeated("C6/1 C6/0.67 C6/0.33:0.6 C6/1 C6/0.67 C6/0.33:0.6", 4, 0.0, 0.6f), 0.15f,
              0.3f);
    loop.play(shaker(0.12, 3000.0), repeated("r/1 C5/1 r/1 C5/1", 4, 0.0, 0.6f), 0.3f, -0.2f);
    loop.play(softKick(), repeated("C2/2", 8, 0.0, 0.6f), 0.35f, 0.0f);
    addRoom(loop.mix, rate, 0.15f, 0.6f, 0.5f);
    // Follows the room so that the reverb is squeezed through the small speaker as well, and
    // precedes mastering because it changes the level entirely.
    throughRadio(loop.mix, noise);
    return mastered(std::move(loop.mix));
}

} // namespace soundgen
