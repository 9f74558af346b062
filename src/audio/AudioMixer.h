#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "audio/AudioChannel.h"
#include "audio/AudioSound.h"
#include "audio/AudioStreamReader.h"

struct Mix_Chunk;

// The state behind the sound and channel handles while an SDL_mixer device is open: the loaded samples
// and one record per mixer channel. AudioSystem owns it and is the only one to create it; handles hold
// weak references, so they turn empty when the device closes. Only the game thread calls it; SDL_mixer's
// own thread merely ends playbacks, which every query notices through Mix_Playing, and reads the files
// of the streams that play.
//
// A stream plays on a mixer channel of its own like an effect, so any number of them play at once
// (Mix_Music would allow only one): the channel loops a short chunk of silence, and an effect hook on
// the channel puts the stream's next samples in its place, read from the file a piece at a time by the
// playback's own AudioStreamReader. The channel's volume, pause and halt apply to them as to any chunk.
class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    // Expects an open device with `channels` allocated mixer channels.
    AudioMixer(int channels, int maxAudibleEffects, float masterVolume, bool masterMuted);
    ~AudioMixer(); // stops every channel and frees every sound
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    AudioSound load(const std::string& path, bool stream);
    AudioChannel play(const AudioSound& sound);
    void update();
    void setMaster(float volume, bool muted);

    int playingChannelCount() const;
    int audibleEffectCount() const;

    bool isLoaded(std::uint64_t sound) const;
    bool isStream(std::uint64_t sound) const;
    bool inEffectsGroup(std::uint64_t sound) const;
    float defaultVolume(std::uint64_t sound) const;
    void setDefaultVolume(std::uint64_t sound, float volume);
    void release(std::uint64_t sound);

    bool isPlaying(int channel, std::uint64_t generation) const;
    void stop(int channel, std::uint64_t generation);
    float volume(int channel, std::uint64_t generation) const;
    void setVolume(int channel, std::uint64_t generation, float volume);
    float effectiveVolume(int channel, std::uint64_t generation) const;
    bool isPaused(int channel, std::uint64_t generation) const;
    void setPaused(int channel, std::uint64_t generation, bool paused);

private:
    // An effect's samples are decoded whole at its load; a stream has no chunk: each of its playbacks
    // reads the file at `path` while it plays.
    struct SoundRecord {
        Mix_Chunk* chunk = nullptr;
        float defaultVolume = 1.0f;
        bool stream = false; // loops endlessly and stays outside the effects group
        std::string path;    // where a stream's samples are read from
    };

    // One per mixer channel. `generation` changes with every play on the channel, so a handle of an
    // older playback no longer matches; `live` is cleared when the playback is stopped or seen ended.
    struct Slot {
        std::uint64_t generation = 0;
        bool live = false;
        std::uint64_t sound = 0;
        bool effect = false;
        float volume = 0.0f;
        std::uint64_t startOrder = 0; // smaller is older; decides ties when an effect is stolen
        // A playing stream's samples, read on the mixer's thread; freed only once the channel is halted
        // (which takes the hook off) or seen ended.
        std::unique_ptr<AudioStreamReader> reader;
    };

    const SoundRecord* findSound(std::uint64_t sound) const;
    AudioChannel playStream(std::uint64_t sound, const SoundRecord& record);
    // What the channel no longer plays lets go of its stream.
    void forgetStopped(int channel);
    Slot* liveSlot(int channel, std::uint64_t generation);
    const Slot* liveSlot(int channel, std::uint64_t generation) const;
    bool isAudibleEffect(int channel) const;
    int findFreeChannel() const;
    void makeRoomForEffect();
    void halt(int channel);
    float effectiveVolumeOf(const Slot& slot) const;
    void applyVolume(int channel);

    std::vector<Slot> slots;
    AudioStreamReader::Output output;  // the device's format, which readers convert to
    std::vector<std::uint8_t> silence; // the samples of silenceChunk
    Mix_Chunk* silenceChunk = nullptr; // what a stream's channel plays under its hook
    std::unordered_map<std::uint64_t, SoundRecord> sounds;
    int maxAudibleEffects;
    float masterVolume;
    bool masterMuted;
    std::uint64_t nextSoundId = 1;
    std::uint64_t nextGeneration = 1;
    std::uint64_t nextStartOrder = 1;
};
