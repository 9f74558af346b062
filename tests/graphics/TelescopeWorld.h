#pragma once
// The graphics world with what the camera, the frame pass and the sprites need of the world outside
// graphics: bodies, input components and a stand-in for the player's telescope under "playerC".
#include <cmath>
#include <optional>

#include "GraphicsWorld.h"
#include "graphics/TelescopeHolder.h"
#include "input/InputC.h"
#include "physics/PhysicsC.h"

// The player's telescope as the graphics layer sees it, with a pointer ray the test chooses.
class FakeTelescope : public TelescopeHolder {
public:
    std::shared_ptr<Component> clone(const std::shared_ptr<Entity>& owner) const override {
        return makeFor<FakeTelescope>(owner);
    }
    std::optional<Point> pointerRay() const override { return ray; }

    std::optional<Point> ray;
};

// The window pixel (origin bottom left, y up) under which world point p shows from the camera: worked
// out from the 60-degree vertical field of view over 1280 x 800 alone, independent of the renderer.
inline Point pixelUp(const Point& p, const Point& camera) {
    const float halfHeight = (camera.z - p.z) * std::tan(30.0f * 3.14159265f / 180.0f);
    const float halfWidth = halfHeight * 1280.0f / 800.0f;
    return {640.0f * (1.0f + (p.x - camera.x) / halfWidth), 400.0f * (1.0f + (p.y - camera.y) / halfHeight),
            0.0f, 0.0f};
}

// A direction in the view plane at the given angle, degrees counter-clockwise from +x.
// Exact on the axes, so that straight up has x = 0 and not a rounding error either side of it.
inline Point towards(float degrees, float length = 1.0f) {
    const float radians = degrees * 3.14159265f / 180.0f;
    const auto exact = [](float v) { return std::fabs(v) < 1e-6f ? 0.0f : v; };
    return {length * exact(std::cos(radians)), length * exact(std::sin(radians)), 0.0f, 0.0f};
}

class TelescopeWorld : public GraphicsWorld {
protected:
    void SetUp() override {
        GraphicsWorld::SetUp();
        world.registerPrototype(ComponentTypes::physics, std::make_unique<PhysicsC>());
        world.registerPrototype(ComponentTypes::input, std::make_unique<InputC>());
        world.registerPrototype(ComponentTypes::player, std::make_unique<FakeTelescope>());
        // Nothing steps these here: the tests set the bodies' motion and contacts themselves.
        for (const char* type : {ComponentTypes::physics, ComponentTypes::input, ComponentTypes::player})
            world.mapComponentType(type, SystemNames::componentManager);
        writeFile("Config/playerE.txt", "transformC spriteC physicsC playerC");
        writeFile("Config/placelessPlayerE.txt", "spriteC physicsC playerC");
        writeFile("Config/followCameraE.txt", "transformC cameraC physicsC inputC");
        writeFile("Config/bodyE.txt", "transformC spriteC physicsC");
        for (const char* name : {"playerE", "placelessPlayerE", "followCameraE", "bodyE"})
            world.loadTemplate(name);
        addTexture("solid");
    }

    std::shared_ptr<Entity> addPlayer(Point at, const std::string& templateName = "playerE") {
        auto player = world.spawnEntity(templateName, WellKnown::player, "test");
        if (auto transform = player->getComponent<TransformC>(ComponentTypes::transform))
            transform->position = at;
        player->getComponent<SpriteC>(ComponentTypes::sprite)->setTexture("solid");
        return player;
    }
    std::shared_ptr<Entity> addFollowCamera(Point at) {
        auto camera = world.spawnEntity("followCameraE", WellKnown::camera, "test");
        camera->getComponent<TransformC>(ComponentTypes::transform)->position = at;
        return camera;
    }

    static std::shared_ptr<FakeTelescope> telescopeOf(const std::shared_ptr<Entity>& player) {
        return player->getComponent<FakeTelescope>(ComponentTypes::player);
    }
    static std::shared_ptr<PhysicsC> bodyOf(const std::shared_ptr<Entity>& entity) {
        return entity->getComponent<PhysicsC>(ComponentTypes::physics);
    }
    static std::shared_ptr<CameraC> cameraOf(const std::shared_ptr<Entity>& entity) {
        return entity->getComponent<CameraC>(ComponentTypes::camera);
    }
};

inline void expectNear(const Point& actual, const Point& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
