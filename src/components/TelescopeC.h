#pragma once
#include <memory>

#include "components/PickUp.h"
#include "core/Names.h"

// The telescope lying in a level (type "telescopeC", updated by "componentManager"): taken with E, it
// lets the player raise the telescope with the right mouse button (PlayerC's hasTelescope).
class TelescopeC : public PickUp {
public:
    static constexpr const char* pickUpSound = "telescopePickup.wav";
    static constexpr const char* senderName = "TelescopeC"; // of the prompt and of the sound

    std::shared_ptr<Component> clone(const std::shared_ptr<Entity>& owner) const override;

protected:
    const char* pickUpType() const override { return ComponentTypes::telescope; }
    const char* promptSender() const override { return senderName; }
    std::unique_ptr<ObjectAction> makeTakeAction() const override;
    void give(PlayerC& player) const override;
};

// The sound of the telescope taken.
class TakeTelescope : public TakePickUp {
public:
    TakeTelescope() : TakePickUp(TelescopeC::senderName, TelescopeC::pickUpSound) {}
};
