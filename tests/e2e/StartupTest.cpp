// The game as a player meets it: the window, the start-up sequence and a resized window.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "GameDriver.h"
#include "ScreenMatch.h"

using namespace std::chrono_literals;

namespace {
bool shows(const Screenshot& shot, const std::string& picture, const ViewPlace& view = standardView) {
    return matchShare(shot, view, asset(picture)) >= 0.8;
}

class Startup : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(env("OMBRISLE_LAUNCHER").empty());
        ASSERT_TRUE(game.start());
        ASSERT_TRUE(game.waitFor([this](const Screenshot&) { return game.window() != 0; }, 20s))
            << "no window";
    }
    void expectScreen(const std::string& picture, std::chrono::milliseconds timeout,
                      const std::string& name) {
        Screenshot last;
        bool seen = game.waitFor([&](const Screenshot& s) { return shows(s, picture); }, timeout, &last);
        game.keep(last, name);
        EXPECT_TRUE(seen) << picture << " did not appear; see " << screenshotFolder() << "/" << name
                          << ".png";
    }

    GameDriver game{env("OMBRISLE_LAUNCHER")};
};
} // namespace

TEST_F(Startup, ShowsBothSplashesInTurnThenTheMainMenu) {
    const auto windowShown = std::chrono::steady_clock::now();
    expectScreen("zk-splash", 15s, "startup-1-studio");
    const auto studio = std::chrono::steady_clock::now();
    EXPECT_GE(studio - windowShown, 300ms) << "the blank wait came first";
    // The studio card stays about two seconds: every look in the 1.2 s after it appeared still shows it.
    bool stayed = true;
    while (stayed && std::chrono::steady_clock::now() - studio < 1200ms)
        stayed = shows(game.screenshot(), "zk-splash");
    EXPECT_TRUE(stayed) << "the studio card went early";
    expectScreen("Q9-splash", 10s, "startup-2-title");
    EXPECT_GE(std::chrono::steady_clock::now() - studio, 1500ms);
    expectScreen("main-menu-bg", 10s, "startup-3-menu");
    EXPECT_FALSE(shows(game.screenshot(), "Q9-splash"));
    EXPECT_TRUE(game.running());
}

TEST_F(Startup, SpaceEnterAndAClickEndASplashAtOnce) {
    expectScreen("zk-splash", 15s, "skip-1-studio");
    const auto before = std::chrono::steady_clock::now();
    game.key("space");
    expectScreen("Q9-splash", 1800ms, "skip-2-title");
    EXPECT_LT(std::chrono::steady_clock::now() - before, 1800ms); // the card would stay 2 s
    game.click(640, 420);
    expectScreen("main-menu-bg", 1800ms, "skip-3-menu");
}

TEST_F(Startup, AResizedWindowKeepsASixteenByTenView) {
    game.key("Return"); // past the splashes quickly
    game.key("Return");
    game.key("Return");
    expectScreen("main-menu-bg", 15s, "resize-1-menu");
    ASSERT_TRUE(game.resizeWindow(1000, 900));
    const ViewPlace resized{0, 137, 1000, 625};
    Screenshot last;
    bool fitted = game.waitFor(
        [&](const Screenshot& s) {
            // Black bands above and below the view, the menu picture scaled inside it.
            return s.mean(500, 60, 3).distance({0, 0, 0}) < 20 &&
                   s.mean(500, 840, 3).distance({0, 0, 0}) < 20 && shows(s, "main-menu-bg", resized);
        },
        20s, &last);
    game.keep(last, "resize-2-1000x900");
    EXPECT_TRUE(fitted) << "the view is not 1000 x 625 at 137 pixels from the top";
}

// F3 draws the collision models over the frame: the menu buttons' boxes as white outlines.
TEST_F(Startup, F3ShowsAndHidesTheDebugShapes) {
    game.key("Return");
    game.key("Return");
    game.key("Return");
    expectScreen("main-menu-bg", 15s, "debug-1-menu");
    // The left edge of the New game button's box: a thin vertical white line at x = 384.
    auto outlined = [](const Screenshot& s) {
        int white = 0;
        for (int y = 380; y < 440; y += 4)
            for (int x = 380; x <= 388; ++x)
                if (s.at(x, y).r > 230 && s.at(x, y).g > 230 && s.at(x, y).b > 230) {
                    ++white;
                    break;
                }
        return white >= 12;
    };
    Screenshot before = game.screenshot();
    EXPECT_FALSE(outlined(before));
    game.key("F3");
    Screenshot shown;
    EXPECT_TRUE(game.waitFor(outlined, 3s, &shown)) << "no outline after F3";
    game.keep(shown, "debug-2-shown");
    game.key("F3");
    Screenshot hidden;
    EXPECT_TRUE(game.waitFor([&](const Screenshot& s) { return !outlined(s); }, 3s, &hidden));
    game.keep(hidden, "debug-3-hidden");
}
