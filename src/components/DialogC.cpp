#include "components/DialogC.h"

#include <wx/clntdata.h>
#include <wx/treebook.h>

#include "components/WordC.h"
#include "core/Entity.h"
#include "core/Globals.h"
#include "core/Names.h"
#include "core/SystemManager.h"
#include "editor/BoolEditor.h"
#include "editor/ButtonCaller.h"
#include "editor/EditPanel.h"
#include "graphics/SpriteC.h"
#include "io/ISO.h"
#include "io/OSO.h"

namespace {
SystemManager* worldOf(const Component& component) {
    auto entity = component.getOwner();
    return entity && entity->system != nullptr ? entity->system : globals().system;
}

void setVisible(const Entity& entity, bool visible) {
    if (auto sprite = entity.getComponent<SpriteC>(ComponentTypes::sprite)) sprite->visible = visible;
}

// A word page's editor is bound to a field of the word's component; the page holds the component, so
// the field outlives the editor even if the word entity is removed while the page is shown.
struct HeldComponent : wxClientData {
    explicit HeldComponent(std::shared_ptr<Component> held) : held(std::move(held)) {}
    std::shared_ptr<Component> held;
};
} // namespace

std::function<void(const std::shared_ptr<Entity>&)> DialogC::rebuildSidePanelHook;

std::shared_ptr<Component> DialogC::clone(const std::shared_ptr<Entity>& owner) const {
    return makeFor<DialogC>(owner);
}

std::vector<std::shared_ptr<Entity>> DialogC::liveWords() const {
    std::vector<std::shared_ptr<Entity>> live;
    for (const auto& word : words)
        if (auto entity = word.lock(); entity && entity->isAlive()) live.push_back(entity);
    return live;
}

// A removed word, and a word entity without a "wordC", cannot hold the puzzle back.
void DialogC::update() {
    solved = true;
    for (const auto& entity : liveWords()) {
        auto word = entity->getComponent<WordC>(ComponentTypes::word);
        if (word && !word->on) {
            solved = false;
            return;
        }
    }
}

// stored order (version 0): the number of live words, then each one's entity name
void DialogC::write(OSO& out) const {
    const auto live = liveWords();
    out.write(static_cast<unsigned>(live.size()));
    for (const auto& entity : live)
        out.write(entity->name);
}

// The record replaces the list: a record read again over a live dialog (a level loaded over its own
// entities, a failed record undone) must not list the words twice. A word read before its own record
// is made here as an uninitialised stand-in; its record, later in the same file, remakes it under its
// own template and level, fills and initialises it.
void DialogC::read(ISO& in, unsigned storedVersion) {
    if (storedVersion != 0) return;
    unsigned count = 0;
    in.read(count);
    words.clear();
    SystemManager* world = worldOf(*this);
    for (unsigned i = 0; i < count; ++i) {
        std::string name;
        in.read(name);
        if (in.failed()) return;
        if (!world) continue;
        words.push_back(world->referEntity(wordTemplate, name, wordLevel()));
    }
}

std::string DialogC::wordLevel() const {
    auto entity = getOwner();
    return entity ? entity->levelName : fallbackLevel;
}

void DialogC::onSleep() {
    spreadSleep(true);
}

void DialogC::onWake() {
    spreadSleep(false);
}

void DialogC::spreadSleep(bool asleep) {
    SystemManager* world = worldOf(*this);
    if (spreading || !world) return;
    spreading = true;
    auto entities = liveWords();
    if (auto own = getOwner()) entities.push_back(own);
    for (const auto& entity : entities) {
        if (asleep)
            world->sleepEntity(parentSleepingReason, entity->name);
        else
            world->wakeEntity(parentSleepingReason, entity->name);
        setVisible(*entity, !asleep);
    }
    spreading = false;
}

// Made while the game runs, so it is initialised at once.
void DialogC::editorAddWord() {
    SystemManager* world = worldOf(*this);
    if (!world) return;
    words.push_back(world->spawnEntity(wordTemplate, "", wordLevel()));
    auto entity = getOwner();
    if (entity && rebuildSidePanelHook) rebuildSidePanelHook(entity);
}

// The button reaches the dialog through its entity, so a click after the dialog was replaced does
// nothing.
void DialogC::buildEditor(EditPanel* page, wxTreebook* book) {
    auto entity = getOwner();
    auto self = entity ? entity->getComponent<DialogC>(ComponentTypes::dialog) : nullptr;
    const std::weak_ptr<DialogC> dialog = self.get() == this ? self : nullptr;
    page->addProperty("", new ButtonCaller(page, "add word", [dialog](const std::string&) {
                          if (auto live = dialog.lock()) live->editorAddWord();
                      }));
    page->addProperty("done", new BoolEditor(page, "", &solved));
    if (!book) return;
    int number = 0;
    for (const auto& wordEntity : liveWords()) {
        auto word = wordEntity->getComponent<WordC>(ComponentTypes::word);
        if (!word) continue;
        auto* wordPage = new EditPanel(book);
        wordPage->SetClientObject(new HeldComponent(word));
        wordPage->addProperty("on", new BoolEditor(wordPage, "", &word->on));
        const char digit = static_cast<char>('0' + number++);
        book->AddSubPage(wordPage, std::string("word") + digit, false);
    }
}
