// The editor as a level maker uses it on the installed game: the intro edited through the side panel and
// with the mouse, a drag taken back, a new entity from a template, the level saved under a new name in the
// user's level folder; after a restart the saved file opens with every change in it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "GameDriver.h"
#include "ScreenMatch.h"

using namespace std::chrono_literals;

namespace {
// The intro as the level generator lays it out, seen by the camera the level starts with: over the
// player at x 0, half a unit above the walk, two units in front of it.
struct Spot {
    int x, y;
};
Spot fullView(float x, float y, float z) {
    const float pixelsPerUnit = 692.8f / (2.0f - z);
    return {640 + static_cast<int>(x * pixelsPerUnit),
            viewTop + 400 - static_cast<int>((y - 0.5f) * pixelsPerUnit)};
}
const Spot rock = fullView(-1.4f, -0.45f, -1.0f);
constexpr float movedRockX = -0.6f;
const Spot movedRock = fullView(movedRockX, -0.45f, -1.0f);
const Spot treeTrunk = fullView(3.6f, 0.1f, -3.0f);
constexpr int treeDrag = 150; // pixels to the left

// The side panel's controls, from the panel's left edge (the toolkit's layout on this machine).
constexpr Spot transformPage{73, 138};
constexpr Spot positionXField{241, 52};
const std::string savedName = "edited-intro.lvl";

// While the panel is shown the view is letterboxed to its left, 16:10, centred in the 800 rows.
struct EditView {
    int top = viewTop;
    int width = 1280;
    Spot from(Spot full) const {
        const float scale = static_cast<float>(width) / 1280.0f;
        return {static_cast<int>(full.x * scale), top + static_cast<int>((full.y - viewTop) * scale)};
    }
};
EditView editViewOf(const Screenshot& shot) {
    EditView view;
    for (int y = viewTop; y < viewBottom; ++y) {
        const Rgb c = shot.at(100, y);
        if (c.r + c.g + c.b > 30) {
            view.top = y;
            break;
        }
    }
    view.width = static_cast<int>((800 - 2 * (view.top - viewTop)) * 1.6f);
    return view;
}

bool grey(const Rgb& c) {
    return std::abs(c.r - c.g) < 25 && std::abs(c.g - c.b) < 25 && c.r > 70;
}
bool panelShown(const Screenshot& s) {
    const Rgb c = s.mean(1150, 450, 20);
    return c.r > 200 && c.g > 200 && c.b > 200;
}

class Editor : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::remove_all(userData);
        setenv("XDG_DATA_HOME", userData.c_str(), 1);
    }

    void toMainMenu(GameDriver& game) {
        ASSERT_TRUE(game.start());
        ASSERT_TRUE(game.waitFor([&](const Screenshot&) { return game.window() != 0; }, 30s));
        for (int i = 0; i < 3; ++i)
            game.key("Return");
        Screenshot last;
        const bool menu = game.waitFor(
            [&](const Screenshot& s) { return matchShare(s, standardView, asset("main-menu-bg")) >= 0.75; },
            30s, &last);
        game.keep(last, "editor-main-menu");
        ASSERT_TRUE(menu) << "the main menu did not appear";
    }

    Screenshot settled(GameDriver& game, const std::string& name) {
        Screenshot shot;
        EXPECT_TRUE(game.waitForStill(0, viewTop, 1280, viewBottom, 800ms, 60s, &shot))
            << name << " never came to rest";
        game.keep(shot, name);
        return shot;
    }

    const std::string userData = std::filesystem::absolute("editor-user-data").string();
    const std::string savedPath = userData + "/ombrisle/levels/" + savedName;
};
} // namespace

