// What the screen says while a level is edited, in the real game window on the game's own data: in the
// editor, after the view was panned with the arrow keys and taken farther with the wheel, a click on
// the near tree picks it, the mode label shows in the view's top left corner and a yellow frame with
// dark edges runs round the tree's picture; playing on, both are gone and the level's own view is back.
// Run through tests/gui/with-xvfb in the build tree's data folder; the screenshots stay in shots/.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "support/EditorRows.h"
#include "support/GameWindowTest.h"
#include "support/ToolkitTestRun.h"
#include "support/ViewPixels.h"

#include "app/GLPanel.h"
#include "app/Game.h"
#include "app/GameFrame.h"
#include "app/StartUp.h"
#include "audio/SoundManager.h"
#include "core/Entity.h"
#include "core/Globals.h"
#include "core/Names.h"
#include "core/SystemManager.h"
#include "graphics/GraphicsManager.h"
#include "graphics/GraphicsState.h"
#include "graphics/RgbaImage.h"
#include "input/InputManager.h"
#include "input/InputState.h"
#include "levels/IntroLevel.h"
#include "physics/PhysicsManager.h"
#include "scene/TransformC.h"

namespace {

constexpr const char* pickedName = "nearTree";

struct Rgb {
    int r, g, b;
};

// A screenshot of the whole X screen, read at pixels of the view counted as GL counts them (from the
// bottom left of the drawn view).
class Shot {
public:
    Shot(const std::string& name, const GraphicsManager& canvas) : height(canvas.screenHeight) {
        const auto path = std::filesystem::path(OMBRISLE_SHOT_DIR) / ("edit-overlay-" + name + ".png");
        std::filesystem::create_directories(path.parent_path());
        EXPECT_EQ(std::system(("import -window root " + path.string()).c_str()), 0);
        std::string error;
        if (auto read = RgbaImage::load(path.string(), error)) image = std::move(*read);
        EXPECT_GT(image.width, 0) << error;
        origin = canvas.GetScreenPosition();
    }
    Rgb at(int x, int y) const {
        const int column = origin.x + x, row = origin.y + height - 1 - y;
        if (column < 0 || row < 0 || column >= image.width || row >= image.height) return {-1, -1, -1};
        const unsigned char* p = &image.pixels[4 * (static_cast<std::size_t>(row) * image.width + column)];
        return {p[0], p[1], p[2]};
    }

private:
    RgbaImage image;
    int height;
    wxPoint origin;
};

bool isYellow(Rgb c) {
    return c.r > 200 && c.g > 170 && c.b < 90;
}
bool isDark(Rgb c) {
    return c.r < 45 && c.g < 45 && c.b < 45;
}
bool isLetterLight(Rgb c) {
    return c.r > 225 && c.g > 220 && c.b > 205;
}
int difference(Rgb a, Rgb b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

class EditOverlayGui : public GameWindowTest {
protected:
    void SetUp() override {
        openWindow();
        canvas = frame->view()->graphics();
        ASSERT_TRUE(waitFor([&] { return canvas->IsShownOnScreen(); }));
        ASSERT_TRUE(game->world().findEntity(pickedName));
    }
    void TearDown() override { closeWindow(); }

    Point cameraAt() {
        return game->world()
            .findEntity(WellKnown::camera)
            ->getComponent<TransformC>(ComponentTypes::transform)
            ->position;
    }
    Point pickedAt() {
        return game->world()
            .findEntity(pickedName)
            ->getComponent<TransformC>(ComponentTypes::transform)
            ->position;
    }

    GraphicsManager* canvas = nullptr;
};

TEST_F(EditOverlayGui, TheLabelAndTheSelectionFrameShowWhileEditingAndGoWhilePlaying) {
    drawSettled();
    const Point levelView = cameraAt();
    const Shot playing("playing", *canvas);

    // 1. Edit, pan left a while and take the view a notch and a half farther.
    game->toggleEditing();
    ASSERT_EQ(game->thisTick.topStateKind, StateKind::edit);
    game->onKeyDown(Keys::left);
    ASSERT_TRUE(waitFor([&] {
        game->tick();
        return cameraAt().x < levelView.x - 0.3f;
    }));
    game->onKeyUp(Keys::left);
    game->onWheel(-1.5f);
    game->tick();
    const Point editorView = cameraAt();
    ASSERT_FLOAT_EQ(editorView.z, levelView.z + 0.75f);

    // 2. Click the tree's middle where this view shows it: the pointer's ray must find it.
    const Point over = pixelOver(Point(pickedAt().x, pickedAt().y, pickedAt().z), editorView);
    game->onMotion(over.x, over.y);
    for (int i = 0; i < 3; ++i)
        game->tick();
    game->onLeftDown(over.x, over.y);
    game->tick();
    game->onLeftUp(over.x, over.y);
    game->tick();
    auto selected = inputState().selectedEntity.lock();
    ASSERT_TRUE(selected) << "nothing picked at " << over.x << ", " << over.y;
    ASSERT_EQ(selected->name, pickedName);
    drawSettled();
    auto overlay = canvas->editOverlay(game->thisTick);
    ASSERT_TRUE(overlay && overlay->outline);
    const EditOverlay::PixelRect rect = *overlay->outline;
    const Shot editing("editing", *canvas);

    // 3. The frame: yellow just outside each side's middle, dark on either side of the yellow.
    const int midX = (rect.left + rect.right) / 2, midY = (rect.bottom + rect.top) / 2;
    struct Side {
        const char* name;
        int x, y, dx, dy; // the first pixel outside the bounds and the step outward
    };
    const Side sides[] = {{"left", rect.left - 1, midY, -1, 0},
                          {"right", rect.right, midY, 1, 0},
                          {"bottom", midX, rect.bottom - 1, 0, -1},
                          {"top", midX, rect.top, 0, 1}};
    for (const Side& s : sides) {
        EXPECT_TRUE(isDark(editing.at(s.x, s.y))) << s.name << " inner edge";
        EXPECT_TRUE(isYellow(editing.at(s.x + s.dx, s.y + s.dy))) << s.name << " band";
        EXPECT_TRUE(isYellow(editing.at(s.x + 2 * s.dx, s.y + 2 * s.dy))) << s.name << " band";
        EXPECT_TRUE(isDark(editing.at(s.x + 3 * s.dx, s.y + 3 * s.dy))) << s.name << " outer edge";
    }

    // 4. The label: light letters on dark backing in the top left corner of the view.
    const int labelTop = canvas->screenHeight - static_cast<int>(EditOverlay::labelMargin);
    const int labelBottom = labelTop - static_cast<int>(EditOverlay::labelHeight);
    const int labelLeft = static_cast<int>(EditOverlay::labelMargin), labelRight = labelLeft + 260;
    int light = 0, dark = 0;
    for (int y = labelBottom; y < labelTop; ++y)
        for (int x = labelLeft; x < labelRight; ++x) {
            light += isLetterLight(editing.at(x, y));
            dark += isDark(editing.at(x, y));
        }
    EXPECT_GT(light, 400) << "letters of the label";
    EXPECT_GT(dark, 400) << "backing of the label";

    // 5. Play on: the level's view is back, and the picture is the one before editing, label and frame
    //    gone.
    game->toggleEditing();
    ASSERT_EQ(game->thisTick.topStateKind, StateKind::level);
    EXPECT_EQ(cameraAt(), levelView);
    drawSettled();
    const Shot playingOn("playing-on", *canvas);
    int changed = 0, yellow = 0, compared = 0;
    for (int y = labelBottom; y < labelTop; ++y)
        for (int x = labelLeft; x < labelRight; ++x, ++compared)
            changed += difference(playingOn.at(x, y), playing.at(x, y)) > 12;
    const Point pickedOnScreen = pixelOver(pickedAt(), levelView);
    for (int y = 0; y < canvas->screenHeight; y += 2)
        for (int x = 0; x < canvas->screenWidth; x += 2)
            yellow += isYellow(playingOn.at(x, y));
    EXPECT_LT(changed, compared / 100) << "the label's corner differs from the picture before editing";
    EXPECT_GT(pickedOnScreen.x, 0.0f);
    EXPECT_LT(yellow, 20) << "yellow pixels left in the view";
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    return runTestsUnderToolkit(argc, argv);
}
