#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct sf_private_tag;
struct _SDL_AudioStream;

// A sound file read from disk a piece at a time and handed out in the output device's sample format,
// starting over at its first frame whenever it reaches its end: a looping stream that never holds more
// than a piece of its samples. The file's own rate and channel count are converted on the way.
//
// Not thread-safe: one thread at a time uses a reader (the mixer's thread while it plays).
class AudioStreamReader {
public:
    // The samples the reader hands out: SDL audio format (AUDIO_S16SYS and the like), rate, channels.
    struct Output {
        std::uint16_t format = 0;
        int frequency = 0;
        int channels = 0;
    };

    // Source frames read from the file at a time.
    static constexpr int pieceFrames = 1024;

    // The file opened and its headers read, or null when it is missing, not a sound file or holds no
    // samples, or when the output cannot be converted to.
    static std::unique_ptr<AudioStreamReader> open(const std::string& path, const Output& output);
    // Whether open would succeed; reads the headers only.
    static bool readable(const std::string& path);

    ~AudioStreamReader();
    AudioStreamReader(const AudioStreamReader&) = delete;
    AudioStreamReader& operator=(const AudioStreamReader&) = delete;

    // Fills `bytes` bytes (whole output frames) with the next samples, going round to the start at the
    // end. A file that stops giving samples (cut short or unreadable since it was opened) gives silence.
    void fill(std::uint8_t* out, int bytes);

    // Times the reader went back to the file's start.
    int rounds() const { return roundCount; }
    // Bytes of samples the reader holds: its piece buffer and what waits converted.
    std::size_t heldBytes() const;

private:
    AudioStreamReader() = default;
    // Reads the next piece into the converter; false when the file gives nothing more even from its start.
    bool readPiece();

    sf_private_tag* file = nullptr;
    _SDL_AudioStream* converter = nullptr;
    int sourceChannels = 0;
    std::vector<short> piece;
    std::uint8_t silence = 0;
    int roundCount = 0;
    bool framesThisRound = false; // whether the current pass over the file has given any frames
    bool exhausted = false;       // the file gives no frames any more: only silence from now on
};
