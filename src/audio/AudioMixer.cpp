#include "audio/AudioMixer.h"

#include <SDL_mixer.h>

#include <cmath>
#include <tuple>
#include <utility>

namespace {

// Volumes are 0 to 1 throughout the layer; anything else, NaN included, is pulled into that range.
float clampVolume(float volume) {
    if (!(volume > 0.0f)) return 0.0f;
    return volume > 1.0f ? 1.0f : volume;
}

// Sample frames of the silence a stream's channel loops: longer than one device buffer, so the hook
// mostly sees whole buffers.
constexpr int silenceFrames = 4096;

// SDL_mixer's effect hook, on its mixing thread with the device locked: the channel's silence is
// replaced by the stream's next samples, to which the mixer then applies the channel's volume.
void readStream(int, void* samples, int bytes, void* reader) {
    static_cast<AudioStreamReader*>(reader)->fill(static_cast<std::uint8_t*>(samples), bytes);
}

} // namespace

AudioMixer::AudioMixer(int channels, int maxAudibleEffects, float masterVolume, bool masterMuted)
    : slots(channels > 0 ? channels : 0), maxAudibleEffects(maxAudibleEffects > 0 ? maxAudibleEffects : 1),
      masterVolume(clampVolume(masterVolume)), masterMuted(masterMuted) {
    int frequency = 0, deviceChannels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &deviceChannels) == 0) return; // streams then play nothing
    output = {format, frequency, deviceChannels};
    const int frameBytes = int(SDL_AUDIO_BITSIZE(format) / 8) * deviceChannels;
    silence.assign(std::size_t(silenceFrames) * std::size_t(frameBytes), format == AUDIO_U8 ? 0x80 : 0);
    silenceChunk = Mix_QuickLoad_RAW(silence.data(), Uint32(silence.size()));
}

// Halting takes every stream's hook off before its reader goes.
AudioMixer::~AudioMixer() {
    Mix_HaltChannel(-1);
    for (Slot& slot : slots)
        slot.reader.reset();
    for (auto& [id, record] : sounds)
        Mix_FreeChunk(record.chunk);
    if (silenceChunk) Mix_FreeChunk(silenceChunk);
}

// An effect is decoded fully into the device's format. A stream is only opened here and its headers
// read, no samples: a file that is not a sound (known by its first bytes, not its extension) or holds
// none fails at once, as an effect does.
AudioSound AudioMixer::load(const std::string& path, bool stream) {
    if (path.empty()) return {};
    Mix_Chunk* chunk = nullptr;
    if (stream) {
        if (!AudioStreamReader::readable(path)) return {};
    } else {
        chunk = Mix_LoadWAV(path.c_str());
        if (!chunk) return {};
    }
    std::uint64_t id = nextSoundId++;
    sounds[id] = SoundRecord{chunk, 1.0f, stream, stream ? path : std::string()};
    return AudioSound(weak_from_this(), id);
}

AudioChannel AudioMixer::play(const AudioSound& sound) {
    if (sound.mixer.lock().get() != this) return {};
    auto found = sounds.find(sound.id);
    if (found == sounds.end()) return {};
    const SoundRecord& record = found->second;
    if (record.stream) return playStream(sound.id, record);
    makeRoomForEffect();
    int channel = findFreeChannel();
    if (channel < 0) return {};

    Slot& slot = slots[channel];
    forgetStopped(channel);
    slot = Slot{nextGeneration++, true, sound.id, true, record.defaultVolume, nextStartOrder++, nullptr};
    // The volume goes in before the play so that the first mixed buffer is already at the right level.
    applyVolume(channel);
    if (Mix_PlayChannel(channel, record.chunk, 0) != channel) {
        slot.live = false;
        return {};
    }
    return AudioChannel(weak_from_this(), channel, slot.generation);
}

