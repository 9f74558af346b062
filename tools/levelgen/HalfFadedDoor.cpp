// The house under the clouds, level 3: two rooms joined by a pair of doors. Room A holds a key in plain
// sight and the locked door to room B; room B's exit is locked and so faint from across the room that
// it shows only close by. The second key lies in room A, hidden until the telescope finds it.
//
// Walkthrough: walk right with D to the key ("pick-up"), E takes it. Walk on to the locked door; E
// unlocks it with the key, E again opens it, and the open door carries you to room B. Walk right: the
// exit fades in as you come near; it is locked and you hold no key (the sign says where to look). Go
// back left to the door you came through, E opens it, walk in: room A again. Raise the telescope
// (right button) and sweep the west end of the room: a key shows by the window. Left click through the
// telescope, lower it, walk left to the key, E. Back to the door (E opens it), through to room B, right
// to the exit: E unlocks it, E opens it, and the juniper garden begins.
#include "LevelBuilder.h"
#include "Levels.h"
#include "Places.h"
#include "core/Entity.h"
#include "core/Names.h"
#include "core/SystemManager.h"
#include "levels/LevelChain.h"

namespace {
// World units. The rooms lie far apart along x; the camera cuts with the player.
constexpr float roomA = 0.0f, roomB = 30.0f;
constexpr float halfWidth = 5.5f;
constexpr float startX = roomA - 3.0f;
constexpr float firstKeyX = roomA - 1.0f;
constexpr float hiddenKeyX = roomA - 4.6f;
constexpr float doorAX = roomA + 4.0f;
constexpr float doorBX = roomB - 4.0f;
constexpr float exitX = roomB + halfWidth - 1.5f; // the leaf reaches to the east wall, where the walk ends
// The exit is whole within 1.5 units and gone from 5.5: from the door of arrival it cannot be seen.
constexpr float exitSolid = 1.5f;
constexpr float exitClear = 5.5f;
} // namespace

bool writeHalfFadedDoor(SystemManager& world) {
    LevelBuilder level(world, Chain::halfFadedDoor.file);
    addLevelCamera(level, startX);
    for (auto [centre, prefix] : {std::pair{roomA, "roomA"}, std::pair{roomB, "roomB"}}) {
        addRoomShell(level, "house", prefix, centre, halfWidth);
        addScenery(level, std::string(prefix) + "Window", "house-window", nullptr,
                   Point(centre - 1.5f, 0.9f, -0.95f), 0.9f);
    }
    addScenery(level, "westWindow", "house-window", nullptr, Point(hiddenKeyX, 0.9f, -0.95f), 0.9f);
    addHint(level, "hintKeys", "hint-keys", doorAX - 2.0f);
    addKey(level, "key", firstKeyX);
    addKey(level, "hiddenKey", hiddenKeyX, "128x128-alpha", "key");
    addDoor(level, "doorA", doorAX, true, "doorB");
    addDoor(level, "doorB", doorBX, false, "doorA");
    addHint(level, "hintFaintDoor", "hint-faint-door", roomB);

    auto exit = addSwingingDoor(level, Chain::halfFadedDoor.exitDoor, exitX, true);
    addFading(level, *exit, WellKnown::player, exitSolid, exitClear, false);
    auto frame = world.findEntity(std::string(Chain::halfFadedDoor.exitDoor) + "Frame");
    addFading(level, *frame, WellKnown::player, exitSolid, exitClear, false);
    addPlayer(level, startX, true);
    return level.save();
}
