#pragma once
// The game's own registry for the benchmarks of levels: every real system (the renderer's frame pass
// without drawing), the game's data folder as working folder, the tick data in the globals and the
// driven counter at 0. Nothing is loaded yet.
#include <filesystem>

#include "app/StartUp.h"
#include "core/ComponentManager.h"
#include "core/Globals.h"
#include "core/PerformanceCounter.h"
#include "core/SystemManager.h"
#include "core/TickData.h"
#include "graphics/VisualManager.h"
#include "input/InputManager.h"
#include "physics/PhysicsManager.h"

class FramePass : public VisualManager {
public:
    void update() override { walkFrame(tickData()); }
};

struct BenchWorld {
    BenchWorld() {
        std::filesystem::current_path(OMBRISLE_DATA);
        resetGlobals();
        globals().system = &world;
        globals().tick = &tick;
        PerformanceCounter::drive(0);
        registerWorld(world, Systems{&renderer, &sound, &components, &input, &physics});
    }
    ~BenchWorld() {
        PerformanceCounter::release();
        resetGlobals();
    }
    BenchWorld(const BenchWorld&) = delete;
    BenchWorld& operator=(const BenchWorld&) = delete;

    SystemManager world;
    FramePass renderer;
    ComponentManager sound, components;
    InputManager input;
    PhysicsManager physics;
    TickData tick;
};
