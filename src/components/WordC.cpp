#include "components/WordC.h"

#include "components/Gameplay.h"
#include "core/Entity.h"
#include "core/Names.h"
#include "core/TickData.h"
#include "editor/BoolEditor.h"
#include "editor/EditPanel.h"
#include "graphics/SpriteC.h"
#include "input/PointerFollower.h"
#include "io/ISO.h"
#include "io/OSO.h"

std::shared_ptr<Component> WordC::clone(const std::shared_ptr<Entity>& owner) const {
    return makeFor<WordC>(owner);
}

void WordC::update() {
    if (clickedOnThisWord()) on = !on;
    showState();
}

// The pointer's pick is of the previous physics step refreshed by its follower in this step's input
// system, so it names what is under the pointer where the button came up.
bool WordC::clickedOnThisWord() const {
    auto mouse = lookUpEntity(*this, WellKnown::mouse);
    auto pointer = mouse ? mouse->getComponent<PointerFollower>(ComponentTypes::mouseFollowLogic) : nullptr;
    if (!pointer) return false;
    auto entity = getOwner();
    return entity && pointer->hoveredEntity().lock() == entity && tickData().isClick(maxClickPixels);
}

// Written every frame, so an "on" changed in the editor shows at once. The secondary slot follows, so
// the telescope offers the other state.
void WordC::showState() const {
    auto entity = getOwner();
    auto sprite = entity ? entity->getComponent<SpriteC>(ComponentTypes::sprite) : nullptr;
    if (!sprite || sprite->quads.empty()) return;
    Quad& face = sprite->quads.front();
    if (face.textures.size() < 2) return;
    const int slot = on ? onSlot : offSlot;
    if (face.primarySlot == slot) return;
    face.primarySlot = slot;
    face.deriveSecondarySlot();
}

// stored order (version 0): on
void WordC::write(OSO& out) const {
    out.write(on);
}

void WordC::read(ISO& in, unsigned storedVersion) {
    if (storedVersion == 0) in.read(on);
}

void WordC::buildEditor(EditPanel* page, wxTreebook*) {
    page->addProperty("on", new BoolEditor(page, "", &on));
}