// The file is opened anew for every playback, so a file gone since it was listed plays nothing. The hook
// goes on before the channel starts, so the first mixed buffer already carries the stream.
AudioChannel AudioMixer::playStream(std::uint64_t sound, const SoundRecord& record) {
    int channel = findFreeChannel();
    if (channel < 0 || !silenceChunk) return {};
    std::unique_ptr<AudioStreamReader> reader = AudioStreamReader::open(record.path, output);
    if (!reader) return {};

    Slot& slot = slots[channel];
    forgetStopped(channel);
    slot =
        Slot{nextGeneration++, true, sound, false, record.defaultVolume, nextStartOrder++, std::move(reader)};
    applyVolume(channel);
    if (Mix_RegisterEffect(channel, readStream, nullptr, slot.reader.get()) == 0) {
        slot = Slot{slot.generation, false, sound, false, 0.0f, slot.startOrder, nullptr};
        return {};
    }
    if (Mix_PlayChannel(channel, silenceChunk, -1) != channel) {
        Mix_UnregisterAllEffects(channel);
        slot.live = false;
        slot.reader.reset();
        return {};
    }
    return AudioChannel(weak_from_this(), channel, slot.generation);
}

void AudioMixer::update() {
    for (int channel = 0; channel < int(slots.size()); ++channel)
        if (slots[channel].live && !Mix_Playing(channel)) {
            slots[channel].live = false;
            forgetStopped(channel);
        }
}

// SDL_mixer takes a channel's hooks off when its playback ends or is halted; a reader still set on a
// channel that no longer plays is therefore out of the mixer's reach and can go.
void AudioMixer::forgetStopped(int channel) {
    if (slots[channel].reader && !Mix_Playing(channel)) slots[channel].reader.reset();
}

void AudioMixer::setMaster(float volume, bool muted) {
    masterVolume = clampVolume(volume);
    masterMuted = muted;
    for (int channel = 0; channel < int(slots.size()); ++channel)
        if (slots[channel].live) applyVolume(channel);
}

int AudioMixer::playingChannelCount() const {
    int count = 0;
    for (int channel = 0; channel < int(slots.size()); ++channel)
        if (slots[channel].live && Mix_Playing(channel)) ++count;
    return count;
}

int AudioMixer::audibleEffectCount() const {
    int count = 0;
    for (int channel = 0; channel < int(slots.size()); ++channel)
        if (isAudibleEffect(channel)) ++count;
    return count;
}

bool AudioMixer::isLoaded(std::uint64_t sound) const {
    return findSound(sound) != nullptr;
}

bool AudioMixer::isStream(std::uint64_t sound) const {
    const SoundRecord* record = findSound(sound);
    return record && record->stream;
}

bool AudioMixer::inEffectsGroup(std::uint64_t sound) const {
    const SoundRecord* record = findSound(sound);
    return record && !record->stream;
}

float AudioMixer::defaultVolume(std::uint64_t sound) const {
    const SoundRecord* record = findSound(sound);
    return record ? record->defaultVolume : 0.0f;
}

void AudioMixer::setDefaultVolume(std::uint64_t sound, float volume) {
    auto it = sounds.find(sound);
    if (it != sounds.end()) it->second.defaultVolume = clampVolume(volume);
}

void AudioMixer::release(std::uint64_t sound) {
    auto it = sounds.find(sound);
    if (it == sounds.end()) return;
    // Halt first: the samples must not be freed while a channel still reads them.
    for (int channel = 0; channel < int(slots.size()); ++channel)
        if (slots[channel].live && slots[channel].sound == sound) halt(channel);
    Mix_FreeChunk(it->second.chunk);
    sounds.erase(it);
}

bool AudioMixer::isPlaying(int channel, std::uint64_t generation) const {
    return liveSlot(channel, generation) != nullptr;
}

void AudioMixer::stop(int channel, std::uint64_t generation) {
    if (liveSlot(channel, generation)) halt(channel);
}

