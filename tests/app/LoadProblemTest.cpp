// A screen whose file does not read whole says so over itself (the tick's notice) for as long as it is
// up, the editor over it included; a level too large to open is refused and the screen in place stays;
// Escape on a main menu that may have lost its buttons ends the game.
#include <fstream>

#include <gtest/gtest.h>

#include "levels/Level.h"
#include "levels/LevelFiles.h"
#include "states/EditState.h"
#include "states/MenuState.h"
#include "support/TestGame.h"

using namespace std::string_literals;

namespace {
void writeText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Two probeE records, the second cut short in its probeC fields.
const std::string cutLevel = "2 probeE\0 first\0 1 counterC\0 0 2 \0 0 5 "
                             "probeE\0 second\0 1 probeC\0 2 2 \0 0 oak\0 2 1 2"s;
const char* cutReport = "broken.lvl: reading stopped at entity \"second\", component \"probeC\": a value is "
                        "missing or malformed";
} // namespace

TEST_F(TestGame, AScreenWhoseFileStopsShortSaysSoWhileItIsUp) {
    writeLevel("menu.lvl", {"button"});
    writeText("broken.lvl", cutLevel);
    game->pushState(std::make_unique<MenuState>("menu.lvl"));
    game->tick();
    EXPECT_EQ(game->thisTick.notice, "");
    testing::internal::CaptureStderr();
    game->pushState(std::make_unique<Level>("broken.lvl"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), cutReport + "\n"s);
    game->tick();
    EXPECT_EQ(game->thisTick.notice, cutReport);
    EXPECT_TRUE(world().findEntity("first"));
    EXPECT_FALSE(world().findEntity("second"));
    // The editor over the level shows the level's report in its corner.
    game->pushState(std::make_unique<EditState>(game->topState()));
    game->tick();
    EXPECT_EQ(game->thisTick.notice, cutReport);
    game->popState();
    game->popState();
    game->tick();
    EXPECT_EQ(game->thisTick.notice, "");
    EXPECT_TRUE(world().findEntity("button"));
}

// One more entity than a level may hold: the file is not read, neither over a menu nor in place of a
// level (Open), and what was on screen stays with everything it had loaded.
TEST_F(TestGame, ALevelPastTheLargestIsRefusedAndTheScreenInPlaceStays) {
    const unsigned count = SystemManager::maxLevelEntities + 1;
    std::string huge = std::to_string(count) + " ";
    for (unsigned i = 0; i < count; ++i)
        huge += "probeE\0 e"s + std::to_string(i) + "\0 0 "s;
    writeText("huge.lvl", huge);
    writeLevel("menu.lvl", {"button"});
    writeLevel("first.lvl", {"door"});
    const std::string refusal = "huge.lvl: " + std::to_string(count) + " entities, more than the " +
                                std::to_string(SystemManager::maxLevelEntities) +
                                " a level may have; it is not opened";
    game->pushState(std::make_unique<MenuState>("menu.lvl"));
    testing::internal::CaptureStderr();
    game->pushState(std::make_unique<Level>("huge.lvl"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), refusal + "\n");
    game->tick();
    ASSERT_EQ(game->stateCount(), 1u);
    EXPECT_EQ(game->topState()->levelFile, "menu.lvl");
    EXPECT_TRUE(world().findEntity("button"));
    EXPECT_FALSE(world().findEntity("e0"));
    EXPECT_EQ(game->thisTick.notice, refusal);

    game->pushState(std::make_unique<Level>("first.lvl"));
    game->tick();
    EXPECT_EQ(game->thisTick.notice, "") << "a new screen clears the refusal";
    testing::internal::CaptureStderr();
    game->openLevel("huge.lvl");
    testing::internal::GetCapturedStderr();
    game->tick();
    ASSERT_EQ(game->stateCount(), 2u);
    EXPECT_EQ(game->topState()->levelFile, "first.lvl");
    EXPECT_TRUE(world().findEntity("door"));
    EXPECT_TRUE(world().findEntity("button") == nullptr) << "the menu stays covered";
    EXPECT_EQ(world().entityCount(), 1u);
    EXPECT_EQ(game->thisTick.notice, refusal);
}

// Escape (the pause command) on the main menu: nothing while the menu and the configuration read whole;
// the game ends, as Exit would end it, when either did not, and the configuration's report shows.
TEST_F(TestGame, EscapeOnAMainMenuThatMayHaveLostItsButtonsEndsTheGame) {
    enum class Menu { whole, cutShort, tooLarge };
    struct Row {
        const char* what;
        Menu menu;
        bool configWhole;
    };
    const Row rows[] = {{"both whole", Menu::whole, true},
                        {"menu cut short", Menu::cutShort, true},
                        {"config cut short", Menu::whole, false},
                        {"menu too large to open: no screen at all", Menu::tooLarge, true}};
    for (const Row& row : rows) {
        const bool menuWhole = row.menu == Menu::whole;
        if (row.menu == Menu::whole)
            writeLevel(LevelFiles::mainMenu, {"newGame"});
        else if (row.menu == Menu::cutShort)
            writeText(LevelFiles::mainMenu, cutLevel);
        else
            writeText(LevelFiles::mainMenu, std::to_string(SystemManager::maxLevelEntities + 1) + " ");
        writeText(LevelFiles::config, row.configWhole ? "0 " : cutLevel);
        testing::internal::CaptureStderr();
        world().loadLevel(LevelFiles::config);
        game->configProblem = world().loadProblem();
        game->pushState(std::make_unique<MenuState>(LevelFiles::mainMenu));
        // As at start-up, a splash comes over the menu and goes.
        writeLevel("splash.lvl", {"logo"});
        game->pushState(std::make_unique<MenuState>("splash.lvl"));
        game->popState();
        testing::internal::GetCapturedStderr();
        game->running = true;
        bool quit = false;
        game->onQuit = [&quit] { quit = true; };
        send("pause");
        game->tick();
        EXPECT_EQ(game->running, menuWhole && row.configWhole) << row.what;
        EXPECT_EQ(quit, !(menuWhole && row.configWhole)) << row.what;
        EXPECT_EQ(game->stateCount(), row.menu == Menu::tooLarge ? 0u : 1u) << row.what;
        EXPECT_EQ(game->thisTick.notice.empty(), menuWhole && row.configWhole) << row.what;
        if (!row.configWhole) EXPECT_EQ(game->thisTick.notice.rfind(LevelFiles::config, 0), 0u) << row.what;
        if (row.menu == Menu::tooLarge)
            EXPECT_EQ(game->thisTick.notice.rfind(LevelFiles::mainMenu + ": "s, 0), 0u) << game->thisTick.notice;
        game->popState();
        world().unloadLevel(LevelFiles::config);
    }
}
