#pragma once
#include <memory>
#include <string>

#include "actions/ObjectAction.h"
#include "core/Component.h"
#include "core/Point.h"

class InputC;
class PhysicsC;
class PlayerC;
class SpriteC;

// What a door shows, by texture name: its `type` when shut, the prefixed names while locked or moving.
namespace DoorTextures {
inline constexpr const char* defaultType = "door";
inline constexpr const char* lockedPrefix = "locked-";
inline constexpr const char* openingPrefix = "opening-";
inline constexpr const char* closingPrefix = "closing-";
// A door shown as this blank is hidden: no prompt, E does nothing.
inline constexpr const char* hidden = "512x512-alpha";
// An opening door offers the telescope this blank in place of its second picture; a door that shows it
// ignores E.
inline constexpr const char* wideBlank = "2048x512-alpha";
} // namespace DoorTextures

namespace DoorSounds {
inline constexpr const char* open = "doorOpen.wav";
inline constexpr const char* locked = "doorLocked.wav";
inline constexpr const char* unlock = "doorUnlock.wav";
inline constexpr const char* elevatorDoor = "elevatorDoor.wav"; // what an opening DoorLogicC plays
} // namespace DoorSounds

// What the two doors, DoorLogicC and SwingingDoorLogicC, have in common: their fields, stored form and
// editor page, E at the door, the prompt and the pass-through. A door entity carries the door, a
// "spriteC", a "physicsC" (whose contacts tell when "thePlayer" stands at the door), a "transformC" and
// an "inputC", on which initialize installs the E listener. While the player touches the door it asks
// the prompt for "open" every frame. E unlocks it with one of the player's keys, opens it, or is
// refused. The key is spent the moment the door unlocks; the door's sounds are the business of actions
// queued on the player's "playerC" (they may wait behind the raised telescope's, and a pause or the
// editor, which write the level out, keep no actions: a key spent by one would be a key kept).
// Touching an open door passes the player through: "passThroughDoor" puts it at the `target` door's
// position plus that door's `enterOffset`, the camera follows, and the target is unlocked and shut
// behind the player. Messages sent to a door are not read.
class DoorBase : public Component {
public:
    static constexpr unsigned currentVersion = 5;

    void initialize() override;
    unsigned version() const override { return currentVersion; }
    void write(OSO& out) const override;
    void read(ISO& in, unsigned version) override;
    // "Locked", "Target", "Type", the three sounds, and a sub-page "Enter Offset".
    void buildEditor(EditPanel* page, wxTreebook* book) override;
    // The door's own pictures of its type, shut, locked and moving, and the blanks it may show.
    void listTextures(std::vector<std::string>& names) const override;

    // E pressed: nothing unless the player touches the door and the door is not busy, nor when
    // "thePlayer" has no "playerC". A locked door takes a key if the player has one, a shut one opens,
    // anything else is refused (each kind refuses in its own way).
    void interact();

    // The name of the first quad's primary texture ("" without one): what the door shows.
    std::string currentTexture() const;
    std::string lockedTexture() const { return DoorTextures::lockedPrefix + type; }
    std::string openingTexture() const { return DoorTextures::openingPrefix + type; }
    std::string closingTexture() const { return DoorTextures::closingPrefix + type; }
    // setTexture on the door's sprite; nothing without one.
    void showTexture(const std::string& name);
    // Whether the sprite shows that texture at its last frame.
    bool atLastFrame(const std::string& name) const;

    std::weak_ptr<SpriteC> sprite;
    std::weak_ptr<PhysicsC> physics;
    Point enterOffset{0.0f, 0.0f, 0.0f, 0.0f}; // where arrivals stand, relative to this door's position
    bool open = false;
    bool locked = true;
    std::string target = "doorB"; // the entity name of the door this one leads to
    std::string type = DoorTextures::defaultType;
    std::string openingSound = DoorSounds::open; // handed to OpenDoor, which does not play it
    std::string lockedSound = DoorSounds::locked;
    std::string unlockingSound = DoorSounds::unlock;

protected:
    // The door's type name: how the E listener and the pass-through find doors, and the sender of its
    // sounds and of "passThroughDoor".
    virtual const char* doorType() const = 0;
    virtual const char* promptSender() const = 0;
    // The door of this same kind on the entity; null when it has none.
    virtual std::shared_ptr<DoorBase> doorOn(const Entity& entity) const = 0;
    virtual bool busy() const = 0;
    virtual std::unique_ptr<ObjectAction> makeUnlockAction() const = 0;
    virtual std::unique_ptr<ObjectAction> makeOpenAction() const = 0;
    virtual void startOpening() = 0;
    virtual void refuse() = 0;
    // The last step of the pass-through: the target door (of this kind) and this one shut.
    virtual void shutBehind(DoorBase& targetDoor) = 0;

    // Whether "thePlayer" exists and one of the body's contacts of the last physics step names it.
    bool playerAtDoor() const;
    void sendPrompt() const;
    // Needs the target entity with a door of this kind and a "transformC", and the player's
    // "playerC"; without any of them nothing at all happens.
    void passThrough();

private:
    bool touchingPlayer() const;
    std::shared_ptr<PlayerC> playerComponent(bool& playerExists) const;

    std::weak_ptr<InputC> listeningOn; // the input holding this door's E listener
};

// The player's side of a door, queued on its "playerC" (not blocking): one "soundPlay"; an unlocking
// action plays only when the target entity has a "playerC". Done in its first update either way.
class DoorAction : public ObjectAction {
public:
    void update() override;

    const char* sender;
    std::string played; // the sound file this action plays

protected:
    DoorAction(const char* sender, std::string played, bool unlocking)
        : sender(sender), played(std::move(played)), unlocking(unlocking) {}

private:
    bool unlocking;
};
