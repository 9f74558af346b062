#pragma once
// A headless game for the player: the game's registry with the real input, component and physics
// systems, a sound system stand-in that records what it is told, and a renderer without GL that runs
// the frame pass (so animations advance and the aim is written as in play). The player, the pointer and
// a fixed camera are real entities from templates written into a temporary working directory; time is
// the driven performance counter, 8 milliseconds a tick.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../support/FramePass.h"
#include "../../support/GameFixture.h"
#include "../../support/SoundRecorder.h"

#include "states/SystemState.h"

#include "app/Game.h"
#include "audio/SoundManager.h"
#include "components/MouseFollowLogicC.h"
#include "components/PlayerC.h"
#include "core/ComponentManager.h"
#include "core/Entity.h"
#include "core/Globals.h"
#include "core/Names.h"
#include "core/PerformanceCounter.h"
#include "core/SystemManager.h"
#include "core/TickData.h"
#include "graphics/CameraC.h"
#include "graphics/GraphicsState.h"
#include "graphics/SpriteC.h"
#include "graphics/Texture.h"
#include "graphics/VisualManager.h"
#include "input/InputC.h"
#include "input/InputManager.h"
#include "input/InputState.h"
#include "physics/BoundingBox.h"
#include "physics/PhysicsC.h"
#include "physics/PhysicsManager.h"
#include "scene/TransformC.h"

class PlayerWorld : public GameFixture {
protected:
    static constexpr double tickSeconds = 0.008;
    static constexpr double raiseFrameSeconds = 0.05; // 3 frames: a raise or put-away takes 0.1 s

    void SetUp() override {
        openWorld("player"); // no defaults files: sizes 1, bodies static until told
        game->thisTick.topStateKind = StateKind::level;
        addInputManager();
        components.registerSystem(SystemNames::componentManager, world());
        physics.registerSystem(SystemNames::physicsManager, world());
        physics.initialize();
        sound.registerSystem(SystemNames::soundManager, world());
        renderer.registerSystem(SystemNames::graphicsManager, world());

        registerType<TransformC>(ComponentTypes::transform, SystemNames::componentManager);
        registerType<SpriteC>(ComponentTypes::sprite, SystemNames::graphicsManager);
        registerType<CameraC>(ComponentTypes::camera, SystemNames::graphicsManager);
        registerType<InputC>(ComponentTypes::input, SystemNames::inputManager);
        registerType<PhysicsC>(ComponentTypes::physics, SystemNames::physicsManager);
        registerType<MouseFollowLogicC>(ComponentTypes::mouseFollowLogic, SystemNames::inputManager);
        registerType<PlayerC>(ComponentTypes::player, SystemNames::componentManager);
        addTemplate("playerE", "transformC spriteC physicsC playerC inputC");
        addTemplate("mouseE", "transformC physicsC mouseFollowLogicC inputC");
        addTemplate("cameraE", "transformC cameraC");
        addTemplate("wallE", "transformC physicsC");

        addAnimations();
        world()
            .spawnEntity("cameraE", WellKnown::camera, "test")
            ->getComponent<TransformC>(ComponentTypes::transform)
            ->position = cameraAt;
        world().spawnEntity("mouseE", WellKnown::mouse, "test");
    }
    void TearDown() override { closeWorld(); }

    void addTexture(const std::string& name, int frames, bool loops, double seconds) {
        auto texture = std::make_unique<Texture>();
        texture->frameCount = frames;
        texture->loops = loops;
        texture->frameDurations.assign(static_cast<std::size_t>(frames), seconds);
        texture->rows = 1;
        texture->columns = frames;
        texture->frameWidth = 256;
        texture->imageHeight = 448;
        renderer.putTexture(name, std::move(texture));
    }
    // The player's sheets in the shape the art has: looping idle and walk, one-shot raise and put-away,
    // and aiming sheets whose frames the pointer picks (each held far longer than any test runs).
    void addAnimations() {
        using namespace PlayerAnimations;
        for (const char* name : {idleRight, idleLeft})
            addTexture(name, 4, true, 0.1);
        for (const char* name : {walkRight, walkLeft})
            addTexture(name, 8, true, 0.1);
        for (const char* name : {raiseRight, raiseLeft, putAwayRight, putAwayLeft})
            addTexture(name, 3, false, raiseFrameSeconds);
        for (const char* name : {aimRight, aimLeft})
            addTexture(name, PlayerC::aimFrames, false, 3600);
        addTexture(riding, 1, false, 0.1);
        addTexture("wall", 1, false, 0.1);
    }

