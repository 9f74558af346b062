#pragma once
#include <memory>
#include <string>

#include "core/Point.h"

class Component;
class Entity;
class SpriteC;
class SystemManager;
class TransformC;

// Builds one level file through the game's own registry and level writer: entities are made from the
// game's templates, given their fields, saved, and removed again so the next file starts empty.
class LevelBuilder {
public:
    LevelBuilder(SystemManager& world, std::string file);
    ~LevelBuilder();

    // An entity of the template at a position (world units, larger z nearer the viewer) and size.
    std::shared_ptr<Entity> add(const std::string& templateName, const std::string& name, Point position,
                                float size = 1.0f);
    // The same, showing texture on its sprite.
    std::shared_ptr<Entity> addPicture(const std::string& templateName, const std::string& name,
                                       const std::string& texture, Point position, float size = 1.0f);
    // Gives the entity a component beyond its template's (a door that also fades) and initializes it.
    template <typename T> T& attach(Entity& entity, const char* typeName) {
        return static_cast<T&>(attachOrThrow(entity, typeName));
    }
    // The camera looking at the plane z = 0 so that a 1280 x 800 picture fills the view.
    std::shared_ptr<Entity> addScreenCamera();

    static TransformC& transform(Entity& entity);
    static SpriteC& sprite(Entity& entity);

    // Writes the file; false (with a message) when it cannot be written.
    bool save();

private:
    Component& attachOrThrow(Entity& entity, const char* typeName);

    SystemManager& world;
    std::string file;
};

// Height of the camera above z = 0 at which the view's 60 degree field shows 3.125 world units
// (800 pixels of a 256-pixels-per-unit picture) from top to bottom.
inline constexpr float screenCameraHeight = 2.7063f;
