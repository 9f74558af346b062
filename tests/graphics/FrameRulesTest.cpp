/*
 * Checks the rules that decide what a sprite shows in a frame: which animation frame is current,
 * which program draws it, and where its quad lies in the world. Each rule is called directly with
 * small hand-made values, and no renderer is set up. The animation cases run as a parameterised
 * suite and the program cases as a loop over a table. The matrix tests send corners of the unit
 * quad through quadMatrix and compare the resulting points.
 */
#include <gtest/gtest.h>

#include "graphics/FrameRules.h"
#include "graphics/Quad.h"
#include "graphics/SpriteC.h"
#include "graphics/Texture.h"

namespace {

// Lays the frames out in one row, each 256 x 256 pixels, which makes one world unit at size 1.
// frameWidth is the width of one cell, whereas imageHeight is that of the whole image; they fit
// together here because there is one row.
Texture sheet(int frames, bool loops, double duration = 0.1) {
    Texture texture;
    texture.frameCount = frames;
    texture.loops = loops;
    texture.frameDurations.assign(static_cast<std::size_t>(frames), duration);
    texture.rows = 1;
    texture.columns = frames;
    texture.frameWidth = 256;
    texture.imageHeight = 256;
    return texture;
}

struct StepCase {
    const char* what;
    int frames;
    bool loops;
    int frame;
    double elapsed;
    double frameSeconds;
    int expectedFrame;
    double expectedElapsed;
};

class AnimationStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(AnimationStep, AdvancesByTheStrictlyGreaterRule) {
    const StepCase& c = GetParam();
    const Texture texture = sheet(c.frames, c.loops);
    // Elapsed time comes first and the frame second, the reverse of their order in StepCase.
    TextureData data{c.elapsed, c.frame, "t"};
    advanceAnimation(data, texture, c.frameSeconds);
    EXPECT_EQ(data.frame, c.expectedFrame) << c.what;
    EXPECT_DOUBLE_EQ(data.elapsed, c.expectedElapsed) << c.what;
}

// With a duration of 0.1, a step from 0.0 to 0.1 is equal and stays, while 0.1 + 0.05 = 0.15 is
// greater, so the frame advances and elapsed goes back to 0, losing the 0.05. On the last frame
// without a loop elapsed is reset too, though the frame stays. Frame 7 of 3 restarts at 0 with
// just the new step of 0.05, its old 0.5 forgotten.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimationStep,
    ::testing::Values(StepCase{"one frame never animates", 1, true, 0, 0.0, 5.0, 0, 0.0},
                      StepCase{"equal to the duration stays", 3, false, 0, 0.0, 0.1, 0, 0.1},
                      StepCase{"greater advances and drops the surplus", 3, false, 0, 0.1, 0.05, 1, 0.0},
                      StepCase{"a long frame advances one frame only", 3, false, 0, 0.0, 1.0, 1, 0.0},
                      StepCase{"the last frame stays without loop", 3, false, 2, 0.1, 0.05, 2, 0.0},
                      StepCase{"the last frame wraps with loop", 3, true, 2, 0.1, 0.05, 0, 0.0},
                      StepCase{"no time, no change", 3, true, 1, 0.05, 0.0, 1, 0.05},
                      StepCase{"a frame the texture lacks restarts", 3, true, 7, 0.5, 0.05, 0, 0.05}));

struct ProgramCase {
    int kind;
    bool isPlayer;
    bool telescope;
    SpriteProgram expected;
};

TEST(ProgramChoice, PauseMenuAndThePlayerAlwaysUseTheSpriteProgram) {
    // In the rows that ask for the telescope, kinds 0 and 2 get it and kinds 3 and 4 do not. The
    // player is refused it even under kind 2.
    const ProgramCase cases[] = {
        {2, false, true, SpriteProgram::telescope}, {2, false, false, SpriteProgram::sprite},
        {2, true, true, SpriteProgram::sprite},     {3, false, true, SpriteProgram::sprite},
        {4, false, true, SpriteProgram::sprite},    {0, false, true, SpriteProgram::telescope},
        {6, false, false, SpriteProgram::sprite},
    };
    for (const auto& c : cases)
        EXPECT_EQ(chooseProgram(c.kind, c.isPlayer, c.telescope), c.expected)
            << "kind " << c.kind << " player " << c.isPlayer << " telescope " << c.telescope;
}

// Compares with a tolerance, since sines and cosines of right angles are not exact in floats.
void expectNear(const Point& actual, const Point& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(QuadMatrix, A256PixelFrameAtSizeOneIsOneUnitWide) {
    SpriteC sprite;
    const Quad& quad = sprite.quads.front();
    const Matrix4 m = quadMatrix(Point(2, 3, 1), Point(1, 1, 1), sprite, quad, sheet(1, false));
    // The unit quad runs from -1 to 1, so a frame one unit wide scales it by 0.5: around (2, 3)
    // the corner lands at (2 - 0.5, 3 + 0.5).
    expectNear(m * Point(-1, 1, 0), Point(1.5f, 3.5f, 1)); // top-left vertex of the unit quad
    expectNear(m * Point(1, -1, 0), Point(2.5f, 2.5f, 1));
}

TEST(QuadMatrix, FramesOfASheetAreSizedByOneCell) {
    SpriteC sprite;
    Texture texture = sheet(8, false); // 2048 x 512 image of 2 rows of 4
    texture.rows = 2;
    texture.columns = 4;
    texture.frameWidth = 2048.0f / 4;
    // The height stays that of the whole image and is divided by the rows: 512 / 2 = 256 pixels,
    // one unit, so the corner is at y = 0.5.
    texture.imageHeight = 512;
    const Matrix4 m = quadMatrix(Point(0, 0, 0), Point(1, 1, 1), sprite, sprite.quads.front(), texture);
    expectNear(m * Point(1, 1, 0), Point(1.0f, 0.5f, 0)); // 512 x 256 pixels: 2 x 1 units
}

TEST(QuadMatrix, SizesScaleTheQuadAndItsOffset) {
    SpriteC sprite;
    Quad& quad = sprite.quads.front();
    quad.offset = Point(1, 1, 0);
    const Matrix4 m = quadMatrix(Point(0, 0, 0), Point(1, 2, 1), sprite, quad, sheet(1, false));
    expectNear(m * Point(0, 0, 0), Point(1, 2, 0)); // centre at offset * size
    // The half sizes are 0.5 and 0.5 * 2 = 1, added to the centre at (1, 2).
    expectNear(m * Point(1, 1, 0), Point(1.5f, 3, 0));
}

TEST(QuadMatrix, ZRotationsTurnClockwiseAndApplyBeforeTheOffset) {
    SpriteC sprite;
    sprite.rotationZ = 90; // about (0, 0, -1): clockwise on screen
    Quad& quad = sprite.quads.front();
    quad.offset = Point(1, 0, 0);
    const Matrix4 m = quadMatrix(Point(0, 0, 0), Point(1, 1, 1), sprite, quad, sheet(1, false));
    expectNear(m * Point(0, 0, 0), Point(0, -1, 0)); // the offset is turned with the sprite
    quad.offset = Point(0, 0, 0);
    // The two turns cancel, so the corner stays at (0.5, 0.5). With the sprite's turn alone it
    // would land at (0.5, -0.5).
    quad.localRotationZ = -90; // and the local rotation turns the quad about its own centre
    const Matrix4 turnedBack = quadMatrix(Point(0, 0, 0), Point(1, 1, 1), sprite, quad, sheet(1, false));
    expectNear(turnedBack * Point(1, 1, 0), Point(0.5f, 0.5f, 0));
}

} // namespace
