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

    // The same areas gathered from an image handed over a strip of rows at a time (RGBA, rows packed),
    // for an image that is never whole in memory.
    class Scan {
    public:
        Scan(int width, int height, int rows, int columns);
        void addRows(int top, int count, const unsigned char* rgba);
        // One area per cell; none for an empty image or sheet.
        std::vector<ShownArea> areas() const;

    private:
        struct Extent {
            int low, high; // the lowest and highest texel of alpha above 0; low > high when none
        };
        int width, height, rows, columns;
        float cellWidth = 0, cellHeight = 0;
        std::vector<int> firstColumn, lastColumn, firstRow, lastRow; // the texels each cell's samples read
        std::vector<Extent> across, down;                           // per cell, row by row
    };
};
