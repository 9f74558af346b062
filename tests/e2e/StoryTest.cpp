// The story's beginning from New game, played through the X server: the intro's telescope is picked up,
// the hidden door is found and made real through it, and in the hall of lanterns the player walks until
// the gate of light stops it, steps to the front of the hall, walks past the gate and opens the exit
// into the house; the game is quit and started again, and Continue opens the house. (Each later level is
// played by its walkthrough headless.)
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "GameDriver.h"
#include "ScreenMatch.h"

using namespace std::chrono_literals;

namespace {

// Pixels of a region that pass a test, and their mean x.
struct Count {
    long pixels = 0;
    int meanX = 0, meanY = 0;
};

Count count(const Screenshot& s, int x0, int y0, int x1, int y1,
            const std::function<bool(const Rgb&)>& wanted) {
    Count c;
    long sx = 0, sy = 0;
    for (int y = y0; y < y1; y += 2)
        for (int x = x0; x < x1; x += 2)
            if (wanted(s.at(x, y))) {
                ++c.pixels;
                sx += x;
                sy += y;
            }
    if (c.pixels > 0) {
        c.meanX = static_cast<int>(sx / c.pixels);
        c.meanY = static_cast<int>(sy / c.pixels);
    }
    return c;
}

// The prompt above the player: its key cap is a light, warm grey square, which nothing else in the
// levels shows in that amount while the telescope is lowered (the white of the hall's gate of light is
// cool). (Counts are of every other pixel.)
bool promptShown(const Screenshot& s) {
    return count(s, 0, viewTop, 1280, 520, [](const Rgb& p) {
               const int lo = std::min({p.r, p.g, p.b}), hi = std::max({p.r, p.g, p.b});
               return lo >= 200 && hi - lo <= 30 && p.b <= p.r;
           }).pixels > 200;
}

// A part of the view: x0, y0 to x1, y1.
struct Region {
    int x0 = 0, y0 = 200, x1 = 1280, y1 = 760;
};

// Round a place, within the view: the raised telescope's lens dims what lies outside its cone, and the
// dimmed sunset could pass for oak or for a dark passage, so what the lens shows is looked for near where
// it was seen with the telescope down.
Region near(const Count& c, int halfWidth, int halfHeight) {
    return {std::max(0, c.meanX - halfWidth), std::max(200, c.meanY - halfHeight), std::min(1280, c.meanX + halfWidth),
            std::min(760, c.meanY + halfHeight)};
}

// The oak of a door leaf, as the eye sees it or as the lens's cone tints it (a little cooler and lighter).
Count doorWood(const Screenshot& s, const Region& r = {}) {
    return count(s, r.x0, r.y0, r.x1, r.y1, [](const Rgb& p) {
        return p.r >= 95 && p.r <= 165 && p.g >= 55 && p.g <= 118 && p.b >= 25 && p.b <= 92 &&
               p.r - p.g >= 28 && p.g - p.b >= 15;
    });
}

// The dark passage of an empty door frame.
Count darkPassage(const Screenshot& s, const Region& r = {0, 200, 1280, 700}) {
    return count(s, r.x0, r.y0, r.x1, r.y1, [](const Rgb& p) { return p.r < 26 && p.g < 26 && p.b < 30; });
}

// The violet glow around the bars of the hall's gate of light.
Count gateBars(const Screenshot& s) {
    return count(s, 0, viewTop, 1280, viewBottom,
                 [](const Rgb& p) { return p.b >= 180 && p.b - p.r >= 30 && p.r - p.g >= 20; });
}

class Story : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.start());
        ASSERT_TRUE(game.waitFor([this](const Screenshot&) { return game.window() != 0; }, 20s));
        for (int i = 0; i < 3; ++i)
            game.key("Return");
        const std::string menu = env("OMBRISLE_DATA") + "/Assets/main-menu-bg.png";
        Screenshot shot;
        ASSERT_TRUE(game.waitFor(
            [&](const Screenshot& s) { return matchShare(s, standardView, menu) >= 0.8; }, 30s, &shot))
            << "the main menu did not appear";
        const int newGameY = 20 + 400 - static_cast<int>(0.05f * 256.0f);
        game.click(640, newGameY);
        Screenshot intro;
        // The intro's dusk sky across the top of the view: the loading screen before it is black there.
        auto skyShown = [](const Screenshot& s) {
            for (int x : {160, 640, 1120})
                if (s.mean(x, viewTop + 80).distance({0, 0, 0}) < 60) return false;
            return true;
        };
        const bool opened = game.waitFor(
            [&](const Screenshot& s) {
                return s.changedShare(shot, 0, viewTop, 1280, viewBottom) > 0.6 && skyShown(s);
            },
            30s, &intro);
        game.keep(intro, "story-0-intro");
        ASSERT_TRUE(opened) << "New game did not open the intro";
        game.moveTo(1279, 839);
    }

    bool settled(Screenshot* last = nullptr) const {
        return game.waitForStill(0, viewTop, 1280, viewBottom, 800ms, 30s, last);
    }

    // Holds the key until the screen shows what is wanted; true if it did.
    bool holdUntil(const std::string& key, const std::function<bool(const Screenshot&)>& done,
                   std::chrono::milliseconds timeout, Screenshot* last = nullptr) const {
        game.keyDown(key);
        const bool seen = game.waitFor(done, timeout, last);
        game.keyUp(key);
        return seen;
    }

    // At a door (the prompt shows): E, and the next place shows.
    void openDoorInto(const std::string& where, const std::string& next) {
        Screenshot at;
        ASSERT_TRUE(holdUntil("d", promptShown, 40s, &at)) << "no door in " << where;
        game.keep(at, "story-" + where + "-at-door");
        game.key("e");
        Screenshot after;
        const bool arrived = game.waitFor(
            [&](const Screenshot& s) { return placeShown(s, env("OMBRISLE_DATA")) == next; }, 30s, &after);
        game.keep(after, "story-" + next);
        ASSERT_TRUE(arrived) << "the door of " << where << " did not lead to " << next << " (seen: '"
                             << placeShown(after, env("OMBRISLE_DATA")) << "')";
    }

    GameDriver game{env("OMBRISLE_LAUNCHER")};
};
} // namespace

