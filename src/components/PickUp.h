#pragma once
#include <memory>

#include "actions/ObjectAction.h"
#include "core/Component.h"

class InputC;
class PhysicsC;
class PlayerC;

// What the two pick-ups, KeyC and TelescopeC, have in common. While the player ("thePlayer") touches
// the object's body ("physicsC") it asks the prompt for "pick-up" every frame; E pressed then takes it:
// the object's entity is removed, the player has it at once (give), and an action queued on the
// player's "playerC" plays the pick-up sound. The player has it at once because the action may wait
// behind the raised telescope's, and what a pause or the editor writes out holds no actions: a key
// taken while aiming would otherwise be gone with its entity and never carried.
// The E listener is installed on the entity's own "inputC" in initialize. Pick-ups store nothing and add
// no editor fields. One shown blank is not there to touch.
class PickUp : public Component {
public:
    // A pick-up shown as this blank is hidden: no prompt, E does nothing, until the telescope shows it.
    static constexpr const char* hiddenTexture = "128x128-alpha";

    void initialize() override;
    // The prompt, while the player touches the object.
    void update() override;
    // E pressed: nothing unless the object touches the player and the player has a "playerC"; then the
    // player is given the object, its sound action is queued and the object's entity is killed (it goes
    // at the end of the world step).
    void pickUp();

    std::weak_ptr<PhysicsC> physics;

protected:
    // The type name this component is found under again when E fires ("keyC", "telescopeC").
    virtual const char* pickUpType() const = 0;
    virtual const char* promptSender() const = 0;
    virtual std::unique_ptr<ObjectAction> makeTakeAction() const = 0;
    // What the player has from now on.
    virtual void give(PlayerC& player) const = 0;

private:
    // Once an object seen hidden shows a picture other than the blank, its quads lose the blank.
    void forgetBlankOnceFound();

    bool seenHidden = false; // shown as the blank since it was made
    // Touching the player and not hidden.
    bool touchingPlayer() const;

    std::weak_ptr<InputC> listeningOn; // the input holding this component's E listener
};

// The player's side of a pick-up, queued on its "playerC" (not blocking): when the target entity has a
// "playerC", the pick-up sound; done in its first update either way.
class TakePickUp : public ObjectAction {
public:
    void update() override;

protected:
    TakePickUp(const char* sender, const char* sound) : sender(sender), sound(sound) {}

private:
    const char* sender;
    const char* sound;
};
