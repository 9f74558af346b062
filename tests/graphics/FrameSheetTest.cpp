/*
 * Checks how the text description of an animation sheet is parsed, and what is worked out from the
 * result. The text is a run of numbers parted by any white space: rows, columns, loop flag, frame
 * count, then one duration per frame, with optional keywords after them. Parsing gives either a
 * sheet or an error text, so the tests make sure a sheet exists before reading it. From a parsed
 * sheet come the texture coordinates, plain or mirrored, and the check against an image's real
 * size, which the text alone can't settle.
 */
#include <gtest/gtest.h>

#include "graphics/FrameSheet.h"

namespace {

// For an unusable text the numbers are placeholders that are not compared. In a usable one the
// third number is the loop flag, and any value but 0 sets it: the -5 below loops.
struct SheetCase {
    const char* text;
    bool usable;
    int rows, columns, frameCount;
    bool loops;
};

class FrameSheetParse : public ::testing::TestWithParam<SheetCase> {};

TEST_P(FrameSheetParse, AcceptsOnlyConsistentDescriptions) {
    const SheetCase& c = GetParam();
    std::string error;
    auto sheet = FrameSheet::parse(c.text, error);
    // This has to be an ASSERT: past it, usable also tells that the optional holds a sheet, and
    // the dereferences below rely on that.
    ASSERT_EQ(sheet.has_value(), c.usable) << c.text << " -> " << error;
    if (!c.usable) {
        EXPECT_FALSE(error.empty());
        return;
    }
    EXPECT_EQ(sheet->rows, c.rows);
    EXPECT_EQ(sheet->columns, c.columns);
    EXPECT_EQ(sheet->frameCount, c.frameCount);
    EXPECT_EQ(sheet->loops, c.loops);
    // There is one duration per frame, not per cell: "2 4 1 7" has eight cells but seven
    // durations.
    EXPECT_EQ(sheet->frameDurations.size(), static_cast<std::size_t>(c.frameCount));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FrameSheetParse,
    ::testing::Values(SheetCase{"1 1 0 1 0.5", true, 1, 1, 1, false},
                      SheetCase{"2 4 1 7 .1 .1 .1 .1 .1 .1 .1", true, 2, 4, 7, true},
                      SheetCase{"1 3\n-5\n3\n0.2 0.3 0.4 trailing words", true, 1, 3, 3, true},
                      SheetCase{"", false, 0, 0, 0, false},                    // empty file
                      SheetCase{"1 1 0", false, 0, 0, 0, false},               // no frame count
                      SheetCase{"1 2 0 3 .1 .1 .1", false, 0, 0, 0, false},    // more frames than cells
                      SheetCase{"1 2 0 2 .1", false, 0, 0, 0, false},          // a duration missing
                      SheetCase{"-1 2 0 1 .1", false, 0, 0, 0, false},         // negative rows
                      SheetCase{"1 0 0 1 .1", false, 0, 0, 0, false},          // no columns
                      SheetCase{"1 1 0 0", false, 0, 0, 0, false},             // no frames
                      SheetCase{"1 1 0 1 -0.5", false, 0, 0, 0, false},        // negative duration
                      SheetCase{"100000 100000 0 1 1", false, 0, 0, 0, false}, // absurd sheet
                      SheetCase{"1 1 0 1 abc", false, 0, 0, 0, false}));       // not a number

TEST(FrameSheet, CoordinatesRunRowByRowWithVZeroAtTheTop) {
    std::string error;
    auto sheet = FrameSheet::parse("2 2 0 4 1 1 1 1", error);
    ASSERT_TRUE(sheet);
    const std::vector<float> coords = sheet->texCoords();
    ASSERT_EQ(coords.size(), 32u); // 8 floats per cell
    // cell 1 is the top-right one: u from 0.5 to 1, v from 0 (top) to 0.5
    const std::vector<float> cell1(coords.begin() + 8, coords.begin() + 16);
    // The corners go top left, bottom left, bottom right, top right, as u, v pairs. Halves are
    // exact in a float, so plain equality works.
    EXPECT_EQ(cell1, (std::vector<float>{0.5f, 0.0f, 0.5f, 0.5f, 1.0f, 0.5f, 1.0f, 0.0f}));
    // cell 2 starts the second row at the left edge
    const std::vector<float> cell2(coords.begin() + 16, coords.begin() + 24);
    // With two columns, cell 2 is row 1, column 0, and its floats start at 2 * 8 = 16.
    EXPECT_EQ(cell2, (std::vector<float>{0.0f, 0.5f, 0.0f, 1.0f, 0.5f, 1.0f, 0.5f, 0.5f}));
}

// The image's scale follows the durations after the word "scale", the texture it mirrors after
// "mirror"; other trailing words leave them at 1 and none.
TEST(FrameSheet, AScaleAndAMirrorAfterTheDurationsAreReadAndChecked) {
    struct Case {
        const char* text;
        bool usable;
        double scale;
        const char* mirrorOf;
    };
    // The keywords may come in either order, but each needs its value, and mirror and reverse
    // exclude each other. The scale must be a number above 0 and has an upper limit: 2 passes, 100
    // does not.
    for (const Case c :
         {Case{"1 2 0 2 .1 .1 scale 0.75", true, 0.75, ""}, Case{"1 2 0 2 .1 .1\nscale 2", true, 2.0, ""},
          Case{"1 2 0 2 .1 .1 trailing words", true, 1.0, ""}, Case{"1 2 0 2 .1 .1", true, 1.0, ""},
          Case{"1 2 0 2 .1 .1 scale 0.75 mirror walk-right", true, 0.75, "walk-right"},
          Case{"1 2 0 2 .1 .1 mirror walk-right scale 0.5", true, 0.5, "walk-right"},
          Case{"1 2 0 2 .1 .1 mirror", false, 0, ""}, Case{"1 2 0 2 .1 .1 scale", false, 0, ""},
          Case{"1 2 0 2 .1 .1 reverse", false, 0, ""},
          Case{"1 2 0 2 .1 .1 mirror walk-right reverse walk-right", false, 0, ""},
          Case{"1 2 0 2 .1 .1 scale 0", false, 0, ""}, Case{"1 2 0 2 .1 .1 scale -1", false, 0, ""},
          Case{"1 2 0 2 .1 .1 scale nan", false, 0, ""}, Case{"1 2 0 2 .1 .1 scale 100", false, 0, ""}}) {
        SCOPED_TRACE(c.text);
        std::string error;
        auto sheet = FrameSheet::parse(c.text, error);
        ASSERT_EQ(sheet.has_value(), c.usable) << error;
        if (sheet) {
            EXPECT_EQ(sheet->scale, c.scale);
            EXPECT_EQ(sheet->mirrorOf, c.mirrorOf);
        } else {
            EXPECT_FALSE(error.empty());
        }
    }
}

TEST(FrameSheet, AReverseNamesTheTextureWhoseFramesItPlays) {
    std::string error;
    auto sheet = FrameSheet::parse("2 4 0 8 .08 .08 .08 .08 .08 .08 .08 .08 scale 0.75 reverse opening", error);
    ASSERT_TRUE(sheet) << error;
    EXPECT_EQ(sheet->reverseOf, "opening");
    EXPECT_EQ(sheet->mirrorOf, "");
    // The image belongs to the texture named after reverse, while mirrorOf stays empty.
    EXPECT_EQ(sheet->imageOwner(), "opening");
    EXPECT_EQ(sheet->scale, 0.75);
}

TEST(FrameSheet, MirroredCoordinatesSwapEachCellsLeftAndRightEdges) {
    std::string error;
    auto sheet = FrameSheet::parse("1 2 0 2 1 1", error);
    ASSERT_TRUE(sheet);
    // Only u changes, and only within a cell: cell 1 still covers 0.5 to 1 and does not trade
    // places with cell 0. The corner order stays the same, so the same vertices show the picture
    // flipped.
    const std::vector<float> mirrored = sheet->texCoords(true);
    ASSERT_EQ(mirrored.size(), 16u);
    // cell 1 (u from 0.5 to 1): its left corners read u = 1, its right ones u = 0.5; v is unchanged
    const std::vector<float> cell1(mirrored.begin() + 8, mirrored.end());
    EXPECT_EQ(cell1, (std::vector<float>{1.0f, 0.0f, 1.0f, 1.0f, 0.5f, 1.0f, 0.5f, 0.0f}));
}

TEST(FrameSheet, CellsMustBeAtLeastOnePixel) {
    std::string error;
    auto sheet = FrameSheet::parse("1 8 0 8 1 1 1 1 1 1 1 1", error);
    ASSERT_TRUE(sheet);
    // Eight columns need a width of at least 8: at 8 a cell is exactly one pixel wide, at 7 it
    // would be 7/8 of one. The error text must name the image's size.
    EXPECT_TRUE(sheet->fitsImage(8, 1, error));
    EXPECT_FALSE(sheet->fitsImage(7, 1, error));
    EXPECT_NE(error.find("7 x 1"), std::string::npos);
}

TEST(FrameSheet, AMissingFileIsReported) {
    std::string error;
    EXPECT_FALSE(FrameSheet::load("/nonexistent/sheet.txt", error));
    EXPECT_EQ(error, "cannot be opened");
}

} // namespace
