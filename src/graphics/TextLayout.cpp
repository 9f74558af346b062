/*
 * Decodes a line into glyphs with pen distances in atlas pixels, and separately converts one such
 * distance into a world-space rectangle, so that scale and position enter only in the second step.
 */
#include "graphics/TextLayout.h"

#include "graphics/GlyphTable.h"
#include "graphics/Texture.h"
#include "graphics/Utf8.h"

TextLine TextLine::layOut(std::string_view text, const GlyphTable& table) {
    TextLine line;
    for (char32_t code : Utf8::decode(text, maxGlyphs)) {
        const Glyph* glyph = table.find(code);
        // Skipped without moving the pen.
        if (glyph == nullptr) continue;
        line.glyphs.push_back({glyph, line.width});
        line.width += glyph->advance;
    }
    return line;
}

// The cell's left edge is originX left of the pen, its top baseline above the line's baseline.
GlyphQuad TextLine::cellQuad(const Point& origin, const Point& size, float worldPerPixel,
                             const GlyphTable& table, const Texture& atlas, float penX, int frame) {
    const float across = worldPerPixel * size.x, up = worldPerPixel * size.y;
    GlyphQuad quad;
    // With penX 10, originX 4 and across 0.01 the cell starts 0.06 world units right of the
    // origin.
    quad.left = origin.x + (penX - table.originX) * across;
    quad.right = quad.left + atlas.frameWidth * across;
    quad.top = origin.y + table.baseline * up;
    quad.bottom = quad.top - atlas.frameHeight() * up;
    quad.z = origin.z;
    quad.frame = frame;
    return quad;
}
