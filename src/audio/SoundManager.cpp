#include "audio/SoundManager.h"

#include <algorithm>
#include <fstream>
#include <utility>

#include "core/Entity.h"
#include "core/Globals.h"
#include "core/Names.h"
#include "core/OwnedEntries.h"
#include "core/SystemManager.h"
#include "core/TickData.h"
#include "input/InputManager.h"

namespace {

constexpr float volumeStep = 0.1f;
// Background music fades in by this much per frame until it reaches the target.
constexpr float fadeStep = 0.1f;
constexpr float fadeTarget = 0.7f;
// Float sums of tenths land a hair off the tenth (0.6f + 0.1f is 0.70000005f); a fade that is this
// close has arrived, so rounding never adds an extra step.
constexpr float fadeTolerance = 1e-4f;
// Below this a requested volume times the listed one is inaudible, so the effect plays silently.
constexpr float audibleProduct = 0.1f;
constexpr float menuVolumeDivisor = 3.0f;

void runTurn(Component& component) {
    component.runActions();
    component.update();
    component.processMessages();
    component.mailbox.clear();
}

} // namespace

SoundManager::SoundManager() = default;

// The sounds are released while the layer is still open; the layer closes the device after.
SoundManager::~SoundManager() {
    releaseAll("", "", false);
}

// The layer has no equivalent of a fixed memory pool, of driver capabilities and speaker mode, of the
// DSP buffer count or of the effects group's mute fade speed, so those settings are left out. What it
// does have: 24 channels, an effects group of at most 10 audible effects that gives way by stealing the
// quietest, and the device buffer of 1024 sample frames.
void SoundManager::initialize() {
    registerVolumeKey(SoundKeys::volumeUp, &SoundManager::volumeUp);
    registerVolumeKey(SoundKeys::volumeDown, &SoundManager::volumeDown);

    AudioSystem::Settings settings;
    settings.channels = 24;
    settings.maxAudibleEffects = 10;
    settings.bufferFrames = 1024;
    audio.initialize(settings);

    masterVolume = 0.5f;
    muted = false;
    footstepSurface = "Concrete";
    currentBGM.clear();
    requestedBGM.clear();
    fadingIn = false;
    menuOnTop = false;
    audio.setMasterVolume(masterVolume);
    audio.setMasterMuted(false);

    loadEffects(SoundFiles::effectsList);
    loadStreams(SoundFiles::streamsList);
}

void SoundManager::registerVolumeKey(int keyCode, void (SoundManager::*step)()) {
    auto callback = [this, step, alive = std::weak_ptr<char>(lifetime)] {
        if (!alive.expired()) (this->*step)();
    };
    registerGlobalListener(makeKeyListener(keyCode, callback), SystemNames::soundManager);
}

void SoundManager::update() {
    audio.update();
    fadeInStep();
    followStateChange();
    runSoundComponents();
}

// A fade whose music is not playing (a name never loaded, or stopped meanwhile) ends, instead of
// waiting forever for a volume that cannot rise.
void SoundManager::fadeInStep() {
    if (!fadingIn) return;
    SoundEntry& entry = sounds[currentBGM];
    if (!entry.channel.isPlaying()) {
        fadingIn = false;
        return;
    }
    const float volume = entry.channel.volume();
    if (volume < fadeTarget - fadeTolerance) {
        entry.channel.setVolume(volume + fadeStep);
    } else {
        entry.volume = volume;
        fadingIn = false;
    }
}

// A menu on top (main or pause menu) plays at a third of the master volume; a level restores it; the
// other states (pause, splash, wait, edit) keep whatever was in force.
void SoundManager::followStateChange() {
    const TickData& tick = tickData();
    if (!tick.stateChanged) return;
    if (tick.topStateKind == StateKind::menu) {
        menuOnTop = true;
        applyMasterVolume();
    } else if (tick.topStateKind == StateKind::level) {
        menuOnTop = false;
        applyMasterVolume();
    }
}

void SoundManager::runSoundComponents() {
    for (std::size_t i = 0; i < soundComponents.size(); ++i) {
        if (auto component = soundComponents[i].lock()) runTurn(*component);
    }
    std::erase_if(soundComponents, [](const auto& entry) { return entry.expired(); });
}

void SoundManager::addComponent(const std::shared_ptr<Component>& component) {
    if (component && component->typeName == ComponentTypes::sound) soundComponents.push_back(component);
}

void SoundManager::removeComponents(const std::string& entityName) {
    forgetFirstOwnedBy(soundComponents, entityName);
}

// The mailbox yields the newest message first; the music request and the footstep stop wait until the
// whole delivery has been taken (see the class comment).
void SoundManager::processMessages() {
    while (!mailbox.empty()) {
        Dispatch message = mailbox.take();
        handle(message);
    }
    startRequestedMusic();
    if (tickData().stateChanged) stopIfListed(footstepName());
}

void SoundManager::startRequestedMusic() {
    if (requestedBGM.empty()) return;
    if (requestedBGM != currentBGM) stopIfListed(currentBGM);
    currentBGM = std::exchange(requestedBGM, {});
    fadingIn = true;
    startStream(currentBGM);
}

