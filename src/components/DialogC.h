#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Component.h"

// A word puzzle (type "dialogC", updated by "componentManager"): a list of word entities, each with a
// "wordC" the player turns on and off by clicking it. The dialog is solved while every live word is on;
// level scripts read `solved`. Putting the dialog to sleep puts its words and its own entity to sleep
// for the reason "parentSleeping" and hides their sprites; waking it does the reverse. It takes no
// messages and installs no listeners.
class DialogC : public Component {
public:
    static constexpr const char* wordTemplate = "wordE";
    static constexpr const char* parentSleepingReason = "parentSleeping";
    // The level of words made for a dialog that has no entity to take a level from.
    static constexpr const char* fallbackLevel = "local";

    // Rebuilds the editor's side panel for an entity whose editable records changed ("add word"). The
    // edit side panel installs its buildEntityEditor here; while it is empty the open panel stays as it
    // is.
    static std::function<void(const std::shared_ptr<Entity>&)> rebuildSidePanelHook;

    void update() override;
    std::shared_ptr<Component> clone(const std::shared_ptr<Entity>& owner) const override;
    unsigned version() const override { return 0; }
    void write(OSO& out) const override;
    void read(ISO& in, unsigned version) override;
    // "add word", "done", then one sub-page "word<i>" per word (i from 0) with its "on".
    void buildEditor(EditPanel* page, wxTreebook* book) override;
    void onSleep() override;
    void onWake() override;

    // "add word": a new unnamed word entity in the dialog's level, appended to the list; then the side
    // panel is rebuilt so that the word's page shows.
    void editorAddWord();

    // The words in list order whose entities are alive (not yet swept, nor marked for removal).
    std::vector<std::shared_ptr<Entity>> liveWords() const;

    std::vector<std::weak_ptr<Entity>> words;
    bool solved = false; // every live word is on (editor label "done")

private:
    // The level new words go to: the dialog's own, so they leave with it when its level is unloaded.
    std::string wordLevel() const;
    // Sleeps or wakes each live word and then the dialog's own entity, and shows or hides their sprites.
    void spreadSleep(bool asleep);

    // Set while spreadSleep runs: a dialog that lists itself, or two that list each other, reach this
    // dialog's onSleep or onWake again through the entity calls, and must not go round for ever.
    bool spreading = false;
};
