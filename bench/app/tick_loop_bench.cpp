// The logic rate while frames are slow: the real TickLoop on the toolkit's event loop drives a game with
// an empty world for two seconds, every frame slowed to at least 0, 15, 30, 60 or 100 ms (the loop's
// minimumFrame, as on a machine whose renderer is slow). Reported per run: logic ticks per second (125
// while a frame fits in the catch-up cap of 80 ms), frames per second, and ticks per frame.
#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/init.h>
#include <wx/timer.h>

#include <chrono>
#include <cstdio>
#include <optional>

#include "app/Game.h"
#include "app/TickLoop.h"

namespace {
constexpr int runMilliseconds = 2000;

// The rates are taken between the first and the last frame of the run, each seen when its ticks have
// run: a frame runs the ticks whose deadlines passed before it woke, so the count between two frames is
// the number of deadlines between their wakes, to within one.
void BM_LogicRateWithSlowFrames(benchmark::State& state) {
    Game game;
    TickLoop loop(game);
    loop.minimumFrame = std::chrono::milliseconds(state.range(0));
    struct Mark {
        TickLoop::Clock::time_point at;
        std::uint64_t ticks, frames;
    };
    std::uint64_t ticks = 0, frames = 0;
    double seconds = 0;
    for (auto _ : state) {
        std::optional<Mark> first, latest;
        loop.afterFrame = [&] {
            latest = Mark{TickLoop::Clock::now(), loop.ticks(), loop.frames()};
            if (!first) first = latest;
        };
        wxGUIEventLoop events;
        wxTimer end;
        end.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            loop.stop();
            events.Exit();
        });
        end.StartOnce(runMilliseconds);
        loop.start();
        events.Run();
        loop.afterFrame = nullptr;
        if (!first || !latest) continue;
        seconds += std::chrono::duration<double>(latest->at - first->at).count();
        ticks += latest->ticks - first->ticks;
        frames += latest->frames - first->frames;
    }
    if (seconds <= 0) {
        state.SkipWithError("fewer than two frames ran");
        return;
    }
    state.counters["ticks_per_s"] = static_cast<double>(ticks) / seconds;
    state.counters["frames_per_s"] = static_cast<double>(frames) / seconds;
    state.counters["ticks_per_frame"] =
        frames > 0 ? static_cast<double>(ticks) / static_cast<double>(frames) : 0;
}
BENCHMARK(BM_LogicRateWithSlowFrames)
    ->ArgName("frame_ms")
    ->Arg(0)
    ->Arg(15)
    ->Arg(30)
    ->Arg(60)
    ->Arg(100)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
        std::fprintf(stderr, "the toolkit could not be initialised (run under tests/gui/with-xvfb)\n");
        return 1;
    }
    {
        wxGUIEventLoop loop;
        wxEventLoopActivator active(&loop);
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}