float AudioMixer::volume(int channel, std::uint64_t generation) const {
    const Slot* slot = liveSlot(channel, generation);
    return slot ? slot->volume : 0.0f;
}

void AudioMixer::setVolume(int channel, std::uint64_t generation, float volume) {
    Slot* slot = liveSlot(channel, generation);
    if (!slot) return;
    slot->volume = clampVolume(volume);
    applyVolume(channel);
}

float AudioMixer::effectiveVolume(int channel, std::uint64_t generation) const {
    const Slot* slot = liveSlot(channel, generation);
    return slot ? effectiveVolumeOf(*slot) : 0.0f;
}

bool AudioMixer::isPaused(int channel, std::uint64_t generation) const {
    return liveSlot(channel, generation) && Mix_Paused(channel);
}

void AudioMixer::setPaused(int channel, std::uint64_t generation, bool paused) {
    Slot* slot = liveSlot(channel, generation);
    if (!slot || bool(Mix_Paused(channel)) == paused) return;
    if (paused) {
        Mix_Pause(channel);
        return;
    }
    // Paused effects are not audible, so this one is not counted while room is made for it.
    if (slot->effect) makeRoomForEffect();
    Mix_Resume(channel);
}

const AudioMixer::SoundRecord* AudioMixer::findSound(std::uint64_t sound) const {
    auto it = sounds.find(sound);
    return it == sounds.end() ? nullptr : &it->second;
}

AudioMixer::Slot* AudioMixer::liveSlot(int channel, std::uint64_t generation) {
    return const_cast<Slot*>(std::as_const(*this).liveSlot(channel, generation));
}

// A handle names a playback only while its generation is the channel's current one, the playback was not
// stopped here, and SDL_mixer still plays it (it may have reached its end on the mixing thread).
const AudioMixer::Slot* AudioMixer::liveSlot(int channel, std::uint64_t generation) const {
    if (channel < 0 || channel >= int(slots.size())) return nullptr;
    const Slot& slot = slots[channel];
    if (!slot.live || slot.generation != generation || !Mix_Playing(channel)) return nullptr;
    return &slot;
}

bool AudioMixer::isAudibleEffect(int channel) const {
    const Slot& slot = slots[channel];
    return slot.live && slot.effect && Mix_Playing(channel) && !Mix_Paused(channel);
}

int AudioMixer::findFreeChannel() const {
    for (int channel = 0; channel < int(slots.size()); ++channel)
        if (!Mix_Playing(channel)) return channel;
    return -1;
}

// Keeps the effects group within its audible cap before one more effect becomes audible: the quietest
// audible effect is stopped, the oldest of equally quiet ones. Quietness is the channel volume; the
// master volume and mute scale every channel alike, so they would change no order, and ignoring the mute
// keeps the louder effects when the sound comes back on.
void AudioMixer::makeRoomForEffect() {
    for (;;) {
        int count = 0;
        int quietest = -1;
        for (int channel = 0; channel < int(slots.size()); ++channel) {
            if (!isAudibleEffect(channel)) continue;
            ++count;
            const Slot& slot = slots[channel];
            if (quietest < 0 || std::tie(slot.volume, slot.startOrder) <
                                    std::tie(slots[quietest].volume, slots[quietest].startOrder))
                quietest = channel;
        }
        if (count < maxAudibleEffects) return;
        halt(quietest);
    }
}

void AudioMixer::halt(int channel) {
    Mix_HaltChannel(channel);
    slots[channel].live = false;
    slots[channel].reader.reset(); // the halt took its hook off
}

float AudioMixer::effectiveVolumeOf(const Slot& slot) const {
    return masterMuted ? 0.0f : slot.volume * masterVolume;
}

void AudioMixer::applyVolume(int channel) {
    Mix_Volume(channel, int(std::lround(effectiveVolumeOf(slots[channel]) * MIX_MAX_VOLUME)));
}
