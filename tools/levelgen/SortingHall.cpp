// The sorting hall, level 6: three conveyer belts with their panels. The first two run, pushing the
// player west while standing on them; the third, raised along the back wall, carries "theKey" and is
// held still by its checker until the panels show what the chart on the wall asks: two crates on the
// first belt, three on the second, one on the last. Then the third belt starts, and the key slides off
// its end and drops to the floor. The first key lies at the far end of the first belt, in the back of
// the hall: walk against the belt, or around it along the front and step back onto it. The inner door
// and the exit each take one key.
//
// Walkthrough: walk right with D; the first belt pushes back. Hold S to step to the front of the hall,
// walk right to the end of the belt, hold W to step back onto it by the key, E takes it. Raise the
// telescope (right button), click the first belt's panel twice (two crates) and the second belt's three
// times (three crates); the last already shows one. The raised belt starts and the key drops at its
// east end. Lower the telescope, walk right to the key, E. E at the locked door unlocks it, E opens it,
// walk in: the loading bay. Walk right to the exit: E unlocks it, E opens it, and the clock rooms begin.
#include "LevelBuilder.h"
#include "Levels.h"
#include "Places.h"
#include "components/ConveyerC.h"
#include "components/ConveyerCheckerC.h"
#include "core/Entity.h"
#include "core/Names.h"
#include "core/SystemManager.h"
#include "graphics/SpriteC.h"
#include "levels/LevelChain.h"
#include "physics/BoundingBox.h"
#include "physics/PhysicsC.h"

namespace {
constexpr float hall = 0.0f, bay = 30.0f;
constexpr float hallHalfWidth = 9.5f, bayHalfWidth = 5.5f;
constexpr float startX = hall - 8.0f;
// The belts' x spans and the depth of the walk they cover (the back of the hall).
constexpr float beltLength = 4.0f;
// The key drops from the raised belt at about x = 6.8, out of reach of the inner door's body, so that E
// there takes the key and does not also spend one on the door.
constexpr float firstBeltX = hall - 4.5f, secondBeltX = hall - 0.3f, raisedBeltX = hall + 4.5f;
constexpr float beltBackZ = -0.7f, beltFrontZ = 0.15f;
constexpr float raisedBeltTop = groundTopY + 1.5f; // the key drops 1.5 units from it to the floor
constexpr float innerDoorX = hall + 8.6f;
// A push of 100 against the player's 50 units of mass and its damping of 2.5 per second holds a player
// at 0.8 units per second against the belt: walking at 1.2 against it still makes headway.
constexpr float firstBeltPush = 100.0f;

const char* const panelOrder[] = {"red-panel", "blue-panel-a", "blue-panel-b", "blue-panel-c"};

// A belt entity: its sprite's first quad is the panel the telescope switches (starting at `panel`), the
// second the belt itself; its body is a thin box over the panel for the pointer and a ghost box over the
// belt, which the player walks on.
std::shared_ptr<Entity> addBelt(LevelBuilder& level, const std::string& name, float x, float floorY,
                                int panel, bool working, float push) {
    auto belt =
        level.addPicture("conveyerE", name, panelOrder[panel], Point(x, floorY + 0.06f, beltBackZ + 0.05f));
    SpriteC& sprite = LevelBuilder::sprite(*belt);
    Quad& face = sprite.quads.front();
    face.textures.clear();
    for (const char* picture : panelOrder)
        face.textures.push_back(TextureData{0.0, 0, picture});
    face.primarySlot = panel;
    face.deriveSecondarySlot();
    const Point panelAt(beltLength / 2 - 0.3f, 0.75f, -0.05f, 1);
    face.offset = panelAt;
    sprite.addQuad();
    Quad& strip = sprite.quads.back();
    strip.textures.front().name = "conveyer-belt";
    strip.offset = Point(0, 0, 0.05f, 1);

    const float depth = beltFrontZ - beltBackZ;
    addBox(*belt, 0.55f, 0.55f, 0.05f, panelAt);
    addBox(*belt, beltLength, 0.3f, depth, Point(0, 0.1f, depth / 2 - 0.05f, 1));
    body(*belt).ghost = true;
    auto& conveyer = level.attach<ConveyerC>(*belt, ComponentTypes::conveyer);
    conveyer.working = working;
    conveyer.direction = Point(-1, 0, 0, 0);
    conveyer.speed = push;
    return belt;
}
} // namespace

bool writeSortingHall(SystemManager& world) {
    LevelBuilder level(world, Chain::twoKeyPuzzle.file);
    addLevelCamera(level, startX);
    addRoomShell(level, "sorting", "hall", hall, hallHalfWidth);
    addHint(level, "hintBelts", "hint-belts", startX + 1.0f);
    level.addPicture("staticE", "sortingChart", "sorting-chart", Point(startX + 3.2f, 1.0f, -0.9f), 0.8f);
    for (float x : {hall - 7.0f, hall + 3.8f})
        level.addPicture("staticE", "crate" + std::to_string(static_cast<int>(x + 10)), "crate",
                         Point(x, groundTopY + 0.4f, -0.9f), 0.8f);

    addBelt(level, "belt1", firstBeltX, groundTopY, 0, true, firstBeltPush);
    addBelt(level, "belt2", secondBeltX, groundTopY, 0, true, firstBeltPush);
    auto last = addBelt(level, "belt3", raisedBeltX, raisedBeltTop, 1, true, firstBeltPush);
    auto& checker = level.attach<ConveyerCheckerC>(*last, ComponentTypes::conveyerChecker);
    checker.targetName1 = "belt1";
    checker.targetName2 = "belt2";
    // The raised belt stands out of the walk's way; the key lies on it so that its slide of 1.8 units
    // takes it just past the belt's east end, from where it drops to the floor.
    auto key = level.addPicture(
        "keyE", WellKnown::key, "key",
        Point(raisedBeltX + beltLength / 2 - 1.5f, raisedBeltTop + 0.2f, beltBackZ + 0.3f), 0.5f);
    const float keyDepth = frontEdgeZ - beltBackZ;
    addBox(*key, 0.6f, 0.6f, keyDepth, Point(0, 0, keyDepth / 2 - 0.3f, 1));
    body(*key).ghost = true;

    // The first key at the east end of the first belt, in the back of the hall.
    auto first = level.addPicture(
        "keyE", "key", "key",
        Point(firstBeltX + beltLength / 2 - 0.4f, groundTopY + 0.15f, beltBackZ + 0.25f), 0.5f);
    addBox(*first, 0.6f, 0.6f, 0.5f);
    body(*first).ghost = true;

    addDoor(level, "innerDoor", innerDoorX, true, "bayDoor");
    addRoomShell(level, "sorting", "bay", bay, bayHalfWidth);
    addDoor(level, "bayDoor", bay - 3.5f, false, "innerDoor");
    addSwingingDoor(level, Chain::twoKeyPuzzle.exitDoor, bay + bayHalfWidth - 1.5f, true);
    addPlayer(level, startX, true);
    return level.save();
}
