// The office, still a plain walk: its back wall, floor and side walls, the camera, the
// player with the telescope, and the exit door, unlocked, at the east end of the room.
//
// Walkthrough: walk right with D to the door at the far end; "open" shows above the player; E swings the
// door open and the game ends.
#include "LevelBuilder.h"
#include "Levels.h"
#include "Places.h"

namespace {
// World units. The player enters left of the middle; the exit stands against the east wall, so a player
// who walks east stops at the wall while standing at the door.
constexpr float wallX = 6.5f;
constexpr float startX = -2.0f;
constexpr float exitX = 5.0f; // the hinge: the leaf reaches to the east wall, where the walk ends
} // namespace

bool writeOffice(SystemManager& world) {
    LevelBuilder level(world, LevelFiles::office);
    addLevelCamera(level, startX);
    addRoomShell(level, "office", "", 0.0f, wallX);
    addSwingingDoor(level, "exit", exitX, false);
    addPlayer(level, startX, true);
    return level.save();
}