    // "thePlayer" standing at `at` facing right, a movable body 0.5 wide, 1.1 high and 0.3 deep.
    std::shared_ptr<PlayerC> addPlayer(Point at = Point(0, 0, 0), bool hasTelescope = false) {
        auto entity = world().spawnEntity("playerE", WellKnown::player, "test");
        transformOf(entity)->position = at;
        entity->getComponent<SpriteC>(ComponentTypes::sprite)->setTexture(PlayerAnimations::idleRight);
        auto body = bodyOf(entity);
        body->isStatic = false;
        addBox(*body, 0.5f, 1.1f, 0.3f);
        auto player = entity->getComponent<PlayerC>(ComponentTypes::player);
        player->hasTelescope = hasTelescope;
        return player;
    }
    // A static wall, a box of the given size centred at `at`.
    void addWall(const std::string& name, Point at, Point size) {
        auto wall = world().spawnEntity("wallE", name, "test");
        transformOf(wall)->position = at;
        addBox(*bodyOf(wall), size.x, size.y, size.z);
    }
    static void addBox(PhysicsC& body, float width, float height, float depth) {
        auto& box = static_cast<BoundingBox&>(*body.addModelOfKind(ModelKinds::box));
        box.width = width;
        box.height = height;
        box.depth = depth;
    }

    std::shared_ptr<Entity> playerEntity() { return world().findEntity(WellKnown::player); }
    std::shared_ptr<PlayerC> player() {
        return playerEntity()->getComponent<PlayerC>(ComponentTypes::player);
    }
    static std::shared_ptr<TransformC> transformOf(const std::shared_ptr<Entity>& entity) {
        return entity->getComponent<TransformC>(ComponentTypes::transform);
    }
    static std::shared_ptr<PhysicsC> bodyOf(const std::shared_ptr<Entity>& entity) {
        return entity->getComponent<PhysicsC>(ComponentTypes::physics);
    }
    Point position() { return transformOf(playerEntity())->position; }
    std::shared_ptr<SpriteC> sprite() {
        return playerEntity()->getComponent<SpriteC>(ComponentTypes::sprite);
    }
    std::string animation() { return PlayerC::currentAnimation(*sprite()); }
    int animationFrame() { return sprite()->quads.front().primary()->frame; }
    std::shared_ptr<InputC> inputOf() { return playerEntity()->getComponent<InputC>(ComponentTypes::input); }
    // Whether the player's listener of that name is active and enabled.
    bool listening(const char* name) {
        const auto& active = inputOf()->active();
        auto it = active.find(name);
        return it != active.end() && it->second->enabled;
    }

    // One game tick of 8 milliseconds: states, world step, per-tick input reset.
    void tick(int count = 1) {
        for (int i = 0; i < count; ++i) {
            PerformanceCounter::advance(tickSeconds);
            game->tick();
        }
    }
    void press(int key) { game->onKeyDown(key); }
    void release(int key) { game->onKeyUp(key); }
    // A right click within one tick: the button goes down, the tick sees it pressed, it comes up.
    void rightClick() {
        game->onRightDown();
        tick();
        game->onRightUp();
    }
    // Ticks until the condition holds, at most `limit` ticks; false if it never did.
    template <typename F> bool tickUntil(F condition, int limit = 250) {
        for (int i = 0; i < limit; ++i) {
            if (condition()) return true;
            tick();
        }
        return condition();
    }

    Point cameraAt{0.0f, 0.5f, 2.0f};
    ComponentManager components;
    PhysicsManager physics;
    SoundRecorder sound;
    FramePass renderer;
};
