// From starting the process to the first frame drawn (the loading screen or the blank wait) and to the
// first frame of the studio splash, which by design follows a 0.5 s blank wait. Wall-clock time of a
// real process on the X server of tests/gui/with-xvfb; each iteration starts the game afresh.
#include <benchmark/benchmark.h>

#include <chrono>

#include "GameDriver.h"
#include "ScreenMatch.h"

namespace {
using Clock = std::chrono::steady_clock;

bool anythingDrawn(const Screenshot& shot) {
    // The loading screen draws white letters in the middle of the view; the frame is black before.
    for (int x = 320; x < 960; x += 8)
        if (shot.at(x, 420).distance({0, 0, 0}) > 200) return true;
    return false;
}

void measure(benchmark::State& state, bool untilSplash) {
    const std::string studio = std::string(OMBRISLE_DATA) + "/Assets/zk-splash.png";
    for (auto _ : state) {
        GameDriver game(OMBRISLE_LAUNCHER);
        const auto started = Clock::now();
        if (!game.start()) {
            state.SkipWithError("cannot start the game");
            return;
        }
        bool seen = game.waitFor(
            [&](const Screenshot& shot) {
                return untilSplash ? matchShare(shot, ViewPlace{0, 20, 1280, 800}, studio) >= 0.8
                                   : anythingDrawn(shot);
            },
            std::chrono::seconds(30));
        const std::chrono::duration<double> elapsed = Clock::now() - started;
        if (!seen) {
            state.SkipWithError("the expected frame never appeared");
            return;
        }
        state.SetIterationTime(elapsed.count());
    }
}

void ToFirstFrame(benchmark::State& state) {
    measure(state, false);
}
void ToStudioSplash(benchmark::State& state) {
    measure(state, true);
}
} // namespace

BENCHMARK(ToFirstFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(ToStudioSplash)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
