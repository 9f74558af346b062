/*
 * Door behaviour driven by the player's touch: an interact spends a key to unlock, starts the
 * opening, or is refused. Sprite and body are looked up once in initialize and held weakly, so
 * each use checks that they still exist. Passing through works on two doors: this one names the
 * target entity, and the target door decides where the player arrives. The player is reached
 * through messages and queued actions as well as directly through its component.
 */
#include "components/DoorBase.h"

#include "components/Gameplay.h"
#include "components/PlayerC.h"
#include "components/PromptC.h"
#include "core/Dispatch.h"
#include "core/Entity.h"
#include "core/Names.h"
#include "editor/BoolEditor.h"
#include "editor/EditPanel.h"
#include "editor/StringEditor.h"
#include "graphics/SpriteC.h"
#include "io/ISO.h"
#include "io/OSO.h"
#include "physics/PhysicsC.h"
#include "scene/TransformC.h"

#include <wx/treebook.h>

void DoorBase::initialize() {
    auto entity = getOwner();
    if (!entity) return;
    sprite = entity->getComponent<SpriteC>(ComponentTypes::sprite);
    physics = entity->getComponent<PhysicsC>(ComponentTypes::physics);
    listenForInteract(*this, doorType(), &DoorBase::interact, listeningOn);
}

// stored order (version 5): the three sounds (from version 4), enterOffset (from 3), type (from 2),
// locked and target (from 1), open (from 5); an older record starts further down the list, a newer one
// is not read
void DoorBase::write(OSO& out) const {
    out.write(openingSound);
    out.write(lockedSound);
    out.write(unlockingSound);
    out.write(enterOffset);
    out.write(type);
    out.write(locked);
    out.write(target);
    out.write(open);
}

// Fields the record lacks keep their present values. A version 3 record, for example, begins at
// enterOffset and goes on with type, locked and target, leaving the three sounds and open
// untouched. The order must match write.
void DoorBase::read(ISO& in, unsigned storedVersion) {
    if (storedVersion > currentVersion) return;
    if (storedVersion >= 4) {
        in.read(openingSound);
        in.read(lockedSound);
        in.read(unlockingSound);
    }
    if (storedVersion >= 3) in.read(enterOffset);
    if (storedVersion >= 2) in.read(type);
    if (storedVersion >= 1) {
        in.read(locked);
        in.read(target);
    }
    if (storedVersion >= 5) in.read(open);
}

void DoorBase::buildEditor(EditPanel* page, wxTreebook* book) {
    // The last page in the book is taken as this door's own, so 3 pages give index 2. The count is
    // unsigned, so the test for an empty book keeps the subtraction from wrapping.
    const std::size_t ownPage = book && book->GetPageCount() > 0 ? book->GetPageCount() - 1 : 0;
    page->addProperty("Locked", new BoolEditor(page, "", &locked));
    page->addProperty("Target", new StringEditor(page, "", &target));
    page->addProperty("Type", new StringEditor(page, "", &type));
    page->addProperty("Door Opening Sound", new StringEditor(page, "", &openingSound));
    page->addProperty("Door Locked Sound", new StringEditor(page, "", &lockedSound));
    page->addProperty("Door Unlocking Sound", new StringEditor(page, "", &unlockingSound));
    addPointPage("Enter Offset", enterOffset, book, ownPage);
}

// Unlocking and opening take separate interactions: with 2 keys, the first one at a locked door
// leaves 1 key and the door unlocked but shut, and the next opens it at no cost. A locked door
// without a key, or an unlocked one already open, ends in refuse.
void DoorBase::interact() {
    if (!touchingPlayer() || busy()) return;
    bool playerExists = false;
    auto player = playerComponent(playerExists);
    // A player entity without its component is ignored silently, while a missing player entity
    // goes on to refuse.
    if (playerExists && !player) return;
    if (player && locked && player->keys > 0) {
        --player->keys;
        player->addAction(makeUnlockAction());
        locked = false;
        // The door's type doubles as the name of its unlocked texture.
        showTexture(type);
    } else if (player && !locked && !open) {
        player->addAction(makeOpenAction());
        startOpening();
    } else {
        refuse();
    }
}

// The result is empty when the sprite is gone, has no quads, or its first quad has no primary
// texture.
std::string DoorBase::currentTexture() const {
    auto shown = sprite.lock();
    if (!shown || shown->quads.empty()) return {};
    const TextureData* data = shown->quads.front().primary();
    return data ? data->name : std::string();
}

bool DoorBase::playerAtDoor() const {
    return lookUpEntity(*this, WellKnown::player) && touchingPlayer();
}

bool DoorBase::touchingPlayer() const {
    auto body = physics.lock();
    return body && body->isTouching(WellKnown::player);
}

// The player's "playerC", and whether "thePlayer" exists at all.
std::shared_ptr<PlayerC> DoorBase::playerComponent(bool& playerExists) const {
    auto entity = lookUpEntity(*this, WellKnown::player);
    playerExists = entity != nullptr;
    return entity ? entity->getComponent<PlayerC>(ComponentTypes::player) : nullptr;
}

// Names are appended, so whatever the caller already collected stays in the list.
void DoorBase::listTextures(std::vector<std::string>& names) const {
    names.insert(names.end(), {type, lockedTexture(), openingTexture(), closingTexture(),
                               DoorTextures::hidden, DoorTextures::wideBlank});
}

void DoorBase::showTexture(const std::string& name) {
    if (auto shown = sprite.lock()) shown->setTexture(name);
}

bool DoorBase::atLastFrame(const std::string& name) const {
    auto shown = sprite.lock();
    return shown && shown->isAtLastFrame(name);
}

void DoorBase::sendPrompt() const {
    Dispatch prompt(PromptMessages::doorPrompt, promptSender());
    prompt.addString(PromptTextures::open);
    prompt.addTarget(WellKnown::prompt);
    prompt.appendTarget(ComponentTypes::prompt);
    prompt.send();
}

void DoorBase::passThrough() {
    auto targetEntity = lookUpEntity(*this, target);
    auto targetDoor = targetEntity ? doorOn(*targetEntity) : nullptr;
    auto targetTransform =
        targetEntity ? targetEntity->getComponent<TransformC>(ComponentTypes::transform) : nullptr;
    bool playerExists = false;
    // All lookups come before the first effect, so a missing target or player leaves both doors,
    // the player and the camera as they were.
    if (!targetDoor || !targetTransform || !playerComponent(playerExists)) return;

    const Point at = targetTransform->position;
    // The offset belongs to the target door: with that door at x 10 and its offset x 1, the player
    // arrives at x 11.
    const Point offset = targetDoor->enterOffset;
    const Point arrival(at.x + offset.x, at.y + offset.y, at.z + offset.z, 1.0f);
    Dispatch through(PlayerMessages::passThroughDoor, doorType());
    through.addPoint(arrival);
    through.addTarget(WellKnown::player);
    through.appendTarget(ComponentTypes::player);
    through.send();

    // The way back through the target door costs no key.
    targetDoor->locked = false;
    placeCameraOver(*this, arrival);
    shutBehind(*targetDoor);
}

void DoorAction::update() {
    // Set before the early returns, so the action finishes in its first update even when its
    // entity is gone or no sound is played.
    done = true;
    auto entity = target.lock();
    if (!entity) return;
    if (unlocking && !entity->getComponent<PlayerC>(ComponentTypes::player)) return;
    playSound(sender, played);
}
