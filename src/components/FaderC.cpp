/*
 * Turns the distance to a target entity into opacity and, for a tangible fader, into whether the
 * body collides. Each update measures the distance between the two transforms, lets lookAt choose
 * the look, writes the opacity to the sprite and passes the solid flag to setSolid, which may put
 * off turning solid. The siblings cached by initialize are held weakly and locked again on every
 * update.
 */
#include "components/FaderC.h"

#include "components/Gameplay.h"
#include "core/Entity.h"
#include "editor/BoolEditor.h"
#include "editor/EditPanel.h"
#include "editor/FloatEditor.h"
#include "editor/StringEditor.h"
#include "graphics/SpriteC.h"
#include "io/ISO.h"
#include "io/OSO.h"
#include "physics/PhysicsC.h"
#include "scene/TransformC.h"

std::shared_ptr<Component> FaderC::clone(const std::shared_ptr<Entity>& owner) const {
    return makeFor<FaderC>(owner);
}

void FaderC::initialize() {
    auto entity = getOwner();
    if (!entity) return;
    sprite = entity->getComponent<SpriteC>(ComponentTypes::sprite);
    transform = entity->getComponent<TransformC>(ComponentTypes::transform);
    physics = entity->getComponent<PhysicsC>(ComponentTypes::physics);
}

// Stored order (version 2): tangible, solidDistance, clearDistance, target. Version 1 had no tangible,
// version 0 stored nothing.
void FaderC::write(OSO& out) const {
    out.write(tangible);
    out.write(solidDistance);
    out.write(clearDistance);
    out.write(target);
}

// Reads must follow the order of write. A version 1 record leaves tangible as it was; version 0 or
// a newer version leaves all four fields untouched.
void FaderC::read(ISO& in, unsigned storedVersion) {
    if (storedVersion > currentVersion || storedVersion == 0) return;
    if (storedVersion == 2) in.read(tangible);
    in.read(solidDistance);
    in.read(clearDistance);
    in.read(target);
}

void FaderC::buildEditor(EditPanel* page, wxTreebook*) {
    page->addProperty("solid distance", new FloatEditor(page, "", &solidDistance));
    page->addProperty("clear distance", new FloatEditor(page, "", &clearDistance));
    page->addProperty("target", new StringEditor(page, "", &target));
    page->addProperty("tangibility", new BoolEditor(page, "", &tangible));
}

FaderC::Look FaderC::lookAt(float d) const {
    const float s = solidDistance, c = clearDistance;
    // Equal distances make a hard switch: d is either above c or at most s, so the blend and its
    // division by zero are never reached.
    if (s <= c) {
        if (d > c) return {0.0f, false};
        if (d <= s) return {1.0f, true};
        // With s 2, c 6 and d 3 this gives (6 - 3) / (6 - 2) = 0.75; a partly faded body is not
        // solid.
        return {(c - d) / (c - s), false};
    }
    if (d > s) return {1.0f, true};
    if (d <= c) return {0.0f, false};
    // The mirrored blend: s 6, c 2 and d 3 give (3 - 2) / (6 - 2) = 0.25.
    return {(d - c) / (s - c), false};
}

void FaderC::update() {
    auto ownSprite = sprite.lock();
    auto ownTransform = transform.lock();
    if (!ownSprite || !ownTransform) return;
    auto body = physics.lock();
    if (!body) tangible = false;

    auto targetEntity = lookUpEntity(*this, target);
    auto targetTransform =
        targetEntity ? targetEntity->getComponent<TransformC>(ComponentTypes::transform) : nullptr;
    // Without a target transform the last opacity and collidable flag stay.
    if (!targetTransform) return;

    Point between = ownTransform->position - targetTransform->position;
    // Keeps a difference in w out of the distance.
    between.w = 0.0f;
    const Look look = lookAt(between.length());
    ownSprite->opacity = look.opacity;
    if (tangible && body) setSolid(*body, look.solid);
}

// A body that is passable now and overlaps the player stays passable: turning solid around the player
// would hold it inside. A ghost body blocks nothing, so it turns solid at once (a pick-up must be
// touchable while the player stands in it).
void FaderC::setSolid(PhysicsC& body, bool solid) const {
    if (solid && !body.collidable && !body.ghost) {
        auto player = lookUpEntity(*this, WellKnown::player);
        auto playerBody = player ? player->getComponent<PhysicsC>(ComponentTypes::physics) : nullptr;
        // The identity test lets a fader on the player itself turn solid. After this return the
        // next update tries again, so the body closes once the overlap ends.
        if (playerBody && playerBody.get() != &body && body.boxesOverlap(*playerBody)) return;
    }
    body.collidable = solid;
}
