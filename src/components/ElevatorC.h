#pragma once
#include <memory>
#include <optional>
#include <string>

#include "actions/ObjectAction.h"
#include "core/Component.h"
#include "core/Point.h"

class InputC;
class PhysicsC;
class PlayerC;
class SpriteC;

// What an elevator car shows, by texture name: shut, its door opening, open, its door closing.
namespace ElevatorTextures {
inline constexpr const char* closed = "closed-elevator";
inline constexpr const char* opening = "elevator-opening";
inline constexpr const char* open = "open-elevator";
inline constexpr const char* closing = "elevator-closing";
} // namespace ElevatorTextures

namespace ElevatorSounds {
inline constexpr const char* doorOpen = "elevatorDoorOpen.wav";
inline constexpr const char* doorClose = "elevatorDoorClose.wav";
} // namespace ElevatorSounds

// The message a car takes: a closed car with the player inside rides (no arguments).
namespace ElevatorMessages {
inline constexpr const char* moveElevator = "moveElevator";
} // namespace ElevatorMessages

// An elevator car (type "elevatorC", updated by "componentManager") that the player opens and boards
// with E. initialize installs the E listener on the car's own "inputC"; E counts while the car's body
// ("physicsC") touches "thePlayer". The first E opens the door, the second closes it with the player
// inside; the car's update ends each door animation (the car shows "open-elevator", or
// "closed-elevator" and is sent "moveElevator"), while an action queued on the player's "playerC" holds
// the player still until the door has stopped. The closed car rides: for rideSeconds it sinks by
// rideDrop from where it stands, with the player hidden in it ("moveInElevator"); then it is back where
// it stood, shut, the player stands at the `destination` entity ("leaveElevator") and the destination's
// car, if it has one, is open. Messages other than "moveElevator" are not read.
//
// What a pause or the editor writes out and reads back keeps the car as it was: the door open or shut
// is stored and a door animation shown is ended by the car itself, and a ride under way is stored with
// where it started, where it leads and the seconds it has run, and goes on from there.
class ElevatorC : public Component {
public:
    static constexpr unsigned currentVersion = 2;
    static constexpr double rideSeconds = 10.0;
    // The ride's movement from where the car stands: down into the shaft, world units.
    static constexpr Point rideDrop{0.0f, -2.5f, 0.0f, 0.0f};

    void initialize() override;
    void listTextures(std::vector<std::string>& names) const override;
    // While the player stands at the car and E would do something, the prompt shows "open", as at a
    // door.
    void update() override;
    std::shared_ptr<Component> clone(const std::shared_ptr<Entity>& owner) const override;
    unsigned version() const override { return currentVersion; }
    void write(OSO& out) const override;
    void read(ISO& in, unsigned version) override;
    // "Destination".
    void buildEditor(EditPanel* page, wxTreebook* book) override;
    void processMessages() override;

    // E pressed: nothing unless the car's body touches the player, "thePlayer" has a "playerC" and the
    // car is neither moving its door nor riding. A shut car opens, an open one closes and then rides.
    void interact();
    // setTexture on the car's sprite; nothing without one.
    void showTexture(const char* name);
    // The door is moving while the car shows its opening or closing animation.
    bool doorMoving() const;
    // The ride is under way while the car has actions queued.
    bool isRiding() const { return !actions.empty(); }

    // A ride under way, as stored: where the car stood, the seconds it has sunk for, where the player
    // gets out (none: the ride comes back without the player).
    struct StoredRide {
        Point home;
        double seconds = 0.0;
        std::optional<Point> arrival;
    };
    // The ride under way, from the car's actions; none while the car stands.
    std::optional<StoredRide> rideUnderWay() const;

    std::weak_ptr<PhysicsC> physics;
    std::weak_ptr<SpriteC> sprite;
    bool doorOpen = false;   // opened by E; cleared when the car is back from a ride, shut
    std::string destination; // the entity name of the place a ride leads to; stored and edited
    std::optional<StoredRide> storedRide; // read, and not yet under way again

private:
    void ride();
    // The ride's two actions: the move down from where it has got to, then the arrival.
    void queueRide(const StoredRide& ride);
    // A door animation at its last frame: the car shows the door open, or shut and rides.
    void endDoorAnimation();
    // The player's "playerC" while it touches the car and the car neither moves its door nor rides.
    std::shared_ptr<PlayerC> playerAtCar() const;

    std::weak_ptr<InputC> listeningOn; // the input holding this car's E listener
};

// The player's side of the car's door, queued on its "playerC" and blocking, so the player stands
// still while the door moves: done once the car's sprite no longer shows the door's animation (the car
// ends it) or the car is gone (it is held weakly). The action only waits, so losing it (a pause writes
// no actions) leaves nothing undone.
class ElevatorDoorAction : public ObjectAction {
public:
    void update() override;

    std::weak_ptr<Entity> car;

protected:
    ElevatorDoorAction(std::weak_ptr<Entity> car, const char* animation);

private:
    const char* animation;
};

// While the door opens.
class ElevatorDoorOpen : public ElevatorDoorAction {
public:
    explicit ElevatorDoorOpen(std::weak_ptr<Entity> car)
        : ElevatorDoorAction(std::move(car), ElevatorTextures::opening) {}
};

// While the door closes with the player inside, before the ride.
class GetOnElevator : public ElevatorDoorAction {
public:
    explicit GetOnElevator(std::weak_ptr<Entity> car)
        : ElevatorDoorAction(std::move(car), ElevatorTextures::closing) {}
};

// The end of a ride, queued on the car behind the ride's interpolated move (so it runs once the move is
// done): the car is put back where it stood, shut; the player is sent "leaveElevator" with the
// destination (when the ride had one) and the destination's car is opened.
class ElevatorArrive : public ObjectAction {
public:
    ElevatorArrive(const Point& home, std::string destinationName, std::optional<Point> destination)
        : home(home), destinationName(std::move(destinationName)), destination(destination) {
        blocking = true;
    }
    void update() override;

    Point home;                  // where the car stood when the ride began
    std::string destinationName; // the car's destination as the ride began
    // Its position then; kept, so the player gets out even if the destination is gone by the end.
    std::optional<Point> destination;
};
