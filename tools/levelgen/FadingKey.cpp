// The juniper garden at night, level 4: the key to the locked exit lies at the front of the walk and
// shies from the view. Its fader is aimed at the camera, inverted: seen from afar the key is whole, but
// as the camera comes near it fades and cannot be touched. The camera stays two units in front of the
// walk and follows the player, or, while the telescope is raised, the point it aims at; so standing at
// the key and aiming the telescope high at the sky takes the camera away, and the key is solid again.
//
// Distances from the key (on the ground, 1.3 units behind the camera's depth): the camera at rest over
// the player at the key, 1.63; leading a walking player by 1.3 units, at most 2.07; raised 1.5 units by
// the telescope aimed at the sky, 2.38. The key is gone within 1.8 and solid beyond 2.25.
//
// Walkthrough: walk left with A towards the key you see by the junipers; it fades as you come near and
// standing at it there is nothing to take (the sign says why). Stay by it, raise the telescope (right
// button) and aim high at the sky: the view rises and the key shows again; "pick-up" shows, E takes it.
// Lower the telescope, walk right to the exit: E unlocks it, E opens it, and the pit begins.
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
constexpr float keyZ = 0.7f;
constexpr float exitX = 5.0f;
constexpr float keyClear = 1.8f;
constexpr float keySolid = 2.25f;
} // namespace

bool writeFadingKey(SystemManager& world) {
    LevelBuilder level(world, Chain::fadingKey.file);
    addLevelCamera(level, startX);
    addRoomShell(level, "garden", "", 0.0f, wallX, "night-sky");
    for (auto [x, size] : {std::pair{-5.6f, 1.3f}, {-3.2f, 1.1f}, {-0.8f, 1.4f}, {1.9f, 1.2f}, {4.0f, 1.3f}})
        addScenery(level, "juniper" + std::to_string(static_cast<int>((x + 10) * 10)), "juniper", nullptr,
                   Point(x, groundTopY + 0.75f * size, -1.3f), size);
    addHint(level, "hintShyKey", "hint-shy-key", startX - 1.5f);

    // The key's body reaches across the walk, so the player touches it in any lane once it is solid.
    auto key = level.addPicture("keyE", WellKnown::key, "key", Point(keyX, groundTopY + 0.1f, keyZ), 0.5f);
    const float depth = keyZ - backEdgeZ;
    addBox(*key, 0.6f, 0.6f, depth, Point(0, 0, -depth / 2 + 0.1f, 1));
    body(*key).ghost = true;
    addFading(level, *key, WellKnown::camera, keySolid, keyClear, true);

    addSwingingDoor(level, Chain::fadingKey.exitDoor, exitX, true);
    addPlayer(level, startX, true);
    return level.save();
}
