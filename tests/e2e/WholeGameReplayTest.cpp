// The whole game's recording, kept by the headless whole-game test with the levels it went through,
// replayed in the installed game's window: the game tells of every level as the replay enters it, the
// same levels in the same order, the replay ends on the main menu, and the window shows the main menu.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "GameDriver.h"
#include "ScreenMatch.h"

using namespace std::chrono_literals;

namespace {

// The levels named by the game's "replay at tick N: LEVEL" lines, in order.
std::vector<std::string> replayedLevels(const std::string& output) {
    std::vector<std::string> levels;
    std::istringstream lines(output);
    const std::string marker = "ombrisle: replay at tick ";
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(marker, 0) == 0) levels.push_back(line.substr(line.find(": ", marker.size()) + 2));
    return levels;
}

TEST(WholeGame, TheRecordedGamePlaysToTheEndingAndBackToTheMainMenuInTheWindow) {
    GameDriver game{env("OMBRISLE_LAUNCHER") + " --replay '" + env("OMBRISLE_WHOLE_GAME_RECORDING") + "'"};
    ASSERT_TRUE(game.start());
    // At 125 ticks a second the recording takes two minutes; a loaded machine ticks more slowly. What the
    // game prints is looked at five times a second, the screen only at the end.
    const auto deadline = std::chrono::steady_clock::now() + 840s;
    bool ended = false;
    while (!(ended = game.output().find("the replay ended") != std::string::npos) && game.running() &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(200ms);
    game.keep(game.screenshot(), "whole-game-end");
    ASSERT_TRUE(ended) << "the replay did not end; the game said:\n" << game.output();

    std::vector<std::string> expected;
    std::ifstream levels(env("OMBRISLE_WHOLE_GAME_RECORDING") + ".levels");
    for (std::string level; std::getline(levels, level);)
        expected.push_back(level);
    ASSERT_GT(expected.size(), 3u) << "the headless play kept no levels";
    ASSERT_EQ(expected.back(), "main-menu.lvl");
    EXPECT_EQ(replayedLevels(game.output()), expected) << game.output();
    EXPECT_NE(game.output().find("on main-menu.lvl"), std::string::npos) << game.output();
    Screenshot menu;
    EXPECT_TRUE(game.waitFor(
        [](const Screenshot& s) { return matchShare(s, standardView, asset("main-menu-bg")) >= 0.75; }, 30s,
        &menu));
    game.keep(menu, "whole-game-main-menu");
}

} // namespace
