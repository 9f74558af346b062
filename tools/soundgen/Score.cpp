/*
 * Turns note text into timed notes and renders them into a stereo loop. Reading a token and
 * walking the text are separate steps: walk() keeps the running beat and the carried length, and
 * both notes() and beatsOf() go through it, so placement and total length agree. Loop::play() then
 * converts beats to seconds, calls the voice for each note and mixes the result circularly. The
 * voice and the loop draw from one noise source, so the order of parts and notes affects the
 * sound.
 */
#include "Score.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace soundgen {

namespace {

std::invalid_argument badToken(std::string_view token) {
    return std::invalid_argument("soundgen: cannot read the note \"" + std::string(token) + "\"");
}

// The whole text must be a number: "0.5x" stops after 3 of 4 characters and is rejected. Negative
// values are refused too, which keeps -1 free as readToken's mark for "no length given".
double numberIn(std::string_view text, std::string_view token) {
    const std::string copy(text);
    std::size_t used = 0;
    double value = 0.0;
    try {
        value = std::stod(copy, &used);
    } catch (const std::logic_error&) {
        throw badToken(token);
    }
    if (used != copy.size() || value < 0.0) throw badToken(token);
    return value;
}

// "C4" is 60, "A4" 69, "F#5" 78, "Bb2" 46.
double pitchOf(std::string_view name, std::string_view token) {
    static constexpr int semitones[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') throw badToken(token);
    int pitch = semitones[name[0] - 'A'];
    std::size_t at = 1;
    if (name[at] == '#') {
        ++pitch;
        ++at;
    } else if (name[at] == 'b') {
        --pitch;
        ++at;
    }
    // For "C#" this is an empty view, since `at` equals the size, and the size check below rejects
    // it. Accidentals may cross the octave: "Cb4" gives 0 - 1 + 60 = 59.
    const std::string_view octave = name.substr(at);
    if (octave.size() != 1 || octave[0] < '0' || octave[0] > '9') throw badToken(token);
    return pitch + 12 * (octave[0] - '0' + 1);
}

struct Token {
    std::vector<double> pitches; // empty for a rest
    double beats;                // -1 when the token keeps the previous length
    float velocity;
};

Token readToken(std::string_view token) {
    Token read{{}, -1.0, 1.0f};
    std::string_view rest = token;
    // Velocity is cut off first, so it has to come last: in "G4:0.6/2" the velocity text would be
    // "0.6/2", which numberIn rejects.
    if (const std::size_t colon = rest.find(':'); colon != std::string_view::npos) {
        read.velocity = static_cast<float>(numberIn(rest.substr(colon + 1), token));
        rest = rest.substr(0, colon);
    }
    if (const std::size_t slash = rest.find('/'); slash != std::string_view::npos) {
        read.beats = numberIn(rest.substr(slash + 1), token);
        rest = rest.substr(0, slash);
    }
    if (rest == "r") return read;
    while (!rest.empty()) {
        const std::size_t plus = rest.find('+');
        // Without a plus, substr(0, npos) takes all that is left. "D3+A3+E4" yields 50, 57 and 64.
        read.pitches.push_back(pitchOf(rest.substr(0, plus), token));
        rest = plus == std::string_view::npos ? std::string_view() : rest.substr(plus + 1);
    }
    if (read.pitches.empty()) throw badToken(token);
    return read;
}

// Calls each(token, beat, length) in text order and returns the beat after the last token. "D5/1
// F#5/0.5 r/0.5 G4" visits beats 0, 1, 1.5 and 2 and returns 2.5, because G4 keeps the rest's
// length.
template <class Each> double walk(std::string_view text, Each&& each) {
    double beat = 0.0;
    double length = 1.0;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        // Repeated, leading or trailing spaces give an empty stretch, which is skipped and takes
        // no time.
        if (end > at) {
            const Token token = readToken(text.substr(at, end - at));
            if (token.beats >= 0.0) length = token.beats;
            each(token, beat, length);
            beat += length;
        }
        at = end + 1;
    }
    return beat;
}

} // namespace

std::vector<Note> notes(std::string_view text, double startBeat, float velocity) {
    std::vector<Note> out;
    walk(text, [&](const Token& token, double beat, double length) {
        for (double pitch : token.pitches)
            out.push_back({startBeat + beat, length, pitch, velocity * token.velocity});
    });
    return out;
}

std::vector<Note> repeated(std::string_view text, int times, double startBeat, float velocity) {
    const double length = beatsOf(text);
    std::vector<Note> out;
    // Each copy is parsed afresh, so a token without a length at the start of the text gets 1 beat
    // again, not the last length of the copy before.
    for (int k = 0; k < times; ++k) {
        const std::vector<Note> copy = notes(text, startBeat + k * length, velocity);
        out.insert(out.end(), copy.begin(), copy.end());
    }
    return out;
}

double beatsOf(std::string_view text) {
    return walk(text, [](const Token&, double, double) {});
}

// The noise source is kept by reference and must outlive the loop. At 120 bpm, 8 beats make 4
// seconds, or 176400 samples per side.
Loop::Loop(double bpm, double loopBeats, Noise& source)
    : secondsPerBeat(60.0 / bpm), beats(loopBeats), noise(source) {
    const std::size_t n = samplesFor(seconds(), musicRate);
    mix.left.assign(n, 0.0f);
    mix.right.assign(n, 0.0f);
}

void Loop::play(const Voice& voice, const std::vector<Note>& part, float gain, float pan, double looseness) {
    const double length = seconds();
    for (const Note& note : part) {
        // A draw is taken even when looseness is 0, so changing looseness leaves the random
        // sequence for the later draws in place.
        const double shift = noise.range(static_cast<float>(-looseness), static_cast<float>(looseness));
        const float velocity = note.velocity * noise.range(0.93f, 1.0f);
        // Early notes at the very start wrap to the end of the loop, which is where they belong.
        const double start = std::fmod(note.beat * secondsPerBeat + shift + length, length);
        Samples sound = voice(midiToHz(note.pitch), note.beats * secondsPerBeat, velocity, noise);
        // A voice may stop a hair above zero or start on a full-size sample (a pluck's burst);
        // the ramps keep either from clicking in the mix.
        fadeEnds(sound, 0.001, 0.01, musicRate);
        mixWrapped(mix, sound, samplesFor(start, musicRate), gain, pan);
    }
}

} // namespace soundgen
