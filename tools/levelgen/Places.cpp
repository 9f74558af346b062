#include "Places.h"

#include <stdexcept>

#include "LevelBuilder.h"
#include "components/PlayerC.h"
#include "components/SwingingDoorLogicC.h"
#include "core/Entity.h"
#include "core/Names.h"
#include "graphics/SpriteC.h"
#include "physics/BoundingBox.h"
#include "physics/PhysicsC.h"

namespace {
// A door picture is 2 x 2 world units (512 pixels) with the leaf, 1 unit wide, in its middle and its hinge
// half a unit left of the centre; the frame picture stands just behind it.
constexpr float doorWidth = 1.0f;
constexpr float doorCentreY = groundTopY + 1.0f;
constexpr float doorZ = -0.6f;
constexpr float frameZ = doorZ - 0.05f;
// The door's body reaches from its leaf to the front of the walk.
constexpr float doorBodyDepth = frontEdgeZ - doorZ;

template <typename T> T& componentOf(Entity& entity, const char* type) {
    auto found = entity.getComponent<T>(type);
    if (!found) throw std::runtime_error("entity " + entity.name + " has no " + type);
    return *found;
}
} // namespace

PhysicsC& body(Entity& entity) {
    return componentOf<PhysicsC>(entity, ComponentTypes::physics);
}

BoundingBox& addBox(Entity& entity, float width, float height, float depth, Point offset) {
    auto* box = static_cast<BoundingBox*>(body(entity).addModelOfKind(ModelKinds::box));
    box->width = width;
    box->height = height;
    box->depth = depth;
    box->position = offset;
    return *box;
}

void revealWith(Entity& entity, const std::string& hidden) {
    Quad& quad = LevelBuilder::sprite(entity).quads.front();
    quad.textures.push_back(TextureData{0.0, 0, hidden});
    quad.deriveSecondarySlot();
}

void addScenery(LevelBuilder& level, const std::string& name, const std::string& picture, const char* hidden,
                Point at, float size, float width, float height) {
    auto entity = level.addPicture("staticE", name, picture, at, size);
    if (hidden == nullptr) return;
    revealWith(*entity, hidden);
    addBox(*entity, width * size, height * size, 0.05f);
}

void addDepthEdges(LevelBuilder& level, const std::string& prefix, float left, float right) {
    for (auto [side, z] : {std::pair{"frontEdge", frontEdgeZ}, std::pair{"backEdge", backEdgeZ}}) {
        auto edge = level.add("collisionE", prefix + side,
                              Point((left + right) / 2, groundTopY - 1.0f + edgeOverlap, z));
        addBox(*edge, right - left + 2.0f, 2.0f, 0.2f);
    }
}

std::shared_ptr<Entity> addWall(LevelBuilder& level, const std::string& name, const std::string& picture,
                                float x) {
    auto wall = level.addPicture("staticE", name, picture, Point(x, 0.4f, 0), 1.0f);
    addBox(*wall, 1.0f, 2.0f, 2.0f);
    return wall;
}

std::shared_ptr<Entity> addPlayer(LevelBuilder& level, float x, bool hasTelescope) {
    auto player = level.addPicture("playerE", WellKnown::player, "player-idle-right2", Point(x, 0, 0), 1.0f);
    body(*player).isStatic = false;
    // The figure's body from its soles to its shoulders, as thin as its cloak.
    addBox(*player, 0.5f, 1.1f, 0.3f, Point(0, -0.04f, 0, 1));
    componentOf<PlayerC>(*player, ComponentTypes::player).hasTelescope = hasTelescope;
    return player;
}

void addLevelCamera(LevelBuilder& level, float playerX) {
    level.add("cameraE", WellKnown::camera, Point(playerX, 0.5f, 2.0f));
}

std::shared_ptr<Entity> addSwingingDoor(LevelBuilder& level, const std::string& name, float x, bool locked,
                                        const std::string& shown, const std::string& hidden) {
    level.addPicture("staticE", name + "Frame", "door-frame", Point(x + doorWidth / 2, doorCentreY, frameZ));
    auto door = level.addPicture("swingingDoorE", name, shown, Point(x, doorCentreY, doorZ));
    // The leaf turns about its hinge: the entity stands at the hinge, the picture half a leaf beside it.
    Quad& leaf = LevelBuilder::sprite(*door).quads.front();
    leaf.offset = Point(doorWidth / 2, 0, 0, 1);
    if (!hidden.empty()) revealWith(*door, hidden);
    addBox(*door, doorWidth * 0.8f, 2.0f, doorBodyDepth, Point(doorWidth / 2, 0, doorBodyDepth / 2, 1));
    body(*door).ghost = true;
    auto& logic = componentOf<SwingingDoorLogicC>(*door, ComponentTypes::swingingDoorLogic);
    logic.locked = locked;
    logic.target = "";
    return door;
}

std::shared_ptr<Entity> addKey(LevelBuilder& level, const std::string& name, float x) {
    auto key = level.addPicture("keyE", name, "key", Point(x, groundTopY + 0.15f, 0.2f), 0.5f);
    addBox(*key, 0.6f, 0.6f, 1.2f);
    body(*key).ghost = true;
    return key;
}
