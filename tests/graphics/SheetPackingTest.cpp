// Sheets whose cells are mostly clear are stored packed: a linear sample anywhere in a cell's shown area,
// taken at the cell's packed coordinates, reads what it reads in the sheet, edges and clamping included;
// sheets that would not save enough stay as they are; a large image read in strips packs to the very
// bytes a whole decode packs to, and its records carry the packed coordinates, mirrored ones too.
#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>

#include <gtest/gtest.h>

#include "graphics/AssetList.h"
#include "graphics/RgbaImage.h"
#include "graphics/SheetPacking.h"
#include "graphics/ShownArea.h"
#include "graphics/Texture.h"
#include "graphics/TextureSource.h"

namespace {

RgbaImage clearImage(int width, int height) {
    RgbaImage image;
    image.width = width;
    image.height = height;
    image.pixels.assign(static_cast<std::size_t>(width) * height * 4, 0);
    return image;
}

// A filled rectangle of colours that change texel by texel, with a soft alpha edge, clipped to the image.
void paint(RgbaImage& image, int left, int top, int width, int height, std::mt19937& random) {
    const int tint = static_cast<int>(random() % 256);
    for (int y = std::max(top, 0); y < std::min(top + height, image.height); ++y)
        for (int x = std::max(left, 0); x < std::min(left + width, image.width); ++x) {
            unsigned char* p = &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
            const bool edge = x == left || y == top || x == left + width - 1 || y == top + height - 1;
            p[0] = static_cast<unsigned char>(x * 7 + tint);
            p[1] = static_cast<unsigned char>(y * 5);
            p[2] = static_cast<unsigned char>((x ^ y) + tint);
            p[3] = edge ? 90 : 255;
        }
}

// GL's linear filter with clamping to the edge, for one channel, at a position in texels.
double sample(const RgbaImage& image, double x, double y, int channel) {
    const double sx = x - 0.5, sy = y - 0.5;
    const int x0 = static_cast<int>(std::floor(sx)), y0 = static_cast<int>(std::floor(sy));
    const double fx = sx - x0, fy = sy - y0;
    auto texel = [&](int tx, int ty) {
        tx = std::clamp(tx, 0, image.width - 1);
        ty = std::clamp(ty, 0, image.height - 1);
        return static_cast<double>(image.pixels[(static_cast<std::size_t>(ty) * image.width + tx) * 4 + channel]);
    };
    return (1 - fx) * (1 - fy) * texel(x0, y0) + fx * (1 - fy) * texel(x0 + 1, y0) +
           (1 - fx) * fy * texel(x0, y0 + 1) + fx * fy * texel(x0 + 1, y0 + 1);
}

struct Sheet {
    RgbaImage image;
    int rows, columns;
};

// A sheet of a few cells, each with a sprite or two somewhere in it or nothing at all; sprites may touch
// or cross the cell's edges and the image's.
Sheet randomSheet(std::mt19937& random) {
    const int rows = 1 + static_cast<int>(random() % 5), columns = 1 + static_cast<int>(random() % 6);
    const int cellWidth = 60 + static_cast<int>(random() % 140), cellHeight = 60 + static_cast<int>(random() % 140);
    Sheet sheet{clearImage(columns * cellWidth + static_cast<int>(random() % 3), rows * cellHeight), rows, columns};
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const int sprites = static_cast<int>(random() % 3);
            for (int s = 0; s < sprites; ++s) {
                const int w = 1 + static_cast<int>(random() % (cellWidth / 3)), h = 1 + static_cast<int>(random() % (cellHeight / 3));
                const int left = c * cellWidth + static_cast<int>(random() % (cellWidth + 4)) - 2 - w / 2;
                const int top = r * cellHeight + static_cast<int>(random() % (cellHeight + 4)) - 2 - h / 2;
                paint(sheet.image, left, top, w, h, random);
            }
        }
    return sheet;
}

