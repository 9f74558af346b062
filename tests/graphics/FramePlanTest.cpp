// Which draws of a frame reach GL, and which go without blending: the plan must never change the picture,
// so a draw is left out only behind an opaque quad over the whole view, and the clear only under one.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "graphics/FramePlan.h"
#include "graphics/Texture.h"
#include "graphics/ViewGeometry.h"

namespace {

// The camera 3 units in front of the plane z = 0, which it sees 2.77 x 1.73 units either side of the
// middle; 5.77 x 3.61 at z = -3.
const Point camera(0, 0, 3);

// The flag is set in a function because solid is const and can't be changed once it is made; the
// flag is what sets solid apart from the default-made clear.
Texture opaqueTexture() {
    Texture texture;
    texture.opaque = true;
    return texture;
}
// The single area stands for a picture with nothing to show. The last plan case puts this texture
// in front of a cover and still expects that draw to be left out, where a merely translucent one
// at the same place keeps the whole frame.
Texture blankTexture() {
    Texture texture;
    texture.shownAreas = {ShownArea{1, 0, 0, 1}};
    return texture;
}
const Texture solid = opaqueTexture();
const Texture clear;                  // has translucent pixels
const Texture blank = blankTexture(); // every pixel clear

// Centre and half extents: {-0.5, 0, 0, 3, 2} runs from x = -3.5 to 2.5 and from y = -2 to 2.
struct Rect {
    float x, y, z, halfWidth, halfHeight;
};

// The model scales before it translates, so the half extents are in world units about the centre.
// The draw holds only the texture's address, so the texture must outlive it, as the
// namespace-scope ones do. Both texture slots get the same texture, so it does not matter which
// one the program reads.
QuadDraw quad(const Rect& r, const Texture& texture = solid, float opacity = 1.0f) {
    QuadDraw draw;
    draw.model = Matrix4::translation(r.x, r.y, r.z) * Matrix4::scaling(r.halfWidth, r.halfHeight, 1);
    draw.primary = draw.secondary = &texture;
    draw.opacity = opacity;
    return draw;
}

// Two glyph rectangles, each 0.2 wide and 0.1 high, that meet at x = 0 in the plane of the given
// z.
GlyphDraw line(float z) {
    GlyphDraw draw;
    draw.atlas = &clear;
    draw.quads = {GlyphQuad{-0.2f, 0.1f, 0.0f, 0.0f, z, 0}, GlyphQuad{0.0f, 0.1f, 0.2f, 0.0f, z, 1}};
    return draw;
}

// Camera and view size are fixed, so a result depends only on the draws and on depthReadAfter. The
// rectangles below are sized for this camera and this 1280 x 800 shape; changing either can turn a
// cover into a quad that falls short.
FramePlan plan(const std::vector<FramePlan::Draw>& draws, bool depthReadAfter = false) {
    return FramePlan::make(draws, ViewGeometry::cameraView(camera), ViewGeometry{1280, 800}.projection(),
                           1280, 800, depthReadAfter);
}

// The overhang is 0.23 at the sides and 0.27 at top and bottom, so a shift of 0.5 uncovers an
// edge: moved left, the right edge is at 2.5, short of 2.77; moved down, the top is at 1.5, short
// of 1.73.
const Rect wholeView{0, 0, 0, 3.0f, 2.0f};      // a little larger than the view at z = 0
const Rect deepWholeView{0, 0, -3, 6.0f, 4.0f}; // the same at z = -3
const Rect small{0, 0, 0, 0.5f, 0.5f};

// The expected first is the index of the earliest draw kept, so it is also the number left out:
// four draws with the cover in third place give 2. When an earlier draw has to stay in front of
// the cover, first falls back to 0 and covered is false, although a cover is in the list.
struct PlanCase {
    const char* name;
    std::vector<FramePlan::Draw> draws;
    std::size_t first;
    bool covered;
    bool depthFree;
};

class FramePlanCases : public ::testing::TestWithParam<PlanCase> {};

TEST_P(FramePlanCases, LeavesOutOnlyWhatNeverShows) {
    const PlanCase& c = GetParam();
    const FramePlan result = plan(c.draws);
    EXPECT_EQ(result.first, c.first);
    EXPECT_EQ(result.covered, c.covered);
    EXPECT_EQ(result.depthFree, c.depthFree);
    // Planned again with something reading the depth afterwards, no case may be depth-free, not
    // even the empty frame, which expects true above.
    EXPECT_FALSE(plan(c.draws, true).depthFree) << "the debug shapes test against the depth";
}

INSTANTIATE_TEST_SUITE_P(
    Frames, FramePlanCases,
    ::testing::Values(
        PlanCase{"nothing", {}, 0, false, true},
        PlanCase{"an opaque quad over the view", {quad(wholeView)}, 0, true, true},
        PlanCase{"an opaque quad over the view, then a small one", {quad(wholeView), quad(small)}, 0, true, true},
        PlanCase{"a translucent picture over the view", {quad(wholeView, clear)}, 0, false, true},
        PlanCase{"an opaque picture faded", {quad(wholeView, solid, 0.99f)}, 0, false, true},
        PlanCase{"an opaque quad short of the right edge", {quad({-0.5f, 0, 0, 3.0f, 2.0f})}, 0, false, true},
        PlanCase{"an opaque quad short of the top edge", {quad({0, -0.5f, 0, 3.0f, 2.0f})}, 0, false, true},
        PlanCase{"an opaque quad turned a twelfth round",
                 {[] {
                     QuadDraw d = quad(wholeView);
                     // The turn acts on the unit quad before the 3 x 2 scaling. A view corner at
                     // (2.77, 1.73) is (0.92, 0.87) in unscaled terms, and turning it back by 30
                     // degrees takes one coordinate to about 1.2, outside the quad's limit of 1.
                     d.model = d.model * Matrix4::rotation(30, 0, 0, 1);
                     return FramePlan::Draw(d);
                 }()},
                 0,
                 false, true},
        PlanCase{"an opaque quad behind the eye", {quad({0, 0, 4, 30.0f, 20.0f})}, 0, false, false},
        PlanCase{"an opaque quad beyond the far plane", {quad({0, 0, -30, 60.0f, 40.0f})}, 0, false, true},
        PlanCase{"what lies behind the cover is left out",
                 {quad(deepWholeView, clear), quad({0, 0, -1, 0.5f, 0.5f}), quad(wholeView), quad(small)},
                 2,
                 true, true},
        PlanCase{"the last cover hides the first",
                 {quad(deepWholeView), quad({0, 0, -1, 0.5f, 0.5f}, clear), quad(wholeView)},
                 2,
                 true, true},
        PlanCase{"a picture in front of the cover, drawn before it, keeps it all",
                 {quad({0, 0, 1, 0.5f, 0.5f}, clear), quad(wholeView)},
                 0,
                 false, false},
        PlanCase{"a picture at the cover's own depth keeps it all",
                 {quad({0, 0, 0, 0.5f, 0.5f}, clear), quad(wholeView)},
                 0,
                 false, true},
        PlanCase{"a line of text behind the cover is left out", {line(-1), quad(wholeView)}, 1, true, true},
        PlanCase{"a line of text in front of the cover keeps it all", {line(1), quad(wholeView)}, 0, false, false},
        PlanCase{"a line of text is never a cover", {line(0)}, 0, false, true},
        PlanCase{"pictures drawn back to front need no depth test",
                 {quad(deepWholeView, clear), quad(small, clear), line(1)}, 0, false, true},
        PlanCase{"a picture drawn behind an earlier one needs the depth test",
                 {quad(small, clear), quad(deepWholeView, clear)}, 0, false, false},
        PlanCase{"a picture turned away from the camera needs the depth test beside one at its depth",
                 {quad(small, clear), [] {
                      QuadDraw d = quad(small, clear);
                      // Turned about the y axis, with a z scale of 1, the quad's sides reach z =
                      // -0.5 and 0.5. Half of it lies behind the flat picture drawn first at z =
                      // 0, so draw order alone would paint that half over it.
                      d.model = d.model * Matrix4::rotation(30, 0, 1, 0);
                      return FramePlan::Draw(d);
                  }()},
                 0, false, false},
        PlanCase{"a frame that shows nothing is no draw", {quad({0, 0, 1, 0.5f, 0.5f}, blank), quad(wholeView)}, 1,
                 true, true}),
    [](const auto& info) {
        std::string name = info.param.name;
        // GoogleTest accepts only letters, digits and underscores here and needs unique names, so
        // two cases must not differ in punctuation alone.
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

struct OpaqueCase {
    const char* name;
    SpriteProgram program;
    const Texture* primary;
    const Texture* secondary;
    float opacity;
    bool opaque;
};

// A sprite is judged by its primary texture alone, so the translucent secondary in the first row
// does no harm; a telescope needs both to be opaque. A null primary counts as not opaque.
TEST(FramePlanOpaque, OnlyOpaqueTexturesAtFullOpacity) {
    const OpaqueCase cases[] = {
        {"opaque sprite", SpriteProgram::sprite, &solid, &clear, 1.0f, true},
        {"translucent sprite", SpriteProgram::sprite, &clear, &solid, 1.0f, false},
        {"faded sprite", SpriteProgram::sprite, &solid, &solid, 0.5f, false},
        {"invisible sprite", SpriteProgram::sprite, &solid, &solid, 0.0f, false},
        {"telescope over two opaque textures", SpriteProgram::telescope, &solid, &solid, 1.0f, true},
        {"telescope revealing a translucent one", SpriteProgram::telescope, &solid, &clear, 1.0f, false},
        {"no texture", SpriteProgram::sprite, nullptr, nullptr, 1.0f, false},
    };
    for (const OpaqueCase& c : cases) {
        QuadDraw draw;
        draw.program = c.program;
        draw.primary = c.primary;
        draw.secondary = c.secondary;
        draw.opacity = c.opacity;
        EXPECT_EQ(FramePlan::opaque(draw), c.opaque) << c.name;
    }
}

} // namespace
