// The intro: an outdoor strip between two stone walls, with sky, trees, rocks and a lamp at different
// depths, the player in the middle holding the telescope, and a second picture behind every piece of
// scenery that the telescope's cone reveals.
#include <memory>
#include <stdexcept>

#include "LevelBuilder.h"
#include "Levels.h"
#include "components/PlayerC.h"
#include "core/Entity.h"
#include "core/Names.h"
#include "graphics/SpriteC.h"
#include "physics/BoundingBox.h"
#include "physics/PhysicsC.h"

namespace {
// World units: the player stands at the origin; larger z is nearer the viewer. The walls close the
// strip at x = -wallX and x = wallX; the player walks between the two depth edges.
constexpr float wallX = 6.5f;
constexpr float frontEdgeZ = 0.95f; // box centres; the player's body is 0.3 deep
constexpr float backEdgeZ = -0.75f;
constexpr float groundTopY = -0.59f; // the player's soles
// How far the depth edges reach above the soles into the player's box, so that they stop it.
constexpr float edgeOverlap = 0.1f;

PhysicsC& body(Entity& entity) {
    auto found = entity.getComponent<PhysicsC>(ComponentTypes::physics);
    if (!found) throw std::runtime_error("entity " + entity.name + " has no body");
    return *found;
}

BoundingBox& addBox(Entity& entity, float width, float height, float depth,
                    Point offset = Point(0, 0, 0, 1)) {
    auto* box = static_cast<BoundingBox*>(body(entity).addModelOfKind(ModelKinds::box));
    box->width = width;
    box->height = height;
    box->depth = depth;
    box->position = offset;
    return *box;
}

// The telescope shows the second texture inside its cone; a click through it swaps the two.
void revealWith(Entity& entity, const std::string& hidden) {
    Quad& quad = LevelBuilder::sprite(entity).quads.front();
    quad.textures.push_back(TextureData{0.0, 0, hidden});
    quad.deriveSecondarySlot();
}

// Scenery the telescope can change gets a thin box over its picture, so that the pointer's ray finds it
// when the player clicks through the telescope. Scenery stands outside the player's depth range, so the
// boxes never block the walk. Sizes in world units of the picture at size 1.
void addScenery(LevelBuilder& level, const char* name, const char* picture, const char* hidden, Point at,
                float size, float width = 0.0f, float height = 0.0f) {
    auto entity = level.addPicture("staticE", name, picture, at, size);
    if (hidden == nullptr) return;
    revealWith(*entity, hidden);
    addBox(*entity, width * size, height * size, 0.05f);
}

// An invisible low box along the strip that keeps the player between the depth edges. It lies below the
// ground line, so the pointer's ray meets it only where it points at the ground, and the editor can still
// pick the scenery behind it.
void addDepthEdge(LevelBuilder& level, const char* name, float z) {
    auto edge = level.add("collisionE", name, Point(0, groundTopY - 1.0f + edgeOverlap, z));
    addBox(*edge, 2.0f * wallX + 2.0f, 2.0f, 0.2f);
}

void addWall(LevelBuilder& level, const char* name, float x) {
    auto wall = level.addPicture("staticE", name, "intro-wall", Point(x, 0.4f, 0), 1.0f);
    revealWith(*wall, "intro-wall-alt");
    addBox(*wall, 1.0f, 2.0f, 2.0f);
}

void addPlayer(LevelBuilder& level) {
    auto player = level.addPicture("playerE", WellKnown::player, "player-idle-right2", Point(0, 0, 0), 1.0f);
    PhysicsC& playerBody = body(*player);
    playerBody.isStatic = false;
    // The figure's body from its soles to its shoulders, as thin as its cloak.
    addBox(*player, 0.5f, 1.1f, 0.3f, Point(0, -0.04f, 0, 1));
    auto playerC = player->getComponent<PlayerC>(ComponentTypes::player);
    if (!playerC) throw std::runtime_error("the player has no playerC");
    playerC->hasTelescope = true; // until the telescope can be picked up in this level
}
} // namespace

bool writeIntro(SystemManager& world) {
    LevelBuilder level(world, LevelFiles::intro);
    // The camera starts where it follows the player to: half a unit above it, two units in front.
    level.add("cameraE", WellKnown::camera, Point(0, 0.5f, 2.0f));

    addScenery(level, "sky", "intro-sky", "telescope-view", Point(0, 1.6f, -8), 6.0f, 8.0f, 2.0f);
    addScenery(level, "farTree", "intro-tree", "intro-tree-alt", Point(3.6f, 0.5f, -3.0f), 1.2f, 2.0f, 2.5f);
    addScenery(level, "nearTree", "intro-tree", "intro-tree-alt", Point(-3.0f, 0.45f, -1.8f), 1.0f, 2.0f,
               2.5f);
    addScenery(level, "lamp", "intro-lamp", nullptr, Point(-4.6f, 0.17f, -0.9f), 1.0f);
    addScenery(level, "backRock", "intro-rock", "intro-rock-alt", Point(-1.4f, -0.45f, -1.0f), 1.0f, 1.0f,
               0.75f);
    addScenery(level, "frontRock", "intro-rock", "intro-rock-alt", Point(1.8f, -0.75f, 1.2f), 1.0f, 1.0f,
               0.75f);
    // The ground strip stands just behind the walking plane, its top edge at the player's soles.
    addScenery(level, "ground", "intro-ground", nullptr, Point(0, groundTopY - 1.0f, -0.35f), 2.0f);

    addWall(level, "westWall", -wallX);
    addWall(level, "eastWall", wallX);
    addDepthEdge(level, "frontEdge", frontEdgeZ);
    addDepthEdge(level, "backEdge", backEdgeZ);
    addPlayer(level);
    return level.save();
}
