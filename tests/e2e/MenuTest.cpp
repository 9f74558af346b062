// The menus as a player uses them, on the installed game: New game, pausing and resuming, the options
// with their window sizes and full screen, back to the main menu, and Quit.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "GameDriver.h"
#include "ScreenMatch.h"

using namespace std::chrono_literals;

namespace {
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

    // A click on a button: the press acts on the button under its own position.
    void press(int x, int y) { game.click(x, y); }

    // The view has stopped changing; the screenshot then is kept in `last`.
    bool settled(Screenshot* last) const { return game.waitForStill(0, 20, 1280, 820, 800ms, 30s, last); }

    GameDriver game{env("OMBRISLE_LAUNCHER")};
};
} // namespace

TEST_F(Menus, NewGamePauseResumeAndBackToTheMainMenu) {
    const Screenshot menu = game.screenshot();
    press(640, newGameY);
    Screenshot intro;
    ASSERT_TRUE(game.waitFor(
        [&](const Screenshot& s) { return s.changedShare(menu, 0, 20, 1280, 820) > 0.6; }, 20s, &intro));
    ASSERT_TRUE(settled(&intro)) << "the intro never came to rest";
    game.keep(intro, "menu-1-intro");

    game.keyDown("d");
    const bool moved =
        game.waitFor([&](const Screenshot& s) { return s.changedShare(intro, 0, 20, 1280, 820) > 0.3; }, 20s);
    game.keyUp("d");
    game.key("a");
    Screenshot walked;
    ASSERT_TRUE(settled(&walked));
    game.keep(walked, "menu-2-walked");
    EXPECT_TRUE(moved) << "D did not move the player";
    // The tap of A walks part of the way back; the view still shows the walk (the camera leads the player,
    // so how much of it differs from the start depends on where the walk was released).
    EXPECT_GT(walked.changedShare(intro, 0, 20, 1280, 820), 0.1) << "D and A did not move the player";

    game.key("Escape");
    expectScreen("pause-menu-bg", standardView, 15s, "menu-3-paused");
    game.key("Escape");
    Screenshot resumed;
    EXPECT_TRUE(game.waitFor(
        [&](const Screenshot& s) { return s.changedShare(walked, 0, 20, 1280, 820) < 0.1; }, 15s, &resumed))
        << "the level did not come back as it was";
    game.keep(resumed, "menu-4-resumed");

    game.key("Escape");
    expectScreen("pause-menu-bg", standardView, 15s, "menu-5-paused-again");
    press(640, mainMenuY);
    expectScreen("main-menu-bg", standardView, 15s, "menu-6-back-to-main");
    EXPECT_TRUE(game.running());
}

TEST_F(Menus, OptionsChangeTheWindowSizeAndFullScreenTwiceReturnsTo1280x800) {
    press(640, optionsY);
    ASSERT_TRUE(expectScreen("options-menu-bg", standardView, 15s, "options-1"));
    press(640, size1024Y);
    // The client area and the view become 1024 x 640; the menu picture is drawn scaled into it, and the
    // screen beside and below the smaller window is bare (it showed the 1280 x 800 view before).
    const ViewPlace small{0, 0, 1024, 640};
    auto bare = [](const Screenshot& s, int x, int y) { return s.mean(x, y).distance({0, 0, 0}) < 20; };
    Screenshot shrunk;
    const bool smallView = game.waitFor(
        [&](const Screenshot& s) {
            return matchShare(s, small, asset("options-menu-bg")) >= 0.75 && bare(s, 1100, 300) &&
                   bare(s, 1200, 700) && bare(s, 500, 740);
        },
        15s, &shrunk);
    game.keep(shrunk, "options-2-1024x640");
    ASSERT_TRUE(smallView) << "the view is not 1024 x 640; see options-2-1024x640.png";

    // Buttons of the smaller view: its scale is 0.8.
    auto smallY = [](int y) { return static_cast<int>((y - 20) * 0.8f); };
    press(512, smallY(size1280Y));
    ASSERT_TRUE(expectScreen("options-menu-bg", ViewPlace{0, 0, 1280, 800}, 15s, "options-3-1280x800"));

    press(640, fullScreenY - 20);
    // Full screen letterboxes the 16:10 view inside the 1280 x 1024 screen, 112 pixels from the top.
    ASSERT_TRUE(expectScreen("options-menu-bg", ViewPlace{0, 112, 1280, 800}, 15s, "options-5-full-screen"));
    press(640, fullScreenY + 92);
    EXPECT_TRUE(expectScreen("options-menu-bg", ViewPlace{0, 0, 1280, 800}, 15s, "options-6-windowed"));

    press(backX, backY - 20);
    EXPECT_TRUE(expectScreen("main-menu-bg", ViewPlace{0, 0, 1280, 800}, 15s, "options-7-back"));
}

