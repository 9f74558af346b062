#include "components/ConveyerCheckerC.h"

#include <cmath>

#include "actions/InterpolateAction.h"
#include "components/ConveyerC.h"
#include "components/Gameplay.h"
#include "components/KeyC.h"
#include "core/Dispatch.h"
#include "core/Entity.h"
#include "editor/EditPanel.h"
#include "editor/StringEditor.h"
#include "graphics/SpriteC.h"
#include "io/ISO.h"
#include "io/OSO.h"
#include "scene/TransformC.h"

namespace {
// What a sprite shows is the primary texture of its first quad; a sprite without quads shows nothing.
bool shows(const SpriteC& sprite, const char* texture) {
    const TextureData* shown = sprite.quads.empty() ? nullptr : sprite.quads.front().primary();
    return shown != nullptr && shown->name == texture;
}
} // namespace

std::shared_ptr<Component> ConveyerCheckerC::clone(const std::shared_ptr<Entity>& owner) const {
    return makeFor<ConveyerCheckerC>(owner);
}

// A puzzle stored unsolved starts with its own belt stopped; a solved one keeps its belt as stored.
void ConveyerCheckerC::initialize() {
    if (!triggered) sendToOwnBelt(ConveyerMessages::stop);
    resumeChecked = false;
}

// stored order (version 2): triggered (from version 1), then targetName1 and targetName2 (from version
// 0), then released and the point the key was released from, x, y, z (from version 2)
void ConveyerCheckerC::write(OSO& out) const {
    out.write(triggered);
    out.write(targetName1);
    out.write(targetName2);
    out.write(released);
    out.write(releasedFrom); // x, y, z
}

void ConveyerCheckerC::read(ISO& in, unsigned storedVersion) {
    if (storedVersion > currentVersion) return;
    if (storedVersion >= 1) in.read(triggered);
    in.read(targetName1);
    in.read(targetName2);
    if (storedVersion >= 2) {
        in.read(released);
        in.read(releasedFrom);
    }
}

void ConveyerCheckerC::buildEditor(EditPanel* page, wxTreebook*) {
    page->addProperty("targetName1", new StringEditor(page, "", &targetName1));
    page->addProperty("targetName2", new StringEditor(page, "", &targetName2));
}

// Only a change of the answer sends anything, and the key goes out the first time only.
void ConveyerCheckerC::update() {
    if (!resumeChecked) {
        resumeChecked = true;
        if (released) resumeKey();
    }
    const std::optional<bool> now = solved();
    if (!now) return;
    if (*now && !triggered) {
        sendToOwnBelt(ConveyerMessages::start);
        triggered = true;
        if (!released) releaseKey();
    } else if (!*now && triggered) {
        sendToOwnBelt(ConveyerMessages::stop);
        triggered = false;
    }
}

std::optional<bool> ConveyerCheckerC::solved() const {
    if (targetName1.empty() || targetName2.empty()) return std::nullopt;
    auto first = lookUpEntity(*this, targetName1);
    auto second = lookUpEntity(*this, targetName2);
    auto entity = getOwner();
    if (!first || !second || !entity) return std::nullopt;
    auto firstSprite = first->getComponent<SpriteC>(ComponentTypes::sprite);
    auto secondSprite = second->getComponent<SpriteC>(ComponentTypes::sprite);
    auto ownSprite = entity->getComponent<SpriteC>(ComponentTypes::sprite);
    auto firstBelt = first->getComponent<ConveyerC>(ComponentTypes::conveyer);
    auto secondBelt = second->getComponent<ConveyerC>(ComponentTypes::conveyer);
    if (!firstSprite || !secondSprite || !ownSprite || !firstBelt || !secondBelt) return std::nullopt;
    if (firstSprite->quads.empty() || secondSprite->quads.empty() || ownSprite->quads.empty())
        return std::nullopt;
    return shows(*firstSprite, ConveyerPanels::first) && shows(*secondSprite, ConveyerPanels::second) &&
           shows(*ownSprite, ConveyerPanels::own) && firstBelt->working && secondBelt->working;
}

void ConveyerCheckerC::sendToOwnBelt(const char* function) const {
    auto entity = getOwner();
    if (!entity) return;
    Dispatch message(function, ComponentTypes::conveyerChecker);
    message.addTarget(entity->name);
    message.appendTarget(ComponentTypes::conveyer);
    message.send();
}

// Two blocking moves queued on the key's "keyC": the drop waits for the slide. A key already taken (or
// never placed) is not there to move, and counts as released.
void ConveyerCheckerC::releaseKey() {
    released = true;
    auto key = lookUpEntity(*this, WellKnown::key);
    auto keyComponent = key ? key->getComponent<KeyC>(ComponentTypes::key) : nullptr;
    auto transform = key ? key->getComponent<TransformC>(ComponentTypes::transform) : nullptr;
    if (!keyComponent || !transform) return;
    const Point at(transform->position.x, transform->position.y, transform->position.z);
    releasedFrom = at;
    const Point slid(at.x + keySlide, at.y, at.z);
    const Point dropped(slid.x, slid.y - keyDrop, slid.z);
    keyComponent->addAction(std::make_unique<InterpolateAction>(at, slid, keyStepSeconds));
    keyComponent->addAction(std::make_unique<InterpolateAction>(slid, dropped, keyStepSeconds));
}

// The key's moves are not stored with it. A key found still on the way (on the slide, or on the drop
// below its end) is moved on from where it stands, each part taking its share of the step time; one that
// stands anywhere else was put there on purpose and stays.
void ConveyerCheckerC::resumeKey() const {
    auto key = lookUpEntity(*this, WellKnown::key);
    auto keyComponent = key ? key->getComponent<KeyC>(ComponentTypes::key) : nullptr;
    auto transform = key ? key->getComponent<TransformC>(ComponentTypes::transform) : nullptr;
    if (!keyComponent || !transform || !keyComponent->actions.empty()) return;
    constexpr float near = 1e-3f;
    const Point at(transform->position.x, transform->position.y, transform->position.z);
    const Point slid(releasedFrom.x + keySlide, releasedFrom.y, releasedFrom.z);
    const Point dropped(slid.x, slid.y - keyDrop, slid.z);
    if (std::fabs(at.z - releasedFrom.z) > near) return;
    const bool onSlide = std::fabs(at.y - releasedFrom.y) <= near && at.x >= releasedFrom.x - near &&
                         at.x < slid.x - near;
    const bool onDrop = std::fabs(at.x - slid.x) <= near && at.y <= slid.y + near && at.y > dropped.y + near;
    if (onSlide) {
        keyComponent->addAction(
            std::make_unique<InterpolateAction>(at, slid, keyStepSeconds * (slid.x - at.x) / keySlide));
        keyComponent->addAction(std::make_unique<InterpolateAction>(slid, dropped, keyStepSeconds));
    } else if (onDrop) {
        keyComponent->addAction(
            std::make_unique<InterpolateAction>(at, dropped, keyStepSeconds * (at.y - dropped.y) / keyDrop));
    }
}
