// The player in the intro, driven through the X server: walking, a wall that stops it, and the editor's
// drag. The telescope, which the player first picks up there, is played in StoryTest.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "GameDriver.h"
#include "ScreenMatch.h"

using namespace std::chrono_literals;

namespace {
// The whole view and the part of it above the player (sky and tree tops, which move only with the camera).
constexpr int abovePlayer = 330;

// Holds the key down until the screen shows what holding it does (or the timeout passes); true if it did.
bool holdUntil(const GameDriver& game, const std::string& key,
               const std::function<bool(const Screenshot&)>& done, std::chrono::milliseconds timeout,
               Screenshot* last) {
    game.keyDown(key);
    const bool seen = game.waitFor(done, timeout, last);
    game.keyUp(key);
    return seen;
}

class Player : public ::testing::Test {
protected:
    void SetUp() override {
        // A level saved from the editor goes to the user's level folder: here, the test's own.
        const std::string userData = std::filesystem::absolute("player-user-data").string();
        std::filesystem::remove_all(userData);
        setenv("XDG_DATA_HOME", userData.c_str(), 1);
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

    // New game, the main menu's first button, opens the intro; the camera settles on the player.
    void openIntro() {
        const int newGameY = 20 + 400 - static_cast<int>(0.05f * 256.0f);
        game.click(640, newGameY);
        Screenshot shot;
        bool opened = game.waitFor(
            [&](const Screenshot& s) { return s.changedShare(menu_, 0, 20, 1280, 820) > 0.6; }, 20s, &shot);
        game.keep(shot, "player-0-intro");
        ASSERT_TRUE(opened) << "the intro did not open";
        game.moveTo(1279, 839); // the pointer out of the way
        ASSERT_TRUE(settled()) << "the intro never came to rest";
    }

    // The view has stopped changing; the screenshot then is kept in `last`.
    bool settled(Screenshot* last = nullptr) const {
        return game.waitForStill(0, viewTop, 1280, viewBottom, 800ms, 30s, last);
    }

    GameDriver game{env("OMBRISLE_LAUNCHER")};
    Screenshot menu_;
};
} // namespace

TEST_F(Player, WalksWithDAndAAndAWallStopsIt) {
    const Screenshot start = game.screenshot();
    Screenshot walked;
    // The player's column at the start and the scenery both change.
    EXPECT_TRUE(holdUntil(
        game, "d",
        [&](const Screenshot& s) {
            return s.changedShare(start, 560, 360, 720, 800) > 0.2 &&
                   s.changedShare(start, 0, 20, 1280, 820) > 0.2;
        },
        20s, &walked))
        << "D did not move the player and the view";
    ASSERT_TRUE(settled(&walked));
    game.keep(walked, "player-1-walked-right");

    Screenshot back;
    EXPECT_TRUE(holdUntil(
        game, "a", [&](const Screenshot& s) { return s.changedShare(walked, 0, 20, 1280, 820) > 0.2; }, 20s,
        &back))
        << "A did not move the player";
    ASSERT_TRUE(settled(&back));
    game.keep(back, "player-2-walked-left");

    // On to the east wall: holding D, the view above the player keeps changing until the wall stops the
    // player (and the camera with it); more pressing then changes nothing there.
    game.keyDown("d");
    Screenshot atWall;
    const bool stopped = game.waitForStill(0, viewTop, 1280, abovePlayer, 1500ms, 90s, &atWall);
    game.keyUp("d");
    game.keep(atWall, "player-3-at-wall");
    ASSERT_TRUE(stopped) << "the player never stopped";
    EXPECT_GT(atWall.changedShare(back, 0, viewTop, 1280, abovePlayer), 0.2) << "the player did not walk";
    ASSERT_TRUE(settled(&atWall));
    Screenshot pressed;
    game.keyDown("d");
    EXPECT_TRUE(game.waitForStill(0, viewTop, 1280, abovePlayer, 1500ms, 30s, &pressed));
    game.keyUp("d");
    ASSERT_TRUE(settled(&pressed));
    game.keep(pressed, "player-4-still-at-wall");
    EXPECT_LT(pressed.changedShare(atWall, 0, viewTop, 1280, abovePlayer), 0.05)
        << "the wall did not stop the player";

    // Still playing, not frozen: walking back west moves the view again.
    Screenshot away;
    EXPECT_TRUE(holdUntil(
        game, "a",
        [&](const Screenshot& s) { return s.changedShare(pressed, 0, viewTop, 1280, abovePlayer) > 0.2; },
        20s, &away))
        << "the game no longer answers at the wall";
    game.keep(away, "player-5-away-from-wall");
    EXPECT_TRUE(game.running());
}

// F2 edits the level being played: pressing on the rock behind the player and dragging moves it, and
// it follows the pointer to where the pointer ends; F2 again returns to playing. (F2 is handled when its
// key event comes, so the press that follows it finds the editor on top.)
TEST_F(Player, F2EditsTheLevelAndARockCanBeDragged) {
    game.key("F2");
    Screenshot before;
    ASSERT_TRUE(settled(&before));
    // Up and to the left, into the sky, where nothing stands in front of the rock.
    const int fromX = 310, fromY = 650, steps = 20, dx = -6, dy = -12;
    game.moveTo(fromX, fromY);
    game.buttonDown(1);
    for (int i = 1; i <= steps; ++i) {
        game.moveTo(fromX + i * dx, fromY + i * dy);
        std::this_thread::sleep_for(50ms); // the hand's pace, not a wait for the game
    }
    game.buttonUp(1);
    game.moveTo(1279, 839);
    // Where the rock was, the ground behind it shows now; where the pointer ended, the rock does.
    const int endX = fromX + steps * dx, endY = fromY + steps * dy;
    Screenshot dragged;
    const bool moved = game.waitFor(
        [&](const Screenshot& s) {
            return s.changedShare(before, 230, 600, 330, 700) > 0.3 &&
                   s.changedShare(before, endX - 20, endY - 20, endX + 60, endY + 60) > 0.3;
        },
        20s, &dragged);
    game.keep(before, "edit-1-before");
    game.keep(dragged, "edit-2-dragged");
    EXPECT_TRUE(moved) << "the rock did not follow the pointer";

    // F2 again asks about the moved rock: Save, the question's first answer, and the file it proposes.
    game.key("F2");
    ASSERT_TRUE(game.answerDialog("Unsaved changes", "")) << "no question about the unsaved change";
    ASSERT_TRUE(game.answerDialog("Save level", "")) << "the save dialog did not take the proposed file";
    EXPECT_TRUE(game.waitFor(
        [](const Screenshot&) {
            return std::filesystem::exists("player-user-data/ombrisle/levels/intro.lvl");
        },
        30s));
    ASSERT_TRUE(settled(&dragged));
    Screenshot walked;
    EXPECT_TRUE(holdUntil(
        game, "d", [&](const Screenshot& s) { return s.changedShare(dragged, 0, 20, 1280, 820) > 0.2; }, 20s,
        &walked))
        << "playing did not resume after the editor";
    EXPECT_TRUE(game.running());
}
