// A bounded burst of random keys, clicks and pointer moves over every screen the game reaches: the game
// never crashes. A Quit button hit by chance ends it cleanly, with status 0.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "GameDriver.h"
#include "ScreenMatch.h"

using namespace std::chrono_literals;

namespace {
// The game's test hook prints a line of this kind once a second while it ticks.
constexpr const char* tickLine = "ticks per second";

std::size_t tickLines(const GameDriver& game) {
    const std::string output = game.output();
    std::size_t count = 0;
    for (auto at = output.find(tickLine); at != std::string::npos; at = output.find(tickLine, at + 1))
        ++count;
    return count;
}

// The game's visible windows other than its own: the dialogs random input opened (the question before
// unsaved edits go, the file choosers and the prompts they open in turn, the editor's choosers).
std::vector<unsigned long> dialogWindows(const GameDriver& game) {
    std::vector<unsigned long> found;
    const std::string command =
        "xdotool search --onlyvisible --pid " + std::to_string(game.processId()) + " 2>/dev/null";
    FILE* out = popen(command.c_str(), "r");
    if (out == nullptr) return found;
    const unsigned long main = game.window();
    for (unsigned long id = 0; std::fscanf(out, "%lu", &id) == 1;)
        if (id != main) found.push_back(id);
    pclose(out);
    return found;
}

// A player answers a dialog; Escape cancels it. A dialog may have opened another over itself (a file
// chooser's overwrite prompt), so Escape goes to each in turn until none is left.
void closeDialogs(GameDriver& game) {
    for (int round = 0; round < 8; ++round) {
        const auto open = dialogWindows(game);
        if (open.empty()) return;
        std::printf("closing %zu dialog window(s), the last first\n", open.size());
        GameDriver::focusWindow(open.back());
        game.key("Escape");
        const auto until = std::chrono::steady_clock::now() + 5s;
        while (std::chrono::steady_clock::now() < until && dialogWindows(game).size() >= open.size())
            std::this_thread::sleep_for(100ms);
    }
}

// The game answers: it ends (a Quit button was hit), or its window is there and it goes on ticking,
// drawing and handling input (a new tick-rate line comes within the bound). Open dialogs are
// cancelled first.
bool answers(GameDriver& game) {
    closeDialogs(game);
    const std::size_t before = tickLines(game);
    const auto until = std::chrono::steady_clock::now() + 20s;
    while (std::chrono::steady_clock::now() < until) {
        if (!game.running()) return true;
        if (tickLines(game) > before) return game.window() != 0;
        std::this_thread::sleep_for(50ms);
    }
    return false;
}

// Everything a player might press, except the shortcuts that open modal file dialogs.
const char* const keys[] = {"Return", "space",  "Escape", "a",  "d",  "w", "s",
                            "e",      "period", "comma",  "F2", "F3", "x", "Tab"};
} // namespace

TEST(Robustness, RandomInputOverEveryScreenNeverCrashesTheGame) {
    setenv("OMBRISLE_TEST_TICK_RATE", "1", 1);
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
        if (done % 50 == 49) {
            ASSERT_TRUE(answers(game)) << "the game hung after " << done + 1 << " actions";
        }
    }
    ASSERT_TRUE(answers(game)) << "the game hung at the end";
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
