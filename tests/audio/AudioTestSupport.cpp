/*
 * Builds what the audio tests run on: WAV files put together in memory, a temporary folder that
 * lives as long as its object, and an audio system on SDL's dummy driver. For each test the folder
 * comes first, then the sound files in it, then SetUp opens the system. Destruction runs in
 * reverse, so the system is gone before its files are removed.
 */
#include "AudioTestSupport.h"

#include <SDL_mixer.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace {

void put16(std::string& out, std::uint16_t value) {
    out += char(value & 0xff);
    out += char(value >> 8);
}

// Low half first: 44100 (0xAC44) goes out as 44 AC 00 00, whatever the host's byte order.
void put32(std::string& out, std::uint32_t value) {
    put16(out, std::uint16_t(value & 0xffff));
    put16(out, std::uint16_t(value >> 16));
}

} // namespace

void writePcmWav(const std::filesystem::path& path, const std::vector<std::int16_t>& samples,
                 int sampleRate) {
    const std::uint32_t dataBytes = std::uint32_t(samples.size() * 2);
    std::string bytes = "RIFF";
    // The RIFF size leaves out the first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for
    // the data chunk's header make 36.
    put32(bytes, 36 + dataBytes);
    bytes += "WAVEfmt ";
    put32(bytes, 16); // format chunk size
    put16(bytes, 1);  // PCM
    put16(bytes, 1);  // mono
    put32(bytes, std::uint32_t(sampleRate));
    put32(bytes, std::uint32_t(sampleRate) * 2); // bytes per second
    put16(bytes, 2);                             // bytes per frame
    put16(bytes, 16);                            // bits per sample
    bytes += "data";
    put32(bytes, dataBytes);
    for (std::int16_t sample : samples)
        put16(bytes, std::uint16_t(sample));
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

void writeWav(const std::filesystem::path& path, double seconds, int sampleRate) {
    std::vector<std::int16_t> samples(std::size_t(seconds * sampleRate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = std::int16_t(3000.0 * std::sin(2.0 * M_PI * 440.0 * double(i) / sampleRate));
    writePcmWav(path, samples, sampleRate);
}

void useAudioDriver(const char* driver) {
    setenv("SDL_AUDIODRIVER", driver, 1);
}

TempFolder::TempFolder() {
    static int count = 0;
    // The process id keeps test processes running side by side apart, the counter the folders
    // within one process.
    root = std::filesystem::temp_directory_path() /
           ("ombrisle-audio-" + std::to_string(getpid()) + "-" + std::to_string(++count));
    std::filesystem::create_directories(root);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The error_code overload reports failure without throwing, which a destructor must not do.
    std::filesystem::remove_all(root, ignored);
}

TestSounds::TestSounds(const TempFolder& folder)
    : longEffect(folder.file("long-effect.wav")), longStream(folder.file("long-stream.wav")),
      shortEffect(folder.file("short-effect.wav")), shortStream(folder.file("short-stream.wav")) {
    writeWav(longEffect, 10.0);
    writeWav(longStream, 10.0);
    writeWav(shortEffect, 0.15);
    writeWav(shortStream, 0.03);
}

void AudioFixture::SetUp() {
    useAudioDriver("dummy");
    ASSERT_TRUE(audio.initialize());
}

AudioChannel AudioFixture::playAt(const AudioSound& sound, float volume) {
    AudioChannel channel = audio.play(sound);
    channel.setVolume(volume);
    return channel;
}

int mixerVolumeOf(const AudioChannel& channel) {
    // A volume of -1 only asks. Channel -1 would mean all channels to SDL_mixer, so a negative one
    // is caught first.
    return channel.mixerChannel() < 0 ? -1 : Mix_Volume(channel.mixerChannel(), -1);
}
