#include "components/ConveyerC.h"

#include <cmath>

#include "audio/SoundManager.h"
#include "components/Gameplay.h"
#include "core/Dispatch.h"
#include "core/Entity.h"
#include "core/SystemManager.h"
#include "core/TickData.h"
#include "editor/BoolEditor.h"
#include "editor/EditPanel.h"
#include "editor/FloatEditor.h"
#include "graphics/SpriteC.h"
#include "io/ISO.h"
#include "io/OSO.h"
#include "physics/PhysicsC.h"
#include "scene/TransformC.h"

#include <wx/treebook.h>

namespace {
// A message about the running sound to the sound system, ready to send.
Dispatch soundMessage(const char* function) {
    Dispatch message(function, ConveyerNames::soundSender);
    message.addString(ConveyerNames::runningSound);
    message.addTarget(SystemNames::soundManager);
    return message;
}
} // namespace

std::shared_ptr<Component> ConveyerC::clone(const std::shared_ptr<Entity>& owner) const {
    return makeFor<ConveyerC>(owner);
}

// A belt read as stopped (soundOff) stands still from the start; a working one wakes its sprite again
// in its first update.
void ConveyerC::initialize() {
    auto entity = getOwner();
    if (!entity) return;
    sprite = entity->getComponent<SpriteC>(ComponentTypes::sprite);
    physics = entity->getComponent<PhysicsC>(ComponentTypes::physics);
    if (auto shown = sprite.lock(); shown && soundOff) shown->sleep(ConveyerNames::toggleReason);
}

// stored order (version 3): soundOff, active (from version 2), working (from 1), then direction x, y, z
// and speed as plain floats (from 0); an older record starts further down the list, a newer one is not
// read
void ConveyerC::write(OSO& out) const {
    out.write(soundOff);
    out.write(active);
    out.write(working);
    out.write(direction.x);
    out.write(direction.y);
    out.write(direction.z);
    out.write(speed);
}

void ConveyerC::read(ISO& in, unsigned storedVersion) {
    if (storedVersion > currentVersion) return;
    if (storedVersion >= 3) in.read(soundOff);
    if (storedVersion >= 2) in.read(active);
    if (storedVersion >= 1) in.read(working);
    in.read(direction.x);
    in.read(direction.y);
    in.read(direction.z);
    in.read(speed);
}

void ConveyerC::buildEditor(EditPanel* page, wxTreebook* book) {
    const std::size_t ownPage = book && book->GetPageCount() > 0 ? book->GetPageCount() - 1 : 0;
    page->addProperty("Speed", new FloatEditor(page, "", &speed));
    page->addProperty("Working", new BoolEditor(page, "", &working));
    addPointPage("Direction", direction, book, ownPage);
}

// Every message of the delivery is taken, newest first, so the one sent first is applied last.
void ConveyerC::processMessages() {
    while (!mailbox.empty()) {
        const Dispatch message = mailbox.take();
        if (message.functionName == ConveyerMessages::start)
            working = true;
        else if (message.functionName == ConveyerMessages::stop)
            working = false;
    }
}

void ConveyerC::update() {
    if (working)
        run();
    else
        halt();
}

void ConveyerC::run() {
    if (!active) startRunning();
    if (!physics.lock()) return;
    pushPlayer();
    sendHumVolume();
}

// A belt without a sprite keeps its sound off: it pushes but is never heard.
void ConveyerC::startRunning() {
    if (auto shown = sprite.lock()) {
        shown->wake(ConveyerNames::toggleReason);
        soundOff = false;
        if (lookUpEntity(*this, WellKnown::player)) soundMessage(SoundMessages::streamPlay).send();
    }
    active = true;
}

// The contacts are those of the last physics step. Each contact naming the player pushes once, so a
// player touching two of the belt's models is pushed twice; ghosts and a sleeping body are not pushed.
void ConveyerC::pushPlayer() const {
    auto body = physics.lock();
    for (const Contact& contact : body->contacts) {
        auto other = lookUpEntity(*this, contact.otherName);
        auto otherBody = other ? other->getComponent<PhysicsC>(ComponentTypes::physics) : nullptr;
        if (!otherBody || otherBody->ghost || other->name != WellKnown::player) continue;
        if (!otherBody->isSleeping()) otherBody->applyForce(direction * speed);
    }
}

// Heard only in a level: 2.5 / the distance in x and y (depth does not count). A player standing right
// at the belt's position asks for 0, the listed volume, which is as loud as the hum gets.
void ConveyerC::sendHumVolume() const {
    if (tickData().topStateKind != StateKind::level || soundOff) return;
    auto player = lookUpEntity(*this, WellKnown::player);
    auto entity = getOwner();
    auto own = entity ? entity->getComponent<TransformC>(ComponentTypes::transform) : nullptr;
    auto theirs = player ? player->getComponent<TransformC>(ComponentTypes::transform) : nullptr;
    if (!own || !theirs) return;
    const float dx = own->position.x - theirs->position.x;
    const float dy = own->position.y - theirs->position.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    Dispatch play = soundMessage(SoundMessages::soundPlay);
    play.addFloat(distance > 0.0f ? fullVolumeDistance / distance : 0.0f);
    play.send();
}

void ConveyerC::halt() {
    if (active) {
        if (auto shown = sprite.lock()) {
            shown->sleep(ConveyerNames::toggleReason);
            soundOff = true;
        }
        active = false;
    }
    soundMessage(SoundMessages::stop).send();
}
