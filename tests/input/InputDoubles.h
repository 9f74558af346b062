#pragma once
// Stand-ins for the pointer components and a headless game with the input system, for the input tests
// and for the sound tests that press keys.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "states/SystemState.h"

#include "app/Game.h"
#include "core/Entity.h"
#include "core/Globals.h"
#include "core/Names.h"
#include "core/PerformanceCounter.h"
#include "core/SystemManager.h"
#include "input/Draggable.h"
#include "input/InputC.h"
#include "input/InputManager.h"
#include "input/InputState.h"
#include "input/PointerFollower.h"

// A mouse follower whose hovered entity the test sets; it counts its turns and remembers from which
// entity it was told to take the working depth.
class FakePointer : public PointerFollower {
public:
    std::shared_ptr<Component> clone(const std::shared_ptr<Entity>& o) const override {
        return makeFor<FakePointer>(o);
    }
    void update() override { ++updates; }
    std::weak_ptr<Entity> hoveredEntity() const override { return hovered; }
    void takeWorkingDepthFrom(const Entity& selected) override { depthFrom.push_back(selected.name); }

    std::weak_ptr<Entity> hovered;
    int updates = 0;
    std::vector<std::string> depthFrom;
};

// A draggable that logs its calls and starts a drag the way the real one does: only while no drag is in
// progress anywhere.
class FakeDrag : public Draggable {
public:
    std::shared_ptr<Component> clone(const std::shared_ptr<Entity>& o) const override {
        return makeFor<FakeDrag>(o);
    }
    void update() override { ++updates; }
    void beginDrag() override {
        log.push_back("beginDrag");
        if (dragging || inputState().dragInProgress) return;
        dragging = true;
        inputState().dragInProgress = true;
    }
    void drag() override { log.push_back(dragging ? "drag" : "drag(idle)"); }

    std::vector<std::string> log;
    int updates = 0;
};

// Counts its turns and its selection calls; used as the editor component and as a plain sibling.
class RecorderC : public Component {
public:
    std::shared_ptr<Component> clone(const std::shared_ptr<Entity>& o) const override {
        return makeFor<RecorderC>(o);
    }
    void update() override { ++updates; }
    void onSelect() override { ++selects; }
    void onDeselect() override { ++deselects; }

    int updates = 0, selects = 0, deselects = 0;
};

// A listener that reports its own destruction into a flag that may outlive the test body (the listener
// can live until the fixture tears the world down).
class TrackedListener : public InputListener {
public:
    explicit TrackedListener(std::shared_ptr<bool> destroyed, Callback callback = {})
        : InputListener(Events{}, std::move(callback)), destroyed(std::move(destroyed)) {}
    ~TrackedListener() override { *destroyed = true; }
    std::shared_ptr<bool> destroyed;
};

inline std::shared_ptr<bool> flag() {
    return std::make_shared<bool>(false);
}

inline constexpr const char* recorderType = "recorderC";
inline constexpr const char* mouseLevel = "pointer";

// A game with its own registry, the input system and the pointer and editor doubles registered under the
// real type names. frame() is one game tick: world step, then the per-tick input flags are cleared.
class InputWorld : public ::testing::Test {
protected:
    void SetUp() override {
        resetGlobals();
        resetInputState();
        PerformanceCounter::drive(0);
        game = std::make_unique<Game>();
        input = std::make_unique<InputManager>();
        input->registerSystem(SystemNames::inputManager, world());
        components.registerSystem(SystemNames::componentManager, world());
        registerType<InputC>(ComponentTypes::input, SystemNames::inputManager);
        registerType<FakePointer>(ComponentTypes::mouseFollowLogic, SystemNames::inputManager);
        registerType<FakeDrag>(ComponentTypes::drag, SystemNames::inputManager);
        registerType<RecorderC>(ComponentTypes::editor, SystemNames::inputManager);
        registerType<RecorderC>(recorderType, SystemNames::componentManager);
    }
    void TearDown() override {
        game.reset();
        input.reset();
        resetInputState();
        PerformanceCounter::release();
        resetGlobals();
    }

    template <typename T> void registerType(const char* type, const char* system) {
        world().registerPrototype(type, std::make_unique<T>());
        world().mapComponentType(type, system);
    }

    SystemManager& world() { return game->world(); }

    std::shared_ptr<Entity> makeEntity(const std::string& name, std::initializer_list<const char*> types,
                                       const std::string& level = "test") {
        auto entity = world().createEntity("", name, level);
        for (const char* type : types)
            world().attachComponent(type, *entity);
        return entity;
    }

    // The pointer entity "theMouse" with its follower, in a level of its own so a test can remove it.
    std::shared_ptr<FakePointer> addPointer() {
        auto mouse = makeEntity(WellKnown::mouse, {ComponentTypes::mouseFollowLogic}, mouseLevel);
        return mouse->getComponent<FakePointer>(ComponentTypes::mouseFollowLogic);
    }

    std::shared_ptr<InputC> inputOf(const std::shared_ptr<Entity>& entity) {
        return entity->getComponent<InputC>(ComponentTypes::input);
    }

    void frame() { game->tick(); }

    std::unique_ptr<Game> game;
    std::unique_ptr<InputManager> input;
    ComponentManager components;
};
