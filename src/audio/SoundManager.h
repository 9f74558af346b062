#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioChannel.h"
#include "audio/AudioSound.h"
#include "audio/AudioSystem.h"
#include "core/ComponentManager.h"

// The sound list files below "Assets/" and the folders their files are loaded from.
namespace SoundFiles {
inline constexpr const char* effectsList = "sounds.txt";
inline constexpr const char* streamsList = "streams.txt";
inline constexpr const char* listFolder = "Assets/";
inline constexpr const char* effectsFolder = "Assets/SFX/";
inline constexpr const char* streamsFolder = "Assets/Streams/";
} // namespace SoundFiles

// The messages the sound system takes, with their arguments in order.
namespace SoundMessages {
inline constexpr const char* soundPlay = "soundPlay";   // string name, float volume (0: the listed one)
inline constexpr const char* playBGM = "playBGM";       // string name: replace the music, fade in
inline constexpr const char* streamPlay = "streamPlay"; // string name
inline constexpr const char* pause = "pause";           // string name, bool paused
inline constexpr const char* mute = "mute";             // none: toggles the master mute
inline constexpr const char* stop = "stop";             // string name
inline constexpr const char* setVolume = "setVolume";   // string name, float volume (<= 0 stops)
inline constexpr const char* release = "release";   // string effects list, string streams list, bool reload
inline constexpr const char* footstep = "footstep"; // bool on
inline constexpr const char* changeStep = "changeStep"; // string surface
} // namespace SoundMessages

// Keys of the master volume (the toolkit's codes: ASCII).
namespace SoundKeys {
inline constexpr int volumeUp = 46;   // '.'
inline constexpr int volumeDown = 44; // ','
} // namespace SoundKeys

// One loaded file of the sound table. `sound` is empty for a name that was never loaded. `channel` is
// the playback of the latest play through this entry: empty before the first play and after a stop of a
// playing channel; an ended one-shot effect leaves it stale but set. `volume` is the default, 0 to 1.
struct SoundEntry {
    AudioSound sound;
    AudioChannel channel;
    float volume = 0.0f;
};

// The sound system, registered as "soundManager": it owns the audio layer, loads every effect and music
// stream named in "Assets/sounds.txt" and "Assets/streams.txt", and plays, stops, pauses and fades them
// on named messages ("soundPlay", "playBGM", "streamPlay", "pause", "mute", "stop", "setVolume",
// "release", "footstep", "changeStep"). It installs the global '.' and ',' listeners that raise and
// lower the master volume, and plays at a third of the master volume while a menu is on top.
//
// Background music: one at a time. "playBGM" stops the music that plays (when it is another one) and
// fades the new one in; it is carried out after every other message of the same delivery, so a "stop"
// and a "playBGM" of one level change work in either order. Footsteps: every change of the state stack
// stops the footstep loop, after the delivery's messages (which may still hold the last "footstep" of a
// player that has just been paused or removed); a walking player starts it again in its next frame.
class SoundManager : public ComponentManager {
public:
    SoundManager();
    ~SoundManager() override;

    void initialize() override;
    void update() override;
    void addComponent(const std::shared_ptr<Component>& component) override;
    void removeComponents(const std::string& entityName) override;
    void processMessages() override;

    // The operations behind the messages. A name that is not in the table gets an empty entry and
    // nothing is heard.
    void playSound(const std::string& name, float requestedVolume);
    void startStream(const std::string& name);
    void stopSound(const std::string& name);
    void setPaused(const std::string& name, bool paused);
    void toggleMute();
    void volumeUp();
    void volumeDown();
    // Puts back a master volume (clamped to 0 to 1) and mute state kept from an earlier run.
    void restoreMaster(float volume, bool mute);
    void releaseAll(const std::string& effectsList, const std::string& streamsList, bool reload);

    // Pairs of a file name and a volume 0 to 10, separated by white space; the name of a list below
    // "Assets/". A missing list loads nothing.
    void loadEffects(const std::string& listName);
    void loadStreams(const std::string& listName);

    // The footstep loop of the current surface: "footstep" + surface + ".ogg".
    std::string footstepName() const;
    // What the master group plays at: masterVolume, a third of it while a menu is on top.
    float appliedMasterVolume() const;

    const SoundEntry* find(const std::string& name) const;
    // Whether the registry's sound system has the master muted; false without a sound system.
    static bool isMutedIn(const SystemManager& registry);
    AudioSystem& audioSystem() { return audio; }

    AudioSystem audio;
    std::map<std::string, SoundEntry> sounds;
    std::vector<std::weak_ptr<Component>> soundComponents;
    float masterVolume = 0.5f;
    bool muted = false;
    std::string currentBGM;
    bool fadingIn = false;
    std::string footstepSurface = "Concrete";
    bool menuOnTop = false;   // the latest state change put a menu on top (a level takes it off)
    std::string requestedBGM; // the newest "playBGM" of the delivery being taken, started after it

private:
    void registerVolumeKey(int keyCode, void (SoundManager::*step)());
    void handle(Dispatch& message);
    void loadList(const std::string& listName, bool streams);
    void applyMasterVolume();
    void fadeInStep();
    void followStateChange();
    void startRequestedMusic();
    void stopIfListed(const std::string& name);
    void runSoundComponents();

    // Alive as long as this manager: the key listeners, which the input system owns and may outlive
    // it, do nothing once it is gone.
    std::shared_ptr<char> lifetime = std::make_shared<char>();
};
