// The world's per-frame and file costs: one world step at several sizes, message delivery, the sweep,
// level save and load, and a snapshot round trip.
#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include "core/ComponentManager.h"
#include "core/Globals.h"
#include "core/SystemManager.h"
#include "io/ISO.h"
#include "io/OSO.h"
#include "io/TextReader.h"
#include "io/TextWriter.h"
#include "io/VirtualFile.h"

namespace {
// A component with a little state and three stored fields, like the engine's small components.
class WorkC : public Component {
public:
    // Each entity gets a component of its own here: the five prototypes registered in BenchWorld
    // are templates, and the clone belongs to the entity passed in.
    std::shared_ptr<Component> clone(const std::shared_ptr<Entity>& o) const override {
        return makeFor<WorkC>(o);
    }
    unsigned version() const override { return 1; }
    // The order position, speed, label is the stored layout, and read must take the fields in the
    // same order.
    void write(OSO& out) const override {
        out.write(position);
        out.write(speed);
        out.write(label);
    }
    void read(ISO& in, unsigned) override {
        in.read(position);
        in.read(speed);
        in.read(label);
    }
    void update() override { position.x += speed; }
    void processMessages() override {
        // Runs until the mailbox is empty, so several messages in one step add up. One message of
        // DeliverFiftyMessages takes speed from 0.01 to 0.011, which the following updates then
        // add to x.
        while (!mailbox.empty()) {
            Dispatch message = mailbox.take();
            speed += takeFloat(message.arguments);
        }
    }

    Point position{1, 2, 3, 1};
    float speed = 0.01f;
    std::string label = "work";
};

// A world of `count` entities with five components each, all on the plain component system.
struct BenchWorld {
    explicit BenchWorld(int count) {
        // The reset comes before the system pointer is set, so it cannot undo it. One BenchWorld
        // may exist at a time, because a second one would take over the globals of the first.
        resetGlobals();
        globals().system = &world;
        components.registerSystem(SystemNames::componentManager);
        // The five names share the class WorkC but count as separate types, so 1000 entities carry
        // 5000 components.
        const char* types[] = {"aC", "bC", "cC", "dC", "eC"};
        for (const char* type : types) {
            world.registerPrototype(type, std::make_unique<WorkC>());
            world.mapComponentType(type, SystemNames::componentManager);
        }
        std::filesystem::create_directories("Config");
        {
            // The inner block closes the stream, so the whole list is in the file before
            // loadTemplate reads it. The path is relative: chdirToScratch has to run before a
            // BenchWorld is made.
            std::ofstream list("Config/benchE.txt");
            for (const char* type : types)
                list << type << '\n';
        }
        world.loadTemplate("benchE");
        for (int i = 0; i < count; ++i)
            world.createEntity("benchE", "entity" + std::to_string(i), "bench.lvl");
    }
    // The destructor body runs before the members are destroyed, so the globals are reset while
    // world still exists.
    ~BenchWorld() { resetGlobals(); }

    SystemManager world;
    ComponentManager components;
};

// The working directory belongs to the whole process, so the first benchmark to run changes it and
// the later calls return at once.
void chdirToScratch() {
    static bool done = false;
    if (done) return;
    auto dir = std::filesystem::temp_directory_path() / "ombrisle-bench";
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
    done = true;
}

void WorldStep(benchmark::State& state) {
    chdirToScratch();
    BenchWorld bench(static_cast<int>(state.range(0)));
    for (auto _ : state)
        bench.world.step();
    // Gives the entity count to the linear fit that Complexity(oN) asks for.
    state.SetComplexityN(state.range(0));
    state.counters["components"] = static_cast<double>(bench.components.componentCount());
}
BENCHMARK(WorldStep)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

void DeliverFiftyMessages(benchmark::State& state) {
    chdirToScratch();
    BenchWorld bench(100);
    for (auto _ : state) {
        // Addresses component cC of entity0 to entity49, half of the 100 entities. Building and
        // sending the messages is timed together with the step, which also does its ordinary work
        // for the whole world.
        for (int i = 0; i < 50; ++i) {
            Dispatch message("nudge", "bench");
            message.addFloat(0.001f);
            message.addTarget("entity" + std::to_string(i));
            message.appendTarget("cC");
            message.send();
        }
        bench.world.step();
    }
}
BENCHMARK(DeliverFiftyMessages)->Unit(benchmark::kMicrosecond);

void SweepTenDead(benchmark::State& state) {
    chdirToScratch();
    BenchWorld bench(100);
    // Counts on across iterations, so a new entity never reuses the name of one killed earlier.
    int next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < 10; ++i)
            bench.world.createEntity("benchE", "dead" + std::to_string(next++), "bench.lvl")->kill();
        state.ResumeTiming();
        // Making and killing the ten entities is left out of the time; this step, with its usual
        // work for the 100 living ones, is what is measured.
        bench.world.step();
    }
}
BENCHMARK(SweepTenDead)->Unit(benchmark::kMicrosecond);

void SaveLevel(benchmark::State& state) {
    chdirToScratch();
    BenchWorld bench(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(bench.world.saveLevel("bench-save.lvl"));
}
BENCHMARK(SaveLevel)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void LoadLevel(benchmark::State& state) {
    chdirToScratch();
    {
        // The writer needs this scope: its destructor resets the globals, and running after bench
        // was built it would take away the system bench had set.
        BenchWorld writer(static_cast<int>(state.range(0)));
        writer.world.saveLevel("bench-load.lvl");
    }
    // With no entities of its own, this world still has the prototypes and the template, and no
    // entity0 that could clash with the loaded names.
    BenchWorld bench(0);
    for (auto _ : state) {
        bench.world.loadLevel("bench-load.lvl");
        state.PauseTiming();
        // Empties the world outside the timing, so that the next load does not meet the entities
        // of the previous one.
        bench.world.unloadLevel("bench-load.lvl");
        state.ResumeTiming();
    }
}
// The last size is the most a level file may hold: the longest a level's load can take.
BENCHMARK(LoadLevel)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(static_cast<int>(SystemManager::maxLevelEntities))
    ->Unit(benchmark::kMillisecond);

void SnapshotRoundTrip(benchmark::State& state) {
    chdirToScratch();
    BenchWorld bench(static_cast<int>(state.range(0)));
    VirtualFile snapshot;
    for (auto _ : state) {
        bench.world.writeSnapshot(snapshot);
        // Clears the level the constructor filled, so the read has to bring the entities back. The
        // unload is part of the measured time.
        bench.world.unloadLevel("bench.lvl");
        bench.world.readSnapshot(snapshot);
    }
}
BENCHMARK(SnapshotRoundTrip)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
} // namespace
