#include "Places.h"

#include <stdexcept>

#include "LevelBuilder.h"
#include "components/ClockC.h"
#include "components/DoorLogicC.h"
#include "components/FaderC.h"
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
constexpr float backWallY = 0.8f;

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

std::shared_ptr<Entity> addKey(LevelBuilder& level, const std::string& name, float x,
                               const std::string& shown, const std::string& hidden) {
    auto key = level.addPicture("keyE", name, shown, Point(x, groundTopY + 0.15f, 0.2f), 0.5f);
    if (!hidden.empty()) revealWith(*key, hidden);
    addBox(*key, 0.6f, 0.6f, 1.2f);
    body(*key).ghost = true;
    return key;
}

void addRoomShell(LevelBuilder& level, const std::string& place, const std::string& prefix, float centreX,
                  float halfWidth, const std::string& backPicture) {
    const std::string look = "room-" + place;
    const std::string back = backPicture.empty() ? look + "-back" : backPicture;
    // The back wall far behind the walk, shown at eight times its pixels (32 by 8 units), tall enough to
    // fill the view above the walk with the telescope aimed high or the camera drawn back by a door; the
    // floor's top edge at the soles.
    addScenery(level, prefix + "backWall", back, nullptr, Point(centreX, backWallY, -2.5f), 8.0f);
    addScenery(level, prefix + "floor", look + "-floor", nullptr, Point(centreX, groundTopY - 1.5f, -0.35f),
               6.0f);
    addWall(level, prefix + "westWall", look + "-side", centreX - halfWidth);
    addWall(level, prefix + "eastWall", look + "-side", centreX + halfWidth);
    addDepthEdges(level, prefix, centreX - halfWidth, centreX + halfWidth);
}

std::shared_ptr<Entity> addDoor(LevelBuilder& level, const std::string& name, float x, bool locked,
                                const std::string& target) {
    level.addPicture("staticE", name + "Frame", "door-frame", Point(x, doorCentreY, frameZ));
    auto door =
        level.addPicture("doorE", name, locked ? "locked-door" : "door", Point(x, doorCentreY, doorZ));
    addBox(*door, doorWidth * 0.8f, 2.0f, doorBodyDepth, Point(0, 0, doorBodyDepth / 2, 1));
    body(*door).ghost = true;
    auto& logic = componentOf<DoorLogicC>(*door, ComponentTypes::doorLogic);
    logic.locked = locked;
    logic.target = target;
    // Arriving through this door, the player stands on the walk in front of it.
    logic.enterOffset = Point(0, -doorCentreY, -doorZ, 0);
    return door;
}

void addFading(LevelBuilder& level, Entity& entity, const std::string& target, float solid, float clear,
               bool tangible) {
    auto& fader = level.attach<FaderC>(entity, ComponentTypes::fader);
    fader.target = target;
    fader.solidDistance = solid;
    fader.clearDistance = clear;
    fader.tangible = tangible;
}

std::shared_ptr<Entity> addBarrier(LevelBuilder& level, const std::string& name, const std::string& picture,
                                   float x, float zBack, float zFront, float solid, float clear) {
    const float z = (zBack + zFront) / 2;
    auto barrier = level.addPicture("fadingE", name, picture, Point(x, groundTopY + 1.0f, z));
    addBox(*barrier, 0.6f, 2.0f, zFront - zBack);
    addFading(level, *barrier, WellKnown::player, solid, clear, true);
    return barrier;
}

void addLantern(LevelBuilder& level, const std::string& name, float x) {
    const Point at(x, 0.75f, -0.9f);
    level.addPicture("staticE", name, "lantern", at, 0.8f);
    auto glow =
        level.addPicture("fadingE", name + "Glow", "lantern-glow", Point(at.x, at.y, at.z + 0.02f), 0.8f);
    // Glowing fully within a unit, dark from three units away; a light is never in the way.
    addFading(level, *glow, WellKnown::player, 1.0f, 3.0f, false);
}

void addHint(LevelBuilder& level, const std::string& name, const std::string& picture, float x) {
    level.addPicture("staticE", name, picture, Point(x, 1.05f, -0.9f), 0.7f);
}

std::shared_ptr<Entity> addClock(LevelBuilder& level, const std::string& name, float x) {
    constexpr float size = 0.6f;
    auto clock = level.addPicture("clockE", name, ClockNames::face, Point(x, 0.95f, -0.9f), size);
    revealWith(*clock, ClockNames::brokenFace);
    SpriteC& sprite = LevelBuilder::sprite(*clock);
    // The hands lie just in front of the face, each a little nearer than the last, so they never fight
    // it for depth; their pictures turn about their centre, the face's.
    float nearer = 0.02f;
    for (const char* hand : {ClockNames::hourHand, ClockNames::minuteHand, ClockNames::secondHand}) {
        sprite.addQuad();
        Quad& quad = sprite.quads.back();
        quad.textures.front().name = hand;
        quad.offset = Point(0, 0, nearer, 1);
        nearer += 0.02f;
    }
    // The face is a disc 1 unit across at size 1; the box lets the pointer's ray find it.
    addBox(*clock, 0.9f * size, 0.9f * size, 0.05f);
    return clock;
}