TEST_F(Story, NewGameLeadsThroughTheIntroAndTheHallOfLanternsIntoTheHouse) {
    // The telescope lies on the rock west of the start: "pick-up", E, and it is gone.
    Screenshot atTelescope;
    ASSERT_TRUE(holdUntil("a", promptShown, 30s, &atTelescope)) << "no pick-up prompt at the telescope";
    game.keep(atTelescope, "story-1-at-telescope");
    game.key("e");
    Screenshot taken;
    EXPECT_TRUE(game.waitFor([](const Screenshot& s) { return !promptShown(s); }, 10s, &taken))
        << "the telescope was not taken";
    game.keep(taken, "story-2-taken");

    // East to where the empty frame of the door stands well inside the view.
    Screenshot frame;
    ASSERT_TRUE(holdUntil(
        "d",
        [](const Screenshot& s) {
            const Count dark = darkPassage(s);
            return dark.pixels > 8000 && dark.meanX < 900;
        },
        40s, &frame))
        << "the door's frame did not come into view";
    ASSERT_TRUE(settled(&frame));
    game.keep(frame, "story-3-empty-frame");
    EXPECT_LT(doorWood(frame).pixels, 2000) << "the door shows without the telescope";

    // The right button raises the telescope aimed at the frame; inside the cone the door shows. The view
    // leans toward the pointer, so the pointer is brought back over the frame until, with the view at
    // rest, much of the door shows in the cone: the click then goes to the middle of what shows.
    Count passage = darkPassage(frame);
    const Region aroundTheFrame = near(passage, 420, 200);
    game.click(passage.meanX, passage.meanY, 3);
    Screenshot seen;
    Count door;
    for (int attempt = 0; attempt < 20; ++attempt) {
        ASSERT_TRUE(settled(&seen));
        door = doorWood(seen, aroundTheFrame);
        if (door.pixels >= 4000) break;
        const Count dark = darkPassage(seen, aroundTheFrame);
        if (dark.pixels > 500) game.moveTo(dark.meanX, dark.meanY);
    }
    game.keep(seen, "story-4-door-in-cone");
    ASSERT_GE(door.pixels, 4000) << "the telescope did not show the door";
    passage = door;

    // A left click through the telescope makes the door real (and whatever else the pointer's ray meets
    // behind it, the sky among them, which is how the click shows). Lowered, the telescope leaves the door.
    // The pointer goes to the middle of the door, and follows it while the view leans, until the door
    // stays under it.
    Screenshot aimed;
    for (int attempt = 0; attempt < 8; ++attempt) {
        game.moveTo(passage.meanX, passage.meanY);
        ASSERT_TRUE(settled(&aimed));
        const Count now = doorWood(aimed, aroundTheFrame);
        if (now.pixels < 2000) break;
        const bool stays = std::abs(now.meanX - passage.meanX) <= 15 && std::abs(now.meanY - passage.meanY) <= 15;
        passage = now;
        if (stays) break;
    }
    game.buttonDown(1);
    game.buttonUp(1);
    Screenshot clicked;
    EXPECT_TRUE(game.waitFor(
        [&](const Screenshot& s) { return s.changedShare(aimed, 0, viewTop, 1280, viewBottom) > 0.2; }, 20s,
        &clicked))
        << "the click through the telescope changed nothing";
    game.keep(clicked, "story-5-clicked");
    game.click(passage.meanX, passage.meanY, 3);
    game.moveTo(1279, 839);
    Screenshot real;
    EXPECT_TRUE(game.waitFor([](const Screenshot& s) { return !promptShown(s) && doorWood(s).pixels > 6000; },
                             20s, &real))
        << "the click did not make the door real";
    game.keep(real, "story-6-door-real");

    openDoorInto("intro", "hall");

    // East through the lanterns and the ghost wall until the gate of light stops the player: the view
    // comes to rest with D still held, the gate in it. With S held too the player steps to the front of
    // the hall and walks on past the gate, which leaves the view; then on to the exit.
    game.keyDown("d");
    Screenshot stopped;
    const bool stopsAtGate = settled(&stopped);
    game.keyUp("d");
    game.keep(stopped, "story-hall-at-gate");
    ASSERT_TRUE(stopsAtGate) << "the walk east never came to rest";
    ASSERT_GT(gateBars(stopped).pixels, 1000) << "the walk east stopped without the gate in view";
    game.keyDown("s");
    Screenshot past;
    const bool passed = holdUntil(
        "d", [](const Screenshot& s) { return gateBars(s).pixels < 100; }, 40s, &past);
    game.keyUp("s");
    game.keep(past, "story-hall-past-gate");
    ASSERT_TRUE(passed) << "the front of the hall did not lead past the gate";
    openDoorInto("hall", "house");
    EXPECT_TRUE(game.running());

    // Quit from the pause menu and start again: the main menu offers Continue, which opens the house.
    game.key("Escape");
    const std::string pauseMenu = env("OMBRISLE_DATA") + "/Assets/pause-menu-bg.png";
    ASSERT_TRUE(game.waitFor(
        [&](const Screenshot& s) { return matchShare(s, standardView, pauseMenu) >= 0.75; }, 15s));
    const int pauseQuitY = 20 + 400 - static_cast<int>((0.28f - 3 * 0.45f) * 256.0f);
    game.click(640, pauseQuitY);
    ASSERT_TRUE(game.waitForExit(15s).has_value()) << "Quit did not end the game";

    ASSERT_TRUE(game.start());
    ASSERT_TRUE(game.waitFor([this](const Screenshot&) { return game.window() != 0; }, 20s));
    for (int i = 0; i < 3; ++i)
        game.key("Return");
    const std::string menu = env("OMBRISLE_DATA") + "/Assets/main-menu-bg.png";
    // Continue heads the column of four at 0.42 units above the middle, where the menu without it shows
    // only the night sky between the title and New game: its light lettering is the sign.
    const int continueY = 20 + 400 - static_cast<int>(0.42f * 256.0f);
    auto lettering = [&](const Screenshot& s) {
        return count(s, 520, continueY - 20, 760, continueY + 20,
                     [](const Rgb& p) {
                         return std::min({p.r, p.g, p.b}) >= 190;
                     })
            .pixels;
    };
    Screenshot offered;
    const bool continueShown = game.waitFor(
        [&](const Screenshot& s) { return matchShare(s, standardView, menu) >= 0.5 && lettering(s) > 150; },
        30s, &offered);
    game.keep(offered, "story-continue-offered");
    ASSERT_TRUE(continueShown) << "the main menu does not offer Continue";
    game.click(640, continueY);
    Screenshot continued;
    const bool inHouse = game.waitFor(
        [&](const Screenshot& s) { return placeShown(s, env("OMBRISLE_DATA")) == "house"; }, 30s, &continued);
    game.keep(continued, "story-continued");
    EXPECT_TRUE(inHouse) << "Continue did not open the house (seen: '"
                         << placeShown(continued, env("OMBRISLE_DATA")) << "')";
}
