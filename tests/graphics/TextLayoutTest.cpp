// Setting a line: UTF-8 decoded with one replacement per ill-formed part, characters the atlas lacks set
// as its replacement glyph, the pen moving on by each advance, and the bound on a line's length.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "graphics/GlyphTable.h"
#include "graphics/TextLayout.h"
#include "graphics/Utf8.h"

namespace {

constexpr char32_t R = Utf8::replacement;

// The bytes are a std::string, not a C string, so a row can hold a NUL; what is printed when the
// row fails.
struct Decoding {
    const char* what;
    std::string bytes;
    std::u32string codes;
};

// A cut-off but so far valid prefix counts as one part: e2 82 gives one replacement. Where the
// second byte is already outside the range its lead byte allows, as in e0 80 80, every byte gives
// its own, here three.
const Decoding decodingTable[] = {
    {"ASCII", "Ab ~", U"Ab ~"},
    {"two, three and four bytes", "\xc3\xa9\xe2\x82\xac\xf0\x9f\x94\x91", U"\u00e9\u20ac\U0001f511"},
    {"the largest code point", "\xf4\x8f\xbf\xbf", U"\U0010ffff"},
    {"a stray continuation byte", "a\x80z", {'a', R, 'z'}},
    {"bytes that never start a sequence", "\xc0\xc1\xf5\xff", {R, R, R, R}},
    {"a sequence cut short by the end", "ok\xe2\x82", {'o', 'k', R}},
    {"a sequence cut short by a letter, which is kept", "\xe2\x82x", {R, 'x'}},
    {"an overlong form", "\xe0\x80\x80", {R, R, R}},
    {"a surrogate", "\xed\xa0\x80", {R, R, R}},
    {"past U+10FFFF", "\xf4\x90\x80\x80", {R, R, R, R}},
    {"a NUL is a character like any other", std::string("a\0b", 3), {'a', 0, 'b'}},
    {"nothing", "", U""},
};

TEST(Utf8, EveryIllFormedPartBecomesOneReplacement) {
    for (const Decoding& row : decodingTable) {
        // The limit of 100 is longer than any row, so it never shapes the result here.
        const std::vector<char32_t> codes = Utf8::decode(row.bytes, 100);
        EXPECT_EQ(std::u32string(codes.begin(), codes.end()), row.codes) << row.what;
    }
}

TEST(Utf8, DecodingStopsAtTheLimit) {
    EXPECT_EQ(Utf8::decode(std::string(1000, 'x'), 3).size(), 3u);
    // The limit counts characters, not bytes: two of the three pairs are decoded in full, four
    // bytes of six.
    EXPECT_EQ(Utf8::decode("\xc3\xa9\xc3\xa9\xc3\xa9", 2), (std::vector<char32_t>{0xe9, 0xe9}));
}

GlyphTable smallFont() {
    GlyphTable table;
    table.lineHeight = 30;
    table.replacementCode = '?';
    table.glyphs = {{'A', {0, 1, 10}}, {'B', {2, 3, 12.5f}}, {'?', {4, 5, 11}}};
    return table;
}

TEST(TextLine, ThePenMovesOnByEachAdvanceAndUnknownCharactersShowTheReplacement) {
    const GlyphTable font = smallFont();
    // The literal is split because A is a hex digit and would otherwise be read as part of the
    // \xa9 escape. Both the é, which the font lacks, and the ill-formed ff end up as the '?'
    // glyph, frame 4.
    const TextLine line = TextLine::layOut("AB\xc3\xa9"
                                           "A\xff",
                                           font);
    std::vector<int> frames;
    std::vector<float> pens;
    for (const TextLine::Placed& placed : line.glyphs) {
        frames.push_back(placed.glyph->frame);
        pens.push_back(placed.penX);
    }
    EXPECT_EQ(frames, (std::vector<int>{0, 2, 4, 0, 4}));
    // Each pen is the sum of the advances before it: 0, 10, 10 + 12.5, 22.5 + 11, 33.5 + 10. The
    // last advance, 11, only shows in the width, 54.5. These sums are exact in binary, so plain
    // equality works.
    EXPECT_EQ(pens, (std::vector<float>{0, 10, 22.5f, 33.5f, 43.5f}));
    EXPECT_FLOAT_EQ(line.width, 54.5f);
}

TEST(TextLine, ALineIsCutAfterItsBound) {
    const GlyphTable font = smallFont();
    const TextLine line = TextLine::layOut(std::string(TextLine::maxGlyphs + 50, 'B'), font);
    EXPECT_EQ(line.glyphs.size(), TextLine::maxGlyphs);
    // The 50 characters past the bound add nothing to the width either.
    EXPECT_FLOAT_EQ(line.width, 12.5f * TextLine::maxGlyphs);
    EXPECT_TRUE(TextLine::layOut("", font).glyphs.empty());
    EXPECT_TRUE(TextLine::layOut("AB", GlyphTable{}).glyphs.empty()) << "a table without glyphs sets nothing";
}

} // namespace
