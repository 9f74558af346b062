// The cost of one world step of each story level as shipped, logic only: the level read from the game's
// data folder into the game's own registry with the real component, input and physics systems and the
// renderer's frame pass without drawing, the player standing at its start, one step per iteration on
// the driven counter (1/60 s a frame).
#include <string>

#include <benchmark/benchmark.h>

#include "BenchWorld.h"
#include "levels/LevelChain.h"

namespace {

constexpr double frameSeconds = 1.0 / 60.0;

struct LevelWorld : BenchWorld {
    explicit LevelWorld(const std::string& file) {
        world.loadLevel(file);
        tick.topStateKind = StateKind::level;
    }
    void step() {
        PerformanceCounter::advance(frameSeconds);
        tick.frameSeconds = frameSeconds;
        world.step();
    }
};

void levelStep(benchmark::State& state) {
    const ChainLink& link = Chain::links()[static_cast<std::size_t>(state.range(0))];
    LevelWorld level(link.file);
    state.SetLabel(link.file);
    for (int i = 0; i < 60; ++i) // a second of play first: the belts start, the faders settle
        level.step();
    for (auto _ : state)
        level.step();
    state.counters["entities"] = static_cast<double>(level.world.entityCount());
}

} // namespace

BENCHMARK(levelStep)
    ->DenseRange(0, static_cast<int>(Chain::links().size()) - 1)
    ->Unit(benchmark::kMicrosecond);
