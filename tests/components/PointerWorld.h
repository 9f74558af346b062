#pragma once
// A headless world for the pointer-driven components: a game (for mousePos and the frame tick) whose
// registry holds the input, component, physics and renderer systems, the real component types, entity
// templates written into a temporary working directory, and a driven performance counter. The renderer
// is a plain VisualManager: it unprojects from the camera entity as the canvas does, without a display.
#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "../support/GameFixture.h"
#include "../support/ViewPixels.h"

#include "states/SystemState.h"

#include "app/Game.h"
#include "components/DragC.h"
#include "components/MouseFollowLogicC.h"
#include "components/MovementC.h"
#include "core/ComponentManager.h"
#include "core/Entity.h"
#include "core/Globals.h"
#include "core/Names.h"
#include "core/PerformanceCounter.h"
#include "core/SystemManager.h"
#include "graphics/CameraC.h"
#include "graphics/GraphicsState.h"
#include "graphics/VisualManager.h"
#include "input/InputC.h"
#include "input/InputManager.h"
#include "input/InputState.h"
#include "physics/BoundingBox.h"
#include "physics/PhysLine.h"
#include "physics/PhysicsC.h"
#include "physics/PhysicsManager.h"
#include "scene/TransformC.h"

// Near in x, y and z; tolerance in world units.
inline void expectNear(const Point& actual, const Point& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

inline constexpr float nearPlaneDistance = 0.1f; // the camera's near plane, world units in front of it

class PointerWorld : public GameFixture {
protected:
    void SetUp() override {
        openWorld("pointer"); // no defaults files: transforms have size 1, bodies are static
        addInputManager();
        components.registerSystem(SystemNames::componentManager, world());
        physics.registerSystem(SystemNames::physicsManager, world());
        physics.initialize();
        renderer.registerSystem(SystemNames::graphicsManager, world());

        registerType<TransformC>(ComponentTypes::transform, SystemNames::componentManager);
        registerType<CameraC>(ComponentTypes::camera, SystemNames::graphicsManager);
        registerType<InputC>(ComponentTypes::input, SystemNames::inputManager);
        registerType<PhysicsC>(ComponentTypes::physics, SystemNames::physicsManager);
        registerType<MouseFollowLogicC>(ComponentTypes::mouseFollowLogic, SystemNames::inputManager);
        registerType<DragC>(ComponentTypes::drag, SystemNames::inputManager);
        registerType<MovementC>(ComponentTypes::movement, SystemNames::componentManager);

        addTemplate("mouseE", "transformC physicsC mouseFollowLogicC inputC");
        addTemplate("bodilessMouseE", "transformC mouseFollowLogicC inputC");
        addTemplate("placelessMouseE", "physicsC mouseFollowLogicC inputC");
        addTemplate("cameraE", "transformC cameraC");
        addTemplate("staticE", "transformC");
        addTemplate("crateE", "transformC physicsC dragC");
        addTemplate("unbodiedCrateE", "transformC dragC");
        addTemplate("placelessCrateE", "physicsC dragC");
        addTemplate("moverE", "transformC movementC");
        addTemplate("placelessMoverE", "movementC");
    }
    void TearDown() override { closeWorld(); }

    static std::shared_ptr<TransformC> transformOf(const std::shared_ptr<Entity>& entity) {
        return entity->getComponent<TransformC>(ComponentTypes::transform);
    }
    static std::shared_ptr<PhysicsC> bodyOf(const std::shared_ptr<Entity>& entity) {
        return entity->getComponent<PhysicsC>(ComponentTypes::physics);
    }

    std::shared_ptr<Entity> addCamera(Point at = Point(0, 0, 2)) {
        auto camera = world().spawnEntity("cameraE", WellKnown::camera, "test");
        transformOf(camera)->position = at;
        return camera;
    }

    // The pointer entity "theMouse"; its body moves (static bodies are never tested against each other).
    std::shared_ptr<MouseFollowLogicC> addPointer(const std::string& templateName = "mouseE") {
        auto mouse = world().spawnEntity(templateName, WellKnown::mouse, "test");
        if (auto body = bodyOf(mouse)) body->isStatic = false;
        return mouse->getComponent<MouseFollowLogicC>(ComponentTypes::mouseFollowLogic);
    }
    std::shared_ptr<Entity> mouseEntity() { return world().findEntity(WellKnown::mouse); }
    PhysLine* pickingLine() {
        auto body = bodyOf(mouseEntity());
        return body && !body->models.empty() ? dynamic_cast<PhysLine*>(body->models.front().get()) : nullptr;
    }

    // A static crate with a box model of the given size around its position.
    std::shared_ptr<Entity> addCrate(const std::string& name, Point at, Point size = Point(1, 1, 0.2f),
                                     const std::string& templateName = "crateE") {
        auto crate = world().spawnEntity(templateName, name, "test");
        if (auto transform = transformOf(crate)) transform->position = at;
        if (auto body = bodyOf(crate)) {
            auto& box = static_cast<BoundingBox&>(*body->addModelOfKind(ModelKinds::box));
            box.width = size.x;
            box.height = size.y;
            box.depth = size.z;
        }
        return crate;
    }
    static std::shared_ptr<DragC> dragOf(const std::shared_ptr<Entity>& entity) {
        return entity->getComponent<DragC>(ComponentTypes::drag);
    }

    void pointAt(float x, float y) { game->onMotion(x, y); }
    // One game tick: states, world step (input, components, physics, renderer), per-tick input reset.
    void frame() { game->tick(); }

    ComponentManager components;
    PhysicsManager physics;
    VisualManager renderer;
};
