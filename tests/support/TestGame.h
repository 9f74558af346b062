#pragma once
// A headless game for state-stack tests: the game's own registry with the test component types, level
// files written into a temporary working directory, and a driven performance counter.
#include <memory>
#include <string>
#include <vector>

#include "support/GameFixture.h"
#include "support/TestWorld.h"

class TestGame : public GameFixture {
protected:
    void SetUp() override {
        openWorld("game");
        components.registerSystem(SystemNames::componentManager);
        world().registerRoot(GameCommands::mailbox, &game->mailbox);
        registerType<ProbeC>("probeC", SystemNames::componentManager);
        registerType<CounterC>("counterC", SystemNames::componentManager);
        addTemplate("probeE", "probeC counterC");
    }
    void TearDown() override { closeWorld(); }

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
        for (const char* name : names)
            scratch.createEntity("probeE", name, "x");
        ASSERT_TRUE(scratch.saveLevel(file));
    }

    void send(const std::string& function) {
        Dispatch message(function, "test");
        message.addTarget(GameCommands::mailbox);
        message.send();
    }

    std::shared_ptr<ProbeC> probe(const std::string& entityName) {
        auto entity = world().findEntity(entityName);
        return entity ? entity->getComponent<ProbeC>("probeC") : nullptr;
    }

    std::vector<std::string> stateLog; // outlives the states, which the game destroys in TearDown
    ComponentManager components;
};
