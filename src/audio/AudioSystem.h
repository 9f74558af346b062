#pragma once

#include <memory>
#include <string>

#include "audio/AudioChannel.h"
#include "audio/AudioSound.h"

class AudioMixer;

// The game's audio output on SDL2_mixer. It opens SDL's audio device, decodes effects into memory,
// reads streams from their files as they play, and plays them on a fixed number of channels, never
// more: when every channel is busy a play returns an empty channel. Effects (loadSound) form a group in
// which at most `maxAudibleEffects` are audible at once; a further effect takes the place of the
// quietest. Streams (loadStream) loop until stopped and any number of them play side by side. A master
// volume and mute scale every channel at once.
//
// Without a usable device (no audio hardware, SDL or the mixer failing to open) the system is silent and
// the game goes on: loads return empty sounds, plays return empty channels, every call is safe. Only one
// system in the process can hold the device; another one initialised meanwhile stays silent.
//
// Single-threaded: call it from the game thread only. Call update() once per frame.
class AudioSystem {
public:
    struct Settings {
        int channels = 24;
        int maxAudibleEffects = 10;
        int frequency = 44100;   // Hz of the output device
        int bufferFrames = 1024; // sample frames mixed per device callback
    };

    AudioSystem();
    ~AudioSystem(); // shuts down
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // Opens the device (SDL audio subsystem only). True when sound will be heard; false leaves the
    // system silent. Calling it on an initialised system changes nothing and returns isAudible().
    bool initialize();
    bool initialize(const Settings& settings);

    // Stops everything, frees all sounds and closes the device; every handle becomes empty. The master
    // volume and mute are kept for a later initialize.
    void shutdown();

    // Once per frame: notices playbacks that reached their end.
    void update();

    bool isAudible() const { return mixer != nullptr; }
    const Settings& settings() const { return current; }

    // Decodes a whole file (WAV, Ogg Vorbis, FLAC, ...) into memory; a missing or unreadable file, and
    // any load on a silent system, gives an empty sound. New sounds have default volume 1.
    AudioSound loadSound(const std::string& path);
    // A stream (WAV, Ogg Vorbis, FLAC, ...), whose file is only opened and checked here. It is never
    // decoded whole: every playback reads the file from disk a piece at a time while it plays, so
    // listing every piece of music costs neither start-up time nor memory, and a playing one holds a
    // few kilobytes of samples. A file gone since it was listed plays nothing.
    AudioSound loadStream(const std::string& path);

    // Starts the sound unpaused at its default volume on the lowest free channel. An empty, released or
    // foreign sound, or no free channel, gives an empty channel and plays nothing.
    AudioChannel play(const AudioSound& sound);

    // 0 to 1 (clamped, NaN counts as 0), initially 1; applies to playing channels at once.
    float masterVolume() const { return master; }
    void setMasterVolume(float volume);
    bool masterMuted() const { return muted; }
    void setMasterMuted(bool mute);

    int playingChannelCount() const; // paused ones included
    int audibleEffectCount() const;  // playing, unpaused effects

private:
    Settings current;
    float master = 1.0f;
    bool muted = false;
    std::shared_ptr<AudioMixer> mixer; // set while the device is open
};
