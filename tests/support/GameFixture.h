#pragma once
// The common part of the headless game fixtures: fresh process-wide values (globals, input and graphics
// state), the driven performance counter at 0, an empty temporary working directory with "Config/" for
// the entity templates, and a game whose registry the fixture fills with its own systems and types.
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
    // emptied first; the game is made in it.
    void openWorld(const std::string& kind) {
        resetGlobals();
        resetInputState();
        resetGraphicsState();
        PerformanceCounter::drive(0);
        previousDir = std::filesystem::current_path();
        dir = std::filesystem::temp_directory_path() /
              ("ombrisle-" + kind + "-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "Config");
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
        std::filesystem::remove_all(dir);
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
    std::unique_ptr<InputManager> input; // only when the fixture asked for one
    std::unique_ptr<Game> game;
};
