// The glyph table of a font atlas: what a good table holds, why a bad one is refused, and how the
// renderer finds it beside an asset.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "graphics/AssetList.h"
#include "graphics/GlyphTable.h"

namespace {

// A glyph line holds the code point, the frame, the back frame and the advance. The comment and
// the blank line are there to be skipped. The highest frame named is 5, so a sheet needs at least
// 6 frames, which the tests below rely on.
const char* const goodTable = "# a comment line\n"
                              "origin 8 48\n"
                              "line 47\n"
                              "\n"
                              "replacement 65533\n"
                              "glyph 32 0 3 14\n"
                              "glyph 65 1 4 28.5\n"
                              "glyph 65533 2 5 45\n";

TEST(GlyphTable, AGoodTableGivesEveryCharacterItsCellsAndAdvance) {
    std::string error;
    auto table = GlyphTable::parse(goodTable, error);
    ASSERT_TRUE(table) << error;
    EXPECT_FLOAT_EQ(table->originX, 8);
    EXPECT_FLOAT_EQ(table->baseline, 48);
    EXPECT_FLOAT_EQ(table->lineHeight, 47);
    EXPECT_EQ(table->glyphs.size(), 3u);
    const Glyph* a = table->find('A');
    ASSERT_TRUE(a);
    EXPECT_EQ(a->frame, 1);
    EXPECT_EQ(a->backFrame, 4);
    EXPECT_FLOAT_EQ(a->advance, 28.5f);
    // The pointers are compared, so the lookup must return the replacement's own entry and not
    // merely an equal one.
    EXPECT_EQ(table->find(U'\u00e9'), table->find(0xfffd)) << "a character it lacks shows the replacement";
    EXPECT_EQ(table->find(0x10ffff)->frame, 2);
    // An empty table has no replacement to fall back on either, so the caller gets a null pointer.
    EXPECT_EQ(GlyphTable{}.find('A'), nullptr);
}

struct Refusal {
    const char* what;
    std::string text;
};

TEST(GlyphTable, ABadTableIsRefusedWithAReason) {
    // A valid start for the rows that add it. They mostly list glyph 63 correctly as well, so that
    // the replacement is found and the refusal comes from the line under test. The code point
    // 1114112 is 0x110000, one past the last valid one.
    const std::string head = "origin 8 48\nline 47\nreplacement 63\n";
    const Refusal table[] = {
        {"no line height", "origin 8 48\nreplacement 63\nglyph 63 0 1 10\n"},
        {"a line height of 0", "line 0\nreplacement 63\nglyph 63 0 1 10\n"},
        {"no replacement", "line 47\nglyph 63 0 1 10\n"},
        {"a replacement it does not list", head + "glyph 65 0 1 10\n"},
        {"an unknown word", head + "glyph 63 0 1 10\nkerning 65 66 -2\n"},
        {"a number missing", head + "glyph 63 0 1\n"},
        {"a word where a number goes", head + "glyph 63 zero 1 10\n"},
        {"more on a line than it takes", head + "glyph 63 0 1 10 12\n"},
        {"a character listed twice", head + "glyph 63 0 1 10\nglyph 63 2 3 10\n"},
        {"a negative frame", head + "glyph 63 -1 1 10\n"},
        {"a code point past U+10FFFF", head + "glyph 63 0 1 10\nglyph 1114112 2 3 10\n"},
        {"an advance out of bounds", head + "glyph 63 0 1 1e9\n"},
        {"an advance that is not a number", head + "glyph 63 0 1 nan\n"},
        {"a negative origin", "origin -8 48\nline 47\nreplacement 63\nglyph 63 0 1 10\n"},
    };
    for (const Refusal& row : table) {
        // Fresh for each row, so that a reason left by an earlier row cannot pass for this one's.
        std::string error;
        EXPECT_FALSE(GlyphTable::parse(row.text, error)) << row.what;
        EXPECT_FALSE(error.empty()) << row.what;
    }
}

TEST(GlyphTable, EveryFrameNamedMustLieInTheSheet) {
    std::string error;
    auto table = GlyphTable::parse(goodTable, error);
    ASSERT_TRUE(table);
    // Six frames are numbered 0 to 5 and just hold the back frame 5 of glyph 65533. With five
    // frames that glyph no longer fits, and the reason names its code point.
    EXPECT_TRUE(table->fitsFrames(6, error));
    EXPECT_FALSE(table->fitsFrames(5, error));
    EXPECT_NE(error.find("65533"), std::string::npos) << error;
}

// Gives each test an empty directory for table files and removes it with its contents afterwards.
// The process id in its name keeps test processes running side by side apart.
class GlyphTableFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("ombrisle-glyphs-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // The entry's path has no extension, while write adds the one for glyph tables, so a table is
    // found when both are given the same name.
    AssetEntry entry(const std::string& name) const { return {(dir / name).string(), name}; }
    void write(const std::string& name, const std::string& text) const {
        std::ofstream(dir / (name + GlyphTable::extension)) << text;
    }

    std::filesystem::path dir;
};

TEST_F(GlyphTableFiles, AnAssetWithoutATableHasNoneAndNothingIsSaid) {
    // The output is captured because a missing table is normal for an asset that is not a font,
    // and must not cause a message.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(GlyphTable::readFor(entry("wall"), 1));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(GlyphTableFiles, AGoodTableIsReadBesideItsAtlas) {
    write("font", goodTable);
    auto table = GlyphTable::readFor(entry("font"), 6);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->glyphs.size(), 3u);
}

TEST_F(GlyphTableFiles, ABrokenTableOrOneBeyondItsSheetIsLeftOutWithTheFileNamed) {
    // The two files fail at different stages: this one cannot be parsed, having no replacement and
    // no glyphs, while the next parses but names frames 4 and 5, which a sheet of 4 frames lacks.
    write("broken", "line 47\n");
    write("small", goodTable);
    for (const auto& [name, frames] : {std::pair<const char*, int>{"broken", 6}, {"small", 4}}) {
        testing::internal::CaptureStderr();
        EXPECT_FALSE(GlyphTable::readFor(entry(name), frames)) << name;
        const std::string said = testing::internal::GetCapturedStderr();
        // The message must name the file with its extension, so that a reader can tell the table
        // from the atlas beside it.
        EXPECT_NE(said.find(std::string(name) + ".glyphs"), std::string::npos) << said;
        EXPECT_NE(said.find("left out"), std::string::npos) << said;
    }
}

} // namespace
