#pragma once
#include <map>
#include <optional>
#include <string>

struct AssetEntry;

// One character of a font atlas: the frames of its two cells in the atlas's frame sheet and how far the
// pen moves on after it, in atlas pixels.
struct Glyph {
    int frame = 0;     // the light letter
    int backFrame = 0; // its dark backing, drawn under the letters of the line
    float advance = 0.0f;
};

// The glyph table of a font atlas, read from the file beside the atlas's picture (the asset's path +
// ".glyphs"). Lines of white space separated words; a line starting with '#' is a comment:
//
//   origin <x> <baseline>     where the pen stands in every cell: pixels from its left and from its top
//   line <pixels>             the height of one line of text
//   replacement <code point>  the glyph shown for characters the atlas does not have
//   glyph <code point> <letter frame> <backing frame> <advance>   one per character
//
// All sizes are pixels of the atlas; the cell size is the frame size of the atlas's sheet.
struct GlyphTable {
    static constexpr const char* extension = ".glyphs";
    // Bounds past which a table is taken for a mistake rather than a font.
    static constexpr int maxGlyphs = 65536;
    static constexpr float maxPixels = 4096.0f;

    float originX = 0.0f;
    float baseline = 0.0f;
    float lineHeight = 0.0f;
    char32_t replacementCode = 0;
    std::map<char32_t, Glyph> glyphs;

    // The table, or nothing with a reason in error: an unknown word, a number missing or out of bounds,
    // a character listed twice, no line height, or a replacement character the table does not list.
    static std::optional<GlyphTable> parse(const std::string& text, std::string& error);
    // The glyph table of an asset whose sheet has frameCount frames. Nothing, quietly, when the asset has
    // no glyph table (most textures do not); a table that cannot be read or names a frame the sheet does
    // not have is reported on standard error with the file's name and left out.
    static std::optional<GlyphTable> readFor(const AssetEntry& entry, int frameCount);

    // The glyph of a code point, the replacement glyph for one the atlas does not have (null only in a
    // table that was never parsed).
    const Glyph* find(char32_t code) const;
    // Whether every frame named lies in a sheet of frameCount frames; the reason in error otherwise.
    bool fitsFrames(int frameCount, std::string& error) const;
};
