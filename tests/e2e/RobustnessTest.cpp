// A bounded burst of random keys, clicks and pointer moves over every screen the game reaches: the game
// never crashes. A Quit button hit by chance ends it cleanly, with status 0.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>

#include "GameDriver.h"

using namespace std::chrono_literals;

namespace {
std::string env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// Everything a player might press, except the shortcuts that open modal file dialogs.
const char* const keys[] = {"Return", "space",  "Escape", "a",  "d",  "w", "s",
                            "e",      "period", "comma",  "F2", "F3", "x", "Tab"};
} // namespace

TEST(Robustness, RandomInputOverEveryScreenNeverCrashesTheGame) {
    GameDriver game(env("OMBRISLE_LAUNCHER"));
    ASSERT_TRUE(game.start());
    ASSERT_TRUE(game.waitFor([&](const Screenshot&) { return game.window() != 0; }, 30s));

    std::mt19937 random(20261221); // a fixed sequence, so a failure can be replayed
    std::uniform_int_distribution<int> action(0, 9), key(0, static_cast<int>(std::size(keys)) - 1);
    std::uniform_int_distribution<int> x(0, 1279), y(0, 839), pause(5, 60);
    int done = 0;
    for (; done < 700 && game.running(); ++done) {
        switch (action(random)) {
        case 0:
        case 1:
        case 2:
            game.key(keys[key(random)]);
            break;
        case 3:
            game.keyDown("d"), std::this_thread::sleep_for(200ms), game.keyUp("d");
            break;
        case 4:
        case 5:
            game.moveTo(x(random), y(random));
            break;
        case 6:
        case 7:
            game.click(x(random), y(random), 1);
            break;
        case 8:
            game.click(x(random), y(random), 3);
            break;
        default:
            std::this_thread::sleep_for(std::chrono::milliseconds(pause(random) * 5));
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(pause(random)));
    }
    game.keep(game.screenshot(), "robustness-end");
    if (game.running()) {
        std::printf("still running after %d actions\n", done);
        return;
    }
    std::printf("ended after %d actions\n", done);
    auto status = game.waitForExit(5s);
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(*status, 0) << "the game ended abnormally after " << done << " actions";
}
