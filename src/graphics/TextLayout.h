#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

#include "core/Point.h"
#include "graphics/GlyphDraw.h"

struct Glyph;
struct GlyphTable;
struct Texture;

// One line of text set in a font atlas: its glyphs in reading order, each with the pen's distance from
// the start of the line, in atlas pixels. Characters the atlas lacks, and bytes that are not UTF-8,
// are set as the atlas's replacement glyph.
struct TextLine {
    struct Placed {
        const Glyph* glyph;
        float penX;
    };

    // A line is cut after this many characters: that is far wider than the view at any size a level
    // uses, and it bounds the cost of a frame whatever a text holds.
    static constexpr std::size_t maxGlyphs = 256;

    std::vector<Placed> glyphs;
    float width = 0.0f; // the pen's distance after the last glyph

    static TextLine layOut(std::string_view text, const GlyphTable& table);

    // One glyph's cell showing frame: the line's pen starts at origin (the left end of its baseline,
    // world units) and the cell is set penX atlas pixels along it, with the pen's place in the cell on
    // the pen. worldPerPixel is the world size of one atlas pixel at size 1; size holds the text's sizeX
    // and sizeY, which scale across and up.
    static GlyphQuad cellQuad(const Point& origin, const Point& size, float worldPerPixel,
                              const GlyphTable& table, const Texture& atlas, float penX, int frame);
};
