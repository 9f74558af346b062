#include "components/SwingingDoorLogicC.h"

#include "components/Gameplay.h"
#include "core/Entity.h"
#include "graphics/SpriteC.h"
#include "io/ISO.h"
#include "io/OSO.h"

std::shared_ptr<Component> SwingingDoorLogicC::clone(const std::shared_ptr<Entity>& owner) const {
    return makeFor<SwingingDoorLogicC>(owner);
}

// stored order (version 5): the door's fields, then opening, closing and the seconds each swing has run
// (0 for a swing that is not under way, so a door at rest stores the same values whenever it is
// written); a version 4 record or older holds the door's fields only
void SwingingDoorLogicC::write(OSO& out) const {
    DoorBase::write(out);
    out.write(opening);
    out.write(closing);
    out.write(opening ? openSwing.secondsSoFar() : 0.0);
    out.write(closing ? closeSwing.secondsSoFar() : 0.0);
}

void SwingingDoorLogicC::read(ISO& in, unsigned storedVersion) {
    DoorBase::read(in, storedVersion);
    if (storedVersion != 5) return;
    double openSeconds = 0.0, closeSeconds = 0.0;
    in.read(opening);
    in.read(closing);
    in.read(openSeconds);
    in.read(closeSeconds);
    if (opening) openSwing.resumeAfter(openSeconds);
    if (closing) closeSwing.resumeAfter(closeSeconds);
}

// A hidden door does nothing at all. A swing that ended last frame settles the door open or shut
// before this frame's angle is set, so `open` follows the swing by one frame.
void SwingingDoorLogicC::update() {
    if (currentTexture() == DoorTextures::hidden) return;
    if (!open) showTexture(locked ? lockedTexture() : type);
    if (openSwing.finished) {
        openSwing.finished = false;
        opening = closing = false;
        open = true;
    }
    if (closeSwing.finished) {
        closeSwing.finished = false;
        closing = opening = false;
        open = false;
    }
    if (opening) turnTo(openSwing.value());
    if (closing) turnTo(closeSwing.value());
    if (!playerAtDoor()) return;
    sendPrompt();
    if (open) passThrough();
}

std::shared_ptr<DoorBase> SwingingDoorLogicC::doorOn(const Entity& entity) const {
    return entity.getComponent<SwingingDoorLogicC>(ComponentTypes::swingingDoorLogic);
}

bool SwingingDoorLogicC::busy() const {
    const std::string shown = currentTexture();
    return shown == DoorTextures::hidden || shown == DoorTextures::wideBlank || closing;
}

std::unique_ptr<ObjectAction> SwingingDoorLogicC::makeUnlockAction() const {
    return std::make_unique<UnlockS>();
}

std::unique_ptr<ObjectAction> SwingingDoorLogicC::makeOpenAction() const {
    return std::make_unique<OpenSDoor>();
}

void SwingingDoorLogicC::startOpening() {
    openSwing.restart();
    opening = true;
    closing = false;
}

void SwingingDoorLogicC::refuse() {
    if (locked) playSound(doorType(), DoorSounds::locked);
}

// doorOn gives only swinging doors, so the target is one.
void SwingingDoorLogicC::shutBehind(DoorBase& targetDoor) {
    auto& other = static_cast<SwingingDoorLogicC&>(targetDoor);
    other.open = false;
    swingShut();
    other.swingShut();
}

void SwingingDoorLogicC::swingShut() {
    closeSwing.restart();
    closing = true;
    opening = false;
}

void SwingingDoorLogicC::turnTo(float angle) {
    auto shown = sprite.lock();
    if (shown && !shown->quads.empty()) shown->quads.front().spriteRotationY = angle;
}
