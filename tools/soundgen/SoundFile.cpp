/*
 * Packs one or two sample buffers into an Audio and encodes it to a file. writeAudio() checks the
 * channels, opens the file, sets the encoder, interleaves and writes everything in one call, then
 * closes explicitly to catch late errors. Failures it detects come back as text, not as
 * exceptions.
 */
#include "SoundFile.h"

#include <sndfile.h>

#include <memory>

namespace soundgen {

namespace {

// Vorbis quality through libsndfile's compression level (0 best, 1 smallest); 0.6 gives a nominal
// quality of 4 on the encoder's scale, clean for soft music at about 100 to 130 kbit/s stereo.
constexpr double vorbisCompression = 0.6;

// Closes the file on the early error returns. The success path releases the handle first, so it is
// not closed twice.
struct Closer {
    void operator()(SNDFILE* file) const { sf_close(file); }
};

} // namespace

Audio mono(int rate, Samples samples) {
    Audio audio;
    audio.rate = rate;
    audio.channels.push_back(std::move(samples));
    return audio;
}

// Left goes in first; the channel order here becomes the order within each written frame.
Audio stereo(int rate, Stereo samples) {
    Audio audio;
    audio.rate = rate;
    audio.channels.push_back(std::move(samples.left));
    audio.channels.push_back(std::move(samples.right));
    return audio;
}

// The first channel stands for all, as they are required to have equal lengths.
double secondsOf(const Audio& audio) {
    return audio.channels.empty() ? 0.0 : static_cast<double>(audio.channels[0].size()) / audio.rate;
}

std::string writeAudio(const std::filesystem::path& path, const Audio& audio, Encoding encoding) {
    const std::string where = path.string();
    // Bad input is refused before sf_open, which would truncate a file already at this path.
    if (audio.channels.empty() || audio.channels[0].empty()) return where + ": nothing to write";
    const std::size_t frames = audio.channels[0].size();
    for (const Samples& channel : audio.channels)
        if (channel.size() != frames) return where + ": channels of different lengths";

    SF_INFO info{};
    info.samplerate = audio.rate;
    info.channels = static_cast<int>(audio.channels.size());
    info.format =
        encoding == Encoding::wav16 ? SF_FORMAT_WAV | SF_FORMAT_PCM_16 : SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    std::unique_ptr<SNDFILE, Closer> file(sf_open(where.c_str(), SFM_WRITE, &info));
    // With no handle yet, the reason for a failed open is read through a null pointer.
    if (!file) return where + ": " + sf_strerror(nullptr);
    // The level has to be set before the first write, when the encoder starts up with it.
    if (encoding == Encoding::vorbis) {
        double level = vorbisCompression;
        sf_command(file.get(), SFC_SET_COMPRESSION_LEVEL, &level, sizeof level);
    }

    // libsndfile wants all channels of a frame side by side: in stereo, frame 3 of the right
    // channel lands at 3 * 2 + 1 = 7.
    std::vector<float> interleaved(frames * audio.channels.size());
    for (std::size_t i = 0; i < frames; ++i)
        for (std::size_t c = 0; c < audio.channels.size(); ++c)
            interleaved[i * audio.channels.size() + c] = audio.channels[c][i];
    // The writef form counts frames, not single samples, so the result is compared with `frames`.
    const sf_count_t written =
        sf_writef_float(file.get(), interleaved.data(), static_cast<sf_count_t>(frames));
    if (written != static_cast<sf_count_t>(frames)) return where + ": " + sf_strerror(file.get());
    // Closing flushes the codec's last pages, which can fail like any write.
    if (sf_close(file.release()) != 0) return where + ": could not finish the file";
    return "";
}

} // namespace soundgen
