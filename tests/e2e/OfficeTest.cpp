// The office played through the X server by its walkthrough, from the middle of the room where the
// player arrives: the boss's bubbles say what he wants and change as each objective is done, the
// telescope clocks in, sets the screen, the plug, the cartridges and the clock and clears the furniture,
// the coffee words light under plain clicks, and the exit by the west wall opens on the ending, whose
// Main menu button leads back to the main menu.
//
// Where things show is worked out from the level's layout and the camera's rules: with the telescope
// lowered and the player still, the camera stands half a unit above the player, two units in front; with
// it raised, the view leans from there by the pointer's place in it and settles. So the pointer can be put
// where a thing will be once the view has come to rest.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "GameDriver.h"
#include "ScreenMatch.h"

using namespace std::chrono_literals;

namespace {

// The view: a 60 degree field over 800 rows, centred at (640, 420) on the screen; the camera at z = 2.
const float focal = 400.0f / std::tan(30.0f * 3.14159265f / 180.0f);
constexpr float cameraZ = 2.0f;
constexpr float restAbove = 0.5f; // the lowered camera above the player
constexpr float aimReach = 1.5f;  // the raised camera from the player

struct Place {
    float x, y, z;
};
struct Pixel {
    int x, y;
};
struct Point2 {
    float x, y;
};

// The office as its level source lays it out (world units; the player's feet line is y = 0 for the
// camera's purposes, the player at x = 0 on arrival).
constexpr Place timeClock{-2.6f, 0.95f, -0.9f};
constexpr Place screen{1.6f, 0.56f, -0.72f};
constexpr Place lamp{2.45f, 0.51f, -0.72f};
constexpr Place picture{2.3f, 1.0f, -0.9f};
constexpr Place desk{1.95f, -0.02f, -0.75f}; // the front of the desk, below its top
constexpr Place plug{2.85f, -0.47f, -0.55f};
constexpr float cartridgeY = -0.174f, cartridgeZ = -0.66f;
constexpr float cartridgeX[] = {3.331f, 3.55f, 3.769f}; // slots C, M, Y
constexpr Place anger{-1.5f, 1.13f, -0.68f};
// The four words of the coffee order, in two rows.
constexpr Place words[] = {
    {0.19f, 0.97f, -0.64f}, {0.91f, 0.97f, -0.64f}, {0.19f, 0.73f, -0.64f}, {0.91f, 0.73f, -0.64f}};
constexpr float wordWidth = 0.7f;
// The east bubble's first line: where its baseline starts, and the line step.
constexpr Place eastText{0.325f, 1.7625f, -0.6f};
constexpr float lineStep = 0.09375f;

Pixel seen(const Place& p, float cameraX, float cameraY) {
    const float scale = focal / (cameraZ - p.z);
    return {static_cast<int>(std::lround(640 + (p.x - cameraX) * scale)),
            static_cast<int>(std::lround(420 - (p.y - cameraY) * scale))};
}
// With the telescope lowered, the player still at playerX.
Pixel atRest(const Place& p, float playerX = 0.0f) {
    return seen(p, playerX, restAbove);
}
// With the telescope raised and the pointer on p from playerX: the raised view leans from its place at
// rest toward the pointer's side of the view (across by up to aimReach at the view's edge, up by up to
// aimReachUp, down by up to aimReachDown, with the cube of the way out from the dead zone round the
// centre), and the pointer
// is where p shows in that view. Found as a player finds it, by following p until the two agree.
constexpr float aimReachUp = 0.75f, aimReachDown = 1.25f, aimDeadZone = 0.08f;
Point2 lean(const Pixel& pointer) {
    const float across = (pointer.x - 640.0f) / 640.0f;
    const float up = (420.0f - pointer.y) / 400.0f;
    const float off = std::hypot(across, up);
    if (!(off > aimDeadZone)) return {0.0f, 0.0f};
    const float beyond = std::min(1.0f, (off - aimDeadZone) / (1.0f - aimDeadZone));
    const float share = beyond * beyond * beyond / off;
    return {across * share * aimReach, up * share * (up > 0.0f ? aimReachUp : aimReachDown)};
}
Pixel aimedAt(const Place& p, float playerX = 0.0f) {
    float cameraX = playerX, cameraY = restAbove;
    Pixel pointer = seen(p, cameraX, cameraY);
    for (int i = 0; i < 200; ++i) {
        const Point2 l = lean(pointer);
        cameraX += (playerX + l.x - cameraX) / 2;
        cameraY += (restAbove + l.y - cameraY) / 2;
        pointer = seen(p, cameraX, cameraY);
    }
    return pointer;
}
int worldToPixels(float length, float z) {
    return static_cast<int>(length * focal / (cameraZ - z));
}

struct Area {
    int x0, y0, x1, y1;
};
Area around(Pixel c, int halfWidth, int halfHeight) {
    return {c.x - halfWidth, c.y - halfHeight, c.x + halfWidth, c.y + halfHeight};
}
int pixels(const Screenshot& s, const Area& a, const std::function<bool(const Rgb&)>& wanted) {
    int n = 0;
    for (int y = std::max(a.y0, viewTop); y < std::min(a.y1, viewBottom); y += 2)
        for (int x = std::max(a.x0, 0); x < std::min(a.x1, 1280); x += 2)
            n += wanted(s.at(x, y)) ? 1 : 0;
    return n;
}
// The text's letters are drawn near white.
bool letter(const Rgb& p) {
    return std::min({p.r, p.g, p.b}) >= 220;
}
// Line k of the east bubble's text, from its start to `width` world units along.
Area eastLine(int k, float from, float to) {
    const Place start{eastText.x + from, eastText.y - lineStep * static_cast<float>(k), eastText.z};
    const Pixel p = atRest(start);
    return {p.x, p.y - 18, p.x + worldToPixels(to - from, eastText.z), p.y};
}
int eastLetters(const Screenshot& s, int line, float from = 0.0f, float to = 2.0f) {
    return pixels(s, eastLine(line, from, to), letter);
}

// The first line of the west bubble, where the boss's first words stand all day.
int westLetters(const Screenshot& s) {
    const Pixel start = atRest({-2.275f, 1.7625f, -0.6f});
    return pixels(s, {start.x, start.y - 18, start.x + 400, start.y}, letter);
}

enum class Ink { cyan, magenta, yellow, none };
Ink inkOf(const Rgb& p) {
    if (p.r < 90 && p.g > 120 && p.b > 160) return Ink::cyan;
    if (p.r > 170 && p.g < 100 && p.b > 90) return Ink::magenta;
    if (p.r > 180 && p.g > 150 && p.b < 100) return Ink::yellow;
    return Ink::none;
}

class Office : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.start());
        ASSERT_TRUE(game.waitFor([this](const Screenshot&) { return game.window() != 0; }, 30s));
        for (int i = 0; i < 3; ++i)
            game.key("Return");
        Screenshot menu;
        ASSERT_TRUE(game.waitFor(
            [](const Screenshot& s) { return matchShare(s, standardView, asset("main-menu-bg")) >= 0.75; },
            30s, &menu))
            << "the main menu did not appear";
        // New game first, so that the main menu stays below the levels, as in the story.
        game.click(640, 420 - static_cast<int>(0.05f * 256.0f));
        ASSERT_TRUE(game.waitFor(
            [&](const Screenshot& s) { return s.changedShare(menu, 0, viewTop, 1280, viewBottom) > 0.6; },
            20s))
            << "New game did not open the intro";
        ASSERT_TRUE(game.openLevelFile(env("OMBRISLE_DATA") + "/office.lvl"))
            << "Ctrl+O did not open the office";
        game.moveTo(1279, 839);
        const bool arrived =
            game.waitFor([](const Screenshot& s) { return westLetters(s) > 150; }, 30s, &arrival);
        game.keep(arrival, "office-0-arrival");
        ASSERT_TRUE(arrived) << "the office did not open with the boss's first words";
        ASSERT_TRUE(settled(&arrival));
    }

    bool settled(Screenshot* last = nullptr) const {
        return game.waitForStill(0, viewTop, 1280, viewBottom, 800ms, 30s, last);
    }
    // The view at rest after the camera's drift: the screen now as it was `span` ago. A raised
    // telescope draws the view round to its resting place slowly at the end, and a loaded machine
    // draws few frames, so neighbouring screenshots prove nothing: the comparison spans a time in which
    // the drift that is left would show.
    bool restsOver(Screenshot* last, std::chrono::milliseconds span = 1500ms) const {
        struct Taken {
            std::chrono::steady_clock::time_point at;
            Screenshot shot;
        };
        std::vector<Taken> taken;
        const auto until = std::chrono::steady_clock::now() + 90s;
        while (std::chrono::steady_clock::now() < until) {
            taken.push_back({std::chrono::steady_clock::now(), game.screenshot()});
            const Taken& now = taken.back();
            for (const Taken& then : taken)
                if (now.at - then.at >= span && now.at - then.at < 2 * span &&
                    now.shot.changedShare(then.shot, 0, viewTop, 1280, viewBottom) <= 0.01) {
                    if (last != nullptr) *last = now.shot;
                    return true;
                }
            std::erase_if(taken, [&](const Taken& t) { return now.at - t.at >= 2 * span; });
            std::this_thread::sleep_for(100ms);
        }
        if (last != nullptr && !taken.empty()) *last = taken.back().shot;
        return false;
    }

    // A button that moves the view (the telescope raised or lowered leans the camera or brings it back):
    // true once the view has moved and then come to rest. Waiting for the move first keeps a
    // slow game's stillness before it takes the click from passing for the view at rest.
    bool viewMovesOn(const std::function<void()>& act, Screenshot* still) {
        Screenshot before;
        if (!settled(&before)) {
            game.keep(before, "office-never-still-before");
            return false;
        }
        act();
        Screenshot moved;
        if (!game.waitFor(
                [&](const Screenshot& s) {
                    return s.changedShare(before, 0, viewTop, 1280, viewBottom) > 0.3;
                },
                30s, &moved)) {
            game.keep(before, "office-did-not-move-before");
            game.keep(moved, "office-did-not-move-after");
            return false;
        }
        if (restsOver(still)) return true;
        game.keep(*still, "office-never-still-after");
        return false;
    }
    // The right button raises the telescope with the pointer where `target` will show once the view
    // has come to rest; true when it has.
    bool raiseAt(Pixel target, Screenshot* still) {
        return viewMovesOn([&] { game.click(target.x, target.y, 3); }, still);
    }
    // The right button lowers it again; the pointer goes to the corner, out of the way.
    bool lower(Screenshot* still) {
        const Pixel here = pointer;
        return viewMovesOn(
            [&] {
                game.click(here.x, here.y, 3);
                game.moveTo(1279, 839);
            },
            still);
    }

    // Raised at the thing, a left click through the telescope; true once the thing's area changed.
    bool clickThrough(const Place& thing, const std::string& name, int halfSize = 30) {
        pointer = aimedAt(thing);
        Screenshot aimed;
        if (!raiseAt(pointer, &aimed)) return false;
        game.keep(aimed, "office-" + name + "-aimed");
        game.buttonDown(1);
        game.buttonUp(1);
        Screenshot clicked;
        const Area area = around(pointer, halfSize, halfSize);
        const bool changed = game.waitFor(
            [&](const Screenshot& s) {
                return s.changedShare(aimed, area.x0, area.y0, area.x1, area.y1) > 0.05;
            },
            10s, &clicked);
        game.keep(clicked, "office-" + name + "-clicked");
        return changed;
    }

    Screenshot arrival;
    Pixel pointer{1279, 839};
    GameDriver game{env("OMBRISLE_LAUNCHER")};
};
} // namespace

