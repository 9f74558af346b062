#pragma once
#include <memory>
#include <optional>
#include <string>

#include "actions/ObjectAction.h"
#include "core/Point.h"
#include "graphics/TelescopeHolder.h"

class PhysicsC;
class SpriteC;
struct TickData;

// The names of the player's listeners on its "inputC".
namespace PlayerListeners {
inline constexpr const char* moveRight = "moveRight";
inline constexpr const char* moveLeft = "moveLeft";
inline constexpr const char* moveBack = "moveBack";
inline constexpr const char* moveForward = "moveForward";
inline constexpr const char* equipTelescope = "equipTelescope";
inline constexpr const char* unequipTelescope = "unequipTelescope";
inline constexpr const char* playerStopped = "playerStopped";
} // namespace PlayerListeners

// The movement keys (the toolkit's codes: upper-case ASCII).
namespace PlayerKeys {
inline constexpr int left = 65;    // A
inline constexpr int right = 68;   // D
inline constexpr int back = 87;    // W: away from the viewer
inline constexpr int forward = 83; // S: towards the viewer
} // namespace PlayerKeys

// The player's animations, by texture name.
namespace PlayerAnimations {
inline constexpr const char* idleRight = "player-idle-right2";
inline constexpr const char* idleLeft = "player-idle-left2";
inline constexpr const char* walkRight = "player-walk-right2";
inline constexpr const char* walkLeft = "player-walk-left2";
inline constexpr const char* raiseRight = "player-telescope-right2";
inline constexpr const char* raiseLeft = "player-telescope-left2";
inline constexpr const char* aimRight = "player-aim-right2";
inline constexpr const char* aimLeft = "player-aim-left2";
inline constexpr const char* putAwayRight = "player-put-away-right2";
inline constexpr const char* putAwayLeft = "player-put-away-left2";
// The blank texture the player shows while riding the elevator, whose car draws the rider.
inline constexpr const char* riding = "128x256-alpha";
// The player is on every playable screen: these stay loaded all the run.
inline constexpr const char* everyScreen[] = {idleRight, idleLeft, walkRight, walkLeft, riding};
// Needed only once the player has the telescope; they are the largest sheets of the game.
inline constexpr const char* withTelescope[] = {raiseRight, raiseLeft,    aimRight,
                                                aimLeft,    putAwayRight, putAwayLeft};
} // namespace PlayerAnimations

// The messages the player takes. From doors: one Point, where to stand. From the elevator car: at the
// start of a ride one Point (where the ride leads; not used), at its end one Point, the destination,
// of which the player takes only x: the walk is the plane the player walks, so it keeps its own height
// and depth and arrives at the destination's place along it.
namespace PlayerMessages {
inline constexpr const char* passThroughDoor = "passThroughDoor";
inline constexpr const char* moveInElevator = "moveInElevator";
inline constexpr const char* leaveElevator = "leaveElevator";
} // namespace PlayerMessages

namespace PlayerSounds {
inline constexpr const char* takeOutTelescope = "takeOutTelescope.wav";
inline constexpr const char* putAwayTelescope = "putAwayTelescope.wav";
} // namespace PlayerSounds

// The player character (type "playerC", on "thePlayer"). Held keys A, D, W and S become movement requests
// on the entity's body ("physicsC"), whose collision response stops the player at walls and lets it slide
// along them; the body's last applied movement picks the walk or idle animation for the facing; every
// frame of play sends "footstep" to the sound system. The right mouse button raises the telescope (when
// the player owns one), which then follows the pointer over a 75-frame aiming sheet until the next right
// click puts it away. Doors send "passThroughDoor"; the elevator car sends "moveInElevator" when a ride
// starts (the player is hidden and its own listeners go quiet, so it neither walks out of the car nor
// raises the telescope in it) and "leaveElevator" when it ends (the player stands at the destination,
// facing right, with the camera over it, and walks again).
//
// In initialize it installs seven listeners on its "inputC" (PlayerListeners), which queue the actions
// below on it; each firing queues a fresh action. The telescope actions are blocking, so actions queued
// behind them wait until the telescope is back down.
//
// Everything play changes is stored, so a pause or the editor, which write the level out and read it
// back, leave the player as it was: the keys, the telescope and where it is between lowered and raised,
// the facing, the walk and a ride. A telescope on its way up, raised or on its way down carries on
// after the read with the action of that step (its animation starts that step again), and the listeners
// come back as that step and a ride want them.
class PlayerC : public TelescopeHolder {
public:
    static constexpr unsigned currentVersion = 2;
    static constexpr float walkSpeed = 1.2f;        // world units per second, per key
    static constexpr float movingThreshold = 0.05f; // below this length of lastMove the player stands
    static constexpr int aimFrames = 75;            // frames of each aiming sheet, 0 the upper limit
    static constexpr float aimArcDegrees = 133.0f;  // the width of each aim arc

