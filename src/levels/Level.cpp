#include "levels/Level.h"

#include "audio/SoundManager.h"
#include "core/Component.h"
#include "core/Dispatch.h"
#include "core/Names.h"
#include "core/SystemManager.h"

// The count is taken before the walk, so that anything woken during it is walked again next time.
void Level::sleepEditorComponents() {
    awakeningsAtSleep = Component::awakenings();
    editorSleepApplied = true;
    system->sleepType(modeChangeReason, ComponentTypes::editor);
    system->sleepType(modeChangeReason, ComponentTypes::drag);
}

// Components of the editor's types appear during play (new entities, a snapshot read back) or wake for
// a reason of their own (a whole entity woken); each must be asleep again by the next update. Only an
// awakening can leave one awake, so the world is walked again only when one happened since the last walk.
void Level::keepEditorComponentsAsleep() {
    if (editorSleepApplied && Component::awakenings() == awakeningsAtSleep) return;
    sleepEditorComponents();
}

void Level::wakeEditorComponents() {
    system->wakeType(modeChangeReason, ComponentTypes::drag);
    system->wakeType(modeChangeReason, ComponentTypes::editor);
}

void Level::sendMusic(const char* function) const {
    if (music.empty()) return;
    Dispatch message(function, musicSender);
    message.addString(music);
    message.addTarget(SystemNames::soundManager);
    message.send();
}

void Level::enter() {
    sleepEditorComponents();
    sendMusic(SoundMessages::playBGM);
    if (!steps.empty()) steps.front()->start();
}

// A finished step is removed in the tick after it finished; the step behind it starts then and is
// updated from the following tick on.
void Level::update() {
    keepEditorComponentsAsleep();
    if (steps.empty()) return;
    if (steps.front()->finished) {
        steps.front()->finish();
        steps.pop_front();
        if (!steps.empty()) steps.front()->start();
        return;
    }
    steps.front()->update();
}

void Level::covered() {
    wakeEditorComponents();
    snapshot.clear();
    system->writeSnapshot(snapshot);
    system->unloadLevel(levelFile);
}

void Level::uncovered() {
    sleepEditorComponents();
    VirtualFile restored = snapshot;
    system->readSnapshot(restored);
}

// The next level's "playBGM" goes out after this "stop" when a level replaces this one; the sound
// system carries out a delivery's stops before it starts music, so the same music simply starts over.
void Level::exit() {
    wakeEditorComponents();
    sendMusic(SoundMessages::stop);
}
