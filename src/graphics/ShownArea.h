#pragma once
#include <vector>

#include "graphics/RgbaImage.h"

// The part of one cell of a frame sheet that can show anything: outside it, every sample the linear
// filter takes reads only texels of alpha 0, so the alpha test drops every pixel there. The renderer
// draws only this part of a quad of the cell, which leaves the picture as it is and spares the pixels.
// Fractions of the cell: left and right from its left edge, top and bottom from its top edge.
struct ShownArea {
    float left = 0, top = 0, right = 1, bottom = 1;

    bool empty() const { return !(left < right && top < bottom); }
    bool whole() const { return left <= 0 && top <= 0 && right >= 1 && bottom >= 1; }

    // One area per cell of a sheet of rows x columns laid over the image (cells row by row from the top
    // left, as FrameSheet numbers them).
    static std::vector<ShownArea> ofCells(const RgbaImage& image, int rows, int columns);
};
