// The cost of one step of the editor's undo history on the largest level, "office.lvl", as shipped in
// the game's own registry (the real component, input and physics systems, the renderer's frame pass
// without drawing): the size of one snapshot in stored values, the time to record one after a change,
// and the time to put one back (undo; redo is the same work).
#include <string>

#include <benchmark/benchmark.h>

#include "BenchWorld.h"
#include "core/Entity.h"
#include "core/Names.h"
#include "levels/LevelFiles.h"
#include "scene/TransformC.h"
#include "states/EditHistory.h"

namespace {

constexpr const char* largestLevel = "office.lvl";

struct EditedLevel : BenchWorld {
    EditedLevel() {
        world.loadLevel(LevelFiles::config);
        world.loadLevel(largestLevel);
        tick.topStateKind = StateKind::edit;
        for (const auto& [name, entity] : world.allEntities())
            if (entity->levelName == largestLevel && !moved)
                moved = entity->getComponent<TransformC>(ComponentTypes::transform);
        history.begin(world, largestLevel);
    }
    ~EditedLevel() { history.end(); }
    // A change the history has to keep: one entity a step to the right.
    void change() {
        Point at = moved->position;
        at.x += 0.01f;
        moved->setPosition(at);
    }

    EditHistory history;
    std::shared_ptr<TransformC> moved;
};

void setCounters(benchmark::State& state, const EditedLevel& level) {
    state.counters["entities"] = static_cast<double>(level.world.entityCount());
    state.counters["snapshotValues"] = static_cast<double>(level.history.currentValues());
    state.SetLabel(largestLevel);
}

void recordStep(benchmark::State& state) {
    EditedLevel level;
    for (auto _ : state) {
        level.change();
        level.history.record();
    }
    setCounters(state, level);
}

// Each iteration puts one state back: undo while there is one, then redo back up, and so on.
void undoStep(benchmark::State& state) {
    EditedLevel level;
    for (int i = 0; i < 20; ++i) {
        level.change();
        level.history.record();
    }
    bool back = true;
    for (auto _ : state) {
        if (back ? !level.history.undo() : !level.history.redo()) {
            back = !back;
            back ? level.history.undo() : level.history.redo();
        }
    }
    setCounters(state, level);
}

} // namespace

BENCHMARK(recordStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(undoStep)->Unit(benchmark::kMicrosecond);
