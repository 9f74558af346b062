#pragma once
#include <vector>

struct Texture;
class VisualC;

// One glyph cell of a line of text: a rectangle facing the camera, in world units (top above bottom),
// showing one frame of the font atlas.
struct GlyphQuad {
    float left = 0, top = 0, right = 0, bottom = 0, z = 0;
    int frame = 0;
};

// One line of text, decided by the frame pass before any GL call and drawn in one go (a line is many
// small quads, and a draw call apiece would cost far more than their pixels): the sprite program, both
// texture units on the atlas, the quads in list order.
struct GlyphDraw {
    const Texture* atlas = nullptr;
    std::vector<GlyphQuad> quads; // every backing, then every letter
    const VisualC* visual = nullptr;
};
