// The raised telescope in the game's window, through the X server. In the hall of lanterns the view
// comes to rest wherever the pointer rests: the screen one second and a second and a half after the
// pointer stopped is the same. In the clock rooms the pointer is brought onto the wall clock, and each of
// five clicks in a row changes the clock on the first try.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "GameDriver.h"
#include "ScreenMatch.h"

using namespace std::chrono_literals;

namespace {

// The light face of the wall clock, in or out of the telescope's lens (the lens dims what lies outside
// its cone and tints what lies inside): light, hardly coloured pixels in the east part of the view,
// where the clock hangs. Their count and mean place.
struct Face {
    long pixels = 0;
    int x = 0, y = 0;
};

Face clockFace(const Screenshot& s) {
    Face face;
    long sx = 0, sy = 0;
    for (int y = viewTop; y < viewBottom - 120; y += 2)
        for (int x = 700; x < 1280; x += 2) {
            const Rgb p = s.at(x, y);
            const int lo = std::min({p.r, p.g, p.b}), hi = std::max({p.r, p.g, p.b});
            if (lo < 120 || hi - lo > 70) continue;
            ++face.pixels;
            sx += x;
            sy += y;
        }
    if (face.pixels > 0) {
        face.x = static_cast<int>(sx / face.pixels);
        face.y = static_cast<int>(sy / face.pixels);
    }
    return face;
}

class Telescope : public ::testing::Test {
protected:
    // The game started with the story's progress at the level, and Continue clicked on the main menu.
    void continueInto(const std::string& levelFile) {
        std::filesystem::create_directories(game.configHome() + "/ombrisle");
        std::ofstream(game.configHome() + "/ombrisle/progress.txt") << "lastLevel " << levelFile << "\n";
        ASSERT_TRUE(game.start());
        ASSERT_TRUE(game.waitFor([this](const Screenshot&) { return game.window() != 0; }, 20s));
        for (int i = 0; i < 3; ++i)
            game.key("Return");
        const std::string menu = env("OMBRISLE_DATA") + "/Assets/main-menu-bg.png";
        Screenshot shot;
        ASSERT_TRUE(game.waitFor(
            [&](const Screenshot& s) { return matchShare(s, standardView, menu) >= 0.8; }, 30s, &shot))
            << "the main menu did not appear";
        // Continue heads the column of four buttons, 0.42 units above the middle of the view.
        game.click(640, 20 + 400 - static_cast<int>(0.42f * 256.0f));
        ASSERT_TRUE(game.waitFor(
            [&](const Screenshot& s) { return matchShare(s, standardView, menu) < 0.3; }, 30s))
            << "Continue did not open " << levelFile;
        ASSERT_TRUE(settled());
    }

    bool settled(Screenshot* last = nullptr) const {
        return game.waitForStill(0, viewTop, 1280, viewBottom, 600ms, 30s, last);
    }

    GameDriver game{env("OMBRISLE_LAUNCHER")};
};

TEST_F(Telescope, WhereverThePointerRestsTheViewComesToRest) {
    ASSERT_NO_FATAL_FAILURE(continueInto("fading-intro.lvl"));
    game.click(900, 400, 3);
    Screenshot raised;
    ASSERT_TRUE(settled(&raised));
    game.keep(raised, "telescope-hall-raised");
    int place = 0;
    for (const auto& [x, y] : {std::pair{1100, 250}, {1150, 700}, {200, 700}, {250, 200}}) {
        ++place;
        game.moveTo(x, y);
        std::this_thread::sleep_for(1000ms);
        const Screenshot first = game.screenshot();
        std::this_thread::sleep_for(500ms);
        const Screenshot later = game.screenshot();
        const double moved = later.changedShare(first, 0, viewTop, 1280, viewBottom);
        game.keep(later, "telescope-hall-rest-" + std::to_string(place));
        EXPECT_LT(moved, 0.002) << "with the pointer at rest at (" << x << ", " << y << "), " << moved * 100
                                << "% of the view still changed between 1 s and 1.5 s";
    }
}

TEST_F(Telescope, FiveClicksOnTheClockChangeItEachOnTheFirstTry) {
    ASSERT_NO_FATAL_FAILURE(continueInto("clock_Other_Room.lvl"));
    Screenshot room = game.screenshot();
    Face face = clockFace(room);
    ASSERT_GT(face.pixels, 800) << "no clock in the east of the view";

    // Raised with the pointer on the clock: the view leans toward it, and the pointer follows the clock
    // until it is over it with the view at rest.
    game.click(face.x, face.y, 3);
    Screenshot still;
    int pointerX = face.x, pointerY = face.y;
    for (int attempt = 0; attempt < 6; ++attempt) {
        ASSERT_TRUE(settled(&still));
        face = clockFace(still);
        ASSERT_GT(face.pixels, 400) << "the clock left the view";
        if (std::abs(face.x - pointerX) <= 12 && std::abs(face.y - pointerY) <= 12) break;
        pointerX = face.x;
        pointerY = face.y;
        game.moveTo(pointerX, pointerY);
    }
    game.keep(still, "telescope-clock-aimed");
    ASSERT_LE(std::abs(face.x - pointerX), 12) << "the clock does not stay under the pointer";

    for (int click = 1; click <= 5; ++click) {
        Screenshot before;
        ASSERT_TRUE(settled(&before));
        game.buttonDown(1);
        game.buttonUp(1);
        Screenshot after;
        const bool changed = game.waitFor(
            [&](const Screenshot& s) {
                return s.changedShare(before, pointerX - 90, pointerY - 90, pointerX + 90, pointerY + 90) > 0.1;
            },
            10s, &after);
        game.keep(after, "telescope-clock-click-" + std::to_string(click));
        EXPECT_TRUE(changed) << "click " << click << " on the clock changed nothing";
    }
}

} // namespace
