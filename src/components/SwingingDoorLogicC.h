#pragma once
#include <memory>

#include "components/DoorBase.h"
#include "components/Tween.h"
#include "core/Names.h"

// A door that swings (type "swingingDoorLogicC", updated by "componentManager"): E turns the first quad
// of its sprite about y from 0 to 90 degrees over one second, and the door counts as open only once the
// swing has ended; touching it before then does not pass through. Passing through swings this door and
// its target shut again, each from 90 degrees; this door's `open` clears when its swing ends. While not
// open it shows "locked-" + type or type, by the lock. E at an open door does nothing; at a locked one
// without a key it plays "doorLocked.wav", whatever `lockedSound` says. A swing under way is stored with
// the seconds it has run, and goes on from there once read back.
class SwingingDoorLogicC : public DoorBase {
public:
    static constexpr float openAngle = 90.0f;   // degrees about y
    static constexpr double swingSeconds = 1.0; // each way

    void update() override;
    std::shared_ptr<Component> clone(const std::shared_ptr<Entity>& owner) const override;
    void write(OSO& out) const override;
    void read(ISO& in, unsigned version) override;

    bool opening = false; // the open swing is running
    bool closing = false; // the close swing is running
    Tween openSwing{0.0f, openAngle, swingSeconds};
    Tween closeSwing{openAngle, 0.0f, swingSeconds};

protected:
    const char* doorType() const override { return ComponentTypes::swingingDoorLogic; }
    const char* promptSender() const override { return ComponentTypes::swingingDoorLogic; }
    std::shared_ptr<DoorBase> doorOn(const Entity& entity) const override;
    // Hidden, offering the blank to the telescope, or swinging shut.
    bool busy() const override;
    std::unique_ptr<ObjectAction> makeUnlockAction() const override;
    std::unique_ptr<ObjectAction> makeOpenAction() const override;
    void startOpening() override;
    void refuse() override;
    void shutBehind(DoorBase& targetDoor) override;

private:
    void swingShut();
    void turnTo(float angle);
};

// Plays "doorUnlock.wav" (the door took the key as it unlocked).
class UnlockS : public DoorAction {
public:
    UnlockS() : DoorAction(ComponentTypes::swingingDoorLogic, DoorSounds::unlock, true) {}
};

// Plays "doorOpen.wav".
class OpenSDoor : public DoorAction {
public:
    OpenSDoor() : DoorAction(ComponentTypes::swingingDoorLogic, DoorSounds::open, false) {}
};
