// The rooms of the story that are still plain walks (the attic and the office):
// each place has its own back wall, floor and side walls, the camera, the player with the telescope,
// and its exit door, unlocked, at the far end of the room.
//
// Walkthrough (every room): walk right with D to the door at the far end; "open" shows above the
// player; E swings the door open and the next level begins. In the attic the door leads on to the office.
#include "LevelBuilder.h"
#include "Levels.h"
#include "Places.h"
#include "levels/LevelChain.h"

namespace {
// World units. The player enters left of the middle; the exit stands against the east wall, so a player
// who walks east stops at the wall while standing at the door.
constexpr float wallX = 6.5f;
constexpr float startX = -2.0f;
constexpr float exitX = 5.0f; // the hinge: the leaf reaches to the east wall, where the walk ends

struct Room {
    const char* file;
    const char* place; // the look: room-<place>-back, -floor and -side
    const char* exitDoor;
};

// The office is left out of the chain's table of scripted levels (its objectives come with it), but its
// exit has the same name as the others'.
const Room rooms[] = {
    {Chain::attic.file, "attic", Chain::attic.exitDoor},
    {LevelFiles::office, "office", "exit"},
};

bool writeRoom(SystemManager& world, const Room& room) {
    LevelBuilder level(world, room.file);
    addLevelCamera(level, startX);
    addRoomShell(level, room.place, "", 0.0f, wallX);
    addSwingingDoor(level, room.exitDoor, exitX, false);
    addPlayer(level, startX, true);
    return level.save();
}
} // namespace

bool writeStoryRooms(SystemManager& world) {
    for (const Room& room : rooms)
        if (!writeRoom(world, room)) return false;
    return true;
}
