#pragma once

// Writing finished sounds to disk through libsndfile.

#include "Synth.h"

#include <filesystem>
#include <string>
#include <vector>

namespace soundgen {

enum class Encoding {
    wav16,  // RIFF WAV, 16-bit PCM: what the effects use; the same samples give the same bytes
    vorbis, // Ogg Vorbis: music, several times smaller
};

struct Audio {
    int rate = 44100;
    std::vector<Samples> channels; // one for mono, left and right for stereo; all the same length
};

Audio mono(int rate, Samples samples);
Audio stereo(int rate, Stereo samples);
double secondsOf(const Audio& audio);

// Writes `audio` to `path`; returns "" on success or a message that names the file.
std::string writeAudio(const std::filesystem::path& path, const Audio& audio, Encoding encoding);

} // namespace soundgen
