#include "components/DoorLogicC.h"

#include "components/Gameplay.h"
#include "core/Entity.h"
#include "graphics/SpriteC.h"

std::shared_ptr<Component> DoorLogicC::clone(const std::shared_ptr<Entity>& owner) const {
    return makeFor<DoorLogicC>(owner);
}

// The texture follows the lock (a door unlocked from elsewhere, by a pass-through or in the editor,
// shows it), a finished closing animation shuts the door, and the player at the door gets the prompt
// and, once the opening animation has run to its end, goes through.
void DoorLogicC::update() {
    if (currentTexture() == closingTexture() && atLastFrame(closingTexture())) showTexture(type);
    if (locked && currentTexture() == type)
        showTexture(lockedTexture());
    else if (!locked && currentTexture() == lockedTexture())
        showTexture(type);
    if (!playerAtDoor()) return;
    if (currentTexture() != DoorTextures::hidden) sendPrompt();
    if (open && atLastFrame(currentTexture())) passThrough();
}

std::shared_ptr<DoorBase> DoorLogicC::doorOn(const Entity& entity) const {
    return entity.getComponent<DoorLogicC>(ComponentTypes::doorLogic);
}

bool DoorLogicC::busy() const {
    const std::string shown = currentTexture();
    return shown == DoorTextures::hidden || shown == DoorTextures::wideBlank || shown == closingTexture();
}

std::unique_ptr<ObjectAction> DoorLogicC::makeUnlockAction() const {
    return std::make_unique<Unlock>(unlockingSound);
}

std::unique_ptr<ObjectAction> DoorLogicC::makeOpenAction() const {
    return std::make_unique<OpenDoor>(openingSound);
}

void DoorLogicC::startOpening() {
    open = true;
    showTexture(openingTexture());
    auto shown = sprite.lock();
    if (!shown || shown->quads.empty() || shown->quads.front().textures.size() < 2) return;
    TextureData& second = shown->quads.front().textures[1];
    second = TextureData{0.0, 0, DoorTextures::wideBlank};
}

void DoorLogicC::refuse() {
    playSound(doorType(), lockedSound);
}

// The target shuts with its closing animation if it was showing its opening one; this door stays open.
void DoorLogicC::shutBehind(DoorBase& targetDoor) {
    targetDoor.open = false;
    if (targetDoor.currentTexture() == targetDoor.openingTexture())
        targetDoor.showTexture(targetDoor.closingTexture());
}
