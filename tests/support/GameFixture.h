#pragma once
// The common part of the headless game fixtures: fresh process-wide values (globals, input and graphics
// state), the driven performance counter at 0, a working directory (an empty temporary one with "Config/"
// for the entity templates, or an existing folder) and a game whose registry the fixture fills with its
// own systems and types.
//
// A fixture calls openWorld at the start of its SetUp and closeWorld at the end of its TearDown. The
// systems a fixture registers (component, physics, renderer, ...) are its own members and so outlive
// closeWorld: the game, whose registry still points at them, goes first, then the input manager the
// game's input calls fed, then the working directory and the process-wide values.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/Game.h"
#include "core/Globals.h"
#include "core/PerformanceCounter.h"
#include "core/SystemManager.h"
#include "graphics/GraphicsState.h"
#include "input/InputManager.h"
#include "input/InputState.h"

class GameFixture : public ::testing::Test {
protected:
    // The working directory is "ombrisle-<kind>-<pid>-<test name>" under the system's temporary folder,
    // emptied first; the game is made in it, and closeWorld removes it.
    void openWorld(const std::string& kind) {
        const auto scratch = std::filesystem::temp_directory_path() /
                             ("ombrisle-" + kind + "-" + std::to_string(::getpid()) + "-" +
                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(scratch);
        std::filesystem::create_directories(scratch / "Config");
        openWorldIn(scratch);
        ownsDir = true;
    }

    // The game made with an existing folder as the working directory (the shipped data): closeWorld
    // leaves the folder as it is.
    void openWorldIn(const std::filesystem::path& folder) {
        resetGlobals();
        resetInputState();
        resetGraphicsState();
        PerformanceCounter::drive(0);
        previousDir = std::filesystem::current_path();
        dir = folder;
        ownsDir = false;
        std::filesystem::current_path(dir);
        game = std::make_unique<Game>();
    }

    // An input manager entered in the game's registry under its system name.
    void addInputManager() {
        input = std::make_unique<InputManager>();
        input->registerSystem(SystemNames::inputManager, world());
    }

    void closeWorld() {
        game.reset();
        input.reset();
        std::filesystem::current_path(previousDir);
        if (ownsDir) std::filesystem::remove_all(dir);
        resetInputState();
        resetGraphicsState();
        PerformanceCounter::release();
        resetGlobals();
    }

    SystemManager& world() { return game->world(); }

    template <typename T> void registerType(const char* type, const char* system) {
        world().registerPrototype(type, std::make_unique<T>());
        world().mapComponentType(type, system);
    }

    // Writes "Config/<name>.txt" with the component type names and loads it as an entity template.
    void addTemplate(const std::string& name, const std::string& types) {
        std::ofstream("Config/" + name + ".txt") << types;
        world().loadTemplate(name);
    }

    std::filesystem::path previousDir, dir;
    bool ownsDir = false;                // dir was made by openWorld and goes with closeWorld
    std::unique_ptr<InputManager> input; // only when the fixture asked for one
    std::unique_ptr<Game> game;
};