TEST(SheetPacking, ASampleInAShownAreaReadsInThePackedImageWhatItReadsInTheSheet) {
    std::mt19937 random(20270102);
    int packedSheets = 0;
    for (int trial = 0; trial < 60; ++trial) {
        const Sheet sheet = randomSheet(random);
        const auto areas = ShownArea::ofCells(sheet.image, sheet.rows, sheet.columns);
        const auto packing =
            SheetPacking::plan(sheet.image.width, sheet.image.height, sheet.rows, sheet.columns, areas, 4096);
        if (!packing) continue;
        ++packedSheets;
        ASSERT_LE(static_cast<double>(packing->width) * packing->height,
                  SheetPacking::worthwhile * sheet.image.width * sheet.image.height);
        RgbaImage packed = packing->blankImage();
        // In strips of 13 rows, the last one short, from the bottom up.
        for (int top = (sheet.image.height - 1) / 13 * 13; top >= 0; top -= 13)
            packing->copyRows(top, std::min(13, sheet.image.height - top),
                              sheet.image.pixels.data() + static_cast<std::size_t>(top) * sheet.image.width * 4,
                              sheet.image.width, sheet.image.height, packed);

        const double cellWidth = static_cast<double>(sheet.image.width) / sheet.columns;
        const double cellHeight = static_cast<double>(sheet.image.height) / sheet.rows;
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        for (std::size_t cell = 0; cell < areas.size(); ++cell) {
            const ShownArea& area = areas[cell];
            if (area.empty()) continue;
            const float* corners = &packing->cellCoords[cell * 8];
            const double cellX = static_cast<double>(cell % sheet.columns) * cellWidth;
            const double cellY = static_cast<double>(cell / sheet.columns) * cellHeight;
            for (int i = 0; i < 300; ++i) {
                // The area's corners and edges, then anywhere inside it.
                const double fx = i < 4 ? (i % 2 ? area.right : area.left) : area.left + (area.right - area.left) * unit(random);
                const double fy = i < 4 ? (i / 2 ? area.bottom : area.top) : area.top + (area.bottom - area.top) * unit(random);
                const double u = corners[0] + (corners[4] - corners[0]) * fx;
                const double v = corners[1] + (corners[3] - corners[1]) * fy;
                for (int channel = 0; channel < 4; ++channel) {
                    const double inSheet = sample(sheet.image, cellX + cellWidth * fx, cellY + cellHeight * fy, channel);
                    const double inPacked = sample(packed, u * packing->width, v * packing->height, channel);
                    ASSERT_NEAR(inSheet, inPacked, 0.5)
                        << "trial " << trial << ", cell " << cell << " at " << fx << ", " << fy << ", channel " << channel;
                }
            }
        }
    }
    EXPECT_GT(packedSheets, 40) << "most random sheets are sparse enough to pack";
}

TEST(SheetPacking, SheetsThatWouldNotSaveEnoughStayAsTheyAre) {
    std::mt19937 random(7);
    struct Case {
        const char* what;
        RgbaImage image;
        int rows, columns;
    };
    std::vector<Case> cases;
    cases.push_back({"every cell shown to its edges", clearImage(512, 512), 2, 2});
    for (int cell = 0; cell < 4; ++cell)
        paint(cases.back().image, (cell % 2) * 256, (cell / 2) * 256, 256, 256, random);
    cases.push_back({"nothing shows at all", clearImage(512, 512), 2, 2});
    cases.push_back({"too small to be worth it", clearImage(200, 200), 2, 2});
    paint(cases.back().image, 10, 10, 8, 8, random);
    for (const Case& c : cases) {
        const auto areas = ShownArea::ofCells(c.image, c.rows, c.columns);
        EXPECT_FALSE(SheetPacking::plan(c.image.width, c.image.height, c.rows, c.columns, areas, 4096)) << c.what;
    }
    // A sheet that packs, but only into a taller image than GL takes.
    RgbaImage tall = clearImage(1024, 1024);
    for (int cell = 0; cell < 64; ++cell)
        paint(tall, (cell % 8) * 128 + 30, (cell / 8) * 128 + 30, 60, 60, random);
    const auto areas = ShownArea::ofCells(tall, 8, 8);
    EXPECT_TRUE(SheetPacking::plan(1024, 1024, 8, 8, areas, 4096));
    EXPECT_FALSE(SheetPacking::plan(1024, 1024, 8, 8, areas, 60)) << "no block fits";
}

