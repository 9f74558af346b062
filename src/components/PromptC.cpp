#include "components/PromptC.h"

#include "components/Gameplay.h"
#include "core/Entity.h"
#include "core/Names.h"
#include "graphics/SpriteC.h"
#include "scene/TransformC.h"

std::shared_ptr<Component> PromptC::clone(const std::shared_ptr<Entity>& owner) const {
    return makeFor<PromptC>(owner);
}

void PromptC::update() {
    auto entity = getOwner();
    auto sprite = entity ? entity->getComponent<SpriteC>(ComponentTypes::sprite) : nullptr;
    if (sprite) sprite->setTexture(PromptTextures::blank);
}

// Messages of one delivery come newest first; each sets the texture again, so the last one taken wins.
void PromptC::processMessages() {
    while (!mailbox.empty()) {
        Dispatch message = mailbox.take();
        if (message.functionName == PromptMessages::doorPrompt ||
            message.functionName == PromptMessages::pickUpPrompt)
            show(message);
    }
}

// Without a player to stand above (or without its own picture and place) the hint is not shown.
void PromptC::listTextures(std::vector<std::string>& names) const {
    names.insert(names.end(), {PromptTextures::open, PromptTextures::pickUp, PromptTextures::blank});
}

void PromptC::show(Dispatch& message) {
    auto entity = getOwner();
    if (!entity) return;
    auto sprite = entity->getComponent<SpriteC>(ComponentTypes::sprite);
    auto transform = entity->getComponent<TransformC>(ComponentTypes::transform);
    auto player = lookUpEntity(*this, WellKnown::player);
    auto playerTransform = player ? player->getComponent<TransformC>(ComponentTypes::transform) : nullptr;
    if (!sprite || !transform || !playerTransform) return;
    const Point at = playerTransform->position;
    transform->position = Point(at.x, at.y + heightAbovePlayer, at.z, at.w);
    sprite->setTexture(takeString(message.arguments));
}
