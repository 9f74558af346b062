#include "components/PickUp.h"

#include "components/Gameplay.h"
#include "components/PlayerC.h"
#include "components/PromptC.h"
#include "core/Dispatch.h"
#include "core/Entity.h"
#include "core/Names.h"
#include "graphics/SpriteC.h"
#include "physics/PhysicsC.h"

void PickUp::initialize() {
    auto entity = getOwner();
    if (!entity) return;
    physics = entity->getComponent<PhysicsC>(ComponentTypes::physics);
    listenForInteract(*this, pickUpType(), &PickUp::pickUp, listeningOn);
}

void PickUp::update() {
    if (!lookUpEntity(*this, WellKnown::player) || !touchingPlayer()) return;
    Dispatch prompt(PromptMessages::pickUpPrompt, promptSender());
    prompt.addString(PromptTextures::pickUp);
    prompt.addTarget(WellKnown::prompt);
    prompt.appendTarget(ComponentTypes::prompt);
    prompt.send();
}

void PickUp::pickUp() {
    if (!touchingPlayer()) return;
    auto player = lookUpEntity(*this, WellKnown::player);
    auto taker = player ? player->getComponent<PlayerC>(ComponentTypes::player) : nullptr;
    auto entity = getOwner();
    if (!taker || !entity) return;
    give(*taker);
    taker->addAction(makeTakeAction());
    entity->kill();
}

// However many of the body's contacts name the player (it may touch the floor too), it counts once.
bool PickUp::touchingPlayer() const {
    auto body = physics.lock();
    if (!body || !body->isTouching(WellKnown::player)) return false;
    auto entity = getOwner();
    auto sprite = entity ? entity->getComponent<SpriteC>(ComponentTypes::sprite) : nullptr;
    return !sprite || !sprite->showsTexture(hiddenTexture);
}

void TakePickUp::update() {
    done = true;
    auto entity = target.lock();
    auto player = entity ? entity->getComponent<PlayerC>(ComponentTypes::player) : nullptr;
    if (player) playSound(sender, sound);
}
