/*
 * Checks how the game's stack of states reacts to the edit toggle, how a level works through its
 * steps, and when editor components sleep. Each test pushes states on the fixture's game and then
 * looks at the top state, the shared log or the components' sleep state. Steps and the pause take
 * effect through tick, so those tests tick before they compare.
 */
#include <gtest/gtest.h>

#include "core/Names.h"
#include "levels/Level.h"
#include "levels/LevelFiles.h"
#include "states/EditState.h"
#include "states/MenuState.h"
#include "support/TestGame.h"

TEST_F(TestGame, F2StartsAndStopsEditingOnlyOverALevel) {
    game->pushState(std::make_unique<MenuState>(LevelFiles::mainMenu));
    game->toggleEditing(); // a menu cannot be edited
    EXPECT_EQ(game->thisTick.topStateKind, StateKind::menu);
    game->pushState(std::make_unique<Level>("intro.lvl"));
    game->toggleEditing();
    EXPECT_EQ(game->thisTick.topStateKind, StateKind::edit);
    // Index 1 is the state just under the top, so the edit state must point at the level it covers
    // and not at the menu below that.
    EXPECT_EQ(static_cast<EditState*>(game->topState())->level, game->stateAt(1));
    game->toggleEditing();
    EXPECT_EQ(game->thisTick.topStateKind, StateKind::level);
    // The menu and the level remain; a second toggle removes the edit state instead of stacking
    // another.
    EXPECT_EQ(game->stateCount(), 2u);
}

namespace {
// Logs its calls under its name. With finishAtOnce it is finished after its first update;
// otherwise it stays the current step for good.
class CountingStep : public LevelState {
public:
    CountingStep(std::vector<std::string>& log, std::string name, bool finishAtOnce)
        : log(log), name(std::move(name)), finishAtOnce(finishAtOnce) {}
    void start() override { log.push_back(name + ".start"); }
    void update() override {
        log.push_back(name + ".update");
        if (finishAtOnce) finished = true;
    }
    void finish() override { log.push_back(name + ".finish"); }
    std::vector<std::string>& log;
    std::string name;
    bool finishAtOnce;
};
} // namespace

TEST_F(TestGame, ALevelRunsItsStepsOneAfterTheOther) {
    std::vector<std::string> log;
    auto level = std::make_unique<Level>("office.lvl");
    level->steps.push_back(std::make_unique<CountingStep>(log, "first", true));
    level->steps.push_back(std::make_unique<CountingStep>(log, "second", false));
    game->pushState(std::move(level));
    game->tick();
    game->tick(); // first is finished: removed, second starts, not yet updated
    EXPECT_EQ(log, (std::vector<std::string>{"first.start", "first.update", "first.finish", "second.start"}));
    game->tick();
    // The second step gets its first update one tick after its start, just as the tick that
    // removed the first step left it.
    EXPECT_EQ(log.back(), "second.update");
}

TEST_F(TestGame, EditorComponentsSleepWhileALevelIsPlayedAndWakeWhenItIsCovered) {
    // Probes are registered under the editor and drag names, so the test needs neither real
    // component: sleep is applied by type name.
    world().registerPrototype(ComponentTypes::editor, std::make_unique<ProbeC>());
    world().registerPrototype(ComponentTypes::drag, std::make_unique<ProbeC>());
    world().mapComponentType(ComponentTypes::editor, SystemNames::componentManager);
    world().mapComponentType(ComponentTypes::drag, SystemNames::componentManager);
    // The crate exists before the level is pushed and belongs to another file, so the level must
    // put to sleep components it did not load itself.
    auto crate = world().createEntity("", "crate", LevelFiles::config);
    world().attachComponent(ComponentTypes::editor, *crate);
    world().attachComponent(ComponentTypes::drag, *crate);
    game->pushState(std::make_unique<Level>("intro.lvl"));
    EXPECT_TRUE(crate->getComponent(ComponentTypes::editor)->isSleeping());
    EXPECT_EQ(crate->getComponent(ComponentTypes::drag)->getSleepReason(), modeChangeReason);
    // The pause covers the level during the following tick, and covering it is what wakes both
    // types.
    send("pause");
    game->tick();
    EXPECT_FALSE(crate->getComponent(ComponentTypes::editor)->isSleeping());
    EXPECT_FALSE(crate->getComponent(ComponentTypes::drag)->isSleeping());
}
