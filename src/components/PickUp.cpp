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

// An object found through the telescope is real from then on: its blank goes, so that the cone shows it
// too (the cone shows a quad's other picture, which would otherwise be the blank again). One that was
// never seen hidden keeps its blank: the telescope may be meant to hide it.
void PickUp::update() {
    forgetBlankOnceFound();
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

void PickUp::forgetBlankOnceFound() {
    auto entity = getOwner();
    auto sprite = entity ? entity->getComponent<SpriteC>(ComponentTypes::sprite) : nullptr;
    if (!sprite) return;
    if (sprite->showsTexture(hiddenTexture)) {
        seenHidden = true;
        return;
    }
    if (!seenHidden) return;
    for (Quad& quad : sprite->quads) {
        const TextureData* shown = quad.primary();
        if (shown == nullptr || shown->name == hiddenTexture) continue;
        for (std::size_t i = quad.textures.size(); i-- > 0;)
            if (quad.textures[i].name == hiddenTexture) quad.removeTexture(quad.textures[i]);
    }
}

// However many of the body's contacts name the player (it may touch the floor too), it counts once.
bool PickUp::touchingPlayer() const {
    auto body = physics.lock();
    if (!body || !body->isTouching(WellKnown::player)) return false;
    auto entity = getOwner();
    auto sprite = entity ? entity->getComponent<SpriteC>(ComponentTypes::sprite) : nullptr;
    // An entity without a sprite counts as visible and can be taken.
    return !sprite || !sprite->showsTexture(hiddenTexture);
}

void TakePickUp::update() {
    done = true;
    auto entity = target.lock();
    auto player = entity ? entity->getComponent<PlayerC>(ComponentTypes::player) : nullptr;
    if (player) playSound(sender, sound);
}
