// The intro, level 1: an outdoor strip between two stone walls, with sky, trees, rocks and a lamp at
// different depths, and a second picture behind every piece of scenery that the telescope's cone reveals.
// The player starts without the telescope; it lies on the back rock. The exit door stands at the far
// east end, in its frame, but shows nothing until the telescope finds it.
//
// Walkthrough: walk left with A to the telescope lying on the back rock, just west of the start;
// "pick-up" shows; E takes it. Walk right with D until the empty frame at the east end is in view, raise
// the telescope with the right mouse button and sweep it over the frame: the door shows in the cone. Left
// click through the telescope: the door is there for good. Lower the telescope (right button again), walk
// on to the door ("open" shows), E swings it open, and the hall of lanterns begins.
#include <memory>

#include "LevelBuilder.h"
#include "Levels.h"
#include "Places.h"
#include "core/Entity.h"
#include "core/Names.h"
#include "levels/LevelChain.h"
#include "physics/PhysicsC.h"

namespace {
// World units: the player starts at the origin; the walls close the strip at x = -wallX and x = wallX.
constexpr float wallX = 6.5f;
constexpr float telescopeX = -1.4f; // on the back rock
constexpr float exitX = 3.0f;       // the door's hinge, in the ruined arch before the east wall

void addIntroWall(LevelBuilder& level, const char* name, float x) {
    auto wall = addWall(level, name, "intro-wall", x);
    revealWith(*wall, "intro-wall-alt");
}

// The telescope lies on the back rock; its body reaches across the walk, so the player picks it up by
// standing in front of the rock.
void addTelescope(LevelBuilder& level) {
    auto telescope = level.addPicture("telescopeE", "telescope", "telescope-ground",
                                      Point(telescopeX, -0.16f, -0.95f), 0.6f);
    const float depth = frontEdgeZ + 0.95f;
    // From just above the rock's top to the player's chest: the player touches it, while the rock below
    // keeps a face of its own for the pointer.
    addBox(*telescope, 0.8f, 0.5f, depth, Point(0, 0.35f, depth / 2, 1));
    body(*telescope).ghost = true;
}
} // namespace

bool writeIntro(SystemManager& world) {
    LevelBuilder level(world, LevelFiles::intro);
    addLevelCamera(level, 0.0f);

    addScenery(level, "sky", "intro-sky", "telescope-view", Point(0, 1.6f, -8), 6.0f, 8.0f, 2.0f);
    addScenery(level, "farTree", "intro-tree", "intro-tree-alt", Point(3.6f, 0.5f, -3.0f), 1.2f, 2.0f, 2.5f);
    addScenery(level, "nearTree", "intro-tree", "intro-tree-alt", Point(-3.0f, 0.45f, -1.8f), 1.0f, 2.0f,
               2.5f);
    addScenery(level, "lamp", "intro-lamp", nullptr, Point(-4.6f, 0.17f, -0.9f), 1.0f);
    addScenery(level, "backRock", "intro-rock", "intro-rock-alt", Point(-1.4f, -0.45f, -1.0f), 1.0f, 1.0f,
               0.75f);
    addScenery(level, "frontRock", "intro-rock", "intro-rock-alt", Point(1.8f, -0.75f, 1.2f), 1.0f, 1.0f,
               0.75f);
    // The ground strip stands just behind the player's own depth, so close that the player stays in its
    // grass however far the raised telescope leans the view up or down; placed and sized so that, seen
    // from the camera at rest, the grass rises round the player's soles.
    addScenery(level, "ground", "intro-ground", nullptr, Point(0, groundTopY - 0.73f, -0.05f), 1.745f);

    addIntroWall(level, "westWall", -wallX);
    addIntroWall(level, "eastWall", wallX);
    addDepthEdges(level, "", -wallX, wallX);
    addTelescope(level);
    // Shown blank, the door gives no prompt and ignores E until a click through the telescope.
    addSwingingDoor(level, Chain::intro.exitDoor, exitX, false, "512x512-alpha", "door");
    addPlayer(level, 0.0f, false);
    return level.save();
}
