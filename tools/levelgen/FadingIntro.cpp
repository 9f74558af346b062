// The hall of lanterns, level 2: a long stone hall whose lanterns glow up as the player comes near,
// a ghost wall that stands across the hall from afar and dissolves as the player walks into it, and a
// gate of light that appears in the back and middle of the hall as the player nears it, solid before
// it can be touched, leaving only the front of the hall free.
//
// Walkthrough: walk right with D past the first sign; the lanterns light up one by one. The ghost wall
// ahead fades as you come close: keep walking through it. Further on, a gate of light grows solid across
// your path (the second sign says so): hold S to step to the front of the hall, walk right past the gate
// along the front, and go on to the door at the far end. "open" shows; E swings it open and the house
// under the clouds begins.
#include "LevelBuilder.h"
#include "Levels.h"
#include "Places.h"
#include "core/Entity.h"
#include "core/Names.h"
#include "core/SystemManager.h"
#include "levels/LevelChain.h"

namespace {
// World units along the hall; the walk runs between the walls at -wallX and wallX.
constexpr float wallX = 9.5f;
constexpr float startX = -8.0f;
constexpr float ghostWallX = -3.0f;
constexpr float gateX = 3.5f;
constexpr float exitX = wallX - 1.5f; // the hinge: the leaf reaches to the east wall, where the walk ends

// The gate spans the back of the walk up to this depth; a player standing in front of it (z above about
// 0.45, its body 0.3 deep) walks past. It turns solid while still 1.6 units away and is gone from 3.5.
constexpr float gateFrontZ = 0.25f;
constexpr float gateSolid = 1.6f;
constexpr float gateClear = 3.5f;
// The ghost wall is gone within one unit and whole beyond 2.5.
constexpr float ghostClear = 1.0f;
constexpr float ghostSolid = 2.5f;
} // namespace

bool writeFadingIntro(SystemManager& world) {
    LevelBuilder level(world, Chain::fadingIntro.file);
    addLevelCamera(level, startX);
    addRoomShell(level, "hall", "", 0.0f, wallX);
    addHint(level, "hintLanterns", "hint-lanterns", startX + 1.2f);
    for (float x : {-5.5f, -1.5f, 0.0f, 5.6f})
        addLantern(level, "lantern" + std::to_string(static_cast<int>(x * 10)), x);
    addBarrier(level, "ghostWall", "ghost-wall", ghostWallX, backEdgeZ, frontEdgeZ, ghostSolid, ghostClear);
    addHint(level, "hintLanes", "hint-lanes", gateX - 2.2f);
    addBarrier(level, "lightGate", "ward-gate", gateX, backEdgeZ, gateFrontZ, gateSolid, gateClear);
    addSwingingDoor(level, Chain::fadingIntro.exitDoor, exitX, false);
    addPlayer(level, startX, true);
    return level.save();
}
