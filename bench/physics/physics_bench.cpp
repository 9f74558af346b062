// The cost of one physics step as the number of bodies grows: every body a movable box with a
// transform, on a grid whose neighbours overlap, each asking to move every frame: a level full of moving
// bodies. The step with its broad phase, and the same step testing every pair, its reference.
#include <string>

#include <benchmark/benchmark.h>

#include "core/ComponentManager.h"
#include "core/Globals.h"
#include "core/Names.h"
#include "core/SystemManager.h"
#include "physics/BoundingBox.h"
#include "physics/PhysicsC.h"
#include "physics/PhysicsManager.h"
#include "scene/TransformC.h"

namespace {

constexpr double frameSeconds = 1.0 / 120.0;
constexpr float spacing = 0.9f; // neighbours on a row overlap by a tenth

struct BenchPhysics {
    explicit BenchPhysics(int count) {
        resetGlobals();
        globals().system = &world;
        components.registerSystem(SystemNames::componentManager, world);
        physics.registerSystem(SystemNames::physicsManager, world);
        physics.initialize();
        world.registerPrototype(ComponentTypes::transform, std::make_unique<TransformC>());
        world.registerPrototype(ComponentTypes::physics, std::make_unique<PhysicsC>());
        world.mapComponentType(ComponentTypes::transform, SystemNames::componentManager);
        world.mapComponentType(ComponentTypes::physics, SystemNames::physicsManager);
        const int perRow = 10;
        for (int i = 0; i < count; ++i) {
            auto entity = world.createEntity("", "body" + std::to_string(i), "bench");
            auto transform = std::static_pointer_cast<TransformC>(
                world.attachComponent(ComponentTypes::transform, *entity));
            transform->position = {spacing * static_cast<float>(i % perRow),
                                   2.0f * static_cast<float>(i / perRow), 0.0f, 1.0f};
            auto body =
                std::static_pointer_cast<PhysicsC>(world.attachComponent(ComponentTypes::physics, *entity));
            body->isStatic = false;
            body->addModelOfKind(ModelKinds::box);
            bodies.push_back(body.get());
        }
    }
    ~BenchPhysics() { resetGlobals(); }

    SystemManager world;
    ComponentManager components;
    PhysicsManager physics;
    std::vector<PhysicsC*> bodies;
};

void runSteps(benchmark::State& state, bool allPairs) {
    BenchPhysics bench(static_cast<int>(state.range(0)));
    bench.physics.allPairs = allPairs;
    float direction = 1.0f;
    for (auto _ : state) {
        for (PhysicsC* body : bench.bodies)
            body->addMove(direction, 0.0f, 0.0f);
        bench.physics.step(frameSeconds);
        direction = -direction;
    }
    std::size_t contacts = 0;
    for (PhysicsC* body : bench.bodies)
        contacts += body->contacts.size();
    state.counters["contacts"] = static_cast<double>(contacts);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void physicsStep(benchmark::State& state) {
    runSteps(state, false);
}
void physicsStepAllPairs(benchmark::State& state) {
    runSteps(state, true);
}

BENCHMARK(physicsStep)->Arg(10)->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMicrosecond);
BENCHMARK(physicsStepAllPairs)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

} // namespace
