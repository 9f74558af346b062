#include "components/ClockC.h"

#include <cmath>
#include <utility>

#include "audio/SoundManager.h"
#include "components/Gameplay.h"
#include "core/Dispatch.h"
#include "core/Entity.h"
#include "core/SystemManager.h"
#include "editor/EditPanel.h"
#include "editor/StringEditor.h"
#include "graphics/SpriteC.h"
#include "io/ISO.h"
#include "io/OSO.h"
#include "scene/TransformC.h"

std::shared_ptr<Component> ClockC::clone(const std::shared_ptr<Entity>& owner) const {
    return makeFor<ClockC>(owner);
}

void ClockC::initialize() {
    auto entity = getOwner();
    if (entity) sprite = entity->getComponent<SpriteC>(ComponentTypes::sprite);
}

// stored order (version 2): target (from version 1), then broken, elapsed, seconds, minutes and hours
// (from version 2). The hands' angles are the sprite's own.
void ClockC::write(OSO& out) const {
    out.write(target);
    out.write(broken);
    out.write(elapsed);
    out.write(seconds);
    out.write(minutes);
    out.write(hours);
}

void ClockC::read(ISO& in, unsigned storedVersion) {
    if (storedVersion > currentVersion || storedVersion == 0) return;
    in.read(target);
    if (storedVersion < 2) return;
    in.read(broken);
    in.read(elapsed);
    in.read(seconds);
    in.read(minutes);
    in.read(hours);
}

void ClockC::buildEditor(EditPanel* page, wxTreebook*) {
    page->addProperty("Target", new StringEditor(page, "", &target));
}

// The face decides: showing "clock-face" the clock runs (and mends itself and the others first if it was
// broken); showing "broken-clock" it breaks once. The quads are read in list order, as the telescope may
// have swapped any of them.
void ClockC::update() {
    auto face = sprite.lock();
    if (!face) return;
    auto entity = getOwner();
    SystemManager* world = entity ? entity->system : nullptr;
    for (Quad& quad : face->quads) {
        const TextureData* shown = quad.primary();
        if (shown == nullptr) continue;
        if (shown->name == ClockNames::face) {
            if (broken) {
                broken = false;
                if (world) world->wakeType(ClockNames::timeReason, ComponentTypes::fader);
                setOtherClocks(false);
            }
            if (tickData().topStateKind == StateKind::level) tick(*face);
        } else if (shown->name == ClockNames::brokenFace && !broken) {
            broken = true;
            if (world) world->sleepType(ClockNames::timeReason, ComponentTypes::fader);
            setOtherClocks(true);
        }
    }
}

// One second at most per frame: a long frame (a dialog, a stall) leaves the rest in `elapsed`.
void ClockC::tick(SpriteC& face) {
    elapsed += tickData().frameSeconds;
    if (elapsed < 1.0) return;
    ++seconds;
    elapsed -= 1.0;
    sendTickSound();
    face.rotateQuad(ClockNames::secondHand, secondHandStep);
    if (seconds < 60) return;
    seconds = 0;
    ++minutes;
    face.rotateQuad(ClockNames::minuteHand, minuteHandStep);
    face.rotateQuad(ClockNames::hourHand, hourHandStep);
    if (minutes < 60) return;
    minutes = 0;
    hours = (hours + 1) % 12;
}

// The volume asked for is 1 / the distance in x and y; 0, the listed volume, when the player stands
// exactly at the clock. No player, no tick.
void ClockC::sendTickSound() const {
    auto player = lookUpEntity(*this, WellKnown::player);
    if (!player) return;
    auto entity = getOwner();
    auto own = entity ? entity->getComponent<TransformC>(ComponentTypes::transform) : nullptr;
    auto theirs = player->getComponent<TransformC>(ComponentTypes::transform);
    const Point here = own ? own->position : Point(0, 0, 0, 1);
    const Point there = theirs ? theirs->position : Point(0, 0, 0, 1);
    const float dx = here.x - there.x;
    const float dy = here.y - there.y;
    const float volume = dx == 0.0f && dy == 0.0f ? 0.0f : 1.0f / std::sqrt(dx * dx + dy * dy);
    Dispatch play(SoundMessages::soundPlay, ClockNames::soundSender);
    play.addString(ClockNames::tickSound);
    play.addFloat(volume);
    play.addTarget(SystemNames::soundManager);
    play.send();
}

void ClockC::setOtherClocks(bool brokenNow) const {
    auto entity = getOwner();
    if (!entity || entity->system == nullptr) return;
    for (const auto& [name, other] : entity->system->allEntities()) {
        auto clock = other->getComponent<ClockC>(ComponentTypes::clock);
        if (!clock || clock.get() == this) continue;
        clock->broken = brokenNow;
        auto otherSprite = clock->sprite.lock();
        if (!otherSprite) continue;
        for (Quad& quad : otherSprite->quads)
            std::swap(quad.primarySlot, quad.secondarySlot);
    }
}
