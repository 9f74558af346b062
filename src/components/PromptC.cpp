#include "components/PromptC.h"

#include <algorithm>
#include <cmath>

#include "components/Gameplay.h"
#include "core/Entity.h"
#include "core/Names.h"
#include "graphics/CameraC.h"
#include "graphics/SpriteC.h"
#include "graphics/ViewGeometry.h"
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
    transform->position = withinView(Point(at.x, at.y + heightAbovePlayer, at.z, at.w));
    sprite->setTexture(takeString(message.arguments));
}

// The view's half extents at the hint's depth, from the camera's field of view and the drawn view's
// shape; a hint behind the camera is left where it is.
Point PromptC::withinView(const Point& wanted) const {
    auto camera = lookUpEntity(*this, WellKnown::camera);
    auto view = camera ? camera->getComponent<CameraC>(ComponentTypes::camera) : nullptr;
    auto transform = camera ? camera->getComponent<TransformC>(ComponentTypes::transform) : nullptr;
    if (!view || !transform) return wanted;
    const Point eye = transform->position;
    const float distance = eye.z - wanted.z;
    if (!(distance > 0.0f) || !(view->viewSize.y > 0.0f)) return wanted;
    constexpr float degrees = 3.14159265f / 180.0f;
    const float halfHeight = distance * std::tan(ViewGeometry::fieldOfView / 2 * degrees) - viewMarginUp;
    const float halfWidth = distance * std::tan(ViewGeometry::fieldOfView / 2 * degrees) * view->viewSize.x /
                                view->viewSize.y -
                            viewMarginAcross;
    if (!(halfHeight > 0.0f) || !(halfWidth > 0.0f)) return wanted;
    Point placed = wanted;
    placed.x = std::clamp(wanted.x, eye.x - halfWidth, eye.x + halfWidth);
    placed.y = std::clamp(wanted.y, eye.y - halfHeight, eye.y + halfHeight);
    return placed;
}