// The settings file is written as soon as the player changes something, and the next start opens the
// window at the size it had.
TEST_F(Menus, TheWindowSizeAndTheVolumeAreKeptForTheNextRun) {
    const std::string settingsFile = game.configHome() + "/ombrisle/settings.txt";
    press(640, optionsY);
    ASSERT_TRUE(expectScreen("options-menu-bg", standardView, 15s, "kept-1-options"));
    press(640, size1024Y);
    ASSERT_TRUE(expectScreen("options-menu-bg", ViewPlace{0, 0, 1024, 640}, 15s, "kept-2-1024x640"));
    game.key("period"); // the master volume up twice: 0.5 to 0.7
    game.key("period");
    auto settingsSay = [&](const std::string& line) {
        std::ifstream in(settingsFile);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return text.find(line + "\n") != std::string::npos;
    };
    EXPECT_TRUE(game.waitFor(
        [&](const Screenshot&) {
            return settingsSay("windowWidth 1024") && settingsSay("windowHeight 640") &&
                   settingsSay("masterVolume 0.7");
        },
        15s))
        << "the settings file does not hold the new size and volume";
    game.kill();

    ASSERT_TRUE(game.start());
    ASSERT_TRUE(game.waitFor([this](const Screenshot&) { return game.window() != 0; }, 30s));
    for (int i = 0; i < 3; ++i)
        game.key("Return");
    EXPECT_TRUE(expectScreen("main-menu-bg", ViewPlace{0, 0, 1024, 640}, 30s, "kept-3-started-again"));
    EXPECT_TRUE(settingsSay("masterVolume 0.7")) << "a start without changes rewrote the settings";
}

// Tab and the arrows move a focus that shows as the hover face, Enter presses, Escape goes back.
TEST_F(Menus, TheKeyboardWorksTheMenus) {
    game.moveTo(1270, 1000); // below the window: the pointer stays off the buttons
    Screenshot plain;
    ASSERT_TRUE(settled(&plain));
    // A button's face on the screen, 512 x 128 pixels about its centre.
    auto changedFace = [&](const Screenshot& s, int y) { return s.changedShare(plain, 400, y - 50, 880, y + 50); };
    Screenshot shot;
    game.key("Tab");
    EXPECT_TRUE(game.waitFor([&](const Screenshot& s) { return changedFace(s, newGameY) > 0.2; }, 15s, &shot))
        << "Tab did not focus New game";
    game.keep(shot, "keys-1-new-game-focused");
    game.key("Down");
    EXPECT_TRUE(game.waitFor(
        [&](const Screenshot& s) { return changedFace(s, optionsY) > 0.2 && changedFace(s, newGameY) < 0.02; },
        15s, &shot))
        << "Down did not move the focus to Options";
    game.keep(shot, "keys-2-options-focused");
    game.key("Return");
    ASSERT_TRUE(expectScreen("options-menu-bg", standardView, 15s, "keys-3-options"));
    game.key("Escape");
    EXPECT_TRUE(expectScreen("main-menu-bg", standardView, 15s, "keys-4-back"));
}

// The window offers the desktop the game's icon in its sizes, drawn (its middle is not transparent).
TEST_F(Menus, TheWindowShowsTheGameIcon) {
    const std::vector<GameDriver::WindowIcon> icons = game.windowIcons();
    std::vector<int> sizes;
    for (const GameDriver::WindowIcon& icon : icons) {
        EXPECT_EQ(icon.width, icon.height);
        EXPECT_GT(icon.centreArgb >> 24, 200u) << "the " << icon.width << " pixel icon is see-through";
        sizes.push_back(icon.width);
    }
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, (std::vector<int>{16, 24, 32, 48, 64, 128, 256}));
}

TEST_F(Menus, QuitEndsTheGameWithStatusZero) {
    press(640, quitY);
    auto status = game.waitForExit(10s);
    ASSERT_TRUE(status.has_value()) << "the game is still running";
    EXPECT_EQ(*status, 0);
}

// Over Quit, then over Options, then a click where the pointer is: Options opens, every time, and going
// back shows the main menu again for the next round.
TEST_F(Menus, AClickAfterMovingFromQuitToOptionsOpensOptionsEveryTime) {
    for (int round = 1; round <= 4; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        game.moveTo(640, quitY);
        game.moveTo(640, optionsY);
        game.buttonDown(1); // where the pointer is
        game.buttonUp(1);
        ASSERT_TRUE(
            expectScreen("options-menu-bg", standardView, 15s, "quit-options-" + std::to_string(round)));
        ASSERT_TRUE(game.running()) << "Quit acted";
        press(backX, backY - 20);
        ASSERT_TRUE(expectScreen("main-menu-bg", standardView, 15s, "quit-options-back"));
    }
    EXPECT_TRUE(game.running());
}

// A recording that is not one is refused with a message, and the game starts as it always does.
TEST(Replay, AGarbledRecordingIsRefusedAndTheGameStartsNormally) {
    const std::string garbled = std::filesystem::absolute("garbled.input").string();
    std::ofstream(garbled) << "ombrisle-input 1\nview 1280 800\nticks 40\nT 1 - 1 0\n";
    GameDriver game{env("OMBRISLE_LAUNCHER") + " --replay '" + garbled + "'"};
    ASSERT_TRUE(game.start());
    ASSERT_TRUE(game.waitFor([&](const Screenshot&) { return game.window() != 0; }, 30s));
    for (int i = 0; i < 3; ++i)
        game.key("Return");
    Screenshot menu;
    EXPECT_TRUE(game.waitFor(
        [](const Screenshot& s) { return matchShare(s, standardView, asset("main-menu-bg")) >= 0.75; }, 30s,
        &menu));
    game.keep(menu, "replay-refused");
    EXPECT_NE(game.output().find("not replayed"), std::string::npos) << game.output();
    EXPECT_NE(game.output().find("ends after 1 of its 40 ticks"), std::string::npos) << game.output();
}
