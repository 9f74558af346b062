#include "graphics/TextLayout.h"

#include "graphics/GlyphTable.h"
#include "graphics/Texture.h"
#include "graphics/Utf8.h"

TextLine TextLine::layOut(std::string_view text, const GlyphTable& table) {
    TextLine line;
    for (char32_t code : Utf8::decode(text, maxGlyphs)) {
        const Glyph* glyph = table.find(code);
        if (glyph == nullptr) continue;
        line.glyphs.push_back({glyph, line.width});
        line.width += glyph->advance;
    }
    return line;
}

// The unit quad spans -1..1, so the cell is scaled by half its size; its centre lies half a cell right
// of its left edge, which is originX left of the pen, and half a cell below its top, which is baseline
// above the line's baseline.
Matrix4 TextLine::cellMatrix(const Point& origin, const Point& size, float worldPerPixel,
                             const GlyphTable& table, const Texture& atlas, float penX) {
    const float across = worldPerPixel * size.x, up = worldPerPixel * size.y;
    const float width = atlas.frameWidth, height = atlas.frameHeight();
    const float centreX = penX - table.originX + width / 2, centreY = table.baseline - height / 2;
    return Matrix4::translation(origin.x + centreX * across, origin.y + centreY * up, origin.z) *
           Matrix4::scaling(width / 2 * across, height / 2 * up, 1.0f);
}