TEST_F(Office, OneWorkingDayPlayedByItsWalkthroughEndsOnTheEndingAndLeadsToTheMainMenu) {
    // On arrival the boss says his first words in the west bubble (SetUp waits for them); the east one
    // is empty.
    EXPECT_EQ(eastLetters(arrival, 0), 0) << "a second bubble shows on arrival";

    // 1. Clock in: the raised telescope on the time clock. Lowered again, the order for coffee shows.
    pointer = aimedAt(timeClock);
    Screenshot shot;
    ASSERT_TRUE(raiseAt(pointer, &shot));
    game.keep(shot, "office-1-clock-in");
    ASSERT_TRUE(lower(&shot));
    game.keep(shot, "office-2-coffee-wanted");
    ASSERT_GT(eastLetters(shot, 0), 150) << "clocking in brought no word from the boss";
    EXPECT_EQ(eastLetters(shot, 2), 0) << "the coffee bubble has two lines";

    // 2. Coffee: each word of the order clicked on; a lit word turns brown.
    const auto lit = [](const Screenshot& s, const Place& word) {
        const Pixel c = atRest(word);
        const Rgb fill = s.mean(c.x + worldToPixels(wordWidth * 0.4f, word.z), c.y + 10, 2);
        return fill.r - fill.b > 25 && fill.r > 60;
    };
    for (const Place& word : words)
        EXPECT_FALSE(lit(shot, word)) << "a word is lit before it is clicked";
    for (int i = 0; i < 4; ++i) {
        const Pixel c = atRest(words[i]);
        game.click(c.x - worldToPixels(wordWidth * 0.35f, words[i].z), c.y);
        game.moveTo(1279, 839);
        // The last word solves the order, which leaves at once: what follows checks that instead.
        const bool on =
            i == 3 || game.waitFor([&](const Screenshot& s) { return lit(s, words[i]); }, 10s, &shot);
        game.keep(shot, "office-3-word-" + std::to_string(i));
        ASSERT_TRUE(on) << "word " << i << " did not light";
    }
    // The last word finishes the coffee: the order leaves and the boss sees the cards on the screen.
    ASSERT_TRUE(game.waitFor(
        [&](const Screenshot& s) {
            const Pixel c = atRest(words[0]);
            const Area chip = around(c, 40, 8);
            return s.changedShare(arrival, chip.x0, chip.y0, chip.x1, chip.y1) < 0.1 &&
                   eastLetters(s, 2) > 60;
        },
        10s, &shot))
        << "the coffee did not please the boss";
    game.keep(shot, "office-4-screen-wanted");

    // 3. The report on the screen; then the printer's bubble has two lines.
    ASSERT_TRUE(clickThrough(screen, "5-screen", 40));
    ASSERT_TRUE(lower(&shot));
    ASSERT_TRUE(game.waitFor(
        [](const Screenshot& s) { return eastLetters(s, 0) > 150 && eastLetters(s, 2) == 0; }, 10s, &shot))
        << "the screen did not show the report to the boss";
    game.keep(shot, "office-6-printer-wanted");

    // 4. The plug; the boss is confused by the cartridges (three lines, the last a short one).
    ASSERT_TRUE(clickThrough(plug, "7-plug", 40));
    ASSERT_TRUE(lower(&shot));
    ASSERT_TRUE(game.waitFor(
        [](const Screenshot& s) {
            return eastLetters(s, 2, 0.0f, 0.8f) > 40 && eastLetters(s, 2, 1.2f, 2.0f) == 0;
        },
        10s, &shot))
        << "plugging the printer in changed nothing";
    game.keep(shot, "office-8-ink-wanted");

    // 5. Each cartridge to its slot's colour: inside the cone a cartridge shows what a click makes it, so
    // a click when the cone shows the wanted colour sets it; otherwise a click turns it on by one.
    const Ink wanted[] = {Ink::cyan, Ink::magenta, Ink::yellow};
    for (int slot = 0; slot < 3; ++slot) {
        const Place cartridge{cartridgeX[slot], cartridgeY, cartridgeZ};
        pointer = aimedAt(cartridge);
        const Pixel body{pointer.x, pointer.y - worldToPixels(0.1f, cartridgeZ)};
        Screenshot aimed;
        ASSERT_TRUE(raiseAt(pointer, &aimed));
        bool set = false;
        for (int click = 0; click < 3 && !set; ++click) {
            const Ink offered = inkOf(aimed.mean(body.x, body.y, 3));
            game.keep(aimed, "office-9-slot-" + std::to_string(slot) + "-" + std::to_string(click));
            ASSERT_NE(offered, Ink::none) << "no cartridge under the pointer in slot " << slot;
            set = offered == wanted[slot];
            game.buttonDown(1);
            game.buttonUp(1);
            ASSERT_TRUE(game.waitFor(
                [&](const Screenshot& s) { return inkOf(s.mean(body.x, body.y, 3)) != offered; }, 10s))
                << "the click did not turn the cartridge in slot " << slot;
            ASSERT_TRUE(settled(&aimed));
        }
        ASSERT_TRUE(lower(&aimed));
        ASSERT_TRUE(set) << "slot " << slot << " never offered its colour";
    }
    const bool inkDone =
        game.waitFor([](const Screenshot& s) { return eastLetters(s, 2, 1.2f, 2.0f) > 40; }, 10s, &shot);
    game.keep(shot, "office-10-report-done");
    ASSERT_TRUE(inkDone) << "the ink did not satisfy the boss";

    // 6. Five o'clock on the time clock.
    ASSERT_TRUE(clickThrough(timeClock, "11-five", 40));
    ASSERT_TRUE(lower(&shot));

    // 7. Out with the lamp, the picture and the desk; the storm over the boss clears with the last.
    const Pixel cloud = atRest(anger);
    const Area cloudArea = around(cloud, 30, 12);
    const auto cloudShows = [&](const Screenshot& s) {
        return pixels(s, cloudArea, [](const Rgb& p) { return p.r < 90 && p.g < 90 && p.b < 110; }) > 40;
    };
    ASSERT_TRUE(cloudShows(shot)) << "the boss is calm before his things moved in";
    ASSERT_TRUE(clickThrough(lamp, "12-lamp"));
    ASSERT_TRUE(lower(&shot));
    ASSERT_TRUE(clickThrough(picture, "13-picture"));
    ASSERT_TRUE(lower(&shot));
    ASSERT_TRUE(clickThrough(desk, "14-desk", 60));
    ASSERT_TRUE(lower(&shot));
    ASSERT_TRUE(game.waitFor([&](const Screenshot& s) { return !cloudShows(s); }, 10s, &shot))
        << "the boss is still angry with his own things in place";
    game.keep(shot, "office-15-day-done");

    // 8. Home: west to the wall, where the exit stands, and E. The ending, then the main menu.
    Screenshot atExit;
    const bool stopped = viewMovesOn([&] { game.keyDown("a"); }, &atExit);
    game.keyUp("a");
    game.keep(atExit, "office-16-at-exit");
    ASSERT_TRUE(stopped) << "the walk west never came to rest";
    game.key("e");
    ASSERT_TRUE(game.waitFor(
        [](const Screenshot& s) { return matchShare(s, standardView, asset("ending-card")) >= 0.6; }, 30s,
        &shot))
        << "the exit did not lead to the ending";
    game.keep(shot, "office-17-ending");
    game.click(640 + static_cast<int>(1.75f * 256.0f), 420 + static_cast<int>(1.25f * 256.0f));
    ASSERT_TRUE(game.waitFor(
        [](const Screenshot& s) { return matchShare(s, standardView, asset("main-menu-bg")) >= 0.75; }, 30s,
        &shot))
        << "Main menu on the ending did not lead to the main menu";
    game.keep(shot, "office-18-main-menu");
}
