/*
 * Builds the world in a fixed order: SetUp moves into an emptied directory, makes `world` the
 * process-wide registry, then registers the component system, both types and the template "probeE"
 * that combines them. Tests make entities from that template and read the counters and message
 * names ProbeC collects. TearDown leaves the directory before deleting it.
 */
#pragma once
// A small world for headless tests: fresh process-wide values, a registry with the plain component
// system, two component types with stored fields, and a temporary working directory.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/ComponentManager.h"
#include "core/Globals.h"
#include "core/SystemManager.h"
#include "io/ISO.h"
#include "io/OSO.h"

// Stores label (from version 0), speed (from 1) and position (from 2); records what happens to it.
class ProbeC : public Component {
public:
    std::shared_ptr<Component> clone(const std::shared_ptr<Entity>& o) const override {
        return makeFor<ProbeC>(o);
    }
    unsigned version() const override { return 2; }
    // The order must match read(), which takes the fields back by position.
    void write(OSO& out) const override {
        out.write(label);
        out.write(speed);
        out.write(position);
    }
    void read(ISO& in, unsigned storedVersion) override {
        // A record newer than version 2 is not read at all, and the fields keep their values.
        if (storedVersion > 2) return;
        in.read(label);
        // Older records fill fewer fields: version 1 gives label and speed, while position stays
        // as it was, {0, 0, 0, 1} in a new probe.
        if (storedVersion >= 1) in.read(speed);
        if (storedVersion >= 2) in.read(position);
    }
    void initialize() override { ++initializeCalls; }
    void update() override { ++updates; }
    void processMessages() override {
        while (!mailbox.empty())
            taken.push_back(mailbox.take().functionName);
    }
    void onSleep() override { ++sleepCalls; }
    void onWake() override { ++wakeCalls; }
    void onSelect() override { ++selectCalls; }
    void onDeselect() override { ++deselectCalls; }

    std::string label = "probe";
    float speed = 1.5f;
    Point position{0, 0, 0, 1};
    int initializeCalls = 0, updates = 0, sleepCalls = 0, wakeCalls = 0, selectCalls = 0, deselectCalls = 0;
    std::vector<std::string> taken;
};

// A second type with one int, so records hold more than one component.
class CounterC : public Component {
public:
    std::shared_ptr<Component> clone(const std::shared_ptr<Entity>& o) const override {
        return makeFor<CounterC>(o);
    }
    unsigned version() const override { return 0; }
    void write(OSO& out) const override { out.write(count); }
    void read(ISO& in, unsigned) override { in.read(count); }
    // The count is also the stored field, so a saved record carries the number of updates.
    void update() override { ++count; }

    int count = 0;
};

class TestWorld : public ::testing::Test {
protected:
    void SetUp() override {
        resetGlobals();
        previousDir = std::filesystem::current_path();
        // Process id and test name keep parallel runs apart: a test "Saves" in process 42 gets
        // "ombrisle-test-42-Saves".
        dir = std::filesystem::temp_directory_path() /
              ("ombrisle-test-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "Config");
        std::filesystem::current_path(dir);
        // Set before registerSystem, which is called here without naming a registry.
        globals().system = &world;
        components.registerSystem(SystemNames::componentManager);
        world.registerPrototype("probeC", std::make_unique<ProbeC>());
        world.registerPrototype("counterC", std::make_unique<CounterC>());
        world.mapComponentType("probeC", SystemNames::componentManager);
        world.mapComponentType("counterC", SystemNames::componentManager);
        // The relative path lands in the temporary directory only because current_path was changed
        // above.
        writeFile("Config/probeE.txt", "probeC counterC");
        world.loadTemplate("probeE");
    }
    void TearDown() override {
        std::filesystem::current_path(previousDir);
        std::filesystem::remove_all(dir);
        resetGlobals();
    }

public:
    static void writeFile(const std::string& path, const std::string& text);
    static std::string readFile(const std::string& path);

protected:
    // Null when no entity has that name.
    std::shared_ptr<ProbeC> probe(const std::string& entityName) {
        auto entity = world.findEntity(entityName);
        return entity ? entity->getComponent<ProbeC>("probeC") : nullptr;
    }

    std::filesystem::path previousDir, dir;
    // Declared before `components`, so it is destroyed after it.
    SystemManager world;
    ComponentManager components;
};
