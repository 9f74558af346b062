/*
 * Sets up, runs and empties the world that the fuzz targets share. The constructor enters the
 * scratch folder, resets the global state and points it at this object's own members before
 * registering the systems and adding textures. A target then empties the world, reads its input
 * and plays some steps on a hand-driven clock, so time moves only as the steps do.
 */
#include "FuzzWorld.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/StartUp.h"
#include "core/Entity.h"
#include "core/Globals.h"
#include "core/Names.h"
#include "core/PerformanceCounter.h"
#include "graphics/GraphicsState.h"
#include "graphics/Quad.h"
#include "graphics/SpriteC.h"
#include "graphics/Texture.h"
#include "graphics/TextureSource.h"
#include "input/InputState.h"

namespace {
constexpr double frameSeconds = 1.0 / 60.0;
constexpr int rightKey = 68; // D
constexpr int cellPixels = 64;

// The game's frame-sheet descriptions copied into the texture corpus, each as the record of an image of
// 64 pixel cells under its texture name, and "default" of one cell: quads that name them animate and
// are drawn.
void putSeedTextures(VisualManager& renderer) {
    for (const auto& entry : std::filesystem::directory_iterator(OMBRISLE_TEXTURE_SEEDS)) {
        const std::string name = entry.path().stem().string();
        // Searching back from position 0 can match only there, so this tests for a prefix.
        if (name.rfind("grown-", 0) == 0) continue;
        std::string error;
        auto sheet = FrameSheet::load(entry.path().string(), error);
        if (!sheet) continue;
        TextureSource source;
        source.sheet = *sheet;
        // A sheet of 4 columns and 2 rows is recorded as 256 by 128 pixels.
        source.width = sheet->columns * cellPixels;
        source.height = sheet->rows * cellPixels;
        renderer.putTexture(name, source.record());
    }
    TextureSource blank;
    blank.sheet.rows = blank.sheet.columns = blank.sheet.frameCount = 1;
    blank.sheet.frameDurations = {1.0};
    blank.width = blank.height = cellPixels;
    renderer.putTexture(Quad::defaultTextureName, blank.record());
}
} // namespace

void enterScratchFolder() {
    static bool entered = false;
    if (entered) return;
    // Static, so the exit handler can use it without a capture; built before that handler is
    // registered, so it is destroyed after it runs.
    static const auto dir =
        std::filesystem::temp_directory_path() / ("ombrisle-fuzz-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::filesystem::copy(OMBRISLE_CONFIG_DIR, dir / "Config", std::filesystem::copy_options::recursive);
    std::filesystem::current_path(dir);
    std::atexit([] {
        // The overload with an error code keeps a failed removal from throwing out of the exit
        // handler.
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    });
    entered = true;
}

FuzzWorld::FuzzWorld() {
    enterScratchFolder();
    resetGlobals();
    resetInputState();
    resetGraphicsState();
    PerformanceCounter::drive(0);
    globals().system = &world;
    tick.frameSeconds = frameSeconds;
    tick.topStateKind = StateKind::level;
    tick.stackLevels = {"fuzz.lvl"};
    globals().tick = &tick;
    registerWorld(world, Systems{&renderer, &sound, &components, &input, &physics});
    putSeedTextures(renderer);
}

FuzzWorld::~FuzzWorld() {
    globals().tick = nullptr;
    resetInputState();
    resetGraphicsState();
    PerformanceCounter::release();
    resetGlobals();
}

FuzzWorld& FuzzWorld::shared() {
    // Never deleted, so the destructor does not run for it at exit.
    static FuzzWorld* const world = new FuzzWorld();
    return *world;
}

void FuzzWorld::empty() {
    while (world.entityCount() > 0) {
        // A copy, since unloading the level may destroy the entity that the name came from.
        const std::string level = world.allEntities().begin()->second->getLevelName();
        world.unloadLevel(level);
    }
    // The step can deliver messages left by the unloading, and entities may appear in it, hence
    // the second loop.
    world.step();
    while (world.entityCount() > 0) {
        const std::string level = world.allEntities().begin()->second->getLevelName();
        world.unloadLevel(level);
    }
    globals().outbox.clear();
    sound.clear();
    // Assigned in place, so the global pointer to it stays valid.
    tick = TickData();
    tick.frameSeconds = frameSeconds;
    tick.topStateKind = StateKind::level;
    tick.stackLevels = {"fuzz.lvl"};
    PerformanceCounter::drive(0);
}

bool FuzzWorld::loadChangesIt() const {
    return world.findEntity(SpriteC::mouseEntityName) != nullptr;
}

void FuzzWorld::play(int steps) {
    for (int i = 0; i < steps; ++i) {
        tick.keysDown[rightKey] = true;
        // With three steps, only the middle one has the key down; a single step never presses it.
        tick.keysDown[Keys::interact] = i == 1;
        tick.keysTriggered[Keys::interact] = i == 1;
        // The clock moves before the step, so after emptying, the first step runs at 1/60 s and
        // the third at 3/60 s.
        PerformanceCounter::advance(frameSeconds);
        world.step();
        tick.clearTickInput();
    }
}
