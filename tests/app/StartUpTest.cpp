#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "app/StartUp.h"
#include "core/Names.h"
#include "core/SystemManager.h"
#include "states/SystemState.h"
#include "support/TestGame.h"

using namespace std::string_literals;

namespace {
std::string topFile(const Game& game) {
    return game.topState() ? game.topState()->levelFile : "<none>";
}
} // namespace

// Without a window: the registry, the templates and the opening states, driven by the counter.
TEST_F(TestGame, StartUpShowsAWaitThenBothSplashesThenTheMainMenu) {
    // Entities without components: start-up makes a registry of the game's own types.
    auto oneEntity = [](const std::string& file, const std::string& name) {
        TestWorld::writeFile(file, "1 \0 "s + name + "\0 0 "s);
    };
    oneEntity("zk-splash.lvl", "studio");
    oneEntity("Q9-splash.lvl", "title");
    oneEntity("main-menu.lvl", "newGame");
    oneEntity("config.lvl", "theMouse");
    TestWorld::writeFile("Config/staticE.txt", "transformC spriteC");
    Systems systems;
    systems.components = &components;
    startUp(*game, systems);

    EXPECT_TRUE(world().findTemplate("staticE"));
    EXPECT_EQ(world().listPrototypeNames().size(), componentTypes().size());
    EXPECT_TRUE(world().findEntity("theMouse")); // config.lvl stays for the whole run
    EXPECT_EQ(game->stateCount(), 4u);
    EXPECT_EQ(game->thisTick.topStateKind, StateKind::wait);
    // Each push covered the state below, so only the top state's level is in the world.
    EXPECT_FALSE(world().findEntity("studio"));
    EXPECT_FALSE(world().findEntity("newGame"));

    struct Step {
        double seconds;
        std::string top;
    };
    const Step steps[] = {
        {0.4, ""},
        {0.2, ""},
        {0.0, "zk-splash.lvl"}, // 0.6 s is past the wait; popped on the next tick
        {1.9, "zk-splash.lvl"},
        {0.2, "zk-splash.lvl"},
        {0.0, "Q9-splash.lvl"},
        {2.1, "Q9-splash.lvl"},
        {0.0, "main-menu.lvl"},
        {5.0, "main-menu.lvl"},
    };
    for (const auto& step : steps) {
        PerformanceCounter::advance(step.seconds);
        game->tick();
        EXPECT_EQ(topFile(*game), step.top) << "after " << step.seconds;
    }
    EXPECT_TRUE(world().findEntity("newGame"));
    EXPECT_FALSE(world().findEntity("title"));
}

TEST(StartUp, EveryComponentTypeGoesToItsSystem) {
    for (const auto& type : componentTypes()) {
        const std::string name = type.typeName;
        const std::string system = type.systemName;
        const bool visual =
            name == ComponentTypes::sprite || name == ComponentTypes::camera || name == ComponentTypes::text;
        EXPECT_EQ(system == SystemNames::graphicsManager, visual) << name;
        auto prototype = type.makePrototype();
        ASSERT_TRUE(prototype) << name;
    }
}

// A type a shipped template lists but start-up does not register would silently be left out of every
// entity made from that template.
TEST(StartUp, EveryTypeTheShippedTemplatesListIsRegistered) {
    std::set<std::string> registered;
    for (const auto& type : componentTypes())
        registered.insert(type.typeName);
    for (const auto& name : templateNames()) {
        std::ifstream file(std::string(OMBRISLE_DATA) + "/Config/" + name + ".txt");
        ASSERT_TRUE(file.is_open()) << name;
        std::string type;
        while (file >> type) {
            if (type == debugLevelName) continue;
            EXPECT_TRUE(registered.count(type)) << name << " lists " << type;
        }
    }
}
