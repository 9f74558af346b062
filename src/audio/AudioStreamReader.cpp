/*
 * Decodes a sound file in small pieces and passes them through an SDL audio stream, which converts
 * them to the output's format, rate and channel count. fill drains converted bytes and calls
 * readPiece only when none are ready, so file reads follow demand. readPiece seeks back to the
 * first frame at the file's end, which makes the sound loop. Once reading or converting fails,
 * exhausted stays set and fill writes only silence.
 */
#include "audio/AudioStreamReader.h"

#include <SDL.h>
#include <sndfile.h>

#include <algorithm>
#include <cstring>

namespace {

SNDFILE* openFile(const std::string& path, SF_INFO& info) {
    info = SF_INFO{};
    if (path.empty()) return nullptr;
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (file && (info.frames <= 0 || info.channels <= 0 || info.samplerate <= 0)) {
        sf_close(file);
        return nullptr;
    }
    return file;
}

} // namespace

bool AudioStreamReader::readable(const std::string& path) {
    SF_INFO info;
    SNDFILE* file = openFile(path, info);
    if (file) sf_close(file);
    return file != nullptr;
}

std::unique_ptr<AudioStreamReader> AudioStreamReader::open(const std::string& path, const Output& output) {
    SF_INFO info;
    SNDFILE* file = openFile(path, info);
    if (!file) return nullptr;
    std::unique_ptr<AudioStreamReader> reader(new AudioStreamReader());
    reader->file = file;
    reader->sourceChannels = info.channels;
    // Compressed files decode to floats; scaled to the full 16-bit range they do not clip.
    sf_command(file, SFC_SET_SCALE_FLOAT_INT_READ, nullptr, SF_TRUE);
    reader->converter = SDL_NewAudioStream(AUDIO_S16SYS, Uint8(std::min(info.channels, 255)), info.samplerate,
                                           output.format, Uint8(output.channels), output.frequency);
    // Returning here destroys the reader, whose destructor closes the file it already owns.
    if (!reader->converter) return nullptr;
    // libsndfile counts frames but writes one short per channel: a stereo piece needs 1024 * 2 =
    // 2048 shorts.
    reader->piece.resize(std::size_t(pieceFrames) * std::size_t(info.channels));
    reader->silence = output.format == AUDIO_U8 ? 0x80 : 0;
    return reader;
}

AudioStreamReader::~AudioStreamReader() {
    if (converter) SDL_FreeAudioStream(converter);
    if (file) sf_close(file);
}

bool AudioStreamReader::readPiece() {
    // The first attempt may find the end and rewind; the second then reads from the start.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const sf_count_t frames = sf_readf_short(file, piece.data(), pieceFrames);
        if (frames > 0) {
            framesThisRound = true;
            return SDL_AudioStreamPut(converter, piece.data(),
                                      int(frames) * sourceChannels * int(sizeof(short))) == 0;
        }
        // At the end: round to the start, unless a whole pass has given nothing (nothing will).
        if (!framesThisRound || sf_seek(file, 0, SEEK_SET) < 0) return false;
        // Cleared so that a pass giving no frames ends the loop above instead of rewinding again.
        framesThisRound = false;
        ++roundCount;
    }
    return false;
}

void AudioStreamReader::fill(std::uint8_t* out, int bytes) {
    while (bytes > 0 && !exhausted) {
        const int got =
            SDL_AudioStreamAvailable(converter) > 0 ? SDL_AudioStreamGet(converter, out, bytes) : 0;
        if (got < 0) {
            exhausted = true;
        } else if (got == 0) {
            // A piece may leave nothing ready yet; exhausted then stays false and the loop reads
            // another.
            exhausted = !readPiece();
        } else {
            out += got;
            bytes -= got;
        }
    }
    if (bytes > 0) std::memset(out, silence, std::size_t(bytes));
}

std::size_t AudioStreamReader::heldBytes() const {
    return piece.capacity() * sizeof(short) + std::size_t(std::max(0, SDL_AudioStreamAvailable(converter)));
}
