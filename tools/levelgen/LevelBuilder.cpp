/*
 * Turns calls from the level writers into named entities in one shared world, each tagged with
 * this builder's file, which save() then writes out. A mistake in a level's definition throws;
 * only a failed write comes back as false. Pictures and the screen camera both go through add().
 */
#include "LevelBuilder.h"

#include <iostream>
#include <stdexcept>

#include "core/Component.h"
#include "core/Entity.h"
#include "core/Names.h"
#include "core/SystemManager.h"
#include "graphics/SpriteC.h"
#include "scene/TransformC.h"

LevelBuilder::LevelBuilder(SystemManager& world_, std::string file_)
    : world(world_), file(std::move(file_)) {}

LevelBuilder::~LevelBuilder() {
    // Runs on a throw too, as the stack unwinds. Credits and ending both add WellKnown::camera, so
    // leftovers would make the second one fail in add().
    world.unloadLevel(file);
}

// A missing component means a template list lost a type the level needs: stop the build loudly.
TransformC& LevelBuilder::transform(Entity& entity) {
    auto found = entity.getComponent<TransformC>(ComponentTypes::transform);
    if (!found) throw std::runtime_error("entity " + entity.name + " has no transform");
    return *found;
}

SpriteC& LevelBuilder::sprite(Entity& entity) {
    auto found = entity.getComponent<SpriteC>(ComponentTypes::sprite);
    if (!found) throw std::runtime_error("entity " + entity.name + " has no sprite");
    return *found;
}

std::shared_ptr<Entity> LevelBuilder::add(const std::string& templateName, const std::string& name,
                                          Point position, float size) {
    // Looked up across the whole world, as doors and fades refer to entities by name alone.
    if (world.findEntity(name)) throw std::runtime_error(file + ": entity " + name + " is defined twice");
    auto entity = world.createEntity(templateName, name, file);
    TransformC& place = transform(*entity);
    place.setPosition(position);
    place.sizeX = place.sizeY = place.sizeZ = size;
    // Comes after place and size are set, but before addPicture() sets the texture.
    entity->initializeComponents();
    return entity;
}

std::shared_ptr<Entity> LevelBuilder::addPicture(const std::string& templateName, const std::string& name,
                                                 const std::string& texture, Point position, float size) {
    auto entity = add(templateName, name, position, size);
    sprite(*entity).setTexture(texture);
    return entity;
}

Component& LevelBuilder::attachOrThrow(Entity& entity, const char* typeName) {
    auto component = entity.getComponent(typeName);
    if (!component) component = world.attachComponent(typeName, entity);
    if (!component) throw std::runtime_error(file + ": cannot give " + entity.name + " a " + typeName);
    // Also runs on a component the entity already had; callers fill in fields afterwards.
    component->initialize();
    return *component;
}

std::shared_ptr<Entity> LevelBuilder::addScreenCamera() {
    return add("cameraE", WellKnown::camera, Point(0, 0, screenCameraHeight));
}

bool LevelBuilder::save() {
    if (world.saveLevel(file)) return true;
    std::cerr << "levelgen: cannot write " << file << '\n';
    return false;
}
