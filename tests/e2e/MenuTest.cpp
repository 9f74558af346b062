// The menus as a player uses them, on the installed game: New game, pausing and resuming, the options
// with their window sizes and full screen, back to the main menu, and Quit.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "GameDriver.h"
#include "ScreenMatch.h"

using namespace std::chrono_literals;

namespace {
std::string env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::string asset(const std::string& name) {
    return env("OMBRISLE_DATA") + "/Assets/" + name + ".png";
}

const ViewPlace standardView{0, 20, 1280, 800};

// Where a button's centre is on the screen: world y on the menu plane (256 pixels per unit) inside the
// standard view.
int buttonY(float worldY) {
    return 20 + 400 - static_cast<int>(worldY * 256.0f);
}

// The menus' button columns (as the level generator lays them out).
const int newGameY = buttonY(0.05f), optionsY = buttonY(0.05f - 0.62f), quitY = buttonY(0.05f - 1.24f);
const int resumeY = buttonY(0.28f), mainMenuY = buttonY(0.28f - 0.9f);
const int size1280Y = buttonY(0.39f), size1024Y = buttonY(0.39f - 0.45f), fullScreenY = buttonY(0.39f - 0.9f);
// Back stands apart, in the lower left corner of the options.
const int backX = 640 + static_cast<int>(-1.75f * 256.0f), backY = buttonY(-1.3f);

class Menus : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.start());
        ASSERT_TRUE(game.waitFor([this](const Screenshot&) { return game.window() != 0; }, 30s));
        for (int i = 0; i < 3; ++i)
            game.key("Return");
        expectScreen("main-menu-bg", standardView, 30s, "menu-0-main");
    }

    bool expectScreen(const std::string& picture, const ViewPlace& view, std::chrono::milliseconds timeout,
                      const std::string& name) {
        Screenshot last;
        bool seen = game.waitFor(
            [&](const Screenshot& s) { return matchShare(s, view, asset(picture)) >= 0.75; }, timeout, &last);
        game.keep(last, name);
        EXPECT_TRUE(seen) << picture << " did not appear; see " << name << ".png";
        return seen;
    }

    // Moves onto a button first, so that the pointer is over it in the frame of the press.
    void press(int x, int y) {
        game.moveTo(x, y);
        std::this_thread::sleep_for(300ms);
        game.click(x, y);
    }

    GameDriver game{env("OMBRISLE_LAUNCHER")};
};
} // namespace

TEST_F(Menus, NewGamePauseResumeAndBackToTheMainMenu) {
    const Screenshot menu = game.screenshot();
    press(640, newGameY);
    Screenshot intro;
    ASSERT_TRUE(game.waitFor(
        [&](const Screenshot& s) { return s.changedShare(menu, 0, 20, 1280, 820) > 0.6; }, 10s, &intro));
    std::this_thread::sleep_for(1500ms);
    intro = game.screenshot();
    game.keep(intro, "menu-1-intro");

    game.keyDown("d");
    std::this_thread::sleep_for(1200ms);
    game.keyUp("d");
    game.keyDown("a");
    std::this_thread::sleep_for(400ms);
    game.keyUp("a");
    std::this_thread::sleep_for(300ms);
    const Screenshot walked = game.screenshot();
    game.keep(walked, "menu-2-walked");
    EXPECT_GT(walked.changedShare(intro, 0, 20, 1280, 820), 0.2) << "D and A did not move the player";

    game.key("Escape");
    expectScreen("pause-menu-bg", standardView, 5s, "menu-3-paused");
    game.key("Escape");
    Screenshot resumed;
    EXPECT_TRUE(game.waitFor(
        [&](const Screenshot& s) { return s.changedShare(walked, 0, 20, 1280, 820) < 0.1; }, 5s, &resumed))
        << "the level did not come back as it was";
    game.keep(resumed, "menu-4-resumed");

    game.key("Escape");
    expectScreen("pause-menu-bg", standardView, 5s, "menu-5-paused-again");
    press(640, mainMenuY);
    expectScreen("main-menu-bg", standardView, 5s, "menu-6-back-to-main");
    EXPECT_TRUE(game.running());
}

TEST_F(Menus, OptionsChangeTheWindowSizeAndFullScreenTwiceReturnsTo1280x800) {
    press(640, optionsY);
    ASSERT_TRUE(expectScreen("options-menu-bg", standardView, 5s, "options-1"));
    press(640, size1024Y);
    // The client area and the view become 1024 x 640; the menu picture is drawn scaled into it.
    const ViewPlace small{0, 0, 1024, 640};
    ASSERT_TRUE(expectScreen("options-menu-bg", small, 5s, "options-2-1024x640"));
    EXPECT_LT(game.screenshot().mean(1100, 300).distance({0, 0, 0}), 20) << "the window did not shrink";

    // Buttons of the smaller view: its scale is 0.8.
    auto smallY = [](int y) { return static_cast<int>((y - 20) * 0.8f); };
    press(512, smallY(size1280Y));
    ASSERT_TRUE(expectScreen("options-menu-bg", ViewPlace{0, 0, 1280, 800}, 5s, "options-3-1280x800"));

    press(640, fullScreenY - 20);
    std::this_thread::sleep_for(1500ms);
    game.keep(game.screenshot(), "options-4-full-screen");
    // Full screen letterboxes the 16:10 view inside the 1280 x 1024 screen, 112 pixels from the top.
    ASSERT_TRUE(expectScreen("options-menu-bg", ViewPlace{0, 112, 1280, 800}, 5s, "options-5-full-screen"));
    press(640, fullScreenY + 92);
    EXPECT_TRUE(expectScreen("options-menu-bg", ViewPlace{0, 0, 1280, 800}, 5s, "options-6-windowed"));

    press(backX, backY - 20);
    EXPECT_TRUE(expectScreen("main-menu-bg", ViewPlace{0, 0, 1280, 800}, 5s, "options-7-back"));
}

TEST_F(Menus, QuitEndsTheGameWithStatusZero) {
    press(640, quitY);
    auto status = game.waitForExit(10s);
    ASSERT_TRUE(status.has_value()) << "the game is still running";
    EXPECT_EQ(*status, 0);
}
