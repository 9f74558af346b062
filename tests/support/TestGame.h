#pragma once
// A headless game for state-stack tests: the game's own registry with the test component types, level
// files written into a temporary working directory, and a driven performance counter.
#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "app/Game.h"
#include "core/PerformanceCounter.h"
#include "support/TestWorld.h"

class TestGame : public ::testing::Test {
protected:
    void SetUp() override {
        resetGlobals();
        PerformanceCounter::drive(0);
        previousDir = std::filesystem::current_path();
        dir = std::filesystem::temp_directory_path() /
              ("ombrisle-game-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "Config");
        std::filesystem::current_path(dir);
        game = std::make_unique<Game>();
        components.registerSystem(SystemNames::componentManager);
        world().registerRoot(gameMailboxName, &game->mailbox);
        for (const char* type : {"probeC", "counterC"}) world().mapComponentType(type, SystemNames::componentManager);
        world().registerPrototype("probeC", std::make_unique<ProbeC>());
        world().registerPrototype("counterC", std::make_unique<CounterC>());
        TestWorld::writeFile("Config/probeE.txt", "probeC counterC");
        world().loadTemplate("probeE");
    }
    void TearDown() override {
        game.reset();
        std::filesystem::current_path(previousDir);
        std::filesystem::remove_all(dir);
        PerformanceCounter::release();
        resetGlobals();
    }

    SystemManager& world() { return game->world(); }

    // Writes a level file holding one probeE entity per name.
    void writeLevel(const std::string& file, std::initializer_list<const char*> names) {
        SystemManager scratch;
        ComponentManager manager;
        manager.registerSystem(SystemNames::componentManager, scratch);
        scratch.registerPrototype("probeC", std::make_unique<ProbeC>());
        scratch.registerPrototype("counterC", std::make_unique<CounterC>());
        scratch.mapComponentType("probeC", SystemNames::componentManager);
        scratch.mapComponentType("counterC", SystemNames::componentManager);
        scratch.loadTemplate("probeE");
        for (const char* name : names) scratch.createEntity("probeE", name, "x");
        ASSERT_TRUE(scratch.saveLevel(file));
    }

    void send(const std::string& function) {
        Dispatch message(function, "test");
        message.addTarget(gameMailboxName);
        message.send();
    }

    std::shared_ptr<ProbeC> probe(const std::string& entityName) {
        auto entity = world().findEntity(entityName);
        return entity ? entity->getComponent<ProbeC>("probeC") : nullptr;
    }

    std::filesystem::path previousDir, dir;
    std::vector<std::string> stateLog; // outlives the states, which the game destroys in TearDown
    std::unique_ptr<Game> game;
    ComponentManager components;
};
