#pragma once

// Writing music down: a compact note text, instruments as functions of one note, and a loop that
// places every note of a part on the beat grid and wraps what rings past the end to the start.

#include "Synth.h"

#include <functional>
#include <string_view>
#include <vector>

namespace soundgen {

constexpr int musicRate = 44100;

struct Note {
    double beat;    // start, in beats from the start of the loop
    double beats;   // how long the note is held
    double pitch;   // MIDI note number, 60 is middle C
    float velocity; // 0 to 1
};

// Notes written one after another: "D5/1 F#5/0.5 r/0.5 D3+A3+E4/4 G4:0.6". A token is a pitch (letter,
// optional # or b, octave), several pitches joined by + for a chord, or r for a rest; "/beats" gives
// its length and holds for the following tokens until changed; ":velocity" scales the loudness of
// that token only. Starts at `startBeat`; throws std::invalid_argument on a malformed token, so a
// typo in a score stops the generator instead of writing wrong music.
std::vector<Note> notes(std::string_view text, double startBeat = 0.0, float velocity = 0.8f);
// The same text repeated `times`, one copy after another.
std::vector<Note> repeated(std::string_view text, int times, double startBeat = 0.0, float velocity = 0.8f);
// Total length in beats of a note text.
double beatsOf(std::string_view text);

// An instrument plays one note: frequency in Hz, seconds held, velocity; it returns the whole
// sound including its release tail. Noise comes from the piece, so a piece is made the same way
// every time.
using Voice = std::function<Samples(double hz, double held, float velocity, Noise& noise)>;

class Loop {
public:
    Loop(double bpm, double beats, Noise& noise);
    // Adds a part. Each note starts up to `looseness` seconds early or late and varies its velocity
    // a little, so repeated notes do not sound machine-stamped.
    void play(const Voice& voice, const std::vector<Note>& part, float gain, float pan,
              double looseness = 0.004);
    double seconds() const { return beats * secondsPerBeat; }
    double secondsPerBeat;
    Stereo mix;

private:
    double beats;
    Noise& noise;
};

} // namespace soundgen
