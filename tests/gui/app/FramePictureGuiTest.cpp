// The pictures of the first screens a player sees, in the real game window on the game's own data, held
// against pictures kept in tests/gui/app/frames: the studio and title splashes, the main menu and the
// intro level, each as its first frame shows it, and the credits, which are mostly text. The kept pictures
// are the view shrunk by averaging blocks of 4 x 4 pixels (320 x 200), which keeps them small but still shows
// any translucent picture blended wrongly, or drawn in the wrong order, as a patch of blocks of another
// colour. Each run writes its own shrunk pictures to shots/ (name.png, and name-FAILED.png beside a failure):
// after a deliberate change to the art or the levels, those are the new pictures to keep.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/EditorRows.h"
#include "support/GameWindowTest.h"
#include "support/ToolkitTestRun.h"

#include "app/GLPanel.h"
#include "app/GameFrame.h"
#include "graphics/GraphicsManager.h"
#include "graphics/RgbaImage.h"
#include "levels/IntroLevel.h"
#include "levels/Level.h"
#include "levels/LevelFiles.h"
#include "states/SystemState.h"

namespace fs = std::filesystem;

namespace {

constexpr int block = 4; // pixels averaged into one kept pixel, in each direction

// A picture of 3 bytes per pixel, rows top first.
struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;

    const unsigned char* at(int x, int y) const {
        return &rgb[3 * (static_cast<std::size_t>(y) * width + x)];
    }
};

// The drawn view, from a screenshot of the whole X screen, shrunk by block averages (rounded).
Picture shrunkView(const GraphicsManager& canvas, const fs::path& shotPath) {
    fs::create_directories(shotPath.parent_path());
    EXPECT_EQ(std::system(("import -window root " + shotPath.string()).c_str()), 0);
    std::string error;
    auto screen = RgbaImage::load(shotPath.string(), error);
    Picture small;
    if (!screen) {
        ADD_FAILURE() << "screenshot " << shotPath << ": " << error;
        return small;
    }
    const wxPoint origin = canvas.GetScreenPosition();
    small.width = canvas.screenWidth / block;
    small.height = canvas.screenHeight / block;
    small.rgb.assign(3 * static_cast<std::size_t>(small.width) * small.height, 0);
    for (int y = 0; y < small.height; ++y)
        for (int x = 0; x < small.width; ++x)
            for (int c = 0; c < 3; ++c) {
                int sum = 0;
                for (int dy = 0; dy < block; ++dy)
                    for (int dx = 0; dx < block; ++dx) {
                        const int column = std::clamp(origin.x + x * block + dx, 0, screen->width - 1);
                        const int row = std::clamp(origin.y + y * block + dy, 0, screen->height - 1);
                        sum +=
                            screen->pixels[4 * (static_cast<std::size_t>(row) * screen->width + column) + c];
                    }
                small.rgb[3 * (static_cast<std::size_t>(y) * small.width + x) + c] =
                    static_cast<unsigned char>((sum + block * block / 2) / (block * block));
            }
    return small;
}

void save(const Picture& picture, const fs::path& path) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, picture.width, picture.height, 24, SDL_PIXELFORMAT_RGB24);
    ASSERT_NE(surface, nullptr);
    for (int y = 0; y < picture.height; ++y)
        std::copy_n(picture.at(0, y), 3 * picture.width,
                    static_cast<unsigned char*>(surface->pixels) + y * surface->pitch);
    EXPECT_EQ(IMG_SavePNG(surface, path.string().c_str()), 0) << path;
    SDL_FreeSurface(surface);
}

Picture load(const fs::path& path) {
    Picture picture;
    std::string error;
    auto read = RgbaImage::load(path.string(), error);
    if (!read) return picture;
    picture.width = read->width;
    picture.height = read->height;
    for (std::size_t i = 0; i < read->pixels.size(); i += 4)
        picture.rgb.insert(picture.rgb.end(), &read->pixels[i], &read->pixels[i] + 3);
    return picture;
}

// Rasterisation may round an edge pixel differently; a kept pixel off by more than `tolerance` levels
// in a channel counts as different, and only a few of those are let through.
constexpr int tolerance = 3;
constexpr double differentShare = 0.002;

