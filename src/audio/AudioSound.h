#pragma once

#include <cstdint>
#include <memory>

class AudioMixer;

// A handle to a sound decoded into memory by AudioSystem::loadSound (a one-shot effect, member of the
// effects group) or listed by AudioSystem::loadStream (loops endlessly, outside the effects group; its
// file is read as it plays). Handles are cheap to copy; all copies name the same sound. A
// default-constructed handle, a handle of a file that could not be loaded, one whose sound was released
// and one that outlived its system are empty: every query answers "not loaded" and every call does
// nothing.
class AudioSound {
public:
    AudioSound() = default;

    bool isLoaded() const;
    bool isStream() const;
    bool inEffectsGroup() const;

    // Volume (0 to 1) that each new playback of this sound starts with; playbacks already running keep
    // theirs. Values outside 0 to 1 are clamped, NaN counts as 0. An empty handle reports 0.
    float defaultVolume() const;
    void setDefaultVolume(float volume);

    // Stops every playback of this sound and frees its samples (a stream's readers); all copies of the
    // handle become empty.
    void release();

private:
    friend class AudioMixer;
    AudioSound(std::weak_ptr<AudioMixer> mixer, std::uint64_t id) : mixer(std::move(mixer)), id(id) {}

    std::weak_ptr<AudioMixer> mixer;
    std::uint64_t id = 0; // never reused within one mixer, so a released sound's handles stay empty
};
