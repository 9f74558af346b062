// The attic above the credits, the secret ending: a short, dusty, silent room under the roof between the
// story and the office. An old trunk, a stack of boxes and a cobweb in the corner; the exit at the east
// end is locked, and its key lies on the floor at the west end, under the cobweb, so covered in dust that
// nothing shows there until the telescope finds it. A plaque by the start says so. The player comes up
// with the telescope.
//
// Walkthrough: walk right with D to the exit at the east end: "open" shows, E, but the door is locked
// (the plaque on the way says why: the key hides up here, and the telescope finds what dust hides). Walk
// back left with A past the trunk to the west wall, under the cobweb. Raise the telescope (right button)
// and sweep the floor there: a key shows in the cone. Left click through the telescope, lower it (right
// button), and "pick-up" shows: E takes the key. Walk right to the exit: E unlocks it, E again swings it
// open, and the office begins.
#include "LevelBuilder.h"
#include "Levels.h"
#include "Places.h"
#include "components/PickUp.h"
#include "levels/LevelChain.h"

namespace {
// The attic's own pictures: the trunk 512 x 256, the boxes and the cobweb 256 x 256, the plaque of the
// size of every hint.
constexpr const char* trunkPicture = "attic-trunk";
constexpr const char* boxesPicture = "attic-boxes";
constexpr const char* cobwebPicture = "attic-cobweb";
constexpr const char* hintPicture = "hint-attic";

// World units. The player enters left of the middle; the exit stands against the east wall, so a player
// who walks east stops at the wall while standing at the door. The key lies by the west wall, the other
// end of the room, where no walk to the exit passes.
constexpr float wallX = 6.5f;
constexpr float startX = -2.0f;
constexpr float exitX = 5.0f; // the hinge: the leaf reaches to the east wall, where the walk ends
constexpr float keyX = -5.4f;
constexpr float hintX = -0.4f;
constexpr const char* keyName = "atticKey";

// The props stand behind the walk on the floor: seen from the camera, a foot at propBase on the plane
// propZ meets the floor's top edge.
constexpr float propZ = -1.0f;
constexpr float propBase = -0.9f;
// Half heights are of the picture at size 1: the trunk is 2 x 1 units, the boxes 1 x 1.
constexpr float trunkX = -3.6f, trunkSize = 0.9f, trunkHalfHeight = 0.5f;
constexpr float boxesX = 2.3f, boxesSize = 1.1f, boxesHalfHeight = 0.5f;
// High in the west corner, above the key.
constexpr float cobwebX = -5.5f, cobwebY = 1.55f, cobwebZ = -1.2f, cobwebSize = 1.0f;

void addProp(LevelBuilder& level, const char* name, const char* picture, float x, float size,
             float halfHeight) {
    addScenery(level, name, picture, nullptr, Point(x, propBase + halfHeight * size, propZ), size);
}
} // namespace

bool writeAttic(SystemManager& world) {
    LevelBuilder level(world, Chain::attic.file);
    addLevelCamera(level, startX);
    addRoomShell(level, "attic", "", 0.0f, wallX);
    addProp(level, "trunk", trunkPicture, trunkX, trunkSize, trunkHalfHeight);
    addProp(level, "boxes", boxesPicture, boxesX, boxesSize, boxesHalfHeight);
    addScenery(level, "cobweb", cobwebPicture, nullptr, Point(cobwebX, cobwebY, cobwebZ), cobwebSize);
    addHint(level, "hintAttic", hintPicture, hintX);
    addKey(level, keyName, keyX, PickUp::hiddenTexture, "key");
    addSwingingDoor(level, Chain::attic.exitDoor, exitX, true);
    addPlayer(level, startX, true);
    return level.save();
}
