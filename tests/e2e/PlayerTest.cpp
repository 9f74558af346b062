// The player in the intro, driven through the X server: walking, a wall that stops it, and the telescope
// revealing the hidden pictures inside its cone.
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

const ViewPlace standardView{0, 20, 1280, 800};

void hold(const GameDriver& game, const std::string& key, std::chrono::milliseconds howLong) {
    game.keyDown(key);
    std::this_thread::sleep_for(howLong);
    game.keyUp(key);
}

class Player : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.start());
        ASSERT_TRUE(game.waitFor([this](const Screenshot&) { return game.window() != 0; }, 20s));
        for (int i = 0; i < 3; ++i)
            game.key("Return");
        const std::string menu = env("OMBRISLE_DATA") + "/Assets/main-menu-bg.png";
        Screenshot shot;
        bool atMenu = game.waitFor(
            [&](const Screenshot& s) { return matchShare(s, standardView, menu) >= 0.8; }, 30s, &shot);
        game.keep(shot, "player-menu");
        ASSERT_TRUE(atMenu) << "the main menu did not appear";
        menu_ = game.screenshot();
        openIntro();
    }

    // New game, the main menu's first button, opens the intro.
    void openIntro() {
        const int newGameY = 20 + 400 - static_cast<int>(0.05f * 256.0f);
        game.moveTo(640, newGameY);
        std::this_thread::sleep_for(300ms);
        game.click(640, newGameY);
        Screenshot shot;
        bool opened = game.waitFor(
            [&](const Screenshot& s) { return s.changedShare(menu_, 0, 20, 1280, 820) > 0.6; }, 10s, &shot);
        game.keep(shot, "player-0-intro");
        ASSERT_TRUE(opened) << "the intro did not open";
        std::this_thread::sleep_for(1500ms); // the camera settles on the player
        game.moveTo(1279, 839);              // the pointer out of the way
    }

    GameDriver game{env("OMBRISLE_LAUNCHER")};
    Screenshot menu_;
};
} // namespace

TEST_F(Player, WalksWithDAndAAndAWallStopsIt) {
    const Screenshot start = game.screenshot();
    hold(game, "d", 1500ms);
    std::this_thread::sleep_for(300ms);
    const Screenshot walked = game.screenshot();
    game.keep(walked, "player-1-walked-right");
    // The player's column at the start and the scenery both changed.
    EXPECT_GT(walked.changedShare(start, 560, 360, 720, 800), 0.2)
        << "nothing changed where the player stood";
    EXPECT_GT(walked.changedShare(start, 0, 20, 1280, 820), 0.2) << "the view did not follow the walk";

    hold(game, "a", 1000ms);
    std::this_thread::sleep_for(300ms);
    const Screenshot back = game.screenshot();
    game.keep(back, "player-2-walked-left");
    EXPECT_GT(back.changedShare(walked, 0, 20, 1280, 820), 0.2) << "A did not move the player";

    // Far enough right to reach the east wall, then more pressing changes nothing above the player.
    hold(game, "d", 7000ms);
    std::this_thread::sleep_for(3000ms);
    const Screenshot atWall = game.screenshot();
    hold(game, "d", 1500ms);
    std::this_thread::sleep_for(3000ms);
    const Screenshot pressed = game.screenshot();
    game.keep(atWall, "player-3-at-wall");
    game.keep(pressed, "player-4-still-at-wall");
    EXPECT_LT(pressed.changedShare(atWall, 0, 20, 1280, 330), 0.05) << "the wall did not stop the player";
    EXPECT_TRUE(game.running());
}

TEST_F(Player, TheRightButtonRaisesTheTelescopeAndTheConeShowsAnotherPicture) {
    game.moveTo(1050, 180);
    std::this_thread::sleep_for(500ms);
    const Screenshot lowered = game.screenshot();
    game.click(1050, 180, 3);
    Screenshot raised;
    bool revealed = game.waitFor(
        [&](const Screenshot& s) { return s.changedShare(lowered, 850, 100, 1150, 300) > 0.4; }, 5s, &raised);
    game.keep(lowered, "telescope-1-lowered");
    game.keep(raised, "telescope-2-raised");
    EXPECT_TRUE(revealed) << "the view inside the cone did not change";

    game.click(1050, 180, 3); // lowered again
    Screenshot down;
    EXPECT_TRUE(game.waitFor(
        [&](const Screenshot& s) { return s.changedShare(lowered, 850, 100, 1150, 300) < 0.2; }, 6s, &down));
    game.keep(down, "telescope-3-lowered-again");
}

// F2 edits the level being played: pressing on the rock behind the player and dragging moves it; F2
// again returns to playing.
TEST_F(Player, F2EditsTheLevelAndARockCanBeDragged) {
    game.key("F2");
    std::this_thread::sleep_for(800ms);
    const Screenshot before = game.screenshot();
    game.moveTo(310, 650);
    std::this_thread::sleep_for(300ms);
    std::system("xdotool mousedown 1 >/dev/null 2>&1");
    for (int i = 1; i <= 20; ++i) {
        game.moveTo(310 + i * 15, 650 - i * 5);
        std::this_thread::sleep_for(50ms);
    }
    std::system("xdotool mouseup 1 >/dev/null 2>&1");
    std::this_thread::sleep_for(500ms);
    const Screenshot dragged = game.screenshot();
    game.keep(before, "edit-1-before");
    game.keep(dragged, "edit-2-dragged");
    // Where the rock was, the ground behind it shows now.
    EXPECT_GT(dragged.changedShare(before, 230, 600, 330, 700), 0.3) << "the rock did not move";
    game.key("F2");
    std::this_thread::sleep_for(500ms);
    EXPECT_TRUE(game.running());
}
