#pragma once
#include <memory>
#include <string>

#include "core/Component.h"

class PhysicsC;
class SpriteC;
class TransformC;

// Fades an entity by its distance to the entity named `target` (type "faderC", updated by
// "componentManager"): with solidDistance S at most clearDistance C, fully shown (and, when tangible,
// solid) within S, gone beyond C and blended between; with S above C the other way round, so the entity
// appears as the target moves away. While any clock is broken the faders sleep for the reason "time"
// and keep what they showed.
//
// A tangible fader never closes around the player: when its table says "solid" while its own (not ghost)
// body overlaps the player's, the body stays passable until the player has stepped out of it.
class FaderC : public Component {
public:
    static constexpr unsigned currentVersion = 2;

    void update() override;
    void initialize() override;
    std::shared_ptr<Component> clone(const std::shared_ptr<Entity>& owner) const override;
    unsigned version() const override { return currentVersion; }
    void write(OSO& out) const override;
    void read(ISO& in, unsigned storedVersion) override;
    void buildEditor(EditPanel* page, wxTreebook* book) override;

    // The opacity and whether the body should be solid at distance d, by the table of the two distances.
    struct Look {
        float opacity;
        bool solid;
    };
    Look lookAt(float d) const;

    std::string target;
    float clearDistance = 1.0f;
    float solidDistance = 0.0f;
    bool tangible = true; // also switch the body's collidable flag; once the body is gone, false for good
    std::weak_ptr<SpriteC> sprite;
    std::weak_ptr<TransformC> transform;
    std::weak_ptr<PhysicsC> physics;

private:
    void setSolid(PhysicsC& body, bool solid) const;
};
