#pragma once
// The pieces every walkable place is made of, shared by the level sources: a strip between two walls
// that the player walks along, its depth edges, scenery with a second picture for the telescope, the
// player, doors and pick-ups. Positions in world units; larger z is nearer the viewer.
#include <memory>
#include <string>

#include "core/Point.h"

class BoundingBox;
class Entity;
class LevelBuilder;
class PhysicsC;

// The walk: the player's soles are at groundTopY, its body centre between the two depth edges' boxes.
inline constexpr float frontEdgeZ = 0.95f; // box centres; the player's body is 0.3 deep
inline constexpr float backEdgeZ = -0.75f;
inline constexpr float groundTopY = -0.59f;
// How far the depth edges reach above the soles into the player's box, so that they stop it.
inline constexpr float edgeOverlap = 0.1f;

PhysicsC& body(Entity& entity);
BoundingBox& addBox(Entity& entity, float width, float height, float depth, Point offset = Point(0, 0, 0, 1));
// The telescope shows the second texture inside its cone; a click through it swaps the two.
void revealWith(Entity& entity, const std::string& hidden);

// Scenery the telescope can change gets a thin box over its picture, so that the pointer's ray finds it
// when the player clicks through the telescope. Sizes in world units of the picture at size 1.
void addScenery(LevelBuilder& level, const std::string& name, const std::string& picture, const char* hidden,
                Point at, float size, float width = 0.0f, float height = 0.0f);
// Two invisible low boxes along the strip from x = left to x = right that keep the player between the
// depth edges. They lie below the ground line, so the pointer's ray meets them only where it points at the
// ground, and the editor can still pick the scenery behind them.
void addDepthEdges(LevelBuilder& level, const std::string& prefix, float left, float right);
// A wall that stops the player, its picture a side wall texture of 256 x 512 pixels.
std::shared_ptr<Entity> addWall(LevelBuilder& level, const std::string& name, const std::string& picture,
                                float x);
// The player at x on the walk, facing right; with the telescope from the level after the intro on.
std::shared_ptr<Entity> addPlayer(LevelBuilder& level, float x, bool hasTelescope);
// The level camera where it follows the player to: half a unit above it, two units in front.
void addLevelCamera(LevelBuilder& level, float playerX);

// A swinging door standing in its frame at the back of the walk, hinged on its left edge at x. It shows
// `shown` ("door", or a blank texture when it is hidden) with `hidden` behind it for the telescope (none
// when empty). Its body spans the walk's depth in front of it, so the player touches it by standing
// before it, and it is a ghost: nothing bumps into a door.
std::shared_ptr<Entity> addSwingingDoor(LevelBuilder& level, const std::string& name, float x, bool locked,
                                        const std::string& shown = "door", const std::string& hidden = "");
// A key lying on the floor at x, in reach of the walk. Shown as `shown` ("key", or the blank that hides
// it until the telescope finds it) with `hidden` behind it for the telescope (none when empty).
std::shared_ptr<Entity> addKey(LevelBuilder& level, const std::string& name, float x,
                               const std::string& shown = "key", const std::string& hidden = "");

// A room of a place between x = centreX - halfWidth and centreX + halfWidth: its back wall, floor, the
// two side walls and the depth edges, their names starting with prefix.
// The back wall is the place's own unless another picture is given.
void addRoomShell(LevelBuilder& level, const std::string& place, const std::string& prefix, float centreX,
                  float halfWidth, const std::string& backPicture = "");
// A door that animates by texture, standing at the back of the walk centred on x; walking into it once
// open puts the player at the door named target, on the walk in front of it.
std::shared_ptr<Entity> addDoor(LevelBuilder& level, const std::string& name, float x, bool locked,
                                const std::string& target);
// Makes the entity fade by its distance to target (see the fader: solid within `solid`, gone beyond
// `clear`, or the other way round when solid > clear).
void addFading(LevelBuilder& level, Entity& entity, const std::string& target, float solid, float clear,
               bool tangible);
// A barrier across the walk at x: a picture 1 unit wide and 2 high whose body spans the depth from
// zBack to zFront, fading by its distance to the player.
std::shared_ptr<Entity> addBarrier(LevelBuilder& level, const std::string& name, const std::string& picture,
                                   float x, float zBack, float zFront, float solid, float clear);
// A lantern on the back wall at x whose glow wakes as the player comes near.
void addLantern(LevelBuilder& level, const std::string& name, float x);
// A sign on the back wall at x telling what is new here.
void addHint(LevelBuilder& level, const std::string& name, const std::string& picture, float x);
// A wall clock on the back wall at x: its face (offering the broken face to the telescope) and the three
// hands as quads turning about the face's centre, with a thin box for the pointer.
std::shared_ptr<Entity> addClock(LevelBuilder& level, const std::string& name, float x);