std::string tempBase(const std::string& name) {
    return (std::filesystem::temp_directory_path() / ("ombrisle-packing-" + std::to_string(::getpid()) + "-" + name))
        .string();
}

// A large sheet (1600 x 1400, 8.5 MB decoded, so read a strip at a time) packs to the bytes a whole decode
// of the same file packs to; its record and its mirror's carry the packed coordinates, the mirror's
// flipped cell by cell, and the cells' shown areas of the sheet.
TEST(SheetPacking, ALargeSheetReadInStripsPacksAsAWholeDecodeDoes) {
    std::mt19937 random(11);
    RgbaImage image = clearImage(1600, 1400);
    for (int cell = 0; cell < 20; ++cell)
        paint(image, (cell % 5) * 320 + 40 + static_cast<int>(random() % 100), (cell / 5) * 350 + 20, 150, 200, random);
    const AssetEntry entry{tempBase("large"), "large"};
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = 1600;
    png.height = 1400;
    png.format = PNG_FORMAT_RGBA;
    ASSERT_TRUE(png_image_write_to_file(&png, (entry.path + ".png").c_str(), 0, image.pixels.data(), 0, nullptr));
    std::ofstream(entry.path + ".txt") << "4 5 0 20 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 scale 0.5";
    const AssetEntry mirrorEntry{tempBase("mirror"), "mirror"};
    std::ofstream(mirrorEntry.path + ".txt") << "4 5 0 20 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 mirror large";

    auto source = TextureSource::read(entry);
    ASSERT_TRUE(source);
    EXPECT_FALSE(source->streamed) << "a packed image is small enough to be held";
    ASSERT_TRUE(source->packing);
    EXPECT_EQ(source->width, 3200) << "the drawn size is the sheet's";

    TextureSource whole;
    whole.image = image;
    whole.sheet = source->sheet;
    ASSERT_TRUE(whole.packCells());
    EXPECT_EQ(source->image.width, whole.image.width);
    EXPECT_EQ(source->image.height, whole.image.height);
    EXPECT_TRUE(source->image.pixels == whole.image.pixels);
    EXPECT_EQ(source->shownAreas.size(), 20u);
    const auto areas = ShownArea::ofCells(image, 4, 5);
    for (std::size_t cell = 0; cell < areas.size(); ++cell)
        EXPECT_EQ(source->shownAreas[cell].left, areas[cell].left) << cell;

    const auto record = source->record();
    EXPECT_TRUE(record->packed);
    EXPECT_FALSE(record->opaque);
    EXPECT_EQ(record->cellCoords, source->packing->cellCoords);
    auto mirrorSource = TextureSource::read(mirrorEntry);
    ASSERT_TRUE(mirrorSource);
    const auto mirror = mirrorSource->mirroredRecord(*record, "large");
    ASSERT_TRUE(mirror);
    EXPECT_TRUE(mirror->packed);
    for (std::size_t cell = 0; cell < 20; ++cell) {
        const float* of = &record->cellCoords[cell * 8];
        const float* flipped = &mirror->cellCoords[cell * 8];
        EXPECT_EQ(flipped[0], of[4]) << "the left edge reads the right one's texels, cell " << cell;
        EXPECT_EQ(flipped[4], of[0]) << cell;
        EXPECT_EQ(flipped[1], of[1]) << cell;
    }
    for (const auto& e : {entry, mirrorEntry}) {
        std::filesystem::remove(e.path + ".png");
        std::filesystem::remove(e.path + ".txt");
    }
}

} // namespace
