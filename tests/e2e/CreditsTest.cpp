// The credits on the installed game, reached from a level as the game's Open command reaches one
// (Ctrl+O and its file dialog): their lines stand as text on the screen, the quiet button in the lower
// left corner is dim until the pointer finds it and leads up to the attic, and Main menu leads back to
// the main menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>

#include "GameDriver.h"
#include "ScreenMatch.h"

using namespace std::chrono_literals;

namespace {

// Where a point of the screen's plane (world units, 256 pixels per unit, y up) is inside the standard
// view.
int screenX(float x) {
    return 640 + static_cast<int>(x * 256.0f);
}
int screenY(float y) {
    return 420 - static_cast<int>(y * 256.0f);
}

struct Area {
    int x0, y0, x1, y1;
};

// As the level generator lays the credits out: the title's baseline at 0.95 (capitals about 28 pixels
// tall, the word about 200 wide), the widest line's at -0.7 (capitals about 20 pixels), the buttons in
// the lower corners; nothing in the left margin.
const Area titleLetters{560, screenY(0.95f) - 26, 720, screenY(0.95f) - 2};
const Area lineLetters{260, screenY(-0.7f) - 18, 1020, screenY(-0.7f) - 2};
const Area leftMargin{30, 150, 220, 650};
const int mainMenuX = screenX(1.75f), mainMenuY = screenY(-1.25f);
const int atticX = screenX(-1.85f), atticY = screenY(-1.33f);
const Area atticButton{atticX - 120, atticY - 25, atticX + 120, atticY + 25};
const Area mainMenuButton{mainMenuX - 150, mainMenuY - 25, mainMenuX + 150, mainMenuY + 25};

// Every other pixel of the area in each direction that passes the test.
int pixels(const Screenshot& s, const Area& a, const std::function<bool(const Rgb&)>& wanted) {
    int n = 0;
    for (int y = a.y0; y < a.y1; y += 2)
        for (int x = a.x0; x < a.x1; x += 2)
            n += wanted(s.at(x, y)) ? 1 : 0;
    return n;
}

// The text's letters: the font atlas draws them near white (251, 246, 234) on a dark backing. The
// credits card's own lettering is warmer, with far less blue, and a button's label is cream.
bool letter(const Rgb& p) {
    return std::min({p.r, p.g, p.b}) >= 220;
}
int letters(const Screenshot& s, const Area& a) {
    return pixels(s, a, letter);
}

// A button's label at its brightest: a near white or cream fill.
bool brightLabel(const Rgb& p) {
    return p.r >= 225 && p.g >= 215 && p.b >= 180;
}
// A dim label: light enough to read on the dark card, yet nowhere bright.
bool dimLabel(const Rgb& p) {
    return p.r >= 130 && p.g >= 120 && p.b >= 100;
}

bool creditsShown(const Screenshot& s) {
    return letters(s, titleLetters) >= 150 && letters(s, lineLetters) >= 450 && letters(s, leftMargin) == 0;
}

class Credits : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.start());
        ASSERT_TRUE(game.waitFor([this](const Screenshot&) { return game.window() != 0; }, 30s));
        for (int i = 0; i < 3; ++i)
            game.key("Return");
        ASSERT_TRUE(expectScreen("main-menu-bg", 30s, "credits-0-main"));
        // The credits follow a level: the story's last room opens them over the main menu.
        const Screenshot menu = game.screenshot();
        game.click(640, screenY(0.05f));
        Screenshot intro;
        const bool opened = game.waitFor(
            [&](const Screenshot& s) { return s.changedShare(menu, 0, viewTop, 1280, viewBottom) > 0.6; },
            20s, &intro);
        game.keep(intro, "credits-1-intro");
        ASSERT_TRUE(opened) << "New game did not open the intro";
    }

    bool expectScreen(const std::string& picture, std::chrono::milliseconds timeout,
                      const std::string& name) {
        Screenshot last;
        const bool seen = game.waitFor(
            [&](const Screenshot& s) { return matchShare(s, standardView, asset(picture)) >= 0.75; }, timeout,
            &last);
        game.keep(last, name);
        EXPECT_TRUE(seen) << picture << " did not appear; see " << name << ".png";
        return seen;
    }

    void openLevel(const std::string& file) {
        ASSERT_TRUE(game.openLevelFile(env("OMBRISLE_DATA") + "/" + file)) << "Ctrl+O did not open " << file;
    }

    void expectCredits(const std::string& name) {
        game.moveTo(screenX(0), screenY(-1.5f)); // between the buttons, over neither
        Screenshot shot;
        const bool shown = game.waitFor(creditsShown, 30s, &shot);
        game.keep(shot, name);
        ASSERT_TRUE(shown) << "the credits' lines are not on the screen (title "
                           << letters(shot, titleLetters) << ", line " << letters(shot, lineLetters)
                           << ", margin " << letters(shot, leftMargin) << "); see " << name << ".png";
    }

    GameDriver game{env("OMBRISLE_LAUNCHER")};
};
} // namespace

TEST_F(Credits, TheCreditsShowTheirLinesAndLeadUpToTheAtticAndBackToTheMainMenu) {
    ASSERT_NO_FATAL_FAILURE(openLevel("credits.lvl"));
    ASSERT_NO_FATAL_FAILURE(expectCredits("credits-2-credits"));

    // The way up is there but quiet: its label readable yet dim beside Main menu's, until the pointer is
    // over it.
    Screenshot rest = game.screenshot();
    EXPECT_GT(pixels(rest, atticButton, dimLabel), 40) << "the way up to the attic does not show";
    EXPECT_EQ(pixels(rest, atticButton, brightLabel), 0) << "the way up to the attic is not quiet";
    EXPECT_GT(pixels(rest, mainMenuButton, brightLabel), 100) << "Main menu does not stand out";
    game.moveTo(atticX, atticY);
    Screenshot lit;
    EXPECT_TRUE(game.waitFor([](const Screenshot& s) { return pixels(s, atticButton, brightLabel) > 100; },
                             20s, &lit))
        << "the way up to the attic does not light up under the pointer";
    game.keep(lit, "credits-3-attic-button-lit");

    game.click(atticX, atticY);
    Screenshot attic;
    const bool up = game.waitFor(
        [](const Screenshot& s) { return placeShown(s, env("OMBRISLE_DATA")) == "attic"; }, 30s, &attic);
    game.keep(attic, "credits-4-attic");
    ASSERT_TRUE(up) << "the button did not lead up to the attic (seen: '"
                    << placeShown(attic, env("OMBRISLE_DATA")) << "')";

    ASSERT_NO_FATAL_FAILURE(openLevel("credits.lvl"));
    ASSERT_NO_FATAL_FAILURE(expectCredits("credits-5-credits-again"));
    game.click(mainMenuX, mainMenuY);
    EXPECT_TRUE(expectScreen("main-menu-bg", 20s, "credits-6-main-menu"));
    EXPECT_TRUE(game.running());
}
