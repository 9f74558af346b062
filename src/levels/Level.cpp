#include "levels/Level.h"

#include "audio/SoundManager.h"
#include "core/Component.h"
#include "core/Dispatch.h"
#include "core/Entity.h"
#include "core/Globals.h"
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
    holdMail();
    system->unloadLevel(levelFile);
}

// The held messages were sent before anything now waiting, so they go out first.
void Level::uncovered() {
    sleepEditorComponents();
    VirtualFile restored = snapshot;
    system->readSnapshot(restored);
    auto& outbox = globals().outbox;
    std::vector<std::unique_ptr<Dispatch>> resent;
    resent.reserve(heldMail.size() + outbox.size());
    for (Dispatch& message : heldMail)
        resent.push_back(std::make_unique<Dispatch>(std::move(message)));
    for (auto& message : outbox)
        resent.push_back(std::move(message));
    outbox = std::move(resent);
    heldMail.clear();
}

// A message sent in the last step waits in the outbox for the next one; by then a pause has taken this
// level's entities away, and it would reach nobody. Paths to anything else stay where they were.
void Level::holdMail() {
    auto inThisLevel = [this](const Dispatch::Path& path) {
        if (path.empty()) return false;
        auto entity = system->findEntity(path.front());
        return entity && entity->getLevelName() == levelFile;
    };
    for (auto& message : globals().outbox) {
        Dispatch held = *message;
        held.targets.clear();
        std::vector<Dispatch::Path> kept;
        for (Dispatch::Path& path : message->targets)
            (inThisLevel(path) ? held.targets : kept).push_back(std::move(path));
        message->targets = std::move(kept);
        if (!held.targets.empty()) heldMail.push_back(std::move(held));
    }
}

// The next level's "playBGM" goes out after this "stop" when a level replaces this one; the sound
// system carries out a delivery's stops before it starts music, so the same music simply starts over.
void Level::exit() {
    wakeEditorComponents();
    sendMusic(SoundMessages::stop);
}
