#include "components/ConveyerCheckerC.h"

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

// Whatever the level stored, the puzzle starts unsolved with its own belt stopped.
void ConveyerCheckerC::initialize() {
    sendToOwnBelt(ConveyerMessages::stop);
    triggered = false;
}

// stored order (version 1): triggered, then targetName1 and targetName2 (from version 0); triggered is
// cleared again by initialize
void ConveyerCheckerC::write(OSO& out) const {
    out.write(triggered);
    out.write(targetName1);
    out.write(targetName2);
}

void ConveyerCheckerC::read(ISO& in, unsigned storedVersion) {
    if (storedVersion > currentVersion) return;
    if (storedVersion >= 1) in.read(triggered);
    in.read(targetName1);
    in.read(targetName2);
}

void ConveyerCheckerC::buildEditor(EditPanel* page, wxTreebook*) {
    page->addProperty("targetName1", new StringEditor(page, "", &targetName1));
    page->addProperty("targetName2", new StringEditor(page, "", &targetName2));
}

// Only a change of the answer sends anything, so a solved puzzle releases the key once.
void ConveyerCheckerC::update() {
    const std::optional<bool> now = solved();
    if (!now) return;
    if (*now && !triggered) {
        sendToOwnBelt(ConveyerMessages::start);
        triggered = true;
        releaseKey();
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
// never placed) is not there to move.
void ConveyerCheckerC::releaseKey() const {
    auto key = lookUpEntity(*this, WellKnown::key);
    auto keyComponent = key ? key->getComponent<KeyC>(ComponentTypes::key) : nullptr;
    auto transform = key ? key->getComponent<TransformC>(ComponentTypes::transform) : nullptr;
    if (!keyComponent || !transform) return;
    const Point at(transform->position.x, transform->position.y, transform->position.z);
    const Point slid(at.x + keySlide, at.y, at.z);
    const Point dropped(slid.x, slid.y - keyDrop, slid.z);
    keyComponent->addAction(std::make_unique<InterpolateAction>(at, slid, keyStepSeconds));
    keyComponent->addAction(std::make_unique<InterpolateAction>(slid, dropped, keyStepSeconds));
}
