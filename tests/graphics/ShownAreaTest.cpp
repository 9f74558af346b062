// The part of each cell a quad is cut down to: everything a linear-filtered sample with alpha above 0
// can come from must stay inside it, the neighbouring cell's edge texels included.
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "graphics/ShownArea.h"

namespace {

// An image of width x height texels, clear but for the listed texels (x, y), which are opaque.
RgbaImage imageWith(int width, int height, const std::vector<std::pair<int, int>>& shown) {
    RgbaImage image;
    image.width = width;
    image.height = height;
    image.pixels.assign(static_cast<std::size_t>(4 * width * height), 0);
    for (const auto& [x, y] : shown)
        image.pixels[4 * static_cast<std::size_t>(y * width + x) + 3] = 255;
    return image;
}

struct AreaCase {
    const char* name;
    RgbaImage image;
    int rows, columns;
    std::vector<ShownArea> areas;
};

TEST(ShownAreaOfCells, KeepsEveryPixelASampleCanShow) {
    std::vector<std::pair<int, int>> everyTexel;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            everyTexel.emplace_back(x, y);
    const AreaCase cases[] = {
        {"clear image", imageWith(4, 4, {}), 1, 1, {{1, 0, 0, 1}}},
        {"opaque image", imageWith(4, 4, everyTexel), 1, 1, {{0, 0, 1, 1}}},
        // A sample reaches one texel either way; half a texel more is kept for rounding.
        {"one texel near the top", imageWith(8, 8, {{3, 0}}), 1, 1, {{0.25f, 0, 0.625f, 0.25f}}},
        {"one texel in the middle", imageWith(8, 8, {{4, 4}}), 1, 1, {{0.375f, 0.375f, 0.75f, 0.75f}}},
        // The left cell's samples at its right edge read the right cell's first column.
        {"a texel at the edge of two cells",
         imageWith(8, 4, {{4, 1}}),
         1,
         2,
         {{0.75f, 0, 1, 0.75f}, {0, 0, 0.5f, 0.75f}}},
        {"cells in rows, the lower one clear",
         imageWith(4, 8, {{0, 0}}),
         2,
         1,
         {{0, 0, 0.5f, 0.5f}, {1, 0, 0, 1}}},
    };
    for (const AreaCase& c : cases) {
        const std::vector<ShownArea> areas = ShownArea::ofCells(c.image, c.rows, c.columns);
        ASSERT_EQ(areas.size(), c.areas.size()) << c.name;
        for (std::size_t i = 0; i < areas.size(); ++i) {
            const ShownArea &got = areas[i], &want = c.areas[i];
            EXPECT_EQ(got.empty(), want.empty()) << c.name << ", cell " << i;
            if (want.empty()) continue;
            EXPECT_FLOAT_EQ(got.left, want.left) << c.name << ", cell " << i;
            EXPECT_FLOAT_EQ(got.top, want.top) << c.name << ", cell " << i;
            EXPECT_FLOAT_EQ(got.right, want.right) << c.name << ", cell " << i;
            EXPECT_FLOAT_EQ(got.bottom, want.bottom) << c.name << ", cell " << i;
        }
    }
}

TEST(ShownAreaOfCells, WholeAndEmptyAreas) {
    EXPECT_TRUE((ShownArea{0, 0, 1, 1}.whole()));
    EXPECT_FALSE((ShownArea{0, 0, 0.9f, 1}.whole()));
    EXPECT_TRUE((ShownArea{0.5f, 0, 0.5f, 1}.empty()));
    EXPECT_FALSE((ShownArea{0.4f, 0, 0.5f, 1}.empty()));
}

} // namespace
