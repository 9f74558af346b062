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
// inside; both wait for the door's animation on the car's sprite through an action queued on the
// player's "playerC", so the player stands still meanwhile. The closed car is sent "moveElevator" and
// rides: for rideSeconds it sinks by rideDrop from where it stands, with the player hidden in it
// ("moveInElevator"); then it is back where it stood, shut, the player stands at the `destination`
// entity ("leaveElevator") and the destination's car, if it has one, is open. Messages other than
// "moveElevator" are not read.
class ElevatorC : public Component {
public:
    static constexpr unsigned currentVersion = 1;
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

    std::weak_ptr<PhysicsC> physics;
    std::weak_ptr<SpriteC> sprite;
    bool doorOpen = false;   // opened by E; cleared when the car is back from a ride, shut
    std::string destination; // the entity name of the place a ride leads to; stored and edited

private:
    void ride();
    // The player's "playerC" while it touches the car and the car neither moves its door nor rides.
    std::shared_ptr<PlayerC> playerAtCar() const;

    std::weak_ptr<InputC> listeningOn; // the input holding this car's E listener
};

// The player's side of the car's door, queued on its "playerC" and blocking, so the player stands
// still while the door moves. Both watch the car's sprite (the car is held weakly; once it is gone they
// finish) and wait for the door's animation to reach its last frame; a sprite that does not show the
// animation is not at its last frame, so they keep waiting.
class ElevatorDoorAction : public ObjectAction {
public:
    void update() override;

    std::weak_ptr<Entity> car;

protected:
    ElevatorDoorAction(std::weak_ptr<Entity> car, const char* animation, const char* shownAfter);
    // What happens once the animation has ended and the car shows `shownAfter`.
    virtual void arrived(Entity& carEntity) { (void)carEntity; }

private:
    const char* animation;
    const char* shownAfter;
};

// The door has opened: the car shows "open-elevator".
class ElevatorDoorOpen : public ElevatorDoorAction {
public:
    explicit ElevatorDoorOpen(std::weak_ptr<Entity> car)
        : ElevatorDoorAction(std::move(car), ElevatorTextures::opening, ElevatorTextures::open) {}
};

// The door has closed with the player inside: the car shows "closed-elevator" and is sent
// "moveElevator".
class GetOnElevator : public ElevatorDoorAction {
public:
    explicit GetOnElevator(std::weak_ptr<Entity> car)
        : ElevatorDoorAction(std::move(car), ElevatorTextures::closing, ElevatorTextures::closed) {}

protected:
    void arrived(Entity& carEntity) override;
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