    // Which aiming sheet and frame show an aim (x right, y up).
    struct AimPose {
        const char* animation;
        int frame;
    };

    // Where the telescope is, by the animation shown and telescopeOut: put away; being raised; raised
    // and aiming; being put away (also while the aiming sheet still shows once a right click asked for
    // it to be lowered).
    enum class TelescopePhase { lowered, raising, aiming, lowering };

    void update() override;
    void initialize() override;
    std::shared_ptr<Component> clone(const std::shared_ptr<Entity>& owner) const override;
    unsigned version() const override { return currentVersion; }
    // The animations of every screen, and the telescope's once the player has it.
    void listTextures(std::vector<std::string>& names) const override;
    void write(OSO& out) const override;
    void read(ISO& in, unsigned version) override;
    void buildEditor(EditPanel* page, wxTreebook* book) override;
    void processMessages() override;

    std::optional<Point> pointerRay() const override;

    // The four movement listeners on or off; nothing without an "inputC".
    void enableMovement(bool on);
    // The idle animation for the facing; walking ends. Needs the sprite and the body.
    void setIdleAnimation();
    // Starts or turns the walk animation from the x of the body's lastMove; leaves walking as it is.
    void setWalkAnimation();
    // The "unequipTelescope" listener's effect: false starts putting the telescope away.
    void setTelescopeOut(bool out) { telescopeOut = out; }
    // Whether one of the four walk keys went down in this tick.
    static bool walkKeyPressed(const TickData& tick);
    AimPose aimPose(const Point& aimVector) const;
    TelescopePhase telescopePhase() const;

    // The name of the first quad's primary texture ("" when there is none): the current animation.
    static std::string currentAnimation(const SpriteC& sprite);

    std::weak_ptr<PhysicsC> physics; // looked up again every frame
    std::weak_ptr<SpriteC> sprite;   // looked up in initialize
    bool hasTelescope = false;
    int keys = 0;         // keys carried; doors take them
    bool walking = false; // the walk animation is running
    bool facingRight = true;
    // In an elevator car between "moveInElevator" and "leaveElevator"; the car carries the ride on.
    bool riding = false;

private:
    void applyStateKind(int topStateKind);
    // Whether the listener of that name should fire now, by the telescope's phase and a ride (the
    // movement keys also by the state on top).
    bool listenerWanted(const std::string& name) const;
    // The action of the telescope's phase, queued when none of the telescope's actions is: after a read,
    // the step the telescope was in goes on.
    void resumeTelescope();
    // Stands the body still at the point (w 1); nothing without a "transformC" and a "physicsC".
    void standAt(const Point& point);
    void startRiding();
    void leaveElevator(const Point& destination);
    void installListeners();
    void handleMessage(Dispatch& message);
};

// Raises the telescope: the movement and telescope listeners go quiet and the player stops, the raise
// animation for the facing plays, then MoveTelescope takes over. Without the telescope it finishes at
// once and changes nothing.
class EquipTelescope : public ObjectAction {
public:
    EquipTelescope() { blocking = true; }
    int start() override;
    void update() override;

    bool raised = false; // the raise animation and its sound have been started
};

// Aims the raised telescope at the pointer every frame, until telescopeOut is cleared; then queues
// UnEquipTelescope.
class MoveTelescope : public ObjectAction {
public:
    MoveTelescope() { blocking = true; }
    int start() override;
    void update() override;

    bool raised = false;
};

// Puts the telescope away: the put-away animation for the aim's side, then the idle animation and the
// listeners of the lowered state.
class UnEquipTelescope : public ObjectAction {
public:
    UnEquipTelescope() { blocking = true; }
    void update() override;

    bool raised = false;
};

// One frame's movement request of a held key, unless the telescope is out. While the body is blocked
// (its last movement too short) a PlayerStop is queued instead of the walk animation.
class PlayerMove : public ObjectAction {
public:
    explicit PlayerMove(Point movement) : movement(movement) {}
    void update() override;

    Point movement; // world units per second
};

class PlayerMoveLeft : public PlayerMove {
public:
    PlayerMoveLeft() : PlayerMove({-PlayerC::walkSpeed, 0, 0, 0}) {}
};

class PlayerMoveRight : public PlayerMove {
public:
    PlayerMoveRight() : PlayerMove({PlayerC::walkSpeed, 0, 0, 0}) {}
};

class PlayerMoveForward : public PlayerMove {
public:
    PlayerMoveForward() : PlayerMove({0, 0, PlayerC::walkSpeed, 0}) {}
};

class PlayerMoveBack : public PlayerMove {
public:
    PlayerMoveBack() : PlayerMove({0, 0, -PlayerC::walkSpeed, 0}) {}
};

// Waits until the body's last movement has died down, then shows the idle animation.
class PlayerStop : public ObjectAction {
public:
    void update() override;
};
