// What the view adds while a level is edited: the frame round the selected sprite where the camera sees
// it, wherever the camera is and however near, and the mode label in the top left corner; nothing in
// play.
#include <gtest/gtest.h>

#include "GraphicsWorld.h"
#include "graphics/EditOverlay.h"
#include "input/InputState.h"

namespace {

class EditOverlayTest : public GraphicsWorld {
protected:
    void SetUp() override {
        GraphicsWorld::SetUp();
        resetInputState();
        addTexture("solid"); // 256 x 256 pixels: one world unit square at size 1
        rock = addSprite("rock", 0.0f);
        inputState().selectedEntity = rock->getOwner();
    }
    void TearDown() override {
        resetInputState();
        GraphicsWorld::TearDown();
    }
    std::shared_ptr<SpriteC> rock;
};

struct Seen {
    Point camera;
    EditOverlay::PixelRect rect;
};

// The square spans -0.5..0.5 around the origin. At distance d the 60 degree view shows d * tan 30
// world units above the centre in 400 pixels, so a unit is 400 / (d * 0.57735) pixels (346.41 at d = 2)
// and the bounds are rounded outward: d = 2 puts the square at 466.79..813.21 across and 226.79..573.21
// up from the bottom.
const Seen seenTable[] = {
    {Point(0, 0, 2), {466, 226, 814, 574}},
    {Point(1, 0, 2), {120, 226, 467, 574}},        // the square 346.41 pixels left of the centre
    {Point(0, 0.25f, 2), {466, 140, 814, 487}},    // 86.60 pixels below it
    {Point(0, 0, 4), {553, 313, 727, 487}},        // farther: 173.21 pixels a unit
    {Point(0.2f, -0.1f, 1), {155, 122, 848, 816}}, // nearer: 692.82 pixels a unit, past the top edge
};

TEST_F(EditOverlayTest, TheFrameHoldsTheSelectedSpriteWhereTheLiveCameraSeesIt) {
    auto camera = addCamera();
    for (const Seen& row : seenTable) {
        camera->getComponent<TransformC>(ComponentTypes::transform)->position = row.camera;
        auto overlay = renderer.editOverlay(frame(0.0, StateKind::edit));
        ASSERT_TRUE(overlay);
        ASSERT_TRUE(overlay->outline) << row.camera.x << " " << row.camera.y << " " << row.camera.z;
        const auto& r = *overlay->outline;
        EXPECT_EQ((std::array{r.left, r.bottom, r.right, r.top}),
                  (std::array{row.rect.left, row.rect.bottom, row.rect.right, row.rect.top}))
            << row.camera.x << " " << row.camera.y << " " << row.camera.z;
    }
}

TEST_F(EditOverlayTest, NoFrameWithoutASelectedSpriteOnScreenAndNothingAtAllInPlay) {
    addCamera();
    EXPECT_FALSE(renderer.editOverlay(frame(0.0, StateKind::level))) << "in play";
    EXPECT_FALSE(renderer.editOverlay(frame(0.0, StateKind::pause))) << "paused";

    rock->visible = false;
    EXPECT_FALSE(renderer.editOverlay(frame(0.0, StateKind::edit))->outline) << "hidden";
    rock->visible = true;
    rock->getOwner()->getComponent<TransformC>(ComponentTypes::transform)->position = Point(0, 0, 3);
    EXPECT_FALSE(renderer.editOverlay(frame(0.0, StateKind::edit))->outline) << "behind the camera";
    rock->getOwner()->getComponent<TransformC>(ComponentTypes::transform)->position = Point(0, 0, 0);
    inputState().selectedEntity.reset();
    auto overlay = renderer.editOverlay(frame(0.0, StateKind::edit));
    ASSERT_TRUE(overlay);
    EXPECT_FALSE(overlay->outline) << "nothing selected";
}

// The font's cells are 20 x 32 atlas pixels with the baseline 24 down and the pen 2 in, a line 30 high:
// scaled to a line of 28 pixels, every cell's top is on the top margin, 12 pixels below the top edge.
TEST_F(EditOverlayTest, TheLabelSitsInTheTopLeftCornerWithABackingUnderEveryLetter) {
    addCamera();
    addFont();
    auto overlay = renderer.editOverlay(frame(0.0, StateKind::edit));
    ASSERT_TRUE(overlay);
    const std::size_t characters = 20; // "EDITING — F2 to play", the dash one character
    ASSERT_EQ(overlay->labelDraw.quads.size(), 2 * characters);
    const float scale = 28.0f / 30.0f;
    EXPECT_NEAR(overlay->labelDraw.quads.front().left, 12.0f - 2.0f * scale, 1e-4f);
    for (const GlyphQuad& q : overlay->labelDraw.quads) {
        EXPECT_NEAR(q.top, 800.0f - 12.0f, 1e-4f);
        EXPECT_NEAR(q.top - q.bottom, 32.0f * scale, 1e-4f);
    }
    // Backings first (odd frames in this font), then the letters.
    EXPECT_EQ(overlay->labelDraw.quads.front().frame % 2, 1);
    EXPECT_EQ(overlay->labelDraw.quads.back().frame % 2, 0);
}

// A notice shows on any screen: in the label's place in play, on the line below the label in the
// editor, smaller than the label, with a backing under every letter.
TEST_F(EditOverlayTest, ANoticeShowsInTheCornerOfAnyScreenAndBelowTheLabelInTheEditor) {
    addCamera();
    addFont();
    struct Row {
        int kind;
        float top; // pixels from the bottom of the 800-pixel view
        bool label;
    };
    const Row rows[] = {{StateKind::menu, 800.0f - 12.0f, false},
                        {StateKind::level, 800.0f - 12.0f, false},
                        {StateKind::edit, 800.0f - 12.0f - 28.0f, true}};
    const float scale = 20.0f / 30.0f;
    for (const Row& row : rows) {
        TickData inputs = frame(0.0, row.kind);
        inputs.notice = "AB A"; // four characters of the test font
        auto overlay = renderer.editOverlay(inputs);
        ASSERT_TRUE(overlay) << row.kind;
        EXPECT_EQ(overlay->labelDraw.quads.empty(), !row.label) << row.kind;
        EXPECT_EQ(overlay->outline.has_value(), row.label) << row.kind;
        ASSERT_EQ(overlay->noticeDraw.quads.size(), 2u * 4u) << row.kind;
        EXPECT_NEAR(overlay->noticeDraw.quads.front().left, 12.0f - 2.0f * scale, 1e-4f) << row.kind;
        for (const GlyphQuad& q : overlay->noticeDraw.quads) {
            EXPECT_NEAR(q.top, row.top, 1e-4f) << row.kind;
            EXPECT_NEAR(q.top - q.bottom, 32.0f * scale, 1e-4f) << row.kind;
        }
        EXPECT_EQ(overlay->noticeDraw.quads.front().frame % 2, 1) << row.kind;
        EXPECT_EQ(overlay->noticeDraw.quads.back().frame % 2, 0) << row.kind;
    }
    EXPECT_TRUE(renderer.editOverlay(frame(0.0, StateKind::edit))->noticeDraw.quads.empty());
}

} // namespace
