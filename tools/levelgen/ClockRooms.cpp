// The clock rooms, level 7: two rooms with ticking wall clocks, a radio playing in the first. In the
// second a ghost wall bars the way to the exit: it is gone while the player is far from it and grows
// solid within two units, so it can never be walked through while time runs. Clicking a clock face
// through the telescope breaks every clock and freezes every fader as it is; the exit itself shows and
// can be used only near it with time running.
//
// Walkthrough: by the radio, raise the telescope (right button) and click the clock on the wall: its
// glass breaks and time stops (the sign says so). Lower the telescope, walk right to the door, E opens
// it, walk in: the other room. The ghost wall is still gone, frozen as it was while you were far: walk
// right through it to the clock beyond, raise the telescope and click that clock to mend time. Walk on
// right: the exit fades in; "open" shows, E swings it open, and the credits begin.
#include "LevelBuilder.h"
#include "Levels.h"
#include "Places.h"
#include "core/Entity.h"
#include "core/Names.h"
#include "core/SystemManager.h"
#include "levels/LevelChain.h"

namespace {
constexpr float roomA = 0.0f, roomB = 30.0f;
constexpr float halfWidth = 5.5f;
constexpr float startX = roomA - 3.0f;
constexpr float radioX = roomA - 4.3f;
constexpr float firstClockX = roomA - 1.0f;
constexpr float doorAX = roomA + 4.0f;
constexpr float doorBX = roomB - 4.0f;
constexpr float wardX = roomB - 0.5f;
constexpr float secondClockX = roomB + 1.8f;
constexpr float exitX = roomB + halfWidth - 1.5f; // the leaf reaches to the east wall, where the walk ends
constexpr float wardSolid = 2.0f, wardClear = 4.0f;
constexpr float exitSolid = 1.5f, exitClear = 3.0f;
} // namespace

bool writeClockRooms(SystemManager& world) {
    LevelBuilder level(world, Chain::clockOtherRoom.file);
    addLevelCamera(level, startX);
    addRoomShell(level, "clock", "roomA", roomA, halfWidth);
    addRoomShell(level, "clock", "roomB", roomB, halfWidth);
    addScenery(level, "radio", "radio", nullptr, Point(radioX, groundTopY + 0.35f, -0.8f), 0.7f);
    addClock(level, "clockA", firstClockX);
    addHint(level, "hintClocks", "hint-clocks", roomA + 1.6f);
    addDoor(level, "doorA", doorAX, false, "doorB");
    addDoor(level, "doorB", doorBX, false, "doorA");

    addBarrier(level, "timeWard", "ghost-wall", wardX, backEdgeZ, frontEdgeZ, wardSolid, wardClear);
    addClock(level, "clockB", secondClockX);
    auto exit = addSwingingDoor(level, Chain::clockOtherRoom.exitDoor, exitX, false);
    addFading(level, *exit, WellKnown::player, exitSolid, exitClear, true);
    auto frame = world.findEntity(std::string(Chain::clockOtherRoom.exitDoor) + "Frame");
    addFading(level, *frame, WellKnown::player, exitSolid, exitClear, false);
    addPlayer(level, startX, true);
    return level.save();
}
