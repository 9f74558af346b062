#pragma once
#include <memory>

#include "components/PickUp.h"
#include "core/Names.h"

// A key lying in a level (type "keyC", updated by "componentManager"): the player takes it with E and
// carries one key more, which a locked door takes again (DoorLogicC, SwingingDoorLogicC).
class KeyC : public PickUp {
public:
    static constexpr const char* pickUpSound = "keyPickup.wav";
    static constexpr const char* promptSenderName = "KeyC";
    static constexpr const char* soundSender = ComponentTypes::key;

    std::shared_ptr<Component> clone(const std::shared_ptr<Entity>& owner) const override;

protected:
    const char* pickUpType() const override { return ComponentTypes::key; }
    const char* promptSender() const override { return promptSenderName; }
    std::unique_ptr<ObjectAction> makeTakeAction() const override;
    void give(PlayerC& player) const override;
};

// The sound of a key taken.
class TakeKey : public TakePickUp {
public:
    TakeKey() : TakePickUp(KeyC::soundSender, KeyC::pickUpSound) {}
};
