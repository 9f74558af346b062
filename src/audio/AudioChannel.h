#pragma once

#include <cstdint>
#include <memory>

class AudioMixer;

// A handle to one playback, returned by AudioSystem::play. It stays tied to that playback only: once the
// playback has ended, was stopped or its sound released, the handle reports not playing, not paused and
// volume 0, and ignores every set call, even after the mixer channel it used carries a newer playback.
// A default-constructed handle (and what a failed play returns) is empty and behaves the same way.
class AudioChannel {
public:
    AudioChannel() = default;

    // True for a handle that never named a playback. An ended playback's handle is not empty but stale.
    bool isEmpty() const { return channel < 0; }
    void reset() { *this = AudioChannel(); }

    bool isPlaying() const; // paused playbacks count as playing
    void stop();

    // The channel's own volume, 0 to 1, clamped (NaN counts as 0); the master volume and mute apply on
    // top and do not change what volume() reports.
    float volume() const;
    void setVolume(float volume);

    // What the mixer is given: volume() x master volume, or 0 while the master is muted.
    float effectiveVolume() const;

    // A paused playback keeps its place and resumes from there. Resuming an effect while the effects
    // group is full stops the quietest other audible effect, as a new play would.
    bool isPaused() const;
    void setPaused(bool paused);

    // The SDL_mixer channel number in use while playing, -1 otherwise. For diagnostics and tests.
    int mixerChannel() const;

private:
    friend class AudioMixer;
    AudioChannel(std::weak_ptr<AudioMixer> mixer, int channel, std::uint64_t generation)
        : mixer(std::move(mixer)), channel(channel), generation(generation) {}

    std::weak_ptr<AudioMixer> mixer;
    int channel = -1;
    std::uint64_t generation = 0; // which playback on that channel this handle names
};
