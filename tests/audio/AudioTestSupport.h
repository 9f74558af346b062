#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "audio/AudioSystem.h"

// Mono 16-bit PCM with a RIFF/WAVE header, a quiet sine tone of the given length.
void writeWav(const std::filesystem::path& path, double seconds, int sampleRate = 44100);
// The same with the given samples.
void writePcmWav(const std::filesystem::path& path, const std::vector<std::int16_t>& samples, int sampleRate);

// Points SDL at the given audio driver for the next initialise; the tests use "dummy", which mixes in
// real time on its own thread without any sound hardware.
void useAudioDriver(const char* driver);

// A folder of its own under the system's temp folder, removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    std::string file(const std::string& name) const { return (root / name).string(); }

private:
    std::filesystem::path root;
};

// Sound files the tests play. The long ones outlast any test by far, so they are playing whenever a test
// looks; only tests that say so wait for the mixer to reach the end of a short one.
struct TestSounds {
    explicit TestSounds(const TempFolder& folder);
    std::string longEffect;  // 10 s
    std::string longStream;  // 10 s
    std::string shortEffect; // 0.15 s
    std::string shortStream; // 0.03 s
};

// An open system on the dummy driver with the default settings (24 channels, 10 audible effects).
class AudioFixture : public testing::Test {
protected:
    AudioFixture() : sounds(folder) {}
    void SetUp() override;

    AudioSound loadEffect() { return audio.loadSound(sounds.longEffect); }
    AudioSound loadStream() { return audio.loadStream(sounds.longStream); }
    AudioChannel playAt(const AudioSound& sound, float volume);

    TempFolder folder;
    TestSounds sounds;
    AudioSystem audio;
};

// What SDL_mixer was told for a channel, 0 to 128.
int mixerVolumeOf(const AudioChannel& channel);
