#include "audio/AudioSystem.h"

#include "audio/AudioMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace {

// SDL_mixer keeps one device and one set of channels per process; two systems sharing them would break
// each other's channel records, so the first to open it holds it until it shuts down.
bool deviceHeld = false;

bool openDevice(const AudioSystem::Settings& settings) {
    // Without this SDL catches SIGINT and SIGTERM and turns them into a quit event that nobody reads,
    // so the game would keep running when it is told to end.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    Mix_Init(MIX_INIT_OGG | MIX_INIT_FLAC); // WAV needs no decoder; a missing one only fails its files
    if (Mix_OpenAudio(settings.frequency, MIX_DEFAULT_FORMAT, 2, settings.bufferFrames) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // SDL_mixer records a pause as the tick count at which it happened, so a pause in SDL's very first
    // millisecond (tick 0) would be taken as no pause at all. Wait out that millisecond once here.
    while (SDL_GetTicks() == 0)
        SDL_Delay(1);
    Mix_AllocateChannels(settings.channels);
    Mix_MasterVolume(MIX_MAX_VOLUME); // the layer scales each channel by the master itself
    return true;
}

void closeDevice() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioSystem::Settings sanitized(AudioSystem::Settings settings) {
    if (settings.channels < 1) settings.channels = 1;
    if (settings.maxAudibleEffects < 1) settings.maxAudibleEffects = 1;
    if (settings.frequency < 8000) settings.frequency = 8000;
    if (settings.bufferFrames < 64) settings.bufferFrames = 64;
    return settings;
}

} // namespace

AudioSystem::AudioSystem() = default;

AudioSystem::~AudioSystem() {
    shutdown();
}

bool AudioSystem::initialize() {
    return initialize(Settings());
}

bool AudioSystem::initialize(const Settings& settings) {
    if (mixer || deviceHeld) return isAudible();
    current = sanitized(settings);
    if (!openDevice(current)) return false;
    deviceHeld = true;
    mixer = std::make_shared<AudioMixer>(current.channels, current.maxAudibleEffects, master, muted);
    return true;
}

void AudioSystem::shutdown() {
    if (!mixer) return;
    mixer.reset(); // halts and frees while the device is still open
    closeDevice();
    deviceHeld = false;
}

void AudioSystem::update() {
    if (mixer) mixer->update();
}

AudioSound AudioSystem::loadSound(const std::string& path) {
    return mixer ? mixer->load(path, false) : AudioSound();
}

AudioSound AudioSystem::loadStream(const std::string& path) {
    return mixer ? mixer->load(path, true) : AudioSound();
}

AudioChannel AudioSystem::play(const AudioSound& sound) {
    return mixer ? mixer->play(sound) : AudioChannel();
}

void AudioSystem::setMasterVolume(float volume) {
    master = !(volume > 0.0f) ? 0.0f : volume > 1.0f ? 1.0f : volume;
    if (mixer) mixer->setMaster(master, muted);
}

void AudioSystem::setMasterMuted(bool mute) {
    muted = mute;
    if (mixer) mixer->setMaster(master, muted);
}

int AudioSystem::playingChannelCount() const {
    return mixer ? mixer->playingChannelCount() : 0;
}

int AudioSystem::audibleEffectCount() const {
    return mixer ? mixer->audibleEffectCount() : 0;
}