struct Comparison {
    int different = 0, largest = 0, firstX = -1, firstY = -1;
};

Comparison compare(const Picture& shown, const Picture& kept) {
    Comparison result;
    for (int y = 0; y < kept.height; ++y)
        for (int x = 0; x < kept.width; ++x) {
            int off = 0;
            for (int c = 0; c < 3; ++c)
                off = std::max(off, std::abs(shown.at(x, y)[c] - kept.at(x, y)[c]));
            result.largest = std::max(result.largest, off);
            if (off <= tolerance) continue;
            if (result.different++ == 0) result.firstX = x, result.firstY = y;
        }
    return result;
}

// How many kept pixels are near black: a view that failed to draw is black all over.
double darkShare(const Picture& picture) {
    int dark = 0;
    for (std::size_t i = 0; i < picture.rgb.size(); i += 3)
        dark += std::max({picture.rgb[i], picture.rgb[i + 1], picture.rgb[i + 2]}) < 8;
    return static_cast<double>(dark) / static_cast<double>(picture.rgb.size() / 3);
}

class FramePictureGui : public GameWindowTest {
protected:
    void SetUp() override {
        openWindow();
        canvas = frame->view()->graphics();
        ASSERT_TRUE(waitFor([&] { return canvas->IsShownOnScreen(); }));
    }
    void TearDown() override { closeWindow(); }

    // A frame of this moment, drawn afresh at the drawn view's full size.
    void expectKeptPicture(const std::string& name) {
        drawSettled(true);
        const fs::path shots = OMBRISLE_SHOT_DIR;
        const Picture shown = shrunkView(*canvas, shots / ("frame-" + name + "-screen.png"));
        ASSERT_EQ(shown.width, 1280 / block);
        save(shown, shots / ("frame-" + name + ".png"));
        EXPECT_LT(darkShare(shown), 0.9) << name << ": the view is black";

        const Picture kept = load(fs::path(OMBRISLE_FRAME_DIR) / (name + ".png"));
        ASSERT_EQ(kept.width, shown.width) << name << ": no kept picture of this size";
        ASSERT_EQ(kept.height, shown.height) << name;
        const Comparison c = compare(shown, kept);
        const int allowed = static_cast<int>(differentShare * kept.width * kept.height);
        EXPECT_LE(c.different, allowed)
            << name << ": " << c.different << " kept pixels differ, the first at (" << c.firstX << ", "
            << c.firstY << "), by up to " << c.largest << " levels";
        if (c.different > allowed) save(shown, shots / ("frame-" + name + "-FAILED.png"));
    }

    GraphicsManager* canvas = nullptr;
};

// The start-up stack from the bottom: main menu, title splash, studio splash, a short wait, and the
// intro level the window's test set-up pushes. Popping from the top shows each screen in turn as the
// game shows it when the screen above ends.
TEST_F(FramePictureGui, TheFirstScreensShowTheKeptPictures) {
    ASSERT_EQ(game->stateCount(), 5u);
    game->popState(); // the intro level
    // Entering it made it the game to continue, which a player's first start has not: the main menu
    // shows without Continue.
    globals().lastStoryLevel.clear();
    game->popState(); // the wait
    ASSERT_EQ(game->thisTick.topStateKind, StateKind::splash);
    expectKeptPicture("studio-splash");
    game->popState();
    ASSERT_EQ(game->thisTick.topStateKind, StateKind::splash);
    expectKeptPicture("title-splash");
    game->popState();
    ASSERT_EQ(game->thisTick.topStateKind, StateKind::menu);
    expectKeptPicture("main-menu");
    game->pushState(std::make_unique<IntroLevel>());
    ASSERT_EQ(game->thisTick.topStateKind, StateKind::level);
    expectKeptPicture("intro");
}

// The credits: lines of text in the game's font over a card.
TEST_F(FramePictureGui, TheCreditsShowTheKeptPicture) {
    while (game->stateCount() > 0)
        game->popState();
    game->pushState(game->makeLevel(LevelFiles::credits));
    ASSERT_EQ(game->thisTick.topStateKind, StateKind::level);
    expectKeptPicture("credits");
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    return runTestsUnderToolkit(argc, argv);
}
