// The juniper garden at night, level 4: the key to the locked exit hangs in a juniper at the back and
// shies from the view. Its fader is aimed at the camera, inverted: seen from afar the key is whole, but
// as the camera comes near it fades and cannot be touched. The camera stays two units in front of the
// walk and follows the player, leading a walking player by up to 1.3 units, or, while the telescope is
// raised, leaning toward the pointer's side of the view: 1.5 units across, 1.25 down. So standing
// under the key and aiming the telescope down at the ground takes the camera away from it, and the key
// is solid again; aiming along the ground or walking past it does not take the view far enough.
//
// Distances from the key to the camera with the player under it: at rest 2.95; walking, at most 3.4;
// the telescope aimed along the ground, 3.4 (3.55 with the player at the far edge of the key's reach);
// aimed straight down, 3.65, and 3.7 aimed half-way between down and along. The key is gone within 3.1
// and solid beyond 3.6.
//
// Walkthrough: walk left with A towards the key you see in the juniper; it fades as you come near and
// standing under it there is nothing to take (the sign says why). Stay under it, raise the telescope
// (right button) and aim down at the ground: the view sinks and the key shows again; "pick-up" shows,
// E takes it (it is yours once the telescope is lowered). Lower the telescope, walk right to the exit:
// E unlocks it, E opens it, and the pit begins.
#include "LevelBuilder.h"
#include "Levels.h"
#include "Places.h"
#include "core/Entity.h"
#include "core/Names.h"
#include "core/SystemManager.h"
#include "levels/LevelChain.h"
#include "physics/PhysicsC.h"

namespace {
constexpr float wallX = 6.5f;
constexpr float startX = -0.5f;
constexpr float keyX = -4.5f;
constexpr float keyY = 1.7f;
constexpr float keyZ = -0.7f;
constexpr float keyReach = 0.3f; // the width of the key's body: the player touches it within 0.4 units
constexpr float exitX = 5.0f;
// The junipers stand behind the walk; their roots sit below the soles so that, seen from the camera,
// they meet the floor's top edge.
constexpr float bushZ = -1.3f;
constexpr float bushBase = -1.1f;
constexpr float keyBushBase = -0.85f;
constexpr float keyClear = 3.1f;
constexpr float keySolid = 3.6f;
} // namespace

bool writeFadingKey(SystemManager& world) {
    LevelBuilder level(world, Chain::fadingKey.file);
    addLevelCamera(level, startX);
    addRoomShell(level, "garden", "", 0.0f, wallX, "night-sky");
    for (auto [x, size] : {std::pair{-5.6f, 1.3f}, {-3.2f, 1.1f}, {-0.8f, 1.4f}, {1.9f, 1.2f}, {4.0f, 1.3f}})
        addScenery(level, "juniper" + std::to_string(static_cast<int>((x + 10) * 10)), "juniper", nullptr,
                   Point(x, bushBase + 0.75f * size, bushZ), size);
    addHint(level, "hintShyKey", "hint-shy-key", startX - 1.5f);

    // The key's body reaches down from the branch to the player and across the walk, so the player
    // touches it standing under it in any lane once it is solid.
    addScenery(level, "keyJuniper", "juniper", nullptr, Point(keyX, keyBushBase + 1.5f, keyZ - 0.1f), 2.0f);
    auto key = level.addPicture("keyE", WellKnown::key, "key", Point(keyX, keyY, keyZ), 0.7f);
    const float depth = frontEdgeZ - backEdgeZ;
    const float height = keyY - groundTopY;
    addBox(*key, keyReach, height, depth, Point(0, -height / 2 + 0.2f, depth / 2 + backEdgeZ - keyZ, 1));
    body(*key).ghost = true;
    addFading(level, *key, WellKnown::camera, keySolid, keyClear, true);

    addSwingingDoor(level, Chain::fadingKey.exitDoor, exitX, true);
    addPlayer(level, startX, true);
    return level.save();
}
