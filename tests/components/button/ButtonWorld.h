#pragma once
// A headless world for buttons: a game (mouse flags, state stack, window commands) whose registry holds
// the component, physics and renderer systems and the real transform, sprite, body and button types.
// The pointer is a ghost box "theMouse" that the tests move over a button or away from it; the physics
// step then leaves the contacts the button reads in the next frame. Working directory: a fresh
// temporary folder (no defaults files, no level files).
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "../../support/GameFixture.h"

#include "states/SystemState.h"

#include "app/Game.h"
#include "components/ButtonC.h"
#include "core/Bin.h"
#include "core/ComponentManager.h"
#include "core/Dispatch.h"
#include "core/Entity.h"
#include "core/Globals.h"
#include "core/Names.h"
#include "core/PerformanceCounter.h"
#include "core/SystemManager.h"
#include "graphics/GraphicsState.h"
#include "graphics/SpriteC.h"
#include "graphics/VisualManager.h"
#include "physics/BoundingBox.h"
#include "physics/PhysicsC.h"
#include "physics/PhysicsManager.h"
#include "scene/TransformC.h"

class ButtonWorld : public GameFixture {
protected:
    static constexpr const char* buttonName = "testButton";

    void SetUp() override {
        openWorld("button");
        components.registerSystem(SystemNames::componentManager, world());
        physics.registerSystem(SystemNames::physicsManager, world());
        physics.initialize();
        renderer.registerSystem(SystemNames::graphicsManager, world());
        world().registerRoot(GameCommands::mailbox, &game->mailbox);

        registerType<TransformC>(ComponentTypes::transform, SystemNames::componentManager);
        registerType<SpriteC>(ComponentTypes::sprite, SystemNames::graphicsManager);
        registerType<PhysicsC>(ComponentTypes::physics, SystemNames::physicsManager);
        registerType<ButtonC>(ComponentTypes::button, SystemNames::componentManager);
        addTemplate("buttonE", "transformC spriteC physicsC buttonC");
        addTemplate("bodilessButtonE", "transformC spriteC buttonC");
        addTemplate("pointerE", "transformC physicsC");

        game->onQuit = [this] { windowLog.push_back("quit"); };
        game->onWindowSize = [this](int width, int height) {
            windowLog.push_back("windowSize " + std::to_string(width) + "x" + std::to_string(height));
        };
        game->onFullScreen = [this] { windowLog.push_back("fullScreen"); };
    }

    void TearDown() override {
        discardSent();
        closeWorld();
    }

    // A 2 x 0.5 button at the origin (as the menus lay them out) showing face and face + "-hover".
    std::shared_ptr<ButtonC> addButton(int type, const std::string& templateName = "buttonE",
                                       const std::string& face = "button-new-game",
                                       const std::string& name = buttonName) {
        auto entity = world().spawnEntity(templateName, name, "test");
        if (auto body = entity->getComponent<PhysicsC>(ComponentTypes::physics)) {
            auto& box = static_cast<BoundingBox&>(*body->addModelOfKind(ModelKinds::box));
            box.width = 2.0f;
            box.height = 0.5f;
            box.depth = 0.05f;
        }
        auto& quad = entity->getComponent<SpriteC>(ComponentTypes::sprite)->quads.front();
        quad.textures.clear();
        quad.textures.push_back({0.0, 0, face});
        quad.textures.push_back({0.0, 0, face + "-hover"});
        auto button = entity->getComponent<ButtonC>(ComponentTypes::button);
        button->type = type;
        return button;
    }

    std::shared_ptr<PhysicsC> bodyOf(const std::string& name) {
        auto entity = world().findEntity(name);
        return entity ? entity->getComponent<PhysicsC>(ComponentTypes::physics) : nullptr;
    }
    Quad& faceOf(const std::string& name) {
        return world().findEntity(name)->getComponent<SpriteC>(ComponentTypes::sprite)->quads.front();
    }

    // The pointer: a small moving ghost box, far away from the buttons until pointAt moves it.
    void addPointer() {
        auto entity = world().spawnEntity("pointerE", WellKnown::mouse, "test");
        auto body = entity->getComponent<PhysicsC>(ComponentTypes::physics);
        body->isStatic = false;
        body->ghost = true;
        auto& box = static_cast<BoundingBox&>(*body->addModelOfKind(ModelKinds::box));
        box.width = box.height = box.depth = 0.1f;
        pointAway();
    }
    void pointAt(float x, float y) {
        world().findEntity(WellKnown::mouse)->getComponent<TransformC>(ComponentTypes::transform)->position =
            Point(x, y, 0.0f);
    }
    void pointAway() { pointAt(100.0f, 100.0f); }

    // One world step, with a left press in it or not, then the per-tick input reset. The button reads
    // the contacts of the step before. What the step sent is taken for takeSent before the next step
    // would deliver it.
    void step(bool press = false) {
        if (press) game->onLeftDown(10.0f, 10.0f);
        world().step();
        game->clearTickInput();
        collectSent();
    }
    // Pointer over the button for one step (contacts found), then the step in which the button sees it.
    void enter(bool press = false) {
        pointAt(0.0f, 0.0f);
        step();
        step(press);
    }

    // The messages sent since the last look, in send order, as "target function arguments (sender)";
    // taken out of the outbox, so nothing reaches a mailbox. A state carried by "pushState" is
    // described by kind and level file and then destroyed.
    std::vector<std::string> takeSent() {
        collectSent();
        return std::exchange(sent, {});
    }
    void discardSent() { takeSent(); }
    void collectSent() {
        auto outbox = std::move(globals().outbox);
        globals().outbox.clear();
        for (auto& message : outbox)
            sent.push_back(describe(*message));
    }

    static std::string describe(Dispatch& message) {
        std::string text = message.targets.empty() ? "?" : message.targets.front().front();
        text += " " + message.functionName;
        while (!message.arguments.empty()) {
            const xBin* box = message.arguments.front();
            if (dynamic_cast<const Bin<std::string>*>(box)) {
                text += " " + takeString(message.arguments);
            } else if (dynamic_cast<const Bin<float>*>(box)) {
                text += " " + std::to_string(static_cast<int>(takeFloat(message.arguments)));
            } else if (dynamic_cast<const Bin<std::shared_ptr<SystemState>>*>(box)) {
                std::shared_ptr<SystemState> state = takeState(message.arguments);
                text +=
                    state ? " kind " + std::to_string(state->kind) + " '" + state->levelFile + "'" : " null";
            } else {
                text += " <other>";
                message.arguments.popFront();
            }
        }
        return text + " (" + message.sender + ")";
    }

    ComponentManager components;
    PhysicsManager physics;
    VisualManager renderer;
    std::vector<std::string> windowLog; // the window hooks the game called, in order
    std::vector<std::string> sent;      // collected by step, emptied by takeSent
};

inline const std::string overSound = "soundManager soundPlay buttonOver.wav 0 (buttonC)";
inline const std::string clickSound = "soundManager soundPlay buttonClick.wav 0 (buttonC)";
