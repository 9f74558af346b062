// The installed game with a damaged main menu, as a player whose copy lost part of a file finds it: the
// menu says in its corner where its file stopped being readable, and Escape still ends the game.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "GameDriver.h"
#include "ScreenMatch.h"

using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {
// A prefix of the test's own beside the installed one: the launcher, the installed game by a link, and a
// copy of the data folder whose main menu is cut inside the New game button's record.
std::string damagedPrefix() {
    const fs::path installed = fs::path(env("OMBRISLE_LAUNCHER")).parent_path().parent_path();
    const fs::path prefix = fs::current_path() / "damaged-prefix";
    fs::remove_all(prefix);
    fs::create_directories(prefix / "bin");
    fs::create_directories(prefix / "lib");
    fs::create_directories(prefix / "share");
    fs::copy_file(installed / "bin" / "ombrisle", prefix / "bin" / "ombrisle");
    fs::create_directory_symlink(installed / "lib" / "ombrisle", prefix / "lib" / "ombrisle");
    fs::copy(installed / "share" / "ombrisle", prefix / "share" / "ombrisle", fs::copy_options::recursive);
    const fs::path menu = prefix / "share" / "ombrisle" / "main-menu.lvl";
    std::string text;
    {
        std::ifstream in(menu, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const auto button = text.find("newGameButton");
    const auto cut = text.find("physicsC", button);
    if (button == std::string::npos || cut == std::string::npos) return "";
    std::ofstream(menu, std::ios::binary | std::ios::trunc) << text.substr(0, cut + 16);
    return (prefix / "bin" / "ombrisle").string();
}

// The notice's line: 20 pixels high, 12 from the view's left and top edges. Its letters are light on
// dark backings, so the band holds both where the menu's picture shows neither.
struct Band {
    int light = 0, dark = 0;
};
Band noticeBand(const Screenshot& shot) {
    Band band;
    for (int y = viewTop + 14; y < viewTop + 30; ++y)
        for (int x = 12; x < 500; ++x) {
            const Rgb p = shot.at(x, y);
            if (p.r > 200 && p.g > 200 && p.b > 200) ++band.light;
            if (p.r < 40 && p.g < 40 && p.b < 40) ++band.dark;
        }
    return band;
}
} // namespace

TEST(DamagedData, ABrokenMainMenuSaysWhereItsFileStoppedAndEscapeEndsTheGame) {
    const std::string launcher = damagedPrefix();
    ASSERT_FALSE(launcher.empty()) << "the installed main menu has no New game button to cut";
    GameDriver game(launcher);
    ASSERT_TRUE(game.start());
    ASSERT_TRUE(game.waitFor([&](const Screenshot&) { return game.window() != 0; }, 30s));
    for (int i = 0; i < 3; ++i)
        game.key("Return");
    Screenshot shown;
    const bool menu = game.waitFor(
        [&](const Screenshot& s) {
            const Band band = noticeBand(s);
            return matchShare(s, standardView, asset("main-menu-bg")) >= 0.75 && band.light > 400 &&
                   band.dark > 200;
        },
        60s, &shown);
    game.keep(shown, "damaged-main-menu");
    ASSERT_TRUE(menu) << "no notice over the main menu; see damaged-main-menu.png";
    EXPECT_NE(game.output().find("main-menu.lvl: reading stopped at entity \"newGameButton\""),
              std::string::npos)
        << game.output();

    game.key("Escape");
    const std::optional<int> status = game.waitForExit(60s);
    ASSERT_TRUE(status) << "Escape did not end the game";
    EXPECT_EQ(*status, 0);
}
