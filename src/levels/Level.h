#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/Dispatch.h"

#include "levels/LevelState.h"
#include "states/SystemState.h"

// A playable level: its file's entities are the level. While it is played the editor's components
// sleep; around a pause or an edit its entities are kept in the snapshot and restored from it, and the
// messages sent to them that had not been delivered yet are held back and sent again once they are.
//
// A level with music owns it for as long as the level is on the stack: entering sends "playBGM" and
// leaving the stack (back to the main menu, or replaced by the next level) sends "stop". A pause or the
// editor only covers the level, so its music goes on (the sound system plays at a third of the volume
// while a menu is on top).
class Level : public SystemState {
public:
    static constexpr const char* defaultMusicSender = "Levels";

    explicit Level(std::string levelFile, std::string music = "",
                   std::string musicSender = defaultMusicSender)
        : SystemState(StateKind::level, std::move(levelFile)), music(std::move(music)),
          musicSender(std::move(musicSender)) {}

    void enter() override;
    void update() override;
    void covered() override;
    void uncovered() override;
    void exit() override;

    std::deque<std::unique_ptr<LevelState>> steps; // the front is the current step
    const std::string music;                       // a stream of "streams.txt"; empty: no music
    const std::string musicSender;

protected:
    void sleepEditorComponents();
    void wakeEditorComponents();
    void keepEditorComponentsAsleep();

private:
    void sendMusic(const char* function) const;
    // Takes the paths that lead into this level's entities out of the undelivered messages.
    void holdMail();

    std::vector<Dispatch> heldMail; // in send order; each holds only paths into this level

    bool editorSleepApplied = false;
    std::uint64_t awakeningsAtSleep = 0; // Component::awakenings() when the editor's types were last slept
};
