// The pit, level 5: a lift into the ground. At the top the car "theElevator" stands in its shaft; E
// opens it, E again closes it with the player inside, and the car rides down. Below, the player steps
// out of the bottom car beside a control panel and the lift door. The panel shows the floor the lift
// door opens on (one picture per floor, changed by a click through the telescope): floor 1 holds the
// key, floor 2 the locked exit, floor 3 is the top of the shaft again.
//
// Walkthrough: walk right with D to the lift ("open" shows), E opens its doors, E again: the doors close
// and the car rides down. Below, walk right to the panel; it shows 3. Raise the telescope (right button),
// click the panel once: it shows 1. Lower the telescope, walk right to the lift door, E opens it, walk in:
// floor 1. Walk right to the key, E. Back left to the door, E, walk in: the lift door again. Raise the
// telescope, click the panel once more: it shows 2. Lower it, E at the lift door, walk in: floor 2. Walk
// right to the exit: E unlocks it, E opens it, and the sorting hall begins.
#include "LevelBuilder.h"
#include "Levels.h"
#include "Places.h"
#include "components/ControlPanelC.h"
#include "components/ElevatorC.h"
#include "core/Entity.h"
#include "core/Names.h"
#include "core/SystemManager.h"
#include "graphics/SpriteC.h"
#include "levels/LevelChain.h"
#include "physics/PhysicsC.h"

namespace {
// The places lie far apart along x; the camera cuts with the player.
constexpr float top = 0.0f, bottom = 30.0f, floorOne = 60.0f, floorTwo = 90.0f;
constexpr float halfWidth = 5.5f;
constexpr float startX = top - 3.0f;
constexpr float carX = top + 2.0f;
constexpr float topDoorX = top - 4.3f;
constexpr float bottomCarX = bottom - 3.5f;
constexpr float panelX = bottom;
constexpr float liftDoorX = bottom + 3.0f;
constexpr float keyX = floorOne + 2.5f;
constexpr const char* bottomCar = "bottomCar";
constexpr const char* liftDoor = "liftDoor";
constexpr const char* floorDoors[] = {"floor1Door", "floor2Door", "topDoor"};

// A car standing at the back of the walk in front of its shaft, its body reaching across the walk so
// that the player touches it standing in front of it.
std::shared_ptr<Entity> addCar(LevelBuilder& level, const std::string& name, float x,
                               const std::string& shows, const std::string& destination) {
    level.addPicture("staticE", name + "Shaft", "lift-shaft", Point(x, groundTopY + 2.0f, -0.75f));
    auto car = level.addPicture("elevatorE", name, shows, Point(x, groundTopY + 1.0f, -0.6f));
    const float depth = frontEdgeZ + 0.6f;
    addBox(*car, 1.0f, 2.0f, depth, Point(0, 0, depth / 2, 1));
    body(*car).ghost = true;
    level.attach<ElevatorC>(*car, ComponentTypes::elevator).destination = destination;
    return car;
}

void addLanding(LevelBuilder& level, const std::string& prefix, float centre, int number) {
    addRoomShell(level, "pit", prefix, centre, halfWidth);
    level.addPicture("staticE", prefix + "Sign", "floor-sign-" + std::to_string(number),
                     Point(centre - 3.0f, 1.1f, -0.9f), 0.8f);
}
} // namespace

bool writePit(SystemManager& world) {
    LevelBuilder level(world, Chain::pit.file);
    addLevelCamera(level, startX);

    // The top of the shaft: the lift, and the door the lift door leads back to.
    addRoomShell(level, "pit", "top", top, halfWidth);
    addHint(level, "hintLift", "hint-lift", top);
    addCar(level, WellKnown::elevator, carX, "closed-elevator", bottomCar);
    addDoor(level, "topDoor", topDoorX, false, liftDoor);

    // The bottom: the car the ride ends in, the panel and the lift door it steers.
    addRoomShell(level, "pit", "bottom", bottom, halfWidth);
    addCar(level, bottomCar, bottomCarX, "closed-elevator", WellKnown::elevator); // and back up
    addHint(level, "hintPanel", "hint-panel", panelX - 1.8f);
    auto panel =
        level.addPicture("controlPanelE", "liftPanel", "panel-floor-3", Point(panelX, 0.55f, -0.85f), 0.6f);
    Quad& face = LevelBuilder::sprite(*panel).quads.front();
    face.textures.clear();
    for (int floor = 1; floor <= 3; ++floor)
        face.textures.push_back(TextureData{0.0, 0, "panel-floor-" + std::to_string(floor)});
    face.primarySlot = 2; // the top: the way back
    face.deriveSecondarySlot();
    addBox(*panel, 0.55f, 0.55f, 0.05f);
    auto& steering = level.attach<ControlPanelC>(*panel, ComponentTypes::controlPanel);
    steering.doorName = liftDoor;
    steering.floors.assign(std::begin(floorDoors), std::end(floorDoors));
    addDoor(level, liftDoor, liftDoorX, false, floorDoors[2]);

    addLanding(level, "floor1", floorOne, 1);
    addDoor(level, floorDoors[0], floorOne - 3.5f, false, liftDoor);
    addKey(level, "key", keyX);

    addLanding(level, "floor2", floorTwo, 2);
    addDoor(level, floorDoors[1], floorTwo - 3.5f, false, liftDoor);
    addSwingingDoor(level, Chain::pit.exitDoor, floorTwo + halfWidth - 1.5f, true);

    addPlayer(level, startX, true);
    return level.save();
}
