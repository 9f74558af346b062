// One tick's logic as the game runs it during play, with real components in the shipped levels' mix:
// "config.lvl" and a level read from the game's data folder into the game's own registry with every real
// system (the renderer's frame pass without drawing), then per iteration the level's own update (the
// state on top of the stack) and one world step, physics included, on the driven counter (1/60 s).
// Two worlds: the largest shipped level as it is, and a synthetic level of 1,000 entities made of
// copies of every story level's entities, each copy of a level moved along x beside the others so
// the copies do not pile up on one spot. "perEntity" is the step's time divided by the entities.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchWorld.h"
#include "core/Entity.h"
#include "core/Names.h"
#include "levels/Level.h"
#include "levels/LevelChain.h"
#include "levels/LevelFiles.h"
#include "scene/TransformC.h"

namespace {

constexpr double frameSeconds = 1.0 / 60.0;
constexpr const char* syntheticLevel = "synthetic.lvl";
constexpr std::size_t syntheticEntities = 1000;
// World units along x between two copies of a level: wider than any shipped level.
constexpr float copySpacing = 200.0f;

struct PlayedWorld : BenchWorld {
    PlayedWorld() {
        world.loadLevel(LevelFiles::config);
        tick.topStateKind = StateKind::level;
        tick.frameSeconds = frameSeconds;
    }
    // What the game does when it pushes the level: the state gets the registry and enters.
    void play(const std::string& file) {
        level = std::make_unique<Level>(file);
        level->system = &world;
        level->enter();
        for (int i = 0; i < 60; ++i) // a second of play first: the belts start, the faders settle
            tickOnce();
    }
    void tickOnce() {
        PerformanceCounter::advance(frameSeconds);
        level->update();
        world.step();
    }
    std::size_t entitiesOf(const std::string& file) const {
        std::size_t count = 0;
        for (const auto& [name, entity] : world.allEntities())
            count += entity->levelName == file;
        return count;
    }

    std::unique_ptr<Level> level;
};

std::string largestShippedLevel() {
    std::string largest;
    std::size_t most = 0;
    for (const ChainLink& link : Chain::links()) {
        PlayedWorld probe;
        probe.world.loadLevel(link.file);
        if (std::size_t count = probe.entitiesOf(link.file); count > most) {
            most = count;
            largest = link.file;
        }
    }
    return largest;
}

void moveAlongX(Entity& entity, float dx) {
    auto transform = entity.getComponent<TransformC>(ComponentTypes::transform);
    if (!transform) return;
    Point at = transform->position;
    at.x += dx;
    transform->setPosition(at);
}

// Copies of the story levels' entities, level after level and round again, until the synthetic level
// holds its count; the sources go once the copies are made.
void buildSynthetic(PlayedWorld& played) {
    std::vector<std::vector<std::shared_ptr<Entity>>> sources;
    for (const ChainLink& link : Chain::links()) {
        played.world.loadLevel(link.file);
        sources.emplace_back();
        for (const auto& [name, entity] : played.world.allEntities())
            if (entity->levelName == link.file) sources.back().push_back(entity);
    }
    std::size_t made = 0, block = 0;
    while (made < syntheticEntities) {
        for (const auto& levelEntities : sources) {
            ++block;
            for (const auto& source : levelEntities) {
                if (made == syntheticEntities) break;
                auto copy = played.world.copyEntity(*source, "copy" + std::to_string(made), syntheticLevel);
                if (!copy) continue;
                moveAlongX(*copy, copySpacing * static_cast<float>(block));
                ++made;
            }
        }
    }
    sources.clear();
    for (const ChainLink& link : Chain::links())
        played.world.unloadLevel(link.file);
}

void report(benchmark::State& state, const PlayedWorld& played, const std::string& file) {
    const double entities = static_cast<double>(played.entitiesOf(file));
    state.SetLabel(file);
    state.counters["entities"] = entities;
    state.counters["bodies"] = static_cast<double>(played.physics.bodies.size());
    state.counters["perEntity"] = benchmark::Counter(entities, benchmark::Counter::kIsIterationInvariantRate |
                                                                   benchmark::Counter::kInvert);
}

void largestLevelTick(benchmark::State& state) {
    const std::string file = largestShippedLevel();
    PlayedWorld played;
    played.world.loadLevel(file);
    played.play(file);
    for (auto _ : state)
        played.tickOnce();
    report(state, played, file);
}
BENCHMARK(largestLevelTick)->Unit(benchmark::kMicrosecond);

void syntheticLevelTick(benchmark::State& state) {
    PlayedWorld played;
    buildSynthetic(played);
    played.play(syntheticLevel);
    for (auto _ : state)
        played.tickOnce();
    report(state, played, syntheticLevel);
}
BENCHMARK(syntheticLevelTick)->Unit(benchmark::kMicrosecond);

} // namespace