void SoundManager::handle(Dispatch& message) {
    const std::string& function = message.functionName;
    ArgumentList& args = message.arguments;
    if (function == SoundMessages::soundPlay) {
        std::string name = takeString(args);
        playSound(name, takeFloat(args));
    } else if (function == SoundMessages::playBGM) {
        // Taken newest first: the first request of a delivery is its newest.
        if (requestedBGM.empty()) requestedBGM = takeString(args);
    } else if (function == SoundMessages::streamPlay) {
        startStream(takeString(args));
    } else if (function == SoundMessages::pause) {
        std::string name = takeString(args);
        setPaused(name, takeBool(args));
    } else if (function == SoundMessages::mute) {
        toggleMute();
    } else if (function == SoundMessages::stop) {
        stopSound(takeString(args));
    } else if (function == SoundMessages::setVolume) {
        std::string name = takeString(args);
        const float volume = takeFloat(args);
        if (volume <= 0.0f) {
            stopSound(name);
        } else {
            sounds[name].channel.setVolume(volume);
        }
    } else if (function == SoundMessages::release) {
        std::string effects = takeString(args);
        std::string streams = takeString(args);
        releaseAll(effects, streams, takeBool(args));
    } else if (function == SoundMessages::footstep) {
        if (takeBool(args)) {
            startStream(footstepName());
        } else {
            stopSound(footstepName());
        }
    } else if (function == SoundMessages::changeStep) {
        stopSound(footstepName());
        footstepSurface = takeString(args);
    }
}

// Senders pass 0 to mean the listed volume. A request that makes the sound inaudible (requested times
// listed below 0.1) plays silently; any other plays at the requested volume.
void SoundManager::playSound(const std::string& name, float requestedVolume) {
    SoundEntry& entry = sounds[name];
    entry.channel = audio.play(entry.sound);
    const float listed = entry.volume;
    const float product = listed * requestedVolume;
    float volume = 0.0f;
    if (product == 0.0f) {
        volume = listed;
    } else if (product >= audibleProduct) {
        volume = requestedVolume;
    }
    entry.channel.setVolume(volume);
}

// A set channel means the name plays already; an ended one-shot effect still counts as playing.
void SoundManager::startStream(const std::string& name) {
    SoundEntry& entry = sounds[name];
    if (!entry.channel.isEmpty()) return;
    entry.channel = audio.play(entry.sound);
    entry.channel.setVolume(entry.volume);
}

void SoundManager::stopSound(const std::string& name) {
    SoundEntry& entry = sounds[name];
    if (!entry.channel.isPlaying()) return;
    entry.channel.stop();
    entry.channel.reset();
}

// The stops the sound system makes on its own leave the table as it is (no entry for a name never
// loaded).
void SoundManager::stopIfListed(const std::string& name) {
    if (sounds.contains(name)) stopSound(name);
}

void SoundManager::setPaused(const std::string& name, bool paused) {
    SoundEntry& entry = sounds[name];
    if (entry.channel.isPaused() != paused) entry.channel.setPaused(paused);
}

void SoundManager::toggleMute() {
    muted = !audio.masterMuted();
    audio.setMasterMuted(muted);
}

void SoundManager::restoreMaster(float volume, bool mute) {
    masterVolume = std::clamp(volume, 0.0f, 1.0f);
    applyMasterVolume();
    muted = mute;
    audio.setMasterMuted(muted);
}

void SoundManager::volumeUp() {
    if (masterVolume >= 1.0f) return;
    masterVolume += volumeStep;
    if (masterVolume > 0.95f) masterVolume = 1.0f;
    applyMasterVolume();
}

void SoundManager::volumeDown() {
    if (masterVolume <= 0.0f) return;
    masterVolume -= volumeStep;
    if (masterVolume < 0.05f) masterVolume = 0.0f;
    applyMasterVolume();
}

float SoundManager::appliedMasterVolume() const {
    return menuOnTop ? masterVolume / menuVolumeDivisor : masterVolume;
}

// The keys change masterVolume; while a menu is on top the group keeps playing at a third of it.
void SoundManager::applyMasterVolume() {
    audio.setMasterVolume(appliedMasterVolume());
}

void SoundManager::releaseAll(const std::string& effectsList, const std::string& streamsList, bool reload) {
    for (auto& [name, entry] : sounds)
        entry.sound.release();
    sounds.clear();
    if (!reload) return;
    loadEffects(effectsList);
    loadStreams(streamsList);
}

void SoundManager::loadEffects(const std::string& listName) {
    loadList(listName, false);
}
void SoundManager::loadStreams(const std::string& listName) {
    loadList(listName, true);
}

// Reading stops at the first volume that is not a number. A file that does not load is skipped; a name
// listed again replaces the earlier entry, whose sound is released. Volumes are clamped to 0 to 10.
void SoundManager::loadList(const std::string& listName, bool streams) {
    std::ifstream list(SoundFiles::listFolder + listName);
    std::string name;
    float tenths = 0.0f;
    while (list >> name >> tenths) {
        const std::string folder = streams ? SoundFiles::streamsFolder : SoundFiles::effectsFolder;
        AudioSound sound = streams ? audio.loadStream(folder + name) : audio.loadSound(folder + name);
        if (!sound.isLoaded()) continue;
        const float volume = std::clamp(tenths / 10.0f, 0.0f, 1.0f);
        sound.setDefaultVolume(volume);
        auto existing = sounds.find(name);
        if (existing != sounds.end()) existing->second.sound.release();
        sounds[name] = SoundEntry{sound, AudioChannel(), volume};
    }
}

std::string SoundManager::footstepName() const {
    return "footstep" + footstepSurface + ".ogg";
}

bool SoundManager::isMutedIn(const SystemManager& registry) {
    const auto* sound = dynamic_cast<const SoundManager*>(registry.findSystem(SystemNames::soundManager));
    return sound != nullptr && sound->muted;
}

const SoundEntry* SoundManager::find(const std::string& name) const {
    auto it = sounds.find(name);
    return it == sounds.end() ? nullptr : &it->second;
}
