#pragma once
#include <memory>
#include <string>

#include "components/DoorBase.h"
#include "core/Names.h"

// A door that animates by texture (type "doorLogicC", updated by "componentManager"): "locked-" + type
// while locked, type when shut, "opening-" + type from E until it stands open at that animation's last
// frame, "closing-" + type while it shuts as the target of a pass-through, then type again. An open
// door stays open after the player went through, so walking into it again passes through again. E at
// an open door, or at a locked one without a key, plays `lockedSound`.
class DoorLogicC : public DoorBase {
public:
    static constexpr const char* promptSenderName = "DoorLogicC";

    void update() override;
    std::shared_ptr<Component> clone(const std::shared_ptr<Entity>& owner) const override;

protected:
    const char* doorType() const override { return ComponentTypes::doorLogic; }
    const char* promptSender() const override { return promptSenderName; }
    std::shared_ptr<DoorBase> doorOn(const Entity& entity) const override;
    // Hidden, offering the blank to the telescope, or closing.
    bool busy() const override;
    std::unique_ptr<ObjectAction> makeUnlockAction() const override;
    std::unique_ptr<ObjectAction> makeOpenAction() const override;
    void startOpening() override;
    void refuse() override;
    void shutBehind(DoorBase& targetDoor) override;
};

// Plays the door's unlocking sound (the door took the key as it unlocked).
class Unlock : public DoorAction {
public:
    explicit Unlock(std::string sound) : DoorAction(ComponentTypes::doorLogic, std::move(sound), true) {}
};

// Plays the elevator door's sound; the door's opening sound is carried along but not played.
class OpenDoor : public DoorAction {
public:
    explicit OpenDoor(std::string sound)
        : DoorAction(ComponentTypes::doorLogic, DoorSounds::elevatorDoor, false), sound(std::move(sound)) {}

    std::string sound;
};