TEST_F(Editor, EditsSavedUnderANewNameOpenAgainAfterARestart) {
    Screenshot intro;
    {
        GameDriver game{env("OMBRISLE_LAUNCHER")};
        ASSERT_NO_FATAL_FAILURE(toMainMenu(game));
        const Screenshot menu = game.screenshot();
        game.click(640, viewTop + 400 - static_cast<int>(0.05f * 256.0f)); // New game
        ASSERT_TRUE(game.waitFor(
            [&](const Screenshot& s) { return s.changedShare(menu, 0, 20, 1280, 820) > 0.6; }, 30s));
        intro = settled(game, "editor-1-intro");

        // F2: the label says so; a click on the rock shows its panel.
        game.key("F2");
        ASSERT_TRUE(game.waitFor(
            [&](const Screenshot& s) { return s.changedShare(intro, 10, 30, 300, 70) > 0.2; }, 30s))
            << "no mode label after F2";
        game.click(rock.x, rock.y);
        Screenshot selected;
        ASSERT_TRUE(game.waitFor(panelShown, 30s, &selected)) << "no side panel for the rock";
        const EditView view = editViewOf(game.screenshot());
        ASSERT_GT(view.top, viewTop) << "the view did not make room for the panel";

        // Its x typed into the transform page moves it.
        game.click(view.width + transformPage.x, transformPage.y);
        game.click(view.width + positionXField.x, positionXField.y);
        const Screenshot beforeTyping = settled(game, "editor-2-rock-selected");
        game.key("ctrl+a");
        game.type(std::to_string(movedRockX).substr(0, 4));
        game.key("Return");
        const Spot oldRock = view.from(rock);
        Screenshot typed;
        EXPECT_TRUE(game.waitFor(
            [&](const Screenshot& s) {
                return s.changedShare(beforeTyping, oldRock.x - 50, oldRock.y - 30, oldRock.x + 50,
                                      oldRock.y + 30) > 0.4;
            },
            30s, &typed))
            << "the rock did not leave its place";
        game.keep(typed, "editor-3-rock-moved");

        // The tree dragged, then the drag taken back with Ctrl+Z.
        const Spot tree = view.from(treeTrunk);
        const Screenshot beforeDrag = settled(game, "editor-4-before-drag");
        game.moveTo(tree.x, tree.y);
        game.buttonDown(1);
        // The press selects the tree (its name heads the panel); each step of the pointer then moves it.
        ASSERT_TRUE(game.waitFor(
            [&](const Screenshot& s) { return s.changedShare(beforeDrag, view.width, 0, 1280, 40) > 0.02; },
            30s))
            << "the press did not select the tree";
        const int x0 = tree.x - treeDrag - 60, x1 = tree.x + 60, y0 = tree.y - 150, y1 = tree.y + 60;
        for (int step = 1; step <= 5; ++step) {
            const Screenshot before = game.screenshot();
            game.moveTo(tree.x - step * treeDrag / 5, tree.y);
            game.waitFor([&](const Screenshot& s) { return s.changedShare(before, x0, y0, x1, y1) > 0.02; },
                         10s);
        }
        game.buttonUp(1);
        Screenshot dragged;
        EXPECT_TRUE(game.waitFor(
            [&](const Screenshot& s) { return s.changedShare(beforeDrag, x0, y0, x1, y1) > 0.2; }, 30s,
            &dragged))
            << "the tree did not follow the pointer";
        game.keep(dragged, "editor-5-dragged");
        game.key("ctrl+z");
        Screenshot undone;
        // Back where it stood; only the selection frame round it differs.
        EXPECT_TRUE(game.waitFor(
            [&](const Screenshot& s) { return s.changedShare(beforeDrag, x0, y0, x1, y1) < 0.08; }, 30s,
            &undone))
            << "Ctrl+Z did not put the tree back";
        game.keep(undone, "editor-6-drag-undone");

        // A new entity from a template, in the middle of the view.
        const Spot middle{view.width / 2, view.top + view.width * 5 / 16};
        game.key("ctrl+n");
        ASSERT_TRUE(game.answerDialog("new entity", "staticE"))
            << "the template chooser did not take the name";
        Screenshot made;
        EXPECT_TRUE(game.waitFor(
            [&](const Screenshot& s) {
                return s.changedShare(undone, middle.x - 60, middle.y - 60, middle.x + 60, middle.y + 60) >
                       0.5;
            },
            30s, &made))
            << "no new entity in the middle of the view";
        game.keep(made, "editor-7-new-entity");

        // Saved under a new name in the user's level folder; the title loses its mark.
        game.key("ctrl+s");
        ASSERT_TRUE(game.answerDialog("Save level", savedName)) << "the save dialog did not take the name";
        EXPECT_TRUE(game.waitFor(
            [&](const Screenshot&) {
                return std::filesystem::exists(savedPath) && GameDriver::findWindow("Ombrisle") != 0;
            },
            30s))
            << "no " << savedPath << ", or the title still marks unsaved changes";

        // Play on, then quit through the pause and main menus: nothing unsaved, nothing asked.
        game.key("F2");
        ASSERT_TRUE(game.waitFor([](const Screenshot& s) { return !panelShown(s); }, 30s));
        game.key("Escape");
        settled(game, "editor-8-paused");
        game.click(640, viewTop + 400 - static_cast<int>((0.28f - 0.9f) * 256.0f)); // Main menu
        ASSERT_TRUE(game.waitFor(
            [](const Screenshot& s) { return matchShare(s, standardView, asset("main-menu-bg")) >= 0.75; },
            30s));
        game.click(640, viewTop + 400 - static_cast<int>((0.05f - 1.24f) * 256.0f)); // Quit
        const auto status = game.waitForExit(30s);
        ASSERT_TRUE(status.has_value()) << "the game did not quit";
        EXPECT_EQ(*status, 0);
    }

    GameDriver game{env("OMBRISLE_LAUNCHER")};
    ASSERT_NO_FATAL_FAILURE(toMainMenu(game));
    ASSERT_TRUE(game.openLevelFile(savedPath));
    Screenshot reopened;
    ASSERT_TRUE(game.waitFor(
        [&](const Screenshot& s) { return s.changedShare(intro, 0, 20, 1280, 820) < 0.5; }, 30s));
    reopened = settled(game, "editor-9-reopened");

    EXPECT_GT(reopened.changedShare(intro, rock.x - 60, rock.y - 30, rock.x + 60, rock.y + 30), 0.4)
        << "the rock is still at its old place";
    EXPECT_TRUE(grey(reopened.mean(movedRock.x, movedRock.y, 10))) << "no rock where it was put";
    EXPECT_LT(
        reopened.changedShare(intro, treeTrunk.x - 80, treeTrunk.y - 250, treeTrunk.x + 80, treeTrunk.y + 60),
        0.08)
        << "the tree is not where it stood";
    // The player stands in front of it: it is looked for beside him, in its upper left.
    EXPECT_GT(reopened.changedShare(intro, 480, 280, 580, 380), 0.5) << "no new entity in the middle";
    EXPECT_TRUE(grey(reopened.mean(530, 330, 12))) << "the new entity is not the template's picture";
}
