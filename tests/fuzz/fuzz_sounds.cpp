// The sound and stream lists ("Assets/sounds.txt", "Assets/streams.txt") from arbitrary bytes, read by
// the game's sound system on the audio layer (SDL's dummy driver unless SDL_AUDIODRIVER says otherwise)
// over a folder of small sound files under the names the shipped lists use: reading never crashes,
// every entry is a loaded sound with a volume from 0 to 1, and each one plays, streams, pauses and stops.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "FuzzWorld.h"
#include "audio/SoundManager.h"
#include "core/Globals.h"
#include "core/SystemManager.h"
#include "input/InputManager.h"

namespace {
void check(bool holds) {
    if (!holds) std::abort();
}

void put16(std::string& out, unsigned value) {
    out += static_cast<char>(value & 0xff);
    out += static_cast<char>((value >> 8) & 0xff);
}
void put32(std::string& out, unsigned value) {
    put16(out, value & 0xffff);
    put16(out, value >> 16);
}

// A few milliseconds of a square wave, mono 16-bit PCM at 22050 Hz.
std::string shortWave() {
    const unsigned samples = 64, bytes = samples * 2;
    std::string wave = "RIFF";
    put32(wave, 36 + bytes);
    wave += "WAVEfmt ";
    put32(wave, 16);
    put16(wave, 1); // PCM
    put16(wave, 1); // mono
    put32(wave, 22050);
    put32(wave, 22050 * 2);
    put16(wave, 2);
    put16(wave, 16);
    wave += "data";
    put32(wave, bytes);
    for (unsigned i = 0; i < samples; ++i)
        put16(wave, (i / 8) % 2 ? 0x2000 : 0xe000);
    return wave;
}

// Every other word of the game's sound lists in the corpus is a file name; each plain one becomes a short
// sound in both folders, with "a.wav" beside them.
std::set<std::string> listedNames() {
    std::set<std::string> names = {"a.wav"};
    for (const char* shipped : {SoundFiles::effectsList, SoundFiles::streamsList}) {
        std::ifstream list(std::filesystem::path(OMBRISLE_SOUND_SEEDS) / shipped);
        std::string name, volume;
        while (list >> name >> volume)
            if (name.find('/') == std::string::npos && name != "." && name != "..") names.insert(name);
    }
    return names;
}

SoundManager& soundSystem() {
    static SoundManager* const sound = [] {
        enterScratchFolder();
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        const std::string wave = shortWave();
        for (const char* folder : {SoundFiles::effectsFolder, SoundFiles::streamsFolder}) {
            std::filesystem::create_directories(folder);
            for (const auto& name : listedNames())
                std::ofstream(std::string(folder) + name, std::ios::binary) << wave;
        }
        // The registry, input system and sound system live as long as the process, as the game's do;
        // the input system takes the volume keys' listeners the sound system sends it.
        auto* world = new SystemManager();
        globals().system = world;
        auto* input = new InputManager();
        input->registerSystem(SystemNames::inputManager, *world);
        auto* made = new SoundManager();
        made->registerSystem(SystemNames::soundManager, *world);
        made->initialize();
        world->step();
        check(made->audioSystem().isAudible());
        return made;
    }();
    return *sound;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SoundManager& sound = soundSystem();
    for (const char* list : {SoundFiles::effectsList, SoundFiles::streamsList}) {
        std::ofstream out(std::string(SoundFiles::listFolder) + list, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    sound.releaseAll(SoundFiles::effectsList, SoundFiles::streamsList, true);
    for (const auto& [name, entry] : sound.sounds) {
        check(entry.sound.isLoaded());
        check(std::isfinite(entry.volume) && entry.volume >= 0.0f && entry.volume <= 1.0f);
    }
    for (const auto& [name, entry] : sound.sounds) {
        sound.playSound(name, 0.0f);
        sound.startStream(name);
        sound.setPaused(name, true);
        sound.setPaused(name, false);
        sound.update();
        sound.stopSound(name);
    }
    check(sound.audioSystem().playingChannelCount() <= sound.audioSystem().settings().channels);
    return 0;
}
