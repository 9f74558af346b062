#include "components/ControlPanelC.h"

#include "components/DoorBase.h"
#include "components/Gameplay.h"
#include "core/Entity.h"
#include "core/Names.h"
#include "editor/ButtonCaller.h"
#include "editor/EditPanel.h"
#include "editor/StringEditor.h"
#include "graphics/SpriteC.h"
#include "io/ISO.h"
#include "io/OSO.h"

std::function<void(const std::shared_ptr<Entity>&)> ControlPanelC::rebuildSidePanelHook;

void ControlPanelC::initialize() {
    auto entity = getOwner();
    if (entity) sprite = entity->getComponent<SpriteC>(ComponentTypes::sprite);
}

// The door's target is written only when the slot changes, so a target set by other means stays until
// the panel is turned again. A slot without a floor is not applied and is tried again every frame.
void ControlPanelC::update() {
    auto doorEntity = lookUpEntity(*this, doorName);
    auto door = doorEntity && !sprite.expired()
                    ? doorEntity->getComponent<DoorBase>(ComponentTypes::doorLogic)
                    : nullptr;
    auto entity = getOwner();
    sprite = entity ? entity->getComponent<SpriteC>(ComponentTypes::sprite) : nullptr;
    auto shown = sprite.lock();
    if (!door || !shown || shown->quads.empty()) return;
    const int slot = shown->quads.front().primarySlot;
    if (slot == lastSlot || slot < 0 || static_cast<std::size_t>(slot) >= floors.size()) return;
    door->target = floors[static_cast<std::size_t>(slot)];
    lastSlot = slot;
}

std::shared_ptr<Component> ControlPanelC::clone(const std::shared_ptr<Entity>& owner) const {
    return makeFor<ControlPanelC>(owner);
}

// stored order (version 0): doorName, the number of floors, each floor's door name
void ControlPanelC::write(OSO& out) const {
    out.write(doorName);
    out.write(static_cast<unsigned>(floors.size()));
    for (const std::string& floor : floors)
        out.write(floor);
}

// A count larger than the names that follow stops at the first name that is not there. The stored floors
// replace those the panel had: a record read over a live panel (an undo) does not repeat them.
void ControlPanelC::read(ISO& in, unsigned storedVersion) {
    if (storedVersion != 0) return;
    in.read(doorName);
    floors.clear();
    unsigned count = 0;
    in.read(count);
    for (unsigned i = 0; i < count; ++i) {
        std::string floor;
        in.read(floor);
        if (in.failed()) return;
        floors.push_back(floor);
    }
}

// The button reaches the panel through its entity, so a click after the panel was replaced does nothing.
void ControlPanelC::buildEditor(EditPanel* page, wxTreebook*) {
    page->addProperty("Door Target", new StringEditor(page, "", &doorName));
    for (std::size_t i = 0; i < floors.size(); ++i) {
        const char number = static_cast<char>('0' + i + 1);
        page->addProperty(std::string("Floor ") + number + " Target", new StringEditor(page, "", &floors[i]));
    }
    auto entity = getOwner();
    auto self = entity ? entity->getComponent<ControlPanelC>(ComponentTypes::controlPanel) : nullptr;
    const std::weak_ptr<ControlPanelC> panel = self.get() == this ? self : nullptr;
    page->addProperty("", new ButtonCaller(page, "Add Floor", [panel](const std::string&) {
                          if (auto live = panel.lock()) live->editorAddFloor();
                      }));
}

void ControlPanelC::editorAddFloor() {
    floors.emplace_back();
    auto entity = getOwner();
    if (entity && rebuildSidePanelHook) rebuildSidePanelHook(entity);
}
