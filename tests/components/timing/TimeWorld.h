#pragma once
// A headless world for clocks and faders: the player's world (real input, component and physics
// systems, the sound recorder, a renderer without GL) with the clock and fader types, clocks built as
// the levels build them (a face quad offering the broken face, three hand quads) and faders over boxes.
#include <memory>
#include <string>

#include "../player/PlayerWorld.h"

#include "components/ClockC.h"
#include "components/FaderC.h"

class TimeWorld : public PlayerWorld {
protected:
    void SetUp() override {
        PlayerWorld::SetUp();
        registerType<ClockC>(ComponentTypes::clock, SystemNames::componentManager);
        registerType<FaderC>(ComponentTypes::fader, SystemNames::componentManager);
        addTemplate("clockE", "transformC spriteC clockC");
        addTemplate("fadingE", "transformC spriteC physicsC faderC");
    }

    // A clock at `at`: the face (offering "broken-clock" to the telescope), then the three hands.
    std::shared_ptr<ClockC> addClock(const std::string& name, Point at) {
        auto entity = world().spawnEntity("clockE", name, "test");
        transformOf(entity)->position = at;
        auto sprite = entity->getComponent<SpriteC>(ComponentTypes::sprite);
        sprite->quads.clear();
        addQuad(*sprite, {ClockNames::face, ClockNames::brokenFace});
        for (const char* hand : {ClockNames::secondHand, ClockNames::minuteHand, ClockNames::hourHand})
            addQuad(*sprite, {hand});
        return entity->getComponent<ClockC>(ComponentTypes::clock);
    }
    static void addQuad(SpriteC& sprite, std::initializer_list<const char*> textures) {
        Quad quad = Quad::makeDefault();
        quad.textures.clear();
        for (const char* name : textures)
            quad.textures.push_back(TextureData{0.0, 0, name});
        quad.deriveSecondarySlot();
        sprite.quads.push_back(quad);
    }
    static Quad& quadShowing(SpriteC& sprite, const std::string& name) {
        for (Quad& quad : sprite.quads)
            if (quad.primary() && quad.primary()->name == name) return quad;
        ADD_FAILURE() << "no quad shows " << name;
        return sprite.quads.front();
    }
    static std::shared_ptr<SpriteC> spriteOf(const Component& component) {
        return component.getOwner()->getComponent<SpriteC>(ComponentTypes::sprite);
    }
    // The telescope's click on a clock: its face quad shows the picture it offered.
    static void clickFace(ClockC& clock) {
        for (Quad& quad : spriteOf(clock)->quads)
            quad.cycleSlots();
    }

    // A fader at `at` aimed at `target`, with a box body of the given size (static, solid).
    std::shared_ptr<FaderC> addFader(const std::string& name, Point at, const std::string& target,
                                     float solid, float clear, Point size = Point(1, 1, 1)) {
        auto entity = world().spawnEntity("fadingE", name, "test");
        transformOf(entity)->position = at;
        addBox(*bodyOf(entity), size.x, size.y, size.z);
        auto fader = entity->getComponent<FaderC>(ComponentTypes::fader);
        fader->target = target;
        fader->solidDistance = solid;
        fader->clearDistance = clear;
        return fader;
    }
    using PlayerWorld::bodyOf;
    static std::shared_ptr<PhysicsC> bodyOf(const Component& component) {
        return PlayerWorld::bodyOf(component.getOwner());
    }
    // One frame of exactly `seconds`.
    void frameOf(double seconds) {
        PerformanceCounter::advance(seconds);
        game->tick();
    }
};
